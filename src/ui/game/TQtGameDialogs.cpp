/*
 * Answers the game's requests with modal Qt windows, returning once the player has decided.
 * Windows are reached through the getters in FWindows: the IfMade ones merely look, the others may
 * create a window. RunIntro and RunDayOver call their getters unchecked, so SetWindows has to come
 * first.
 */
#include "ui/game/TQtGameDialogs.h"

#include "ui/common/Sprache.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace sq {

namespace {
// The dialog in front, so that a question never hides behind the always-on-top intro.
QWidget* Front(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return fallback;
}
} // namespace

// Wraps windows that already exist, in the field order of TWindowGetters. The pointers are kept,
// so the windows must outlive their use here.
void TQtGameDialogs::SetWindows(TMainWindow* main, TIntroForm* intro, TOverForm* over) {
    FWindows = {[main]() -> TMainWindow& { return *main; }, [main] { return main; },
                [intro]() -> TIntroForm& { return *intro; }, [intro] { return intro; },
                [over]() -> TOverForm& { return *over; }};
}

TMainWindow* TQtGameDialogs::MainIfMade() const {
    // An unset getter counts as no window; the message boxes then open without a parent.
    return FWindows.MainIfMade ? FWindows.MainIfMade() : nullptr;
}

TIntroResult TQtGameDialogs::RunIntro() {
    TIntroForm& intro = FWindows.Intro();
    intro.Sync();
    int result = intro.exec();
    // Any code other than kQuit counts as closing the intro.
    return result == TIntroForm::kQuit ? TIntroResult::Quit : TIntroResult::Close;
}

void TQtGameDialogs::EndIntro(TIntroResult result) {
    TIntroForm* intro = FWindows.IntroIfMade ? FWindows.IntroIfMade() : nullptr;
    // done() ends the exec() still running in RunIntro, which then returns this result. A hidden
    // intro has no such loop to end.
    if (intro && intro->isVisible())
        intro->done(result == TIntroResult::Quit ? TIntroForm::kQuit : TIntroForm::kClose);
}

void TQtGameDialogs::RunDayOver() {
    // The main window stays visible behind the dialog, so it is brought up to date first.
    if (TMainWindow* main = MainIfMade())
        main->Sync();
    FWindows.Over().exec();
}

bool TQtGameDialogs::AskQuit() {
    // No is the default button, so a hasty Return keeps the program running.
    auto answer = QMessageBox::warning(
        Front(MainIfMade()), QCoreApplication::translate("sq::TQtGameDialogs", "Warnung"),
        QCoreApplication::translate("sq::TQtGameDialogs", "Wollen Sie das Programm wirklich beenden?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void TQtGameDialogs::CloseMainWindow() {
    // Made if need be: its close handler decides whether the program ends.
    if (FWindows.Main)
        FWindows.Main().close();
}

void TQtGameDialogs::MoveMainWindowOutOfSight(bool outOfSight) {
    if (outOfSight) {
        if (TMainWindow* main = MainIfMade()) // one never made is out of sight already
            main->MoveOutOfSight(true);
    } else if (FWindows.Main) {
        FWindows.Main().MoveOutOfSight(false);
    }
}

std::optional<std::string> TQtGameDialogs::AskSaveFile() {
    // Without save dialogs the answer is nullopt, no file chosen.
    return FSaveDialogs ? FSaveDialogs->AskSaveFile(Front(MainIfMade())) : std::nullopt;
}

std::optional<std::string> TQtGameDialogs::AskOpenFile() {
    return FSaveDialogs ? FSaveDialogs->AskOpenFile(Front(MainIfMade())) : std::nullopt;
}

void TQtGameDialogs::ShowError(const TMeldung& message) {
    QMessageBox::critical(Front(MainIfMade()), QStringLiteral("Sumpfquell"), AnzeigeMeldung(message));
}

} // namespace sq
