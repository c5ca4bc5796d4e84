/*
 * Checks where saves go by default, how the save and open dialogs are set up, and what comes back
 * when a player uses them. Each test works in temporary folders of its own, so nothing carries
 * over from one to the next. The Ask calls block until their dialog closes, so the player's
 * reaction has to be queued through WhenDialogOpens before the call.
 */
#include "ui/savegame/TSaveGameDialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace sq;

class SaveGameDialogsTest : public QObject {
    Q_OBJECT

  private:
    // Runs while the next modal dialog is open, as the player would act on it.
    void WhenDialogOpens(std::function<void(QFileDialog&)> act) {
        // A zero timer fires only once an event loop runs, which here is the one the modal dialog
        // starts. The lambda keeps its own copy of act, as the parameter is gone by then.
        QTimer::singleShot(0, this, [act] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            act(*dialog);
        });
    }

  private slots:
    void DefaultFolderIsBesideTheProgramAndMadeWhenMissing() {
        QTemporaryDir prog;
        const QString folder = DefaultSaveFolder(prog.path() + "/");
        QCOMPARE(folder, prog.path() + "/sav");
        QVERIFY(QFileInfo(folder).isDir());
    }

    void AProgramFolderThatCannotBeWrittenSendsSavesToTheDataFolder() {
        // A program "folder" that is a file: nothing can be made inside it, even by root.
        QTemporaryDir root;
        QFile blocker(root.path() + "/programm");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Neither daten nor daten/sav exists yet, so the fallback has to make both levels.
        TSaveGameDialogs dialogs(root.path() + "/programm/", root.path() + "/daten");
        QCOMPARE(dialogs.StartFolder(), root.path() + "/daten/sav");
        QVERIFY(QFileInfo(root.path() + "/daten/sav").isDir());
    }

    void TheDialogsCarryTheirFiltersAndAskBeforeOverwriting() {
        QTemporaryDir prog;
        TSaveGameDialogs dialogs(prog.path() + "/");
        QFileDialog save;
        dialogs.PrepareSaveDialog(save);
        QCOMPARE(save.objectName(), QString("SaveDialog"));
        QCOMPARE(save.nameFilters(), QStringList{"Speicherstand (*.sav)"});
        QCOMPARE(save.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(save.defaultSuffix(), QString("sav"));
        // The option is a negative one: unset means the dialog asks.
        QVERIFY(!save.testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(save.directory().absolutePath(), prog.path() + "/sav");
        QFileDialog open;
        dialogs.PrepareOpenDialog(open);
        QCOMPARE(open.objectName(), QString("OpenDialog"));
        QCOMPARE(open.nameFilters(), QStringList{"Angelabspeicherung (*.sav)"});
        QCOMPARE(open.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(open.directory().absolutePath(), prog.path() + "/sav");
    }

    void AChosenFileComesBackAndItsFolderIsWhereTheNextDialogOpens() {
        QTemporaryDir prog;
        QTemporaryDir elsewhere;
        TSaveGameDialogs dialogs(prog.path() + "/");
        const QString typed = elsewhere.path() + "/Teich1";
        bool stayedOpenOnWildcard = false;
        WhenDialogOpens([typed, &stayedOpenOnWildcard](QFileDialog& dialog) {
            // The proposed "*.sav" is a pattern, not a name: "Speichern" on it saves nothing.
            auto* nameField = dialog.findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(nameField != nullptr);
            QCOMPARE(nameField->text(), QString("*.sav"));
            // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own checks still run.
            static_cast<QDialog&>(dialog).accept();
            // Both are read before the second accept, which is the one meant to close the dialog.
            stayedOpenOnWildcard = dialog.isVisible() && dialog.result() != QDialog::Accepted;
            dialog.selectFile(typed);
            static_cast<QDialog&>(dialog).accept(); // as the "Speichern" button does
        });
        const auto saved = dialogs.AskSaveFile(nullptr);
        QVERIFY(stayedOpenOnWildcard);
        QVERIFY(saved.has_value());
        QCOMPARE(QString::fromStdString(*saved), typed + ".sav"); // a name without an ending gets ".sav"

        QFile file(typed + ".sav");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString openedIn;
        // The same dialogs object is asked again, so the folder of the file just chosen must have
        // replaced prog/sav as the start. Rejecting has to give an empty result.
        WhenDialogOpens([&openedIn](QFileDialog& dialog) {
            openedIn = dialog.directory().absolutePath();
            dialog.reject();
        });
        QVERIFY(!dialogs.AskOpenFile(nullptr).has_value());
        QCOMPARE(openedIn, elsewhere.path());
    }
};

QTEST_MAIN(SaveGameDialogsTest)
#include "SaveGameDialogsTest.moc"
