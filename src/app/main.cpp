#include "core/angling/IAnglingDialogs.h"
#include "core/common/DataPath.h"
#include "core/common/TDeferredAudio.h"
#include "core/game/TGame.h"
#include "ui/angling/TQtAnglingDialogs.h"
#include "ui/common/AfterFirstPaint.h"
#include "ui/common/Guard.h"
#include "ui/common/ModuleLoader.h"
#include "ui/common/SessionBus.h"
#include "ui/common/Sprache.h"
#include "ui/common/TLazyWindow.h"
#include "ui/common/TQtTimers.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"
#include "ui/game/TQtGameDialogs.h"
#include "ui/help/THilfeForm.h"
#include "ui/records/TFangbuchForm.h"
#include "ui/start/TCommandLine.h"
#include "ui/start/TGameIcon.h"
#include "ui/trade/TBoxForm.h"
#include "ui/trade/TFangForm.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// The game needs its angling dialogs before the windows exist; they are made when the first fish
// bites or gets away, so the game talks to them through this. The main window is brought up to
// date before a dialog covers it.
class TLateAnglingDialogs : public sq::IAnglingDialogs {
  public:
    int ZeigeLeerForm(const std::string& caption) override {
        BeforeDialog();
        return Target ? Target().ZeigeLeerForm(caption) : 1;
    }
    int ZeigeFischForm(const sq::TFangAnzeige& fang) override {
        BeforeDialog();
        return Target ? Target().ZeigeFischForm(fang) : sq::kFangReinsetzen;
    }
    std::function<sq::IAnglingDialogs&()> Target;
    std::function<void()> BeforeDialog = [] {};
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
    const sq::TCommandLine commandLine = sq::ParseCommandLine(argc, argv);
    if (Answered(commandLine, exitCode))
        return exitCode;

    sq::LookForSessionBusOnlyWhereItIs(); // no bus of its own on the way to the first window
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sumpfquell"));
    QApplication::setDesktopFileName(QStringLiteral(SUMPFQUELL_APP_ID));
    // The main window hides while the intro runs; the program ends when the main window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    sq::TWindowPolicy::Install(app);

    // Built, the game has its pictures beside itself; installed, they are where the package put
    // them, and saved games go to the player's data folder.
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    const std::string progPfad = sq::FindDataFolder(programFolder, SUMPFQUELL_INSTALLED_DATA);
    // The translations lie beside the pictures, in the build folder as in the installed game.
    sq::SpracheEinrichten(commandLine.Sprache, QString::fromStdString(progPfad) + QStringLiteral("translations"));
    const QString saveRoot = sq::DataBesideProgram(programFolder, progPfad)
                                 ? QString::fromStdString(progPfad)
                                 : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    sq::TQtTimerFactory timers;
    sq::TQtMessagePump pump;
    // The sound system opens once the intro is on the screen; the intro's music waits for it.
    sq::SetModuleFolders(programFolder, SUMPFQUELL_INSTALLED_MODULES);
    sq::TDeferredAudio audio([] { return sq::OpenSoundModule(); });
    sq::TQtGameDialogs dialogs;
    TLateAnglingDialogs anglingDialogs;
    sq::TGame game(timers, pump, audio, dialogs, anglingDialogs);
    game.FormCreate(progPfad);
    // What the first window does not need waits until it is on the screen: the sound system, and
    // the icon in its eight sizes (the window manager takes it up as it comes).
    bool firstWindowUp = false;
    auto afterFirstWindow = [&] {
        if (std::exchange(firstWindowUp, true))
            return;
        QApplication::setWindowIcon(sq::GameIcon(progPfad));
        audio.Open();
    };

    // The windows, each made once: the intro first, as the player sees it first; the main
    // window right after the intro is up; the others when first opened.
    // A saved game named on the command line skips the intro, so the main window may come first.
    std::function<void(sq::TMainWindow&)> wireMainWindow; // to the windows its buttons open, below
    sq::TLazyWindow<sq::TMainWindow> mainWindow([&] {
        auto main = std::make_unique<sq::TMainWindow>(game);
        wireMainWindow(*main);
        sq::AfterFirstPaint(main.get(), afterFirstWindow);
        return main;
    });
    sq::TLazyWindow<sq::TIntroForm> introForm([&] {
        auto intro = std::make_unique<sq::TIntroForm>(game);
        sq::AfterFirstPaint(intro.get(), [&] {
            afterFirstWindow();
            mainWindow.Get();
        });
        return intro;
    });
    sq::TLazyWindow<sq::TQtAnglingDialogs> anglingWindows(
        [&] { return std::make_unique<sq::TQtAnglingDialogs>(progPfad, &mainWindow.Get()); });
    sq::TLazyWindow<sq::TOverForm> overForm([&] { return std::make_unique<sq::TOverForm>(game); });
    sq::TLazyWindow<sq::TFangForm> fangForm(
        [&] { return std::make_unique<sq::TFangForm>(game.State, &mainWindow.Get()); });
    sq::TLazyWindow<sq::TBoxForm> boxForm(
        [&] { return std::make_unique<sq::TBoxForm>(game.State, &mainWindow.Get()); });
    sq::TLazyWindow<sq::THilfeForm> helpForm(
        [&] { return std::make_unique<sq::THilfeForm>(game.State, &mainWindow.Get()); });
    sq::TLazyWindow<sq::TFangbuchForm> fangbuchForm([&] {
        return std::make_unique<sq::TFangbuchForm>(game.State.Fangbuch, progPfad, &mainWindow.Get());
    });

    dialogs.SetWindows(
        {[&]() -> sq::TMainWindow& { return mainWindow.Get(); }, [&] { return mainWindow.IfMade(); },
         [&]() -> sq::TIntroForm& { return introForm.Get(); }, [&] { return introForm.IfMade(); },
         [&]() -> sq::TOverForm& { return overForm.Get(); }});
    wireMainWindow = [&](sq::TMainWindow& main) {
        main.SetWindows([&] { return &fangForm.Get(); }, [&] { return &boxForm.Get(); },
                        [&] { return &helpForm.Get(); });
        main.SetFangbuchForm([&] { return &fangbuchForm.Get(); });
    };
    dialogs.SetSaveDialogs(std::make_unique<sq::TSaveGameDialogs>(saveRoot));
    anglingDialogs.Target = [&]() -> sq::IAnglingDialogs& { return anglingWindows.Get(); };
    anglingDialogs.BeforeDialog = [&] {
        if (auto* main = mainWindow.IfMade())
            main->Sync();
    };
    timers.AfterTick = [&] {
        if (auto* main = mainWindow.IfMade())
            main->Sync();
        if (auto* intro = introForm.IfMade(); intro && intro->isVisible())
            intro->Sync();
    };

    if (!commandLine.StartFile.empty())
        game.SetStartFile(commandLine.StartFile);

    // The main window's first activation, with the window not made yet: it would only be moved out
    // of sight while the intro runs.
    QTimer::singleShot(0, [&] {
        sq::Guarded(nullptr, [&] { game.FormActivate(); });
        if (auto* main = mainWindow.IfMade())
            main->Sync();
    });
    return app.exec();
}
