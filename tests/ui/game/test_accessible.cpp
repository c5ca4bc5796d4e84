/*
 * Reads the game's windows the way a screen reader does, through Qt's accessibility interfaces,
 * and checks names, values, relations, actions and announcements, along with the contrast of the
 * date. Each test builds its own TGame and calls FormCreate before it makes a window from it.
 * Where a test changes game.State after the main window exists, it calls Sync so that the window
 * takes the change over. The sweep over the windows uses Visit, which shows a window and its
 * stacked pages, and Walk, which gathers counts and faults into a TWalk.
 */
#include "core/common/VirtualClock.h"
#include "core/game/TGame.h"
#include "fakes/FakeGamePorts.h"
#include "ui/angling/TFischForm.h"
#include "ui/angling/TLeerForm.h"
#include "ui/angling/TQtAnglingDialogs.h"
#include "ui/common/Sprache.h"
#include "ui/common/TAnnouncer.h"
#include "ui/common/TDbMeter.h"
#include "ui/game/DatumPlate.h"
#include "ui/game/TIntroForm.h"
#include "ui/game/TMainWindow.h"
#include "ui/game/TOverForm.h"
#include "ui/help/THilfeForm.h"
#include "ui/records/TFangbuchForm.h"
#include "ui/trade/TBoxForm.h"
#include "ui/trade/TFangForm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace sq;

namespace {

// The roles a player operates: each must say what it is.
bool IsControl(QAccessible::Role role) {
    // Roles missing here are not ignored: Walk also counts whatever can take the focus, unless its
    // role is on the list of those named by others.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
    case QAccessible::ButtonMenu:
        return true;
    default:
        return false;
    }
}

// The relative luminance of a colour, and the contrast of two, as the web's accessibility rules
// define them.
double Luminance(QColor colour) {
    // Undoes the gamma curve of one channel, so that the weights below are applied to linear
    // light. They add up to 1, which gives white a luminance of 1 and black 0.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}
double Contrast(QColor a, QColor b) {
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. White and black give 1.05 / 0.05 = 21.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The plate laid over a pixel of the scenery.
QColor OnPlate(QColor scenery) {
    // The share of the scenery that shows through. The plate adds no light of its own, so it
    // counts as black: at an alpha of 51, say, the share is 0.8 and a channel of 200 becomes 160.
    const double through = 1.0 - kDatumPlateAlpha / 255.0;
    return QColor(qRound(scenery.red() * through), qRound(scenery.green() * through),
                  qRound(scenery.blue() * through));
}

// What a walk found. Faults holds one readable line for each object that does not say what it is
// or says it wrongly, and the counts show that the walk reached something at all.
struct TWalk {
    int Controls = 0;
    int Pictures = 0;
    int Gauges = 0;
    QStringList Faults;
};

// Goes through the tree depth first and adds to the caller's tally, so several walks can share one
// TWalk. Null children are skipped, and the depth limit ends the recursion should the tree ever
// lead back into itself.
void Walk(QAccessibleInterface* iface, TWalk& walk, int depth = 0) {
    if (!iface || depth > 40)
        return;
    const QString name = iface->text(QAccessible::Name).trimmed();
    const QAccessible::State state = iface->state();
    // Some nodes, such as the cells of a table, have no QObject behind them; the accessible name
    // then stands in for the object name in the message.
    const QString what = QStringLiteral("%1 (%2, role %3)")
                             .arg(iface->object() ? iface->object()->metaObject()->className() : "no widget",
                                  iface->object() ? iface->object()->objectName() : name)
                             .arg(int(iface->role()));
    // A cell or a list row speaks its content, empty or not; a list is named by its combo box.
    const QList<QAccessible::Role> namedByOthers = {QAccessible::Client, QAccessible::Window,
                                                    QAccessible::Dialog, QAccessible::Cell,
                                                    QAccessible::List,   QAccessible::ListItem};
    if (IsControl(iface->role()) || (state.focusable && !namedByOthers.contains(iface->role()))) {
        ++walk.Controls;
        if (name.isEmpty())
            walk.Faults << QStringLiteral("unnamed control %1").arg(what);
    }
    if (auto* label = qobject_cast<QLabel*>(iface->object()); label && !label->pixmap().isNull()) {
        ++walk.Pictures;
        if (name.isEmpty())
            walk.Faults << QStringLiteral("undescribed picture %1").arg(what);
    }
    // The value told has to match the gauge as drawn, not the raw position: on a gauge ending at
    // 400, say, a position of 450 must be read as 400. An interface without a value is a fault of
    // its own, tested first because the comparison needs the pointer.
    if (auto* meter = qobject_cast<TDbMeter*>(iface->object())) {
        ++walk.Gauges;
        QAccessibleValueInterface* value = iface->valueInterface();
        if (!value)
            walk.Faults << QStringLiteral("gauge without value %1").arg(what);
        else if (value->maximumValue().toInt() != meter->Maximum() ||
                 value->currentValue().toInt() != std::clamp(meter->Position(), 0, meter->Maximum()))
            walk.Faults << QStringLiteral("gauge %1 reads %2 of %3")
                               .arg(what)
                               .arg(value->currentValue().toInt())
                               .arg(value->maximumValue().toInt());
        if (name.isEmpty())
            walk.Faults << QStringLiteral("unnamed gauge %1").arg(what);
    }
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), walk, depth + 1);
}

} // namespace

// A screen reader can follow the game: every control, picture and gauge says what it is, the clock
// speaks once an hour, and what happens at the pond is announced.
class TestAccessible : public QObject {
    Q_OBJECT
    TVirtualClock clock;
    // Members of the test object, so they outlive the TGame that each test builds on its stack.
    test::TRecordingAudio audio;
    test::TScriptedGameDialogs dialogs;
    TNullAnglingDialogs anglingDialogs;

    // Every page of a window shown once, so the pages built on demand are in the tree.
    static TWalk Visit(QWidget& window) {
        // A window that does not appear in time yields an empty tally. The caller reports that as
        // having no controls, so it cannot pass unnoticed.
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        TWalk walk;
        // The search goes down through the children, so a stack inside the page of another is
        // visited as well. Its pages may then be counted twice in this tally.
        for (auto* pages : window.findChildren<QStackedWidget*>()) {
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                // Delivers the events that the change of page has queued, so that the walk reads
                // the page in its settled state.
                QApplication::sendPostedEvents();
                Walk(QAccessible::queryAccessibleInterface(pages->widget(page)), walk);
            }
        }
        TWalk whole;
        Walk(QAccessible::queryAccessibleInterface(&window), whole);
        whole.Faults << walk.Faults;
        // The larger count is taken, not the sum, because the same widgets can turn up in both
        // walks: 6 controls on the pages and 9 in the whole window give 9. The faults of both are
        // kept; a repeated one does no harm where none is allowed.
        whole.Controls = std::max(whole.Controls, walk.Controls);
        whole.Pictures = std::max(whole.Pictures, walk.Pictures);
        whole.Gauges = std::max(whole.Gauges, walk.Gauges);
        window.hide();
        return whole;
    }

  private slots:

    void everyControlPictureAndGaugeOfEveryWindowSaysWhatItIs() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        game.State.AppendCatch("00.00 Uhr Donnerstag 4. Septemberwoche 2005", "Kaulbarsch", "12,345 Kg");
        game.State.gDrill = 450; // beyond the gauge's end: the reader hears it full, as the eye sees it
        struct TCase {
            const char* Window;
            std::function<std::unique_ptr<QWidget>()> Make;
            int Gauges;
            int Pictures;
        };
        // Each Make builds its window only when its turn comes, after the state above has been
        // filled in. The first number is the exact count of gauges, the second the least count of
        // pictures.
        const TCase cases[] = {
            {"intro",
             [&] {
                 auto intro = std::make_unique<TIntroForm>(game);
                 for (int page : {3, 2, 1}) { // builds the pages made on demand
                     game.Intro.View.Page = page;
                     intro->Sync();
                 }
                 return intro;
             },
             1, 3},
            {"main", [&] { return std::make_unique<TMainWindow>(game); }, 3, 1},
            {"day over", [&] { return std::make_unique<TOverForm>(game); }, 0, 2},
            {"catch list", [&] { return std::make_unique<TFangForm>(game.State); }, 0, 0},
            {"bait box", [&] { return std::make_unique<TBoxForm>(game.State); }, 0, 0},
            {"record book",
             [&] { return std::make_unique<TFangbuchForm>(game.State.Fangbuch, SUMPFQUELL_DATA_DIR "/"); }, 0,
             0},
            {"catch", [&] { return std::make_unique<TFischForm>(); }, 0, 0},
            {"escape", [&] { return std::make_unique<TLeerForm>(SUMPFQUELL_DATA_DIR "/"); }, 0, 0},
            {"help", [&] { return std::make_unique<THilfeForm>(game.State); }, 0, 0},
        };
        // Faults are collected across the windows and checked once at the end, so a single run
        // names them together instead of stopping at the first.
        QStringList faults;
        for (const TCase& c : cases) {
            std::unique_ptr<QWidget> window = c.Make();
            const TWalk walk = Visit(*window);
            qInfo("%-12s %3d controls, %d pictures, %d gauges", c.Window, walk.Controls, walk.Pictures,
                  walk.Gauges);
            for (const QString& fault : walk.Faults)
                faults << QStringLiteral("%1: %2").arg(c.Window, fault);
            if (walk.Gauges != c.Gauges)
                faults
                    << QStringLiteral("%1: %2 gauges, not %3").arg(c.Window).arg(walk.Gauges).arg(c.Gauges);
            if (walk.Pictures < c.Pictures)
                faults << QStringLiteral("%1: %2 pictures, not %3")
                              .arg(c.Window)
                              .arg(walk.Pictures)
                              .arg(c.Pictures);
            // Guards against an empty success: a window whose tree could not be read would have no
            // faults either.
            if (walk.Controls == 0)
                faults << QStringLiteral("%1: no controls in the tree").arg(c.Window);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void theMoneyIsReadWithItsCaption() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TFangForm fang(game.State);
        TBoxForm box(game.State);
        for (QDialog* window : {static_cast<QDialog*>(&fang), static_cast<QDialog*>(&box)}) {
            auto* money = window->findChild<QLabel*>(QStringLiteral("Cashlabel"));
            QVERIFY(money);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(money);
            QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Vermögen"));
            QStringList labelledBy;
            // Asks which objects serve as the label of the amount. Exactly one must, and only the
            // beginning of its name is compared, so it may go on after the word.
            for (const auto& [other, relation] : iface->relations(QAccessible::Label))
                labelledBy << other->text(QAccessible::Name);
            QVERIFY2(labelledBy.size() == 1 && labelledBy.front().startsWith(QStringLiteral("Vermögen")),
                     qPrintable(labelledBy.join(QLatin1Char('|'))));
        }
    }

    void theDateLabelIsRenamedOnlyWhenTheHourChanges() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TMainWindow main(game);
        auto* datum = main.findChild<QLabel*>(QStringLiteral("Datum"));
        QVERIFY(datum);
        int shownTexts = 0;
        int renames = 0;
        QString lastName = datum->accessibleName();
        // Runs through the minutes 600 to 719, that is 10.00 to 11.59, with a Sync for each of the
        // 120.
        for (int minute = 10 * 60; minute < 12 * 60; ++minute) {
            // The hour and minute as numbers, matching the text set below: minute 605 gives 10 and
            // 5, and the text "10.05 Uhr".
            TKalenderDatum felder{minute / 60, minute % 60, 3, 2, 5, 2001};
            game.State.Datum = QStringLiteral("%1.%2 Uhr")
                                   .arg(minute / 60, 2, 10, QLatin1Char('0'))
                                   .arg(minute % 60, 2, 10, QLatin1Char('0'))
                                   .toStdString();
            game.State.DatumFelder = felder;
            main.Sync();
            // Each comparison adds 1 when true. The visible text must follow every minute, while
            // the accessible name may change only with the hour.
            shownTexts += datum->text() == QString::fromStdString(game.State.Datum);
            renames += datum->accessibleName() != lastName;
            lastName = datum->accessibleName();
        }
        QCOMPARE(shownTexts, 120);
        QCOMPARE(renames, 2); // at ten and at eleven
        // The last minute shown was 11.59, yet the name still gives the full hour.
        QCOMPARE(QAccessible::queryAccessibleInterface(datum)->text(QAccessible::Name),
                 QStringLiteral("11.00 Uhr"));
    }

    void theDateKeepsItsContrastOverTheBrightestAndTheDarkestScenery() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        game.State.Datum = "23.59 Uhr Mittwoch 4. Septemberwoche 2000";
        TMainWindow main(game);
        auto* datum = main.findChild<QLabel*>(QStringLiteral("Datum"));
        auto* scenery = main.findChild<QLabel*>(QStringLiteral("Teich"));
        QVERIFY(datum && scenery);
        datum->setText(BreitestesAnzeigeDatum(game.State.Datum)); // the widest the plate ever grows
        // The label has to take its new size before its geometry is read below, or too small a
        // piece of scenery would be measured.
        datum->adjustSize();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QImage picture = scenery->pixmap().toImage();
        QVERIFY(!picture.isNull());
        // Moves the label's rectangle into the coordinates of the picture: with the scenery at
        // 10,20 and the label at 30,50 the plate begins at pixel 20,30. This relies on both having
        // the same parent and on the pixmap starting at the scenery label's corner.
        const QRect plate = datum->geometry().translated(-scenery->pos());
        // Each search starts from the opposite extreme, so any pixel that is not already at that
        // extreme replaces it.
        QColor brightest = Qt::black, darkest = Qt::white;
        for (int y = plate.top(); y <= plate.bottom(); ++y)
            for (int x = plate.left(); x <= plate.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (Luminance(pixel) > Luminance(brightest))
                    brightest = pixel;
                if (Luminance(pixel) < Luminance(darkest))
                    darkest = pixel;
            }
        const double overBright = Contrast(kDatumText, OnPlate(brightest));
        const double overDark = Contrast(kDatumText, OnPlate(darkest));
        // The value over white is only logged, as a yardstick; the checks below use the scenery
        // really under the plate.
        qInfo("date over the brightest scenery %s: %.2f:1, over the darkest %s: %.2f:1, over white: %.2f:1",
              qPrintable(brightest.name()), overBright, qPrintable(darkest.name()), overDark,
              Contrast(kDatumText, OnPlate(Qt::white)));
        // 4.5 to 1 is the least contrast the web's accessibility rules ask of ordinary text.
        QVERIFY2(overBright >= 4.5, qPrintable(QString::number(overBright)));
        QVERIFY2(overDark >= 4.5, qPrintable(QString::number(overDark)));
        // The plate on the screen is the one measured: a pixel of its padding, left of the text.
        const QImage shown = main.grab().toImage();
        const QPoint padding = datum->geometry().topLeft() + QPoint(2, datum->height() / 2);
        // The expected colour is computed from the bare scenery and compared with the grabbed
        // window. The tolerance of 2 per channel leaves room for rounding when the plate is
        // blended.
        const QColor expected = OnPlate(picture.pixelColor(padding - scenery->pos()));
        const QColor seen = shown.pixelColor(padding);
        QVERIFY2(std::abs(seen.red() - expected.red()) <= 2 &&
                     std::abs(seen.green() - expected.green()) <= 2 &&
                     std::abs(seen.blue() - expected.blue()) <= 2,
                 qPrintable(seen.name() + QStringLiteral(" for ") + expected.name()));
    }

    void theBiteTheStrikeTheCatchTheLossAndTheEveningAreAnnounced() {
        TQtAnglingDialogs realDialogs(SUMPFQUELL_DATA_DIR "/", nullptr);
        TGame game(clock, clock, audio, dialogs, realDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TMainWindow main(game);
        // A second set of dialogs, because the main window needs the game and the game needs its
        // dialogs first. Only this set can have the main window as its parent, and the test calls
        // it directly.
        TQtAnglingDialogs shownDialogs(SUMPFQUELL_DATA_DIR "/", &main);
        QAccessibleInterface* announcer =
            QAccessible::queryAccessibleInterface(main.findChild<TAnnouncer*>());
        QVERIFY(announcer);
        QCOMPARE(announcer->role(), QAccessible::AlertMessage);
        QStringList announced;
        // Connected before the first action, so the list holds the announcements from the cast
        // onwards, in their order.
        connect(main.findChild<TAnnouncer*>(), &TAnnouncer::Announced, this,
                [&](const QString& text) { announced << text; });
        game.State.Sound = false;
        game.Weiher.AddFish(0, 0);
        game.Angling.SeeMouseUp(300, 390);
        main.Sync();
        QVERIFY(announced.isEmpty()); // a cast alone is no news
        // The kind and age of the bite are set by hand, so the test need not wait for a fish; the
        // Sync after WeiherBiss is what lets the window tell of it.
        game.Weiher.FBiteKind = 0;
        game.Weiher.FBiteAge = 200000;
        game.Angling.WeiherBiss();
        main.Sync();
        main.Sync(); // a bite still going is told once
        game.State.FischArt = 8;
        game.State.FischGewicht = 0.2;
        game.Angling.AnhauenClick();
        main.Sync();
        // Has to be called before the dialog opens, because a modal dialog holds up its caller
        // until it is closed. The timer fires in the dialog's own event loop and ends it; with no
        // modal widget active it does nothing. The cast expects that widget to be a QDialog.
        auto closeSoon = [] {
            QTimer::singleShot(0, [] {
                if (QWidget* dialog = QApplication::activeModalWidget())
                    static_cast<QDialog*>(dialog)->done(kFangReinsetzen);
            });
        };
        closeSoon();
        TFangAnzeige fang;
        fang.Fischname = "Rotauge";
        fang.Gewicht = "0,200 Kg";
        fang.Gramm = 200;
        shownDialogs.ZeigeFischForm(fang);
        closeSoon();
        shownDialogs.ZeigeLeerForm("Die Schnur ist gerissen !");
        game.State.EveningCoverVisible = true;
        main.Sync();
        const QStringList expected = {
            QStringLiteral("Biss! Anhauen mit der Leertaste."),
            QStringLiteral("Der Fisch hängt. Einholen mit Pfeil nach unten, Bremse mit Plus und Minus."),
            QStringLiteral("Gefangen: Rotauge, 0,200 Kg"),
            QStringLiteral("Fisch verloren: Die Schnur ist gerissen !"),
            QStringLiteral("Es wird Abend. Der Angeltag ist vorbei.")};
        // Comparing the whole list also catches a message that is missing, told twice or out of
        // order.
        QCOMPARE(announced, expected);
        // The last message stays as the announcer's name, so it can still be read after the signal
        // has passed.
        QCOMPARE(announcer->text(QAccessible::Name), expected.last());
    }

    void thePanelTabsAreTabsThatOpenTheirPanels() {
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        game.FormCreate(SUMPFQUELL_DATA_DIR "/");
        TMainWindow main(game);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(main.findChild<TFishingControls*>());
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::PageTabList);
        QStringList names;
        QAccessibleInterface* koeder = nullptr;
        // The bar may have children that are not tabs. They are passed over, but i still counts
        // them, since indexOfChild must give back the position among the children as a whole.
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface* tab = bar->child(i);
            if (tab->role() != QAccessible::PageTab)
                continue;
            QCOMPARE(bar->indexOfChild(tab), i);
            QVERIFY(!tab->rect().isEmpty());
            names << tab->text(QAccessible::Name);
            if (tab->text(QAccessible::Name) == QStringLiteral("Köder"))
                koeder = tab;
        }
        QCOMPARE(names, (QStringList{"Steuerung", "Köder", "Kontrolle", "Pose und Vorfach"}));
        QVERIFY(koeder);
        // The closed state is checked first, so that the checks after the press prove a change.
        QVERIFY(!koeder->state().expanded);
        QVERIFY(!game.State.MPanelVisible[kPanelKoeder]);
        // Pressed through the accessibility interface, as a screen reader would do it. The panel's
        // flag in the game and the tab's expanded state must both follow without a Sync from the
        // test.
        koeder->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(game.State.MPanelVisible[kPanelKoeder]);
        QVERIFY(koeder->state().expanded);
    }
};

QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
