#pragma once
#include "core/game/TGame.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <map>

class QButtonGroup;
class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TMPanel;
class TPanelManager;

namespace sq {

class TDbMeter;
class TEveningCover;
class THeldKey;
class TSpinButton;
class TPondView;
class TChronikPane;

// The main window "Sumpfquell 1.0": the fishing page with the scenery, the float and the panel bar,
// and the hidden observer page with the pond at work. It forwards input to the game and mirrors
// the game's state after every event.
class TMainWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 600;

    // Runs the game's FormCreate with the program folder, then builds the window.
    TMainWindow(TGame& game, const std::string& progPfad);
    // For a game whose FormCreate has run already: the window comes later than its defaults.
    explicit TMainWindow(TGame& game);

    // The windows the buttons open; created after this one.
    void SetWindows(QDialog* fangForm, QDialog* boxForm, QDialog* helpForm);
    // The same, made on the first click that opens them.
    using TDialogGetter = std::function<QDialog*()>;
    void SetWindows(TDialogGetter fangForm, TDialogGetter boxForm, TDialogGetter helpForm);
    // The record book's window, opened by "Fangbuch" beside "&Hilfe"; made on its first opening.
    void SetFangbuchForm(TDialogGetter fangbuchForm) { FFangbuchForm = std::move(fangbuchForm); }
    void SetFangbuchForm(QDialog* fangbuchForm) {
        FFangbuchForm = [fangbuchForm] { return fangbuchForm; };
    }
    // Brings every control in line with the game's state.
    void Sync();
    // The first activation: the intro runs from here.
    void Activate();
    void MoveOutOfSight(bool outOfSight);
    // Writes the pond's chronicle as CSV to the file; a failure is told in a message box.
    void ExportChronik(const QString& fileName);
    // Closing with the question answered; the program ends with it.
    bool Closed() const { return FClosed; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Build();
    void BuildObserverPage(QWidget* page);
    void BuildFishingPage(QWidget* page);
    void BuildPanels(QWidget* page);
    void BuildChronik(QWidget* page);
    void AskChronikExport();
    void Act(const std::function<void()>& action);
    const QPixmap& FloatPixmap(TFloatIcon icon);
    void ReleaseHeldKeys();

    TGame& FGame;
    bool FActivated = false;
    bool FClosed = false;
    bool FEverShown = false;
    TDialogGetter FFangForm = [] { return nullptr; };
    TDialogGetter FBoxForm = [] { return nullptr; };
    TDialogGetter FHelpForm = [] { return nullptr; };
    TDialogGetter FFangbuchForm = [] { return nullptr; };

    QStackedWidget* Book = nullptr;
    QWidget* FObserverPage = nullptr;
    QWidget* FFishingPage = nullptr;
    // Observer page
    TPondView* FPondView = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QSpinBox* spInterval = nullptr;
    TChronikPane* FChronikChart = nullptr;
    // Fishing page
    QLabel* Image1 = nullptr;
    QLabel* Pose = nullptr;
    TEveningCover* Shape1 = nullptr;
    QLabel* Datum = nullptr;
    TPanelManager* PanelManager1 = nullptr;
    std::array<TMPanel*, TGameState::kPanelCount> MPanel{};
    QPushButton* Anhauen = nullptr;
    QCheckBox* SoundBox = nullptr;
    QCheckBox* MusikBox = nullptr;
    TDbMeter* sbSpeed = nullptr;
    TDbMeter* gDrill = nullptr;
    TDbMeter* gbrems = nullptr;
    TSpinButton* sbDrill = nullptr;
    TSpinButton* sbBrems = nullptr;
    THeldKey* FReelKey = nullptr;
    THeldKey* FBrakeKey = nullptr;
    std::array<QCheckBox*, TGameState::kBaitCount> K{};
    std::array<QCheckBox*, TGameState::kFloatCount> P{};

    std::map<TFloatIcon, QPixmap> FFloatPixmaps;
    TFloatIcon FShownIcon = TFloatIcon::Light;
    bool FIconShown = false;
};

} // namespace sq
