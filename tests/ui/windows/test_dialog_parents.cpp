/*
 * Opens the game's modal dialogs one after another and checks which window each is attached to
 * while it is on screen. A table pairs each way of opening a dialog with the window expected
 * beneath it, either the main window or the intro form shown as a modal menu. SeenOpening does the
 * looking: a timer started beforehand fires inside the dialog's own event loop, records title and
 * parent, and closes the dialog so that the next row can run.
 */
#include "core/angling/IAnglingDialogs.h"
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/angling/TQtAnglingDialogs.h"
#include "ui/common/Guard.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/common/WaylandTitles.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"
#include "ui/game/TQtGameDialogs.h"
#include "ui/help/THilfeForm.h"
#include "ui/records/TFangbuchForm.h"
#include "ui/savegame/TSaveGameDialogs.h"
#include "ui/trade/TBoxForm.h"
#include "ui/trade/TFangForm.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace sq;

namespace {

// What was noted about one dialog; an empty Title means that none was seen.
struct TSeen {
    QString Title;
    const QWindow* Parent = nullptr;
};

// Opens a modal dialog the way the game opens it, notes whom it belongs to once it is up, and
// closes it again.
TSeen SeenOpening(const std::function<void()>& open, const QWidget* menu) {
    TSeen seen;
    QTimer look;
    look.setInterval(5);
    // Runs while open() is still blocked in the dialog's event loop. It skips ticks on which no
    // dialog is modal yet, or only the menu is, since the menu counts as the active modal widget
    // until the new dialog covers it.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == menu)
            return;
        // The transient parent is what the window system is told, so it is read from the native
        // window and not from the widget's parent.
        seen = {dialog->windowTitle(), dialog->windowHandle()->transientParent()};
        // Stopped before closing, so that a later dialog cannot overwrite what was noted.
        look.stop();
        // The qualified call goes past any override of done() in the dialog's class and ends its
        // event loop directly.
        dialog->QDialog::done(0);
    });
    // Must come before open(), which returns only after the dialog has closed.
    look.start();
    open();
    return seen;
}

// The text has to match exactly, with the ampersand of the shortcut: "&Fang" and "Fang&buch" are
// different buttons. Callers click the result at once, so the button must exist.
QPushButton* Button(QWidget& window, const QString& text) {
    for (auto* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

// Every dialog belongs to the window it comes up over, so that a compositor that places the
// windows itself (Wayland) keeps the dialog over that window.
class TestDialogParents : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    // The game itself gets scripted and null dialogs; the real Qt ones are built in the test and
    // opened by its rows.
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs scripted;
    TNullAnglingDialogs anglingDialogs;

  private slots:
    // Qt Test runs this once before the first test, so the policy is in place before any window is
    // made.
    void initTestCase() { TWindowPolicy::Install(*qApp); }

    void eachDialogBelongsToTheWindowItComesUpOver() {
        const std::string progPfad = SUMPFQUELL_DATA_DIR "/";
        TGame game(clock, clock, audio, scripted, anglingDialogs);
        game.FormCreate(progPfad);
        TMainWindow main(game);
        // These windows are locals with main as parent. Declared after main, they are destroyed
        // before it, so main has no child left to delete.
        TFangForm fang(game.State, &main);
        TBoxForm box(game.State, &main);
        THilfeForm help(game.State, &main);
        TFangbuchForm book(game.State.Fangbuch, progPfad, &main);
        main.SetWindows(&fang, &box, &help);
        main.SetFangbuchForm(&book);
        TIntroForm intro(game);
        TOverForm over(game);
        TQtGameDialogs dialogs;
        dialogs.SetWindows(&main, &intro, &over);
        QTemporaryDir saves;
        dialogs.SetSaveDialogs(
            std::make_unique<TSaveGameDialogs>(QString::fromStdString(progPfad), saves.path()));
        TQtAnglingDialogs angling(progPfad, &main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // OverTheMenu decides both whether the intro form is shown first and which window is
        // expected as parent.
        struct TRow {
            const char* What;
            std::function<void()> Open;
            bool OverTheMenu;
        };
        // Day-over is listed twice on purpose: the same call must attach to the main window when
        // that is alone and to the menu when the menu is up, so the parent has to be chosen at
        // each opening.
        const TRow rows[] = {
            {"catch list", [&] { Button(main, "&Fang")->click(); }, false},
            {"bait box", [&] { Button(main, "&Köderbox")->click(); }, false},
            {"record book", [&] { Button(main, "Fang&buch")->click(); }, false},
            {"help", [&] { Button(main, "&Hilfe")->click(); }, false},
            {"escape", [&] { angling.ZeigeLeerForm("Das war wohl nichts!"); }, false},
            {"catch",
             [&] {
                 angling.ZeigeFischForm(TFangAnzeige{"Hecht", "", "1,234 Kg"});
             },
             false},
            {"day-over", [&] { dialogs.RunDayOver(); }, false},
            {"error message", [&] { Guarded(&main, [] { throw std::runtime_error("kaputt"); }); }, false},
            {"day-over over the menu", [&] { dialogs.RunDayOver(); }, true},
            {"close question over the menu", [&] { dialogs.AskQuit(); }, true},
            {"open dialog over the menu", [&] { dialogs.AskOpenFile(); }, true},
            {"save dialog over the menu", [&] { dialogs.AskSaveFile(); }, true},
        };
        for (const TRow& row : rows) {
            if (row.OverTheMenu) {
                // Set before show(), because a change of modality takes effect only when a window
                // is next shown.
                intro.setModal(true);
                intro.show();
                QVERIFY(QTest::qWaitForWindowExposed(&intro));
            }
            const TSeen seen = SeenOpening(row.Open, &intro);
            // Read after the windows are shown, since a widget has no native window handle before
            // it is created.
            const QWindow* expected = row.OverTheMenu ? intro.windowHandle() : main.windowHandle();
            // Checked first, so that a row whose dialog never came up fails under its own name and
            // not as a wrong parent.
            QVERIFY2(!seen.Title.isEmpty(), row.What);
            QVERIFY2(seen.Parent == expected,
                     qPrintable(QStringLiteral("%1 (\"%2\") belongs to %3")
                                    .arg(row.What, seen.Title,
                                         seen.Parent ? seen.Parent->title() : QStringLiteral("no window"))));
            // Puts the menu away so that the next row starts with the main window alone; for rows
            // without the menu it does nothing.
            intro.hide();
        }
    }
};

QTEST_MAIN(TestDialogParents)
#include "test_dialog_parents.moc"
