/*
 * Checks the help window's texts, paging, translation and pictures by comparing what its widgets
 * show with expected lines and with the core's own data. A test builds the form over a TGameState,
 * finds widgets by object name, clicks through the entries and reads the memos back line by line.
 * Order matters in two places: the picture path must be in the state before the form is built, and
 * a translator must be installed at the moment a text is looked up, which is when the form is
 * built and again whenever an entry is shown.
 */
#include "ui/help/THilfeForm.h"
#include "core/help/HelpTexts.h"
#include "core/help/LexikonDaten.h"
#include "expected/HelpTexts.h"
#include "ui/SeenLayout.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace sq;

// The object names used with findChild tie these tests to the form: renaming a widget there makes
// the lookup return null here.
class THilfeFormTest : public QObject {
    Q_OBJECT

    static QStringList Lines(QPlainTextEdit* memo) { return memo->toPlainText().split(QLatin1Char('\n')); }

    // The core keeps its lines as UTF-8 std::string; fromStdString decodes them, so umlauts
    // compare as characters and not as bytes.
    static QStringList ToQt(const TStringList& lines) {
        QStringList result;
        for (const auto& line : lines)
            result << QString::fromStdString(line);
        return result;
    }

    // The sheet of entry i as the German encyclopedia shows it.
    static TStringList LexikonZeigenErwartet(int i) {
        // A fresh lexicon straight from the core, so the expected sheet depends neither on the
        // page a form stands on nor on a translator.
        TLexikon lexikon;
        lexikon.LexikonZeigen(i);
        return lexikon.Blatt();
    }

    // Works on a form that was not shown as well, which the paging tests rely on.
    static void Click(THilfeForm& form, const char* button) {
        QTest::mouseClick(form.findChild<QToolButton*>(button), Qt::LeftButton);
    }

  private slots:
    void LayoutPagesAndFixedTexts() {
        TGameState state;
        THilfeForm form(state);
        QCOMPARE(form.windowTitle(), QStringLiteral("Hilfe zu Sumpfquell 1.0"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(test::FixedSize(form));
        // The faults are joined and compared with an empty string, so a failure prints what is
        // wrong and not just how many there are.
        QCOMPARE(test::LayoutFaults(form).join("; "), QString());
        auto* book = form.findChild<QTabWidget*>("Tabs");
        QCOMPARE(book->count(), 4);
        const QStringList tabs = {"Bedienung", "Fischlexikon", "Autor", "Über"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(book->tabText(i), tabs[i]);
        // The text boxes hold the printed lines to the character: tabs and trailing blanks included.
        QCOMPARE(Lines(form.findChild<QPlainTextEdit*>("BedienungMemo")), ToQt(test::BedienungErwartet()));
        QCOMPARE(Lines(form.findChild<QPlainTextEdit*>("UeberMemo")), ToQt(test::UeberErwartet()));
        QCOMPARE(Lines(form.findChild<QPlainTextEdit*>("BlattMemo")), ToQt(test::AalBlattErwartet()));
        // Past its first paragraph the longer text is our own wording: the box shows it as written.
        const QStringList longer = Lines(form.findChild<QPlainTextEdit*>("MehrInfoMemo"));
        QCOMPARE(longer, ToQt(MehrInfoText()));
        QCOMPARE(longer.size(), 50);
        QCOMPARE(longer.first(), QString());
        QCOMPARE(longer.mid(1, 8), ToQt(test::MehrInfoAalErwartet()));
    }

    void EncyclopediaStartsOnTheEelAndWraps() {
        TGameState state;
        THilfeForm form(state);
        auto* title = form.findChild<QLabel*>("TitelLabel");
        auto* sheet = form.findChild<QPlainTextEdit*>("BlattMemo");
        QCOMPARE(title->text(), QStringLiteral("Der Aal"));
        QCOMPARE(Lines(sheet).size(), 32);
        QCOMPARE(Lines(sheet).first(), QStringLiteral("lateinisch:     Anguilla vulgaris"));
        // One step back from the first entry must wrap to the last.
        Click(form, "VorigerFisch");
        QCOMPARE(title->text(), QStringLiteral("Der Zander"));
        QCOMPARE(Lines(sheet).first(), QStringLiteral("lateinisch:     Lucioperca lucioperca"));
        Click(form, "NaechsterFisch");
        QCOMPARE(title->text(), QStringLiteral("Der Aal"));
        // There are nine entries, numbered 0 to 8, so nine steps from the eel go once around to 0
        // and a tenth reaches entry 1.
        for (int i = 0; i < 9; ++i)
            Click(form, "NaechsterFisch");
        QCOMPARE(form.Lexikon().LexikonSeite(), 0);
        Click(form, "NaechsterFisch");
        QCOMPARE(title->text(), QStringLiteral("Der Flußbarsch"));
        // The sheet shrinks from the eel's 32 lines to 26, so nothing of the longer text may be
        // left behind.
        QCOMPARE(Lines(sheet).size(), 26);
    }

    void OpensOnBedienungAndKeepsEntryAndMehrInfo() {
        TGameState state;
        THilfeForm form(state);
        auto* book = form.findChild<QTabWidget*>("Tabs");
        auto* mehr = form.findChild<QCheckBox*>("MehrInfo");
        auto* longer = form.findChild<QPlainTextEdit*>("MehrInfoMemo");
        auto* title = form.findChild<QLabel*>("TitelLabel");
        form.show();
        QCOMPARE(book->currentIndex(), 0);
        // isVisible() below is true only for widgets on the current tab of a shown form, so the
        // encyclopedia has to be in front first.
        book->setCurrentIndex(1);
        Click(form, "NaechsterFisch");
        Click(form, "NaechsterFisch");
        // A check box reacts only on its indicator and label, and the middle of a wide one may lie
        // beyond both; x = 5 at half height hits the indicator.
        QTest::mouseClick(mehr, Qt::LeftButton, {}, QPoint(5, mehr->height() / 2));
        QVERIFY(mehr->isChecked());
        QVERIFY(longer->isVisible());
        QVERIFY(!title->isVisible());
        form.hide();

        form.show();
        // Showing the form again returns to the first tab, while the entry and the tick are kept
        // from before.
        QCOMPARE(book->currentIndex(), 0);
        book->setCurrentIndex(1);
        QVERIFY(mehr->isChecked());
        QVERIFY(longer->isVisible());
        QVERIFY(!title->isVisible());
        // Two steps on from the eel, entry 0, is entry 2, and hiding the form has not changed
        // that.
        QCOMPARE(title->text(), QStringLiteral("Der Brassen / Blei"));
        QTest::mouseClick(mehr, Qt::LeftButton, {}, QPoint(5, mehr->height() / 2));
        QVERIFY(!longer->isVisible());
        QVERIFY(title->isVisible());
    }

    void EveryPageInEnglishWithTheTranslation() {
        // An English game shows every page, entry and caption in English, fitting where it stands;
        // a German game, which loads no translation, the German unchanged.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(HELP_EN_QM)));
        QCoreApplication::installTranslator(&english);
        // An umlaut or ß betrays leftover German, but not every German text has one, so the checks
        // also demand that the text differs from its source.
        const QRegularExpression german(QStringLiteral("[äöüÄÖÜß]"));
        TGameState state;
        // Every piece of the core's text has its translation, so none falls back to German unnoticed
        // when the German changes; only rules, blank lines and the address have nothing to translate.
        TAbschnitte pieces;
        for (const TAbschnitte* page :
             {&BedienungAbschnitte(), &AutorAbschnitte(), &UeberAbschnitte(), &MehrInfoAbschnitte()})
            pieces.insert(pieces.end(), page->begin(), page->end());
        for (const std::string& piece : pieces) {
            // Without a small letter a piece is a rule or a blank line, and the @ marks the
            // address; neither needs a translation.
            if (!QString::fromStdString(piece).contains(QRegularExpression("[a-z]")) ||
                piece.find('@') != piece.npos)
                continue;
            // translate() gives back the source text when it finds no entry, so equality means a
            // missing translation.
            const QString shown = QCoreApplication::translate("Hilfe", piece.c_str());
            QVERIFY2(shown != QString::fromStdString(piece) && !shown.contains(german), piece.c_str());
        }
        // A sheet is looked up as one string with its lines joined by newlines, so changing a
        // single German line loses the translation of the whole sheet.
        for (const TLexikonEintrag& eintrag : LexikonEintraege())
            for (const std::string& piece :
                 {eintrag.Titel, ToQt(eintrag.Daten).join(QLatin1Char('\n')).toStdString()}) {
                const QString shown = QCoreApplication::translate("Fischlexikon", piece.c_str());
                QVERIFY2(shown != QString::fromStdString(piece) && !shown.contains(german), piece.c_str());
            }
        THilfeForm englishForm(state);
        // The first form was built with the translator in place and keeps its English; the second
        // is built after the removal and is German, so both can be compared side by side.
        QCoreApplication::removeTranslator(&english);
        THilfeForm germanForm(state);
        englishForm.show();
        germanForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&englishForm));
        // The memos are of two unrelated Qt classes, so the lookup tries the plain one first and
        // falls back to QTextEdit.
        auto shown = [](THilfeForm& form, const char* memo) {
            if (auto* plain = form.findChild<QPlainTextEdit*>(memo))
                return plain->toPlainText();
            return form.findChild<QTextEdit*>(memo)->toPlainText();
        };
        QStringList texts;
        // Also gathers each English text for the search for fish names further down. QFAIL leaves
        // only the lambda, so the loop goes on and later differences are reported too.
        auto compare = [&](const QString& what, const QString& inEnglish, const QString& inGerman) {
            texts << inEnglish;
            if (inEnglish == inGerman || inEnglish.contains(german))
                QFAIL(qPrintable(what + QStringLiteral(" is not English: ") + inEnglish.left(60)));
        };
        compare("window title", englishForm.windowTitle(), germanForm.windowTitle());
        auto* englishTabs = englishForm.findChild<QTabWidget*>("Tabs");
        for (int i = 0; i < englishTabs->count(); ++i)
            compare("tab", englishTabs->tabText(i), germanForm.findChild<QTabWidget*>("Tabs")->tabText(i));
        for (const char* memo : {"BedienungMemo", "AutorMemo", "UeberMemo", "MehrInfoMemo"})
            compare(memo, shown(englishForm, memo), shown(germanForm, memo));
        // Guards the other direction: the German form must still match the printed text although a
        // translator was loaded earlier.
        QCOMPARE(shown(germanForm, "BedienungMemo").split('\n'), ToQt(test::BedienungErwartet()));
        QCOMPARE(shown(germanForm, "UeberMemo").split('\n'), ToQt(test::UeberErwartet()));
        QCOMPARE(shown(germanForm, "MehrInfoMemo").split('\n'), ToQt(MehrInfoText()));
        compare("check box", englishForm.findChild<QCheckBox*>("MehrInfo")->text(),
                germanForm.findChild<QCheckBox*>("MehrInfo")->text());
        for (const char* arrow : {"VorigerFisch", "NaechsterFisch"})
            compare(arrow, englishForm.findChild<QToolButton*>(arrow)->toolTip(),
                    germanForm.findChild<QToolButton*>(arrow)->toolTip());

        // The sheet is measured on the page in front, where it has its real size.
        englishTabs->setCurrentIndex(THilfeForm::kFischlexikon);
        auto* sheet = englishForm.findChild<QPlainTextEdit*>("BlattMemo");
        for (int i = 0; i < kLexikonEintraege; ++i) {
            // The window looks each entry up as it shows it, in the language loaded then.
            QCoreApplication::installTranslator(&english);
            englishForm.LexikonZeigen(i);
            QCoreApplication::removeTranslator(&english);
            germanForm.LexikonZeigen(i);
            compare("title", englishForm.findChild<QLabel*>("TitelLabel")->text(),
                    germanForm.findChild<QLabel*>("TitelLabel")->text());
            compare("sheet", sheet->toPlainText(),
                    germanForm.findChild<QPlainTextEdit*>("BlattMemo")->toPlainText());
            QCOMPARE(Lines(germanForm.findChild<QPlainTextEdit*>("BlattMemo")),
                     ToQt(LexikonZeigenErwartet(i)));
            QVERIFY2(Lines(sheet).first().startsWith("Latin:"), qPrintable(Lines(sheet).first()));
            QCOMPARE(test::LayoutFaults(englishForm).join("; "), QString());
            // Lets pending layout work finish, so the scroll bar's range belongs to the entry just
            // shown.
            QApplication::processEvents();
            // A maximum of 0 means there is nothing to scroll sideways: the longest line fits the
            // box.
            QVERIFY2(sheet->horizontalScrollBar()->maximum() == 0, qPrintable(Lines(sheet).first()));
        }
        // The fish go by their English names, the German one beside them.
        const QString all = texts.join('\n');
        for (const char* fish :
             {"Pike (Hecht)", "Zander", "Perch (Barsch)", "ruffe", "Tench (Schleie)", "Carp (Karpfen)",
              "Eel (Aal)", "Rudd (Rotfeder)", "Roach (Rotauge)", "Bream"})
            QVERIFY2(all.contains(QLatin1String(fish)), fish);
        for (const char* memo : {"BedienungMemo", "MehrInfoMemo"}) {
            auto* box = englishForm.findChild<QPlainTextEdit*>(memo);
            // The tab widget accepts only its own pages: BedienungMemo is a page itself, whereas
            // MehrInfoMemo lies inside one, so its parent is chosen.
            englishTabs->setCurrentWidget(memo == QLatin1String("BedienungMemo") ? static_cast<QWidget*>(box)
                                                                                 : box->parentWidget());
            // The longer text is hidden until its box is ticked, and it must be visible to be laid
            // out and measured.
            box->setVisible(true);
            QApplication::processEvents();
            QVERIFY2(box->horizontalScrollBar()->maximum() == 0, memo);
        }
    }

    void PicturesLoadWhateverTheirLetterCase() {
        // "pic\Aal.bmp" finds pic/aal.bmp; a missing picture leaves title and sheet in step.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("pic"));
        QImage picture(120, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // Stored in small letters on purpose; on a file system that tells cases apart the form has
        // to find it all the same.
        QVERIFY(picture.save(dir.filePath("pic/aal.bmp"), "BMP"));
        TGameState state;
        // Must be set before the form is built, since the eel's picture is checked right after
        // that without any click.
        state.ProgPfad = dir.path().toStdString() + "/";
        THilfeForm form(state);
        auto* image = form.findChild<QLabel*>("FischBild");
        QVERIFY(form.BildGeladen());
        QCOMPARE(image->pixmap().size(), QSize(120, 60));
        // The label takes the size of the picture, so it is shown unscaled.
        QCOMPARE(image->size(), QSize(120, 60));

        Click(form, "NaechsterFisch");
        QVERIFY(!form.BildGeladen());
        // Only the eel has a picture in this folder; the next entry must clear the label and not
        // go on showing the eel.
        QVERIFY(image->pixmap().isNull());
        QCOMPARE(form.findChild<QLabel*>("TitelLabel")->text(), QStringLiteral("Der Flußbarsch"));
        QCOMPARE(Lines(form.findChild<QPlainTextEdit*>("BlattMemo")).first(),
                 QStringLiteral("lateinisch:     Perca fluviatilis"));
        QCOMPARE(form.Lexikon().LexikonSeite(), 1);
    }
};

// Builds main() with a QApplication, which the widgets need before the first form is made.
QTEST_MAIN(THilfeFormTest)
#include "THilfeFormTest.moc"
