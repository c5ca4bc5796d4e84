#include "core/angling/IAnglingDialogs.h"
#include "core/common/DataPath.h"
#include "core/game/TGame.h"
#include "ui/angling/TQtAnglingDialogs.h"
#include "ui/common/TQtAudio.h"
#include "ui/common/TQtTimers.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"
#include "ui/game/TQtGameDialogs.h"
#include "ui/help/ThelpForm.h"
#include "ui/records/TFangbuchForm.h"
#include "ui/start/TCommandLine.h"
#include "ui/start/TGameIcon.h"
#include "ui/trade/TBoxForm.h"
#include "ui/trade/TFangForm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <functional>

namespace {

// The game needs its angling dialogs before the windows exist; the dialogs come third and fourth in
// the windows' order, so the game talks to them through this until they are made. The main window
// is brought up to date before a dialog covers it.
class TLateAnglingDialogs : public sq::IAnglingDialogs {
  public:
    int ZeigeLeerForm(const std::string& caption) override {
        BeforeDialog();
        return FTarget ? FTarget->ZeigeLeerForm(caption) : 1;
    }
    int ZeigeFischForm(const sq::TFangAnzeige& fang) override {
        BeforeDialog();
        return FTarget ? FTarget->ZeigeFischForm(fang) : sq::kFangReinsetzen;
    }
    void SetTarget(sq::IAnglingDialogs* target) { FTarget = target; }
    std::function<void()> BeforeDialog = [] {};

  private:
    sq::IAnglingDialogs* FTarget = nullptr;
};

// Prints what the command line asked for; true when the program has nothing more to do.
bool Answered(const sq::TCommandLine& commandLine, int& exitCode) {
    using TAction = sq::TCommandLine::TAction;
    if (commandLine.Action == TAction::Run)
        return false;
    const bool failed = commandLine.Action == TAction::Error;
    std::fputs(commandLine.Text.toLocal8Bit().constData(), failed ? stderr : stdout);
    exitCode = failed ? 1 : 0;
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    int exitCode = 0;
    // Read before anything asks for a display, so that --help, --version and a mistyped option are
    // answered on any terminal.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const sq::TCommandLine commandLine = sq::ParseCommandLine(arguments);
    if (Answered(commandLine, exitCode))
        return exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sumpfquell"));
    QApplication::setDesktopFileName(QStringLiteral(SUMPFQUELL_APP_ID));
    // Qt's own dialog texts (Yes, No, the file dialogs) in German like the rest of the game.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    // The main window hides while the intro runs; the program ends when the main window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    sq::TWindowPolicy::Install(app);

    // Built, the game has its pictures beside itself; installed, they are where the package put
    // them, and saved games go to the player's data folder.
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string progPfad = sq::FindDataFolder(programFolder, SUMPFQUELL_INSTALLED_DATA);
    const QString saveRoot = sq::DataBesideProgram(programFolder, progPfad)
                                 ? QString::fromStdString(progPfad)
                                 : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QApplication::setWindowIcon(sq::GameIcon(progPfad));

    sq::TQtTimerFactory timers;
    sq::TQtMessagePump pump;
    sq::TQtAudio audio;
    sq::TQtGameDialogs dialogs;
    TLateAnglingDialogs anglingDialogs;
    sq::TGame game(timers, pump, audio, dialogs, anglingDialogs);

    // The eight windows, created once, in their order.
    sq::TMainWindow form1(game, progPfad);
    sq::TIntroForm introForm(game);
    sq::TQtAnglingDialogs fischUndLeerForm(progPfad, &form1);
    sq::TOverForm overForm(game);
    sq::TFangForm fangForm(game.State, &form1);
    sq::TBoxForm boxForm(game.State, &form1);
    sq::ThelpForm helpForm(game.State, &form1);
    sq::TFangbuchForm fangbuchForm(game.State.Fangbuch, progPfad, &form1);

    dialogs.SetWindows(&form1, &introForm, &overForm);
    dialogs.SetSaveDialogs(std::make_unique<sq::TSaveGameDialogs>(saveRoot));
    form1.SetWindows(&fangForm, &boxForm, &helpForm);
    form1.SetFangbuchForm(&fangbuchForm);
    anglingDialogs.SetTarget(&fischUndLeerForm);
    anglingDialogs.BeforeDialog = [&] { form1.Sync(); };
    timers.AfterTick = [&] {
        form1.Sync();
        if (introForm.isVisible())
            introForm.Sync();
    };

    if (!commandLine.StartFile.empty())
        game.SetStartFile(commandLine.StartFile);

    form1.show();
    QTimer::singleShot(0, &form1, [&] { form1.Activate(); });
    return app.exec();
}
