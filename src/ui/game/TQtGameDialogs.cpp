#include "ui/game/TQtGameDialogs.h"

#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"

#include <QApplication>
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

void TQtGameDialogs::SetWindows(TMainWindow* main, TIntroForm* intro, TOverForm* over) {
    FMain = main;
    FIntro = intro;
    FOver = over;
}

TIntroResult TQtGameDialogs::RunIntro() {
    FIntro->Sync();
    int result = FIntro->exec();
    return result == TIntroForm::kQuit ? TIntroResult::Quit : TIntroResult::Close;
}

void TQtGameDialogs::EndIntro(TIntroResult result) {
    if (FIntro && FIntro->isVisible())
        FIntro->done(result == TIntroResult::Quit ? TIntroForm::kQuit : TIntroForm::kClose);
}

void TQtGameDialogs::RunDayOver() {
    if (FMain)
        FMain->Sync();
    FOver->exec();
}

bool TQtGameDialogs::AskQuit() {
    auto answer = QMessageBox::warning(Front(FMain), QStringLiteral("Warnung"),
                                       QStringLiteral("Wollen Sie das Programm wirklich beenden?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void TQtGameDialogs::CloseMainWindow() {
    if (FMain)
        FMain->close();
}

void TQtGameDialogs::MoveMainWindowOutOfSight(bool outOfSight) {
    if (FMain)
        FMain->MoveOutOfSight(outOfSight);
}

std::optional<std::string> TQtGameDialogs::AskSaveFile() {
    return FSaveDialogs ? FSaveDialogs->AskSaveFile(Front(FMain)) : std::nullopt;
}

std::optional<std::string> TQtGameDialogs::AskOpenFile() {
    return FSaveDialogs ? FSaveDialogs->AskOpenFile(Front(FMain)) : std::nullopt;
}

void TQtGameDialogs::ShowError(const std::string& message) {
    QMessageBox::critical(Front(FMain), QStringLiteral("Sumpfquell"), QString::fromStdString(message));
}

} // namespace sq
