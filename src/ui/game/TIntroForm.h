/*
 * Declares the intro dialog, which keeps pointers to the controls that Sync updates from the
 * game's view. Outside code calls Sync after changing that view; clicks do so through Act.
 */
#pragma once
#include "core/game/TGame.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace sq {

class TDbMeter;

// The intro "Sumpfquell 1.0": menu, story and stocking choice, and the run-in's progress.
class TIntroForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClose = 1;
    static constexpr int kQuit = 2;

    TIntroForm(TGame& game, QWidget* parent = nullptr);
    void Sync();

  public slots:
    void reject() override; // Escape and the window system's close

  protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void Act(const std::function<void()>& action);
    void ShowPicture(int page);
    void BuildPage(int index);
    void BuildStoryPage(QWidget* page);
    void BuildStockPage(QWidget* page);

    // Index into FPages and the stack, counted from 0: the game's page 3.
    static constexpr int kStockPage = 2;
    std::array<QWidget*, 3> FPages{};
    std::array<bool, 3> FPageBuilt{};

    // Each page's picture, read when its page is first shown.
    struct TPagePicture {
        QLabel* Label = nullptr;
        // Path below the program folder, resolved in ShowPicture; null until the page is built.
        const char* File = nullptr;
        bool Shown = false;
    };
    std::array<TPagePicture, 3> FPictures;

    // Held by reference, so the game must outlive the form.
    TGame& FGame;
    QStackedWidget* PageStack = nullptr;
    QPushButton* Speichern = nullptr;
    QPushButton* Abbrechen = nullptr;
    // This and the other stocking controls stay null until BuildStockPage runs.
    QWidget* StockOffer = nullptr;
    QComboBox* cbFisch = nullptr;
    QLabel* SimulationLabel = nullptr;
    TDbMeter* RunInMeter = nullptr;
    QLabel* Datum = nullptr;
    QPushButton* StockBack = nullptr;
    QPushButton* StockNext = nullptr;
    QPushButton* StoryNext = nullptr;
    // -1 matches no page, so the first Sync counts as a change.
    int FShownPage = -1;
};

} // namespace sq
