// The pond's scenery is the one picture the main window cannot do without: when its file is
// missing the player is told which file, and the window is built all the same.
#include "core/angling/IAnglingDialogs.h"
#include "core/game/TGame.h"
#include "fakes/GameFixture.h"
#include "ui/common/PictureFile.h"
#include "ui/game/TMainWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace sq;

class TestMissingScenery : public QObject, test::TGamePorts {
    Q_OBJECT
    QTemporaryDir folder; // a game folder without a single picture

  private slots:
    void theMissingFileIsReportedOnceOverTheMainWindow() {
        QStringList reported;
        QWidget* over = nullptr;
        SetMissingPictureReport([&](QWidget* parent, const QString& file) {
            reported << file;
            over = parent;
        });
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, folder.path().toStdString() + "/");
        QCOMPARE(reported.size(), 1);
        QVERIFY2(reported.front().startsWith(folder.path()) && reported.front().endsWith("Teich.bmp"),
                 qPrintable(reported.front()));
        QCOMPARE(over, &window);
    }

    void thePlayerReadsItInAMessageBoxAndTheGameGoesOn() {
        SetMissingPictureReport({});
        QString told;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            }
        });
        TGame game(clock, clock, audio, dialogs, anglingDialogs);
        TMainWindow window(game, folder.path().toStdString() + "/");
        QVERIFY2(told.startsWith(QStringLiteral("Die Datei \"") + folder.path()) &&
                     told.endsWith(QStringLiteral("Teich.bmp\" kann nicht geladen werden.")),
                 qPrintable(told));
        QCOMPARE(window.size(), QSize(800, 600));
    }
};

QTEST_MAIN(TestMissingScenery)
#include "test_missing_scenery.moc"
