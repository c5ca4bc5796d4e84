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
class THilfeForm : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kClientWidth = 392;
    static constexpr int kClientHeight = 372;
    enum TPage { kBedienung = 0, kFischlexikon = 1, kAutor = 2, kUeber = 3 };

    // Reads ProgPfad from the state whenever it loads a picture.
    explicit THilfeForm(const TGameState& state, QWidget* parent = nullptr);

    void LexikonZeigen(int index);
    const TLexikon& Lexikon() const { return FLexikon; }
    // False when the picture of the entry shown could not be loaded.
    bool BildGeladen() const { return FBildGeladen; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildLexikonPage(QWidget* page);
    void NaechsterFischClick();
    void VorigerFischClick();
    void MehrInfoClick();
    void LoadPicture();

    const TGameState& FState;
    TLexikon FLexikon;
    bool FBildGeladen = false;
    QTabWidget* Tabs = nullptr;
    QPlainTextEdit* BedienungMemo = nullptr;
    QTextEdit* AutorMemo = nullptr;
    QPlainTextEdit* BlattMemo = nullptr;
    QPlainTextEdit* UeberMemo = nullptr;
    QPlainTextEdit* MehrInfoMemo = nullptr;
    QLabel* TitelLabel = nullptr;
    QLabel* FischBild = nullptr;
    QToolButton* NaechsterFisch = nullptr;
    QToolButton* VorigerFisch = nullptr;
    QCheckBox* MehrInfo = nullptr;
};

} // namespace sq
