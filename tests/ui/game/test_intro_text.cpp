/*
 * Walks the intro from its first page through the story and the stocking offer to the run-in, once
 * in German and once in English, and measures the visible texts at each of these three stops. The
 * data rows choose the language, and the translator is loaded once, before either row runs. Each
 * step presses a button by its caption in the current language, then gathers the layout faults of
 * the page now on top, so that one failure message lists them all.
 */
#include "ui/IntroFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

using namespace sq;

// The story's and the stocking offer's lines stand on fixed places under their pictures, in both
// languages: each is at least 12 px high, shows whole inside the window and runs into no button
// or the choice box.
class TestIntroText : public QObject {
    Q_OBJECT
    QTranslator english;

    // What is wrong with the texts the intro shows now.
    static QStringList Faults(TIntroForm& intro) {
        QStringList faults;
        QWidget* page = intro.findChild<QStackedWidget*>()->currentWidget();
        QList<QRect> controls;
        // Hidden controls take no room from a text, so they are left out; the rest are mapped to
        // the page's coordinates, the same ones the labels use below.
        for (QWidget* control : page->findChildren<QWidget*>())
            if ((qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control)) &&
                control->isVisibleTo(&intro))
                controls << QRect(control->mapTo(page, QPoint(0, 0)), control->size());
        for (QLabel* label : page->findChildren<QLabel*>()) {
            const QString text = label->text();
            if (text.isEmpty() || !label->isVisibleTo(&intro))
                continue; // a picture
            const QRect place(label->mapTo(page, QPoint(0, 0)), label->size());
            // QFontInfo tells the size of the font really used, also where the label's font was
            // set in points and its own pixelSize() would be -1.
            const int pixels = QFontInfo(label->font()).pixelSize();
            if (pixels < 12)
                faults << QStringLiteral("%1 px: \"%2\"").arg(pixels).arg(text);
            // The text is measured as a single line: 200 px of text in 190 px of contents is cut,
            // an exact fit passes.
            if (label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
                faults << QStringLiteral("cut: \"%1\"").arg(text);
            if (!page->rect().contains(place))
                faults << QStringLiteral("outside the window: \"%1\"").arg(text);
            // Only shared pixels count, so a label ending right beside a button passes; one lying
            // over two controls is listed twice.
            for (const QRect& control : controls)
                if (place.intersects(control))
                    faults << QStringLiteral("over a control: \"%1\"").arg(text);
        }
        return faults;
    }

    // The caption must match exactly, ampersand included, and only visible buttons of the current
    // page are tried.
    static void Press(TIntroForm& intro, const QString& caption) {
        QWidget* page = intro.findChild<QStackedWidget*>()->currentWidget();
        for (auto* button : page->findChildren<QPushButton*>())
            if (button->text() == caption && button->isVisibleTo(&intro)) {
                button->click();
                return;
            }
        QFAIL(qPrintable("no button " + caption));
    }

  private slots:
    void initTestCase() {
        QVERIFY(english.load(QStringLiteral(SUMPFQUELL_DATA_DIR "/translations/sumpfquell_en.qm")));
    }

    void theStoryAndTheOfferAreReadable_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }

    void theStoryAndTheOfferAreReadable() {
        QFETCH(bool, inEnglish);
        // Installed before the fixture is made, so that texts translated while the form is built
        // already come out in English.
        if (inEnglish)
            QCoreApplication::installTranslator(&english);
        test::TIntroFixture fixture;
        TIntroForm& intro = fixture.intro;
        QVERIFY(fixture.Show());
        auto* pages = intro.findChild<QStackedWidget*>();
        const QString next = inEnglish ? QStringLiteral("&Next") : QStringLiteral("&Weiter");
        Press(intro, inEnglish ? QStringLiteral("&New game") : QStringLiteral("&Neues Spiel"));
        QCOMPARE(pages->currentIndex(), 1);
        QStringList faults = Faults(intro);
        QVERIFY2(faults.isEmpty(), qPrintable("story: " + faults.join("; ")));
        Press(intro, next);
        QCOMPARE(pages->currentIndex(), 2);
        faults = Faults(intro);
        QVERIFY2(faults.isEmpty(), qPrintable("stocking: " + faults.join("; ")));
        // The run-in: the simulation's caption and the date in place of the offer.
        Press(intro, next);
        // The box still exists in the form but is hidden, so Faults no longer holds its place
        // against the run-in's texts.
        QVERIFY(!intro.findChild<QComboBox*>()->isVisibleTo(&intro));
        faults = Faults(intro);
        QVERIFY2(faults.isEmpty(), qPrintable("run-in: " + faults.join("; ")));
        QCoreApplication::removeTranslator(&english);
    }
};

QTEST_MAIN(TestIntroText)
#include "test_intro_text.moc"
