// The bar as the main window will hold it: aligned to the bottom of a page, four panels with controls.
// Set SUMPFQUELL_PANELS_HOLD_MS to keep the window on screen for a look (xvfb-run, import).
#include "ui/panels/TFloatPanel.h"
#include "ui/panels/TMPanel.h"
#include "ui/panels/TPanelManager.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestPanelBarWindow : public QObject {
    Q_OBJECT

    QWidget* Page = nullptr;
    TPanelManager* Bar = nullptr;
    TMPanel* Steuerung = nullptr;
    TMPanel* Kontrolle = nullptr;

    // Closed panels are hidden right after they get their Top: the bar moves only open ones, so the
    // closed strip keeps the order of the Tops given here.
    TMPanel* AddPanel(const QString& caption, int height, bool open) {
        auto* panel = new TMPanel(Bar);
        panel->SetTabCaption(caption);
        panel->setGeometry(0, Bar->ChildControls().size() * 50, 790, height);
        panel->setVisible(open);
        return panel;
    }

  private slots:
    void init() {
        Page = new QWidget;
        Page->resize(800, 300);
        Page->setStyleSheet(QString()); // the bar paints over whatever the page shows
        Bar = new TPanelManager(Page);
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(11);
        Bar->setFont(font);
        Bar->SetAlign(TPanelManager::TAlign::alBottom);
        Bar->SetLocked(true);
        Bar->SetTabHighLight(true);
        Steuerung = AddPanel(QStringLiteral("Steuerung"), 40, true);
        int x = 25;
        for (const char* text : {"Anhauen", "Menü", "Fang", "Köderbox", "&Hilfe"}) {
            (new QPushButton(QString::fromUtf8(text), Steuerung))->setGeometry(x, 5, 60, 31);
            x += x == 25 ? 80 : 65;
        }
        (new QCheckBox(QStringLiteral("Sound"), Steuerung))->setGeometry(545, 5, 61, 17);
        (new QCheckBox(QStringLiteral("Musik"), Steuerung))->setGeometry(545, 20, 51, 17);
        (new QLabel(QStringLiteral("Spielgeschwindigkeit"), Steuerung))->move(670, 5);
        auto* koeder = AddPanel(QStringLiteral("Köder"), 30, false);
        (new QCheckBox(QStringLiteral("Köderfisch"), koeder))->move(20, 5);
        Kontrolle = AddPanel(QStringLiteral("Kontrolle"), 35, false);
        (new QLabel(QStringLiteral("Schnur"), Kontrolle))->move(10, 5);
        auto* pose = AddPanel(QStringLiteral("Pose und Vorfach"), 30, false);
        (new QCheckBox(QStringLiteral("Leichte Pose Haken 14"), pose))->move(90, 5);
        Page->show();
        QVERIFY(QTest::qWaitForWindowExposed(Page));
    }

    void cleanup() {
        delete Page;
        Page = nullptr;
    }

    void draggedTabFloatsWhereItWasReleased() {
        // The bottom bar shrinks and moves down once its panel leaves; the window still opens at the
        // point where the player let go.
        Bar->repaint();
        const QPoint releaseInBar(40, -120);
        const QPoint releaseOnScreen = Bar->mapToGlobal(releaseInBar);
        QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(5, 20));
        QTest::mouseRelease(Bar, Qt::LeftButton, {}, releaseInBar);
        QCoreApplication::processEvents();
        TFloatPanel* window = Bar->LastFloat();
        QVERIFY(window != nullptr);
        QVERIFY(Bar->mapToGlobal(QPoint(0, 0)) != releaseOnScreen - releaseInBar); // the bar did move
        QCOMPARE(window->frameGeometry().topLeft(), releaseOnScreen);
        window->close();
    }

    void barSitsAtTheBottomAtFullWidthAndFollowsItsPanels() {
        QCOMPARE(Bar->geometry(), QRect(0, 300 - 51, 800, 51));
        QStringList closedOrder;
        for (int i = 0; i < Bar->Bar().Tabs().Count; ++i)
            if (Bar->Bar().Tabs().Entries[i].Closed)
                closedOrder << static_cast<TMPanel*>(
                                   Bar->ChildControls()[Bar->Bar().Tabs().Entries[i].ControlIndex])
                                   ->TabCaption();
        QCOMPARE(closedOrder, (QStringList{"Köder", "Kontrolle", "Pose und Vorfach"}));
        Kontrolle->show();
        QCOMPARE(Bar->geometry(), QRect(0, 300 - 86, 800, 86));
        Page->resize(820, 320);
        QCOMPARE(Bar->geometry(), QRect(0, 320 - 86, 820, 86));
        QCOMPARE(Kontrolle->width(), 810);

        if (const int hold = qEnvironmentVariableIntValue("SUMPFQUELL_PANELS_HOLD_MS"); hold > 0) {
            QTest::mousePress(Bar, Qt::LeftButton, {}, QPoint(5, 60)); // "Kontrolle" floats above the page
            QTest::mouseRelease(Bar, Qt::LeftButton, {}, QPoint(300, -150));
            QTest::mouseMove(Bar, QPoint(Bar->Bar().Tabs().Entries[2].Start + 20, Bar->height() - 5));
            QTest::qWait(hold);
        }
    }

    void allClosedLeavesOnlyTheStrip() {
        Steuerung->hide();
        QCOMPARE(Bar->height(), 11);
        QCOMPARE(Bar->y(), 300 - 11);
    }
};

QTEST_MAIN(TestPanelBarWindow)
#include "test_panel_bar_window.moc"
