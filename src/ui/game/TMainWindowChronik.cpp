// The observer page's chronicle: the chart below the pond and its export as CSV.
#include "core/savegame/TChronikExport.h"
#include "core/savegame/TSaveGameError.h"
#include "ui/common/CorePath.h"
#include "ui/game/TChronikPane.h"
#include "ui/game/TMainWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace sq {

namespace {

// Below the controls of the pond (their lowest edge is at 456) and across the page.
const QRect kChartPlace(4, 458, 682, 140);
const QRect kExportButtonPlace(690, 516, 106, 25);
const QString kProposedName = QStringLiteral("Chronik.csv");

// The system names a documents folder without promising that it exists, so a missing one gives way
// to the home folder.
QString ExportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

// Puts chart and button on the given page, which owns both. Either one can start the export: the
// chart through its callback, the button through its signal.
void TMainWindow::BuildChronik(QWidget* page) {
    FChronikChart = new TChronikPane(FGame.Weiher.FChronik, page, [this] { AskChronikExport(); });
    FChronikChart->setGeometry(kChartPlace);

    auto* button = new QPushButton(QStringLiteral("CSV speichern …"), page);
    button->setObjectName(QStringLiteral("ChronikExport"));
    button->setGeometry(kExportButtonPlace);
    // A click leaves the keyboard's focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QStringLiteral("Die Chronik des Teichs als CSV-Datei speichern"));
    connect(button, &QPushButton::clicked, this, &TMainWindow::AskChronikExport);
}

void TMainWindow::AskChronikExport() {
    QFileDialog dialog(this, QStringLiteral("Chronik speichern"), ExportFolder(),
                       QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one: "Teich" becomes "Teich.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(kProposedName);
    // Cancelling ends here, before a file is touched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportChronik(dialog.selectedFiles().constFirst());
}

// Writes the chronicle's present rows. A TSaveGameError becomes a message box with the error's own
// text; other exceptions pass on to the caller.
void TMainWindow::ExportChronik(const QString& fileName) {
    try {
        ExportChronikCsv(CorePath(fileName), FGame.Weiher.FChronik.Rows());
    } catch (const TSaveGameError& error) {
        QMessageBox::warning(this, QStringLiteral("Sumpfquell"), QString::fromStdString(error.what()));
    }
}

} // namespace sq
