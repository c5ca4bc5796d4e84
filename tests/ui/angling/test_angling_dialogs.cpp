/*
 * Drives the two angling dialogs, one for a fish that got away and one for a fish that was landed,
 * as real Qt widgets. A catch starts in Fang, where the core angling code turns a species and a
 * weight into the record to display; that record goes either straight into the form or through the
 * dialogs object, whose call returns the number of the button pressed. The results are then read
 * back from the widgets' texts, visibility and geometry. A call that waits for the player needs
 * its click queued beforehand. Each slot builds its own forms, so the slots can run in any order.
 */
#include "core/angling/TAngling.h"
#include "core/angling/TFischArten.h"
#include "core/common/VirtualClock.h"
#include "core/pond/TWeiher.h"
#include "ui/SeenLayout.h"
#include "ui/angling/TQtAnglingDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace sq;

class TestAnglingDialogs : public QObject {
    Q_OBJECT
  private:
    // What the landing would hand the dialog for this fish.
    static TFangAnzeige Fang(int art, double kg) {
        // The angling object is built from the locals declared before it, so they must stay above
        // it: they are then destroyed after it.
        TVirtualClock clock;
        TGameState state;
        // A folder without pictures, on which missingPictureLeavesTheDialogUsable relies. A test
        // that wants a real picture sets BildPfad itself, as the record test does.
        state.ProgPfad = "/nonexistent/";
        TWeiher weiher(clock);
        TSilentSoundBoard sounds;
        TNullAnglingDialogs dialogs;
        TAngling angling(state, weiher, clock, sounds, dialogs);
        state.FischArt = art;
        state.FischGewicht = kg;
        return angling.FangZeigen();
    }

  private slots:
    void escapeDialogLayoutAndResult() {
        TQtAnglingDialogs dialogs("/nonexistent/", nullptr);
        TLeerForm& form = dialogs.LeerForm();
        QVERIFY(test::FixedSize(form));
        // The faults are joined and compared with an empty string, not just counted, so that a
        // failure prints which control is at fault.
        QCOMPARE(test::LayoutFaults(form).join("; "), QString());
        QCOMPARE(form.windowTitle(), QStringLiteral("Fisch ist entwischt !"));
        QCOMPARE(form.SchadeButton()->text(), QStringLiteral("      &Schade"));
        // Without its file the picture is painted, not left empty.
        QVERIFY(!form.Image()->pixmap().isNull());
        // geometry() is relative to the parent, so this comparison with the form's rect holds only
        // while the button is a direct child of the form.
        QVERIFY(form.rect().contains(form.SchadeButton()->geometry()));

        // Queued before the call, because ZeigeLeerForm returns only after a button is pressed;
        // the timer fires once the dialog's event loop runs. Without it the test would hang.
        QTimer::singleShot(0, &form, [&] { form.SchadeButton()->click(); });
        QCOMPARE(dialogs.ZeigeLeerForm("Sch... Seerosen!"), 1);
        QCOMPARE(form.windowTitle(), QStringLiteral("Sch... Seerosen!"));
    }

    void catchDialogLayout() {
        TFischForm form;
        QVERIFY(test::FixedSize(form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Fisch gefangen !"));
        QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
        // This flag combines the minimize and maximize bits, so the test passes only when neither
        // is set.
        QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));
        // The two buttons share one place, so a catch may show only one of them. LayoutFaults
        // skips hidden controls and would report the pair as overlapping if both were visible.
        QCOMPARE(form.Mitnehmen()->geometry(), form.Koederbox()->geometry());
        QCOMPARE(form.Reinsetzen()->text(), QStringLiteral("&Vorsichtig wieder reinsetzen"));
        QCOMPARE(form.Mitnehmen()->text(), QStringLiteral("&Töten und mitnehmen"));
        QCOMPARE(form.Koederbox()->text(), QStringLiteral("&In die Köderbox"));
        // The fish and its weight stand out in one type, larger than the buttons'.
        QCOMPARE(form.Gewicht()->font(), form.Fischname()->font());
        // pixelSize() is -1 for a font set in points, so the fonts must be sized in pixels for
        // this comparison to mean anything.
        QVERIFY(form.Fischname()->font().pixelSize() > form.Reinsetzen()->font().pixelSize());
        for (QWidget* w : {static_cast<QWidget*>(form.Reinsetzen()), static_cast<QWidget*>(form.Mitnehmen()),
                           static_cast<QWidget*>(form.Fischname()), static_cast<QWidget*>(form.Gewicht())})
            QVERIFY2(form.rect().contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY(form.Fischname()->geometry().right() < form.Gewicht()->geometry().left());
        QVERIFY(form.Reinsetzen()->geometry().right() < form.Mitnehmen()->geometry().left());
        // Every species' name and the heaviest weight read whole, whichever buttons show.
        for (int art = 0; art < kFischArtCount; ++art)
            for (double kg : {0.05, 99.999}) {
                // One form is refilled throughout, so anything left over from the fish before
                // would show up here. The low weight can bring up the bait box button, the high
                // one gives the longest weight text.
                form.Fuellen(Fang(art, kg));
                QCOMPARE(test::LayoutFaults(form).join("; "), QString());
            }
    }

    void catchDialogButtonRule_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<double>("kg");
        QTest::addColumn<bool>("keepShown");
        QTest::addColumn<bool>("keepEnabled");
        QTest::addColumn<bool>("baitBox");
        // The first two rows straddle a limit: at 0.099 kg the bait box replaces the keep button,
        // at exactly 0.1 kg the keep button is back. A hidden keep button is still expected to be
        // enabled.
        QTest::newRow("tiny Rotauge") << 8 << 0.099 << false << true << true;
        QTest::newRow("Rotauge 0.1") << 8 << 0.1 << true << true << false;
        // Zander and Barsch weigh the same here, yet only the Zander's keep button is disabled:
        // the rule depends on the species, not on the weight alone.
        QTest::newRow("Zander 0.25") << 1 << 0.25 << true << false << false;
        QTest::newRow("Barsch 0.25") << 2 << 0.25 << true << true << false;
        QTest::newRow("Karpfen 0.3") << 5 << 0.3 << true << true << false;
    }

    void catchDialogButtonRule() {
        QFETCH(int, art);
        QFETCH(double, kg);
        QFETCH(bool, keepShown);
        QFETCH(bool, keepEnabled);
        QFETCH(bool, baitBox);
        TFischForm form;
        const TFangAnzeige fang = Fang(art, kg);
        form.Fuellen(fang);
        // The form is never shown, so isVisible() would be false for every control; isVisibleTo()
        // tells what would appear if the form were.
        QCOMPARE(form.Mitnehmen()->isVisibleTo(&form), keepShown);
        QCOMPARE(form.Mitnehmen()->isEnabled(), keepEnabled);
        QCOMPARE(form.Koederbox()->isVisibleTo(&form), baitBox);
        QVERIFY(form.Reinsetzen()->isVisibleTo(&form));
        QCOMPARE(form.Fischname()->text(), QString::fromStdString(FischArten[art].Name));
        QCOMPARE(form.Gewicht()->text(), QString::fromStdString(WeightText(kg)));
    }

    void catchDialogResults() {
        TQtAnglingDialogs dialogs("/nonexistent/", nullptr);
        TFischForm& form = dialogs.FischForm();
        struct Case {
            TFangAnzeige fang;
            QPushButton* button;
            int result;
        };
        // Each fish is chosen so that its button is really on offer: 0.05 kg of species 8 brings
        // up the bait box, 1 kg of species 9 the keep button.
        const Case cases[] = {
            {Fang(9, 1.0), form.Mitnehmen(), 1},
            {Fang(9, 1.0), form.Reinsetzen(), 2},
            {Fang(8, 0.05), form.Koederbox(), 4},
        };
        for (const Case& c : cases) {
            bool shown = false, stayedAfterEscape = false;
            // Capturing by reference works because the lambda runs inside ZeigeFischForm below,
            // while the flags and the case are still alive.
            QTimer::singleShot(0, &form, [&] {
                // The findings are only noted here and checked after the call. A QVERIFY failing
                // in the lambda would leave just the lambda, skip the click and keep the dialog
                // open.
                shown = form.isVisible();
                // Escape must not close it: the fish needs a decision.
                QTest::keyClick(&form, Qt::Key_Escape);
                stayedAfterEscape = form.isVisible();
                c.button->click();
            });
            QCOMPARE(dialogs.ZeigeFischForm(c.fang), c.result);
            QVERIFY(shown);
            QVERIFY(stayedAfterEscape);
            QVERIFY(!form.isVisible());
        }
    }

    void aNewRecordIsGreetedOnALineOfItsOwnClearOfEveryControl() {
        TQtAnglingDialogs dialogs(SUMPFQUELL_DATA_DIR "/", nullptr);
        TFischForm& form = dialogs.FischForm();
        for (int art = 0; art < kFischArtCount; ++art) {
            TFangAnzeige fang = Fang(art, 0.05);
            // The table's paths begin with "pic\", so position 3 is the backslash: "pic\Hecht.bmp"
            // becomes "pic/Hecht.bmp", which opens on systems where a backslash is no separator.
            fang.BildPfad = SUMPFQUELL_DATA_DIR "/" + std::string(FischArten[art].Bild).replace(3, 1, "/");
            fang.NeuerRekord = true;
            form.Fuellen(fang);
            QVERIFY2(!form.Fischbild()->pixmap().isNull(), FischArten[art].Bild);
            QLabel* rekord = form.NeuerRekord();
            QVERIFY(rekord->isVisibleTo(&form));
            QCOMPARE(rekord->text(), QStringLiteral("Neuer Rekord!"));
            QVERIFY(form.rect().contains(rekord->geometry()));
            for (QWidget* w :
                 {static_cast<QWidget*>(form.Fischbild()), static_cast<QWidget*>(form.Fischname()),
                  static_cast<QWidget*>(form.Gewicht()), static_cast<QWidget*>(form.Reinsetzen()),
                  static_cast<QWidget*>(form.Mitnehmen()), static_cast<QWidget*>(form.Koederbox())})
                QVERIFY2(!rekord->geometry().intersects(w->geometry()), qPrintable(w->objectName()));
            // Its text fits the line it has.
            QVERIFY(rekord->fontMetrics().height() <= rekord->height());
            QVERIFY(rekord->fontMetrics().horizontalAdvance(rekord->text()) <= rekord->width());
        }
        // Optional: with SQ_SHOTS naming a folder, the form is saved there as last filled, with
        // the final species of the loop.
        if (!qEnvironmentVariableIsEmpty("SQ_SHOTS"))
            form.grab().save(qEnvironmentVariable("SQ_SHOTS") + "/rekord.png");
        // The form still shows the greeting from the loop; a catch that is no record must take it
        // away again.
        TFangAnzeige ohne = Fang(0, 2.0);
        form.Fuellen(ohne);
        QVERIFY(!form.NeuerRekord()->isVisibleTo(&form));
    }

    void missingPictureLeavesTheDialogUsable() {
        TFischForm form;
        TFangAnzeige fang = Fang(0, 2.0);
        // Makes sure a picture was asked for, so that the null pixmap below comes from a file that
        // cannot be found and not from an empty path.
        QVERIFY(fang.BildPfad.find("Hecht.bmp") != std::string::npos);
        form.Fuellen(fang);
        QVERIFY(form.Fischbild()->pixmap().isNull());
        QCOMPARE(form.Fischname()->text(), QStringLiteral("Hecht"));
        QCOMPARE(form.Gewicht()->text(), QStringLiteral("2,000 Kg"));
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included below, after
// the class.
QTEST_MAIN(TestAnglingDialogs)
#include "test_angling_dialogs.moc"
