#pragma once
#include "core/game/TGame.h"
#include "ui/game/TFishingControls.h"

#include <QWidget>

#include <functional>
#include <memory>

class QDialog;
class QStackedWidget;
class QWindow;

namespace sq {

class TFishingPage;
class TObserverPage;
class TPondNews;

// The main window "Sumpfquell 1.0": the fishing page, and the hidden observer page with the pond at
// work. It hands the pages' input to the game, opens the windows the player asks for, and brings
// both pages in line with the game's state after every event.
class TMainWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 600;

    // Runs the game's FormCreate with the program folder, then builds the window.
    TMainWindow(TGame& game, const std::string& progPfad);
    // For a game whose FormCreate has run already: the window comes later than its defaults.
    explicit TMainWindow(TGame& game);
    ~TMainWindow() override;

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
    // Closing with the question answered; the program ends with it.
    bool Closed() const { return FClosed; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Keys typed into one of our controls that the window handles in its place.
    bool KeyForTheWindow(QWidget* control, QKeyEvent* event);
    void Build();
    void Act(const std::function<void()>& action);
    void Open(TFishingControls::TWindow window);
    // Whether keys typed into this window come to us: ours, or one of our floating panels.
    bool HasKeyboardIn(const QWindow* window) const;

    TGame& FGame;
    bool FActivated = false;
    bool FClosed = false;
    bool FEverShown = false;
    TDialogGetter FFangForm = [] { return nullptr; };
    TDialogGetter FBoxForm = [] { return nullptr; };
    TDialogGetter FHelpForm = [] { return nullptr; };
    TDialogGetter FFangbuchForm = [] { return nullptr; };

    QStackedWidget* FPages = nullptr;
    TObserverPage* FObserverPage = nullptr;
    TFishingPage* FFishingPage = nullptr;
    std::unique_ptr<TPondNews> FNews;
};

} // namespace sq
