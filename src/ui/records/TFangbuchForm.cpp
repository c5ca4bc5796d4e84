/*
 * Shows a TFangbuch as a dialog of fixed size: a grid with a row per kind of fish, and below it
 * the totals, the losses and an OK button. The constructor builds empty cells and takes the
 * window's size from the column widths FitColumns measures; FormShow fills the cells each time the
 * dialog is shown. Cells are of two sorts, table items for plain text and QLabels for pictures and
 * two-line dates, and both places must agree on which column has which. Dates and weights come as
 * text and pass through display functions before they are shown.
 */
#include "ui/records/TFangbuchForm.h"

#include "core/common/DataPath.h"
#include "core/game/TFangbuchTabelle.h"
#include "ui/common/FixedDialog.h"
#include "ui/common/Fonts.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Sprache.h"
#include "ui/common/TWindowPolicy.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace sq {

namespace {

// The order is that of the columns on screen and of kKoepfe. kGehakt to kKoederbox have to stay
// together, as FitColumns sizes them in one loop, and kSpalten stays last because it is the count.
enum TSpalte : int {
    kBild = 0,
    kName,
    kGehakt,
    kGelandet,
    kBehalten,
    kZurueck,
    kKoederbox,
    kRekord,
    kRekordAm,
    kErster,
    kSpalten
};
// The texts are only marked for translation here; Kopf translates them when called. An entry too
// few would leave a null pointer that Kopf reads through.
const std::array<const char*, kSpalten> kKoepfe = {"",
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Fischart"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Gehakt"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Gelandet"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Behalten"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Zurück"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Köderbox"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Rekord"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "am"),
                                                   QT_TRANSLATE_NOOP("sq::TFangbuchForm", "Erster Fang")};

// A header's text: the empty one over the pictures stays empty.
QString Kopf(int spalte) {
    const char* kopf = kKoepfe[static_cast<std::size_t>(spalte)];
    return *kopf == '\0' ? QString() : QCoreApplication::translate("sq::TFangbuchForm", kopf);
}

constexpr int kZeilenHoehe = 34;
constexpr int kBildHoehe = 26;
constexpr int kRand = 6;
constexpr int kUntenHoehe = 37;              // the raised panel with "&OK", as in the trade dialogs
constexpr int kSummenHoehe = 80;             // totals and losses
constexpr int kPolster = 10;                 // a cell's text keeps off its neighbours
constexpr int kKleineSchrift = 11;           // a date in its two lines, in the narrow face
const QColor kRekordFarbe(0x1c, 0x5a, 0x2a); // the pond's deep green

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Zahl(std::int32_t n) {
    return QString::number(n);
}

// The longest lines a date of the pond can give, squeezed and split as the columns show it.
const char* const kLaengsteDatumsZeilen[] = {"00.00 Uhr Donnerstag", "4. Septemberwoche 2000"};
const char* const kLaengstesDatum = "00.00 Uhr Donnerstag 4. Septemberwoche 2000";

// The two lines of a squeezed date as shown; in English the weekday's comma parts them.
std::pair<QString, QString> DatumsZeilen(const QString& gezeigt, const std::string& kurz) {
    // A shown text that differs from the stored one is cut at its first comma and blank: "A, B, C"
    // gives "A" and "B, C". Unchanged text has no such comma to rely on and is cut by
    // DatumInZweiZeilen.
    if (gezeigt != Text(kurz))
        return {gezeigt.section(QStringLiteral(", "), 0, 0), gezeigt.section(QStringLiteral(", "), 1)};
    const auto [oben, unten] = DatumInZweiZeilen(kurz);
    return {Text(oben), Text(unten)};
}

// A record's dates are kept as text only: the book's file holds nothing else.
QString Datum(const std::string& kurz) {
    const auto [oben, unten] = DatumsZeilen(AnzeigeGespeichertesDatum(kurz), kurz);
    // Built once, at the first date. The family names take double quotes because the style
    // attribute around them uses single ones.
    static const QString faces = [] {
        QStringList quoted;
        for (const QString& face : NarrowFont(kKleineSchrift).families())
            quoted << QLatin1Char('"') + face + QLatin1Char('"');
        return quoted.join(QLatin1Char(','));
    }();
    // The two lines go in with one arg call, so a percent sign and digit in the first cannot be
    // taken for a place marker.
    return QStringLiteral("<span style='font-family:%1; font-size:%2px'>%3<br>%4</span>")
        .arg(faces)
        .arg(kKleineSchrift)
        .arg(oben.toHtmlEscaped(), unten.toHtmlEscaped());
}

QLabel* ZellenLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setContentsMargins(kRand / 2, 0, kRand / 2, 0);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

TFangbuchForm::TFangbuchForm(const TFangbuch& book, std::string progPfad, QWidget* parent)
    : QDialog(parent), FBook(book), FProgPfad(std::move(progPfad)) {
    setObjectName(QStringLiteral("FangbuchForm"));

    FGrid = new QTableWidget(TFangbuch::kArtCount, kSpalten, this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setFont(SansFont(11));
    QHeaderView* header = FGrid->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // With fixed sections and the scroll bars off, what FitColumns and the row height give is all
    // the room there is, so the window has to be big enough for the whole grid.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(kGridRowHeight + 2);
    FGrid->verticalHeader()->hide();
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FGrid->verticalHeader()->setDefaultSectionSize(kZeilenHoehe);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::NoSelection);
    FGrid->setFocusPolicy(Qt::NoFocus);
    FGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FGrid->setAlternatingRowColors(true);
    for (int spalte = 0; spalte < kSpalten; ++spalte)
        FGrid->setHorizontalHeaderItem(spalte, new QTableWidgetItem(Kopf(spalte)));
    for (int zeile = 0; zeile < TFangbuch::kArtCount; ++zeile) {
        for (int spalte = 0; spalte < kSpalten; ++spalte) {
            // These three columns get a label because they show a picture or rich text. FormShow
            // casts their cell widgets to QLabel and reaches the other columns through item(), so
            // a column moved from one group to the other must change there too.
            if (spalte == kBild || spalte == kRekordAm || spalte == kErster) {
                FGrid->setCellWidget(zeile, spalte, ZellenLabel(FGrid));
                continue;
            }
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(spalte == kName || spalte == kRekord ? Qt::AlignLeft | Qt::AlignVCenter
                                                                        : Qt::AlignRight | Qt::AlignVCenter);
            FGrid->setItem(zeile, spalte, item);
        }
    }
    // The sizes are worked out from the inside: the columns give the width; header, rows and frame
    // give the grid's height; only then can the dialog be fixed. Ten rows, for instance, would
    // take 10 * 34 = 340 pixels besides header and frame.
    const int breite = FitColumns();
    const int gridHoehe = header->height() + TFangbuch::kArtCount * kZeilenHoehe + 2 * FGrid->frameWidth();
    const int hoehe = gridHoehe + kSummenHoehe + kUntenHoehe;
    MakeFixedDialog(this, tr("Fangbuch"), breite, hoehe);
    SetPlacement(this, TPlacement::ScreenCentre); // as the catch list and the bait box
    FGrid->setGeometry(0, 0, breite, gridHoehe);

    FGesamt = new QLabel(this);
    FGesamt->setObjectName(QStringLiteral("Gesamt"));
    FGesamt->setTextFormat(Qt::RichText);
    FGesamt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a width of 900 the totals run from 12 to 312, and the losses start at 312 and get 900 -
    // 300 - 18 = 582 pixels, which ends them 6 before the right edge.
    FGesamt->setGeometry(kRand * 2, gridHoehe + kRand, breite / 3, kSummenHoehe - 2 * kRand);
    FVerluste = new QLabel(this);
    FVerluste->setObjectName(QStringLiteral("Verluste"));
    FVerluste->setTextFormat(Qt::RichText);
    FVerluste->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FVerluste->setGeometry(breite / 3 + kRand * 2, gridHoehe + kRand, breite - breite / 3 - kRand * 3,
                           kSummenHoehe - 2 * kRand);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ButtonPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(0, hoehe - kUntenHoehe, breite, kUntenHoehe);
    FOk = new QPushButton(tr("&OK"), panel);
    FOk->setObjectName(QStringLiteral("OkButton"));
    FOk->setGeometry(breite - 51 - 8, 7, 51, 25);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
}

// Widths come from the headers and fixed samples, not from the book's data, so they do not change
// with the catches. setze sets a width and adds it to summe; a column sized any other way would be
// missing from the window's width.
int TFangbuchForm::FitColumns() {
    const QFontMetrics normal(FGrid->font());
    const QFontMetrics klein(NarrowFont(kKleineSchrift));
    auto kopf = [&](int spalte) { return normal.horizontalAdvance(Kopf(spalte)) + kPolster; };
    int summe = 0;
    auto setze = [&](int spalte, int breite) {
        FGrid->setColumnWidth(spalte, breite);
        summe += breite;
    };
    // The pictures are wide and low; at a row's height they keep their proportions.
    setze(kBild, kBildHoehe * 300 / 110 + kRand);
    setze(kName, std::max(kopf(kName), normal.horizontalAdvance(QStringLiteral("Kaulbarsch")) + kPolster));
    for (int spalte = kGehakt; spalte <= kKoederbox; ++spalte)
        setze(spalte, std::max(kopf(spalte), normal.horizontalAdvance(QStringLiteral("0000")) + kPolster));
    QFont fett = FGrid->font();
    fett.setBold(true);
    // Measured in bold, since FormShow sets the records in bold and that runs wider.
    setze(kRekord,
          std::max(kopf(kRekord),
                   QFontMetrics(fett).horizontalAdvance(AnzeigeGewicht("00,000 Kg", 99999)) + kPolster));
    int datum = 0;
    const auto [oben, unten] = DatumsZeilen(BreitestesAnzeigeDatum(kLaengstesDatum), kLaengstesDatum);
    // The stored lines and the widest displayed ones both count, so a date fits in either form.
    // The measure uses the same narrow face and size as Datum.
    for (const QString& zeile : {Text(kLaengsteDatumsZeilen[0]), Text(kLaengsteDatumsZeilen[1]), oben, unten})
        datum = std::max(datum, klein.horizontalAdvance(zeile) + kPolster);
    setze(kRekordAm, std::max(kopf(kRekordAm), datum));
    setze(kErster, std::max(kopf(kErster), datum));
    return summe + 2 * FGrid->frameWidth();
}

void TFangbuchForm::showEvent(QShowEvent* event) {
    // Runs at every show, so FormShow has to replace whatever an earlier one left in the cells.
    FormShow();
    QDialog::showEvent(event);
}

void TFangbuchForm::FormShow() {
    // The grid's rows were fixed in the constructor: more lines here than TFangbuch::kArtCount
    // would make item() and cellWidget() return null below.
    auto zeilen = FangbuchZeilen(FBook);
    // The book is read by name: in English by the English names, which sort otherwise.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const TFangbuchZeile& a, const TFangbuchZeile& b) {
        return KernText(a.Name) < KernText(b.Name);
    });
    const QString farbe = kRekordFarbe.name();
    for (int zeile = 0; zeile < static_cast<int>(zeilen.size()); ++zeile) {
        const TFangbuchZeile& z = zeilen[static_cast<std::size_t>(zeile)];
        auto* bild = static_cast<QLabel*>(FGrid->cellWidget(zeile, kBild));
        QPixmap pixmap = LoadPicture(Text(ResolveDataPath(FProgPfad, z.Bild)), QSize(), Qt::IgnoreAspectRatio,
                                     ScreenRatio(bild));
        if (!pixmap.isNull()) {
            // scaledToHeight counts device pixels: at a ratio of 2 the picture is made 52 high,
            // and setting the ratio again makes it 26 on the dialog.
            const qreal ratio = pixmap.devicePixelRatio();
            pixmap = pixmap.scaledToHeight(qRound(kBildHoehe * ratio), Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(ratio);
        }
        bild->setPixmap(pixmap); // a missing picture leaves the cell empty; the row still counts
        bild->setAlignment(Qt::AlignCenter);
        bild->setToolTip(KernText(z.Name));

        FGrid->item(zeile, kName)->setText(KernText(z.Name));
        FGrid->item(zeile, kGehakt)->setText(Zahl(z.Gehakt));
        FGrid->item(zeile, kGelandet)->setText(Zahl(z.Gelandet));
        FGrid->item(zeile, kBehalten)->setText(Zahl(z.Mitgenommen));
        FGrid->item(zeile, kZurueck)->setText(Zahl(z.Reingesetzt));
        FGrid->item(zeile, kKoederbox)->setText(Zahl(z.Koederbox));

        auto* am = static_cast<QLabel*>(FGrid->cellWidget(zeile, kRekordAm));
        auto* erster = static_cast<QLabel*>(FGrid->cellWidget(zeile, kErster));
        QTableWidgetItem* rekord = FGrid->item(zeile, kRekord);
        // Without a record the row gets a dash, and both dates are cleared, for the labels may
        // still hold text from an earlier show. The counts above are shown either way.
        if (z.Rekord.empty()) {
            rekord->setText(QStringLiteral("–"));
            rekord->setForeground(Qt::gray);
            am->clear();
            erster->clear();
            continue;
        }
        rekord->setText(AnzeigeGespeichertesGewicht(z.Rekord));
        rekord->setForeground(kRekordFarbe);
        QFont fett = FGrid->font();
        fett.setBold(true);
        rekord->setFont(fett);
        am->setText(Datum(z.RekordDatum));
        erster->setText(Datum(z.ErsterFang));
    }

    const QString summe = QStringLiteral("<tr><td>%1</td><td align=right>&nbsp;&nbsp;%2</td></tr>");
    FGesamt->setText(QStringLiteral("<table cellspacing=0 cellpadding=1>%1%2%3%4</table>")
                         .arg(summe.arg(tr("Angeltage"), Zahl(FBook.Angeltage)),
                              summe.arg(tr("Fische gelandet"), Zahl(FBook.GelandetGesamt())),
                              summe.arg(tr("Fische verloren"), Zahl(FBook.VerlorenGesamt())),
                              summe.arg(tr("Erlös aus Verkäufen"), Zahl(FBook.Erloes))));

    // Three columns of outcome and count; those without a fish on the line in gray.
    const auto verluste = FangbuchVerluste(FBook);
    constexpr std::size_t kProZeile = 3;
    QString html = QStringLiteral("<table cellspacing=0 cellpadding=1>");
    for (std::size_t i = 0; i < verluste.size(); ++i) {
        // A row opens at i = 0, 3, 6 and closes at 2, 5, 8 or at the last entry, so seven losses
        // give closed rows of 3, 3 and 1.
        if (i % kProZeile == 0)
            html += QStringLiteral("<tr>");
        const TVerlustZeile& v = verluste[i];
        // The leading blank lets the style follow "td" or "align=right" directly; for a loss with
        // a fish the marker simply vanishes.
        const QString stil = v.MitFisch ? QString() : QStringLiteral(" style='color:gray'");
        html += QStringLiteral("<td%1>%2</td><td align=right%1>&nbsp;%3</td><td width=18></td>")
                    .arg(stil, KernText(v.Text).toHtmlEscaped(), Zahl(v.Anzahl));
        if (i % kProZeile == kProZeile - 1 || i + 1 == verluste.size())
            html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    FVerluste->setText(html);
}

} // namespace sq
