/*
 * Shows the pond at work, with controls for its step and interval, a chart of its chronicle and an
 * export as CSV. Input goes to the game through FAct, and the game's state comes back through
 * Sync, which must not set off a new input while it updates the controls. The export stands apart
 * from this: it only reads the chronicle's rows and reports its own errors.
 */
#include "ui/game/TObserverPage.h"

#include "core/game/TGame.h"
#include "core/savegame/TChronikExport.h"
#include "core/savegame/TSaveGameError.h"
#include "ui/common/CorePath.h"
#include "ui/common/FitText.h"
#include "ui/common/Fonts.h"
#include "ui/common/Sprache.h"
#include "ui/game/PlacedControls.h"
#include "ui/game/TChronikPane.h"
#include "ui/game/TPondView.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>

namespace sq {

namespace {

// The position is the id of the radio button and the game's StepUnit: 0 for Minuten up to 3 for
// Wochen, so the order must not change. The texts are only marked here and translated when the
// page is built; the context has to match the class whose tr looks them up.
const char* const kSchrittItems[] = {
    QT_TRANSLATE_NOOP("sq::TObserverPage", "Minuten"), QT_TRANSLATE_NOOP("sq::TObserverPage", "Stunden"),
    QT_TRANSLATE_NOOP("sq::TObserverPage", "Tage"), QT_TRANSLATE_NOOP("sq::TObserverPage", "Wochen")};

// Below the controls of the pond (their lowest edge is at 456) and across the page.
const QRect kChartPlace(4, 458, 682, 140);
// The chart ends at x = 686, so the button fits beside it, from 690 to 796 on a page 800 wide.
const QRect kExportButtonPlace(690, 516, 106, 25);
const QString kProposedName = QStringLiteral("Chronik.csv");

// Falls back to the home folder when the documents folder the system names does not exist, so the
// dialog opens somewhere real.
QString ExportFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

TObserverPage::TObserverPage(TGame& game, TGameAction act, QWidget* parent)
    : QWidget(parent), FGame(game), FAct(std::move(act)) {
    auto* headline = MakeLabel(this, QStringLiteral(" "), 192, 0);
    headline->setFont(MonoFont(13));
    headline->resize(393, 13);
    FWeiher = new TPondView(FGame.Weiher.Picture(), this);
    FWeiher->move(40, 16);
    FWeiher->setObjectName(QStringLiteral("Weiher"));
    // Counters in the pond's colours for peaceful fish and predators; nothing ever counts on them.
    auto* friedfischCount = MakeLabel(this, QStringLiteral("0"), 40, 423);
    friedfischCount->setStyleSheet(QStringLiteral("color: green"));
    auto* raubfischCount = MakeLabel(this, QStringLiteral("0"), 40, 438);
    raubfischCount->setStyleSheet(QStringLiteral("color: red"));

    auto* schritt = new QGroupBox(tr("Schritt"), this);
    schritt->setGeometry(130, 421, 356, 35);
    auto* row = new QHBoxLayout(schritt);
    row->setContentsMargins(8, 0, 8, 2);
    FSchrittGroup = new QButtonGroup(schritt);
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(tr(kSchrittItems[i]), schritt);
        // Without focus the radio buttons leave the keyboard with the control that had it.
        radio->setFocusPolicy(Qt::NoFocus);
        row->addWidget(radio);
        FSchrittGroup->addButton(radio, i);
    }
    // idClicked answers the player's click and not setChecked, so Sync can move the mark without
    // calling the game.
    connect(FSchrittGroup, &QButtonGroup::idClicked, this,
            [this](int id) { FAct([&] { FGame.DayCycle.StepUnitClick(id); }); });

    auto* angeln = MakeButton(this, tr("Angeln"), 492, 429, 65, 25);
    angeln->setObjectName(tr("Angeln"));
    connect(angeln, &QPushButton::clicked, this, [this] { FAct([&] { FGame.AngelnClick(); }); });
    auto* intervalCaption = MakeLabel(this, tr("Interval (1/1000s)"), 570, 437);
    FitText(intervalCaption, 88);
    FIntervalField = new QSpinBox(this);
    FIntervalField->setGeometry(661, 429, 75, 22);
    FIntervalField->setObjectName(QStringLiteral("spInterval"));
    intervalCaption->setBuddy(FIntervalField);
    FIntervalField->setAccessibleName(intervalCaption->text());
    // The range comes before the value: a spin box starts with 0 to 99 and would cut an interval
    // of 250 down to 99.
    FIntervalField->setRange(0, TDayCycle::kIntervalFieldMax);
    FIntervalField->setSingleStep(10);
    // Set before the signal is connected, so filling the field is not taken for input.
    FIntervalField->setValue(FGame.State.spInterval);
    // Passes on the text while it is being typed, not just at the end: typing 12 hands over 1 and
    // then 12.
    connect(FIntervalField, &QSpinBox::textChanged, this, [this](const QString& text) {
        FAct([&] { FGame.DayCycle.spIntervalChangeText(text.toStdString()); });
    });
    BuildChronik();
}

void TObserverPage::BuildChronik() {
    FChronik = new TChronikPane(FGame.Weiher.FChronik, this, [this] { AskChronikExport(); });
    FChronik->setGeometry(kChartPlace);

    auto* button = new QPushButton(tr("CSV speichern …"), this);
    button->setObjectName(QStringLiteral("ChronikExport"));
    button->setGeometry(kExportButtonPlace);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tr("Die Chronik des Teichs als CSV-Datei speichern"));
    connect(button, &QPushButton::clicked, this, &TObserverPage::AskChronikExport);
}

// Pond and chart are redrawn only while this page is the active one, which spares the work during
// fishing. The step and the interval are kept in line on either page.
void TObserverPage::Sync(const TGameState& state) {
    if (state.ActivePage == TGameState::kObserverPage) {
        FWeiher->Refresh();
        FChronik->Refresh();
    }
    // button() gives null for a step outside 0 to 3; the mark then stays where it is.
    if (FSchrittGroup->checkedId() != state.StepUnit)
        if (auto* button = FSchrittGroup->button(state.StepUnit))
            button->setChecked(true);
    // A field with the focus is left alone, since Sync may run between two typed digits and would
    // overwrite the unfinished number.
    if (FIntervalField->value() != state.spInterval && !FIntervalField->hasFocus()) {
        // Without the block, setValue would send textChanged, and the game would receive its own
        // value as new input.
        QSignalBlocker block(FIntervalField);
        FIntervalField->setValue(state.spInterval);
    }
}

// Waits for the player to choose a file; a cancelled dialog writes nothing. The chart's callback
// and the button both come here.
void TObserverPage::AskChronikExport() {
    QFileDialog dialog(window(), tr("Chronik speichern"), ExportFolder(),
                       tr("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(kProposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportChronik(dialog.selectedFiles().constFirst());
}

// Called outside FAct, so the error is caught here. The message box shows the error's Meldung as
// AnzeigeMeldung words it, not the text of what().
void TObserverPage::ExportChronik(const QString& fileName) {
    try {
        ExportChronikCsv(CorePath(fileName), FGame.Weiher.FChronik.Rows());
    } catch (const TSaveGameError& error) {
        QMessageBox::warning(window(), QStringLiteral("Sumpfquell"), AnzeigeMeldung(error.Meldung));
    }
}

} // namespace sq
