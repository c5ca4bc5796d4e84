#pragma once
#include "core/help/TLexikon.h"
#include "core/state/TGameState.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace sq {

// "Hilfe zu Sumpfquell 1.0": instructions, the fish encyclopedia, the author and the history. Created
// once and only shown and hidden, so the encyclopedia keeps its entry and "&Mehr Info" between
// openings; every showing starts on "Bedienung".
class ThelpForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 392;
    static constexpr int kClientHeight = 372;
    enum TPage { kBedienung = 0, kFischlexikon = 1, kAutor = 2, kUeber = 3 };

    // Reads ProgPfad from the state whenever it loads a picture.
    explicit ThelpForm(const TGameState& state, QWidget* parent = nullptr);

    void LexikonZeigen(int index);
    const TLexikon& Lexikon() const { return FLexikon; }
    // False when the picture of the entry shown could not be loaded.
    bool BildGeladen() const { return FBildGeladen; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildLexikonPage(QWidget* page);
    void ExplorerButton1Click();
    void ExplorerButton2Click();
    void MehrInfoClick();
    void LoadPicture();

    const TGameState& FState;
    TLexikon FLexikon;
    bool FBildGeladen = false;
    QTabWidget* TabbedNotebook1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QTextEdit* Memo2 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QPlainTextEdit* Memo5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Image1 = nullptr;
    QToolButton* ExplorerButton1 = nullptr;
    QToolButton* ExplorerButton2 = nullptr;
    QCheckBox* MehrInfo = nullptr;
};

} // namespace sq
