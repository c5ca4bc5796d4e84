#include "ui/savegame/TSaveGameDialogs.h"

#include "ui/common/CorePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace sq {

namespace {

const QString kSaveFolderName = QStringLiteral("sav");
// Asked when a dialog opens: the translations are installed after the program's start.
QString SaveFilter() {
    return QCoreApplication::translate("sq::TSaveGameDialogs", "Speicherstand (*.sav)");
}
QString OpenFilter() {
    return QCoreApplication::translate("sq::TSaveGameDialogs", "Angelabspeicherung (*.sav)");
}
const QString kProposedName = QStringLiteral("*.sav");
const QString kEnding = QStringLiteral("sav");

bool UsableFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// The proposed "*.sav" is a pattern to pick from, not a name: Qt would take it as one and save a
// file called "*.sav". A pattern in the name field keeps the dialog open.
class TPatternAwareFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty() &&
            QFileInfo(chosen.constFirst()).fileName().contains(QRegularExpression("[*?]")))
            return;
        QFileDialog::accept();
    }
};

} // namespace

QString DefaultSaveFolder(const QString& progPfad, const QString& fallbackRoot) {
    const QString besideProgram = QDir::cleanPath(progPfad + QDir::separator() + kSaveFolderName);
    if (UsableFolder(besideProgram))
        return besideProgram;
    const QString root = fallbackRoot.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : fallbackRoot;
    const QString inDataFolder = QDir::cleanPath(root + QDir::separator() + kSaveFolderName);
    QDir().mkpath(inDataFolder); // if even this fails, the dialog shows where it would have been
    return inDataFolder;
}

TSaveGameDialogs::TSaveGameDialogs(QString progPfad, QString fallbackRoot)
    : FProgPfad(std::move(progPfad)), FFallbackRoot(std::move(fallbackRoot)) {}

QString TSaveGameDialogs::StartFolder() {
    // The default folder is only made when a dialog first needs it.
    if (FLastFolder.isEmpty())
        FLastFolder = DefaultSaveFolder(FProgPfad, FFallbackRoot);
    return FLastFolder;
}

void TSaveGameDialogs::Remember(const QString& chosenFile) {
    FLastFolder = QFileInfo(chosenFile).absolutePath();
}

namespace {
// The places beside the list: the saved games and the player's home. Qt's "Computer" place would list
// the root folder as a drive, which no player of this game looks for.
void ShowPlaces(QFileDialog& dialog, const QString& folder) {
    dialog.setSidebarUrls({QUrl::fromLocalFile(folder), QUrl::fromLocalFile(QDir::homePath())});
}
} // namespace

void TSaveGameDialogs::PrepareSaveDialog(QFileDialog& dialog) {
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("sq::TSaveGameDialogs", "Spiel speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(SaveFilter());
    dialog.setDefaultSuffix(kEnding);
    dialog.setDirectory(StartFolder());
    ShowPlaces(dialog, StartFolder());
    dialog.selectFile(kProposedName);
}

void TSaveGameDialogs::PrepareOpenDialog(QFileDialog& dialog) {
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("sq::TSaveGameDialogs", "Spiel laden"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(OpenFilter());
    dialog.setDirectory(StartFolder());
    ShowPlaces(dialog, StartFolder());
    dialog.selectFile(kProposedName);
}

std::optional<std::string> TSaveGameDialogs::Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    Remember(chosen);
    return CorePath(chosen);
}

std::optional<std::string> TSaveGameDialogs::AskSaveFile(QWidget* parent) {
    TPatternAwareFileDialog dialog(parent);
    PrepareSaveDialog(dialog);
    return Run(dialog);
}

std::optional<std::string> TSaveGameDialogs::AskOpenFile(QWidget* parent) {
    TPatternAwareFileDialog dialog(parent);
    PrepareOpenDialog(dialog);
    return Run(dialog);
}

} // namespace sq
