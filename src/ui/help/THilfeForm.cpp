#include "ui/help/THilfeForm.h"

#include "core/common/DataPath.h"
#include "core/help/HelpTexts.h"
#include "core/help/LexikonDaten.h"
#include "ui/common/PictureFile.h"
#include "ui/common/TWindowPolicy.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace sq {

namespace {

constexpr int kPanelHeight = 37;
constexpr int kPageFrame = 4;  // the notebook's and the memo's frames on either side
constexpr int kTextMargin = 5; // the document's margin and the cursor's room
constexpr int kTabStopColumns = 8;
const QColor kSilver(0xC0, 0xC0, 0xC0);
// Where the core's help texts are found in the translations.
constexpr const char* kHilfeKontext = "Hilfe";
constexpr const char* kLexikonKontext = "Fischlexikon";

QFont SystemFont(QFontDatabase::SystemFont kind, int pixelSize, bool bold = false) {
    QFont font = QFontDatabase::systemFont(kind);
    if (kind == QFontDatabase::FixedFont)
        font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A German text of the core as this game's language shows it; without a translation, unchanged.
QString Uebersetzt(const char* context, const std::string& text) {
    if (text.empty())
        return QString();
    return QCoreApplication::translate(context, text.c_str());
}

TStringList UebersetzteZeilen(const char* context, const TAbschnitte& abschnitte) {
    TAbschnitte uebersetzt;
    uebersetzt.reserve(abschnitte.size());
    for (const auto& abschnitt : abschnitte)
        uebersetzt.push_back(Uebersetzt(context, abschnitt).toStdString());
    return AbschnittZeilen(uebersetzt);
}

QString MemoText(const TStringList& lines) {
    QStringList result;
    result.reserve(static_cast<qsizetype>(lines.size()));
    for (const auto& line : lines)
        result << QString::fromStdString(line);
    return result.join(QLatin1Char('\n'));
}

// The texts carry their own line ends and were laid out for a narrower font than the system's: the
// font steps down until the longest line fits the given width, no lower than a readable size.
QFont FontForLines(QFont font, const TStringList& lines, int width, int minPixelSize = 9) {
    int size = font.pixelSize();
    auto longest = [&] {
        QFontMetrics metrics(font);
        const int tab = kTabStopColumns * metrics.horizontalAdvance(QLatin1Char(' '));
        int widest = 0;
        for (const auto& line : lines) {
            // Tabs advance to the next stop, as the memo shows them.
            int x = 0;
            for (const QString& piece : QString::fromStdString(line).split(QLatin1Char('\t'))) {
                if (x > 0)
                    x = (x / tab + 1) * tab;
                x += metrics.horizontalAdvance(piece);
            }
            widest = std::max(widest, x);
        }
        return widest;
    };
    while (size > minPixelSize && longest() > width)
        font.setPixelSize(--size);
    return font;
}

// The bait table's names were padded with blanks for a font whose tab stop lay past the longest of
// them; in today's fonts the padding falls short, so the stop goes past the widest name instead.
qreal TabStopPastNames(const QFont& font, const TStringList& lines) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const auto& line : lines) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line.substr(0, tab))));
    }
    return widest + metrics.horizontalAdvance(QLatin1Char(' '));
}

// The lines of a text that cannot fold at a blank, such as the history's rules.
TStringList UnbrokenLines(const TStringList& lines) {
    TStringList unbroken;
    for (const auto& line : lines)
        if (line.find(' ') == std::string::npos)
            unbroken.push_back(line);
    return unbroken;
}

QPlainTextEdit* NewMemo(QWidget* parent, const char* name, const QFont& font, bool wrap) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setFont(font);
    // Tab stops every eight characters, as the sheets and the bait table were laid out for.
    memo->setTabStopDistance(kTabStopColumns * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
    memo->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Only at blanks: the history's rules are meant to run the full width, not to fold in two.
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (wrap)
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

// One of the two arrows beside the fish's picture that leaf through the encyclopedia.
QToolButton* ArrowButton(QWidget* page, const char* name, Qt::ArrowType arrow, int top, const QString& tip) {
    auto* button = new QToolButton(page);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setGeometry(340, top, 31, 36);
    button->setToolTip(tip);
    button->setAccessibleName(tip); // an arrow alone says nothing to a reader
    return button;
}

void PaintSilver(QWidget* memo) {
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, kSilver);
    palette.setColor(QPalette::Text, Qt::black);
    memo->setPalette(palette);
}

} // namespace

THilfeForm::THilfeForm(const TGameState& state, QWidget* parent) : QDialog(parent), FState(state) {
    setObjectName(QStringLiteral("helpForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Hilfe zu Sumpfquell 1.0"));
    setFont(SystemFont(QFontDatabase::GeneralFont, 11));
    setFixedSize(kClientWidth, kClientHeight);
    SetPlacement(this, TPlacement::ScreenCentre);

    auto* buttonPanel = new QFrame(this);
    buttonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    buttonPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    buttonPanel->setGeometry(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);
    auto* ok = new QPushButton(tr("&OK"), buttonPanel);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(320, 7, 51, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setGeometry(0, 0, kClientWidth, kClientHeight - kPanelHeight);
    Tabs->setDocumentMode(false);
    QPalette tabPalette = Tabs->palette();
    tabPalette.setColor(QPalette::WindowText, tabPalette.color(QPalette::ButtonText));
    Tabs->tabBar()->setPalette(tabPalette);

    const QFont sans11 = SystemFont(QFontDatabase::GeneralFont, 11);
    const QFont sans12 = SystemFont(QFontDatabase::GeneralFont, 12);

    // The instructions carry their own line ends; folding them again leaves orphaned words.
    const TStringList bedienung = UebersetzteZeilen(kHilfeKontext, BedienungAbschnitte());
    BedienungMemo = NewMemo(nullptr, "BedienungMemo", FontForLines(sans11, bedienung, 360), false);
    BedienungMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BedienungMemo->setTabStopDistance(TabStopPastNames(BedienungMemo->font(), bedienung));
    BedienungMemo->setPlainText(MemoText(bedienung));
    Tabs->addTab(BedienungMemo, tr("Bedienung"));

    auto* lexikonPage = new QWidget;
    lexikonPage->setObjectName(QStringLiteral("Fischlexikon"));
    BuildLexikonPage(lexikonPage);
    Tabs->addTab(lexikonPage, tr("Fischlexikon"));

    AutorMemo = new QTextEdit;
    AutorMemo->setObjectName(QStringLiteral("AutorMemo"));
    AutorMemo->setFont(SystemFont(QFontDatabase::GeneralFont, 24));
    AutorMemo->setPlainText(MemoText(UebersetzteZeilen(kHilfeKontext, AutorAbschnitte())));
    QTextCursor everything(AutorMemo->document());
    everything.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    everything.mergeBlockFormat(centred);
    Tabs->addTab(AutorMemo, tr("Autor"));

    // The rules run the full width of the text beside its scroll bar, never under it.
    const int textWidth = kClientWidth - 2 * kPageFrame -
                          QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * kTextMargin;
    const TStringList ueber = UebersetzteZeilen(kHilfeKontext, UeberAbschnitte());
    UeberMemo = NewMemo(nullptr, "UeberMemo", FontForLines(sans12, UnbrokenLines(ueber), textWidth, 6), true);
    PaintSilver(UeberMemo);
    UeberMemo->setPlainText(MemoText(ueber));
    Tabs->addTab(UeberMemo, tr("Über"));
    // Each text is read with the name of its tab.
    for (int tab = 0; tab < Tabs->count(); ++tab)
        Tabs->widget(tab)->setAccessibleName(Tabs->tabText(tab).remove(QLatin1Char('&')));

    LexikonZeigen(FLexikon.LexikonSeite());
}

void THilfeForm::BuildLexikonPage(QWidget* page) {
    FischBild = new QLabel(page);
    FischBild->setObjectName(QStringLiteral("FischBild"));
    FischBild->move(25, 45);

    TitelLabel = new QLabel(page);
    TitelLabel->setObjectName(QStringLiteral("TitelLabel"));
    TitelLabel->setGeometry(30, 10, 301, 20);
    TitelLabel->setAlignment(Qt::AlignCenter);
    TitelLabel->setFont(SystemFont(QFontDatabase::GeneralFont, 16, true));

    VorigerFisch = ArrowButton(page, "VorigerFisch", Qt::UpArrow, 55, tr("Voriger Fisch"));
    connect(VorigerFisch, &QToolButton::clicked, this, &THilfeForm::VorigerFischClick);
    NaechsterFisch = ArrowButton(page, "NaechsterFisch", Qt::DownArrow, 95, tr("Nächster Fisch"));
    connect(NaechsterFisch, &QToolButton::clicked, this, &THilfeForm::NaechsterFischClick);

    BlattMemo = NewMemo(page, "BlattMemo", SystemFont(QFontDatabase::FixedFont, 11), false);
    BlattMemo->setGeometry(25, 160, 346, 131);
    BlattMemo->setAccessibleName(tr("Steckbrief"));

    MehrInfo = new QCheckBox(tr("&Mehr Info"), page);
    MehrInfo->setObjectName(QStringLiteral("MehrInfo"));
    MehrInfo->setGeometry(300, 13, 77, 17);
    MehrInfo->setChecked(FLexikon.MehrInfo());
    connect(MehrInfo, &QCheckBox::clicked, this, &THilfeForm::MehrInfoClick);

    const TStringList mehrInfo = UebersetzteZeilen(kHilfeKontext, MehrInfoAbschnitte());
    MehrInfoMemo = NewMemo(page, "MehrInfoMemo",
                           FontForLines(SystemFont(QFontDatabase::GeneralFont, 12), mehrInfo, 336), false);
    MehrInfoMemo->setGeometry(8, 40, 369, 251);
    MehrInfoMemo->setAccessibleName(MehrInfo->text().remove(QLatin1Char('&')));
    PaintSilver(MehrInfoMemo);
    MehrInfoMemo->setPlainText(MemoText(mehrInfo));
    MehrInfoMemo->raise(); // lies over picture, sheet and arrows
    MehrInfoMemo->setVisible(FLexikon.MehrInfo());
}

void THilfeForm::showEvent(QShowEvent* event) {
    Tabs->setCurrentIndex(kBedienung);
    QDialog::showEvent(event);
}

void THilfeForm::LexikonZeigen(int index) {
    FLexikon.LexikonZeigen(index);
    // The whole sheet is drawn at once, not line by line.
    BlattMemo->setUpdatesEnabled(false);
    // The core keeps the German sheet; the translation is looked up for the whole sheet as stored.
    const TStringList& gespeichert =
        LexikonEintraege()[static_cast<std::size_t>(FLexikon.LexikonSeite())].Daten;
    const QString blatt = Uebersetzt(kLexikonKontext, MemoText(gespeichert).toStdString());
    BlattMemo->setPlainText(MemoText(LateinZuerst(AbschnittZeilen({blatt.toStdString()}))));
    BlattMemo->setUpdatesEnabled(true);
    TitelLabel->setText(Uebersetzt(kLexikonKontext, FLexikon.Titel()));
    LoadPicture();
}

void THilfeForm::LoadPicture() {
    const QPixmap picture =
        sq::LoadPicture(QString::fromStdString(ResolveDataPath(FState.ProgPfad, FLexikon.BildPfad())),
                        QSize(), Qt::IgnoreAspectRatio, sq::ScreenRatio(FischBild));
    FBildGeladen = !picture.isNull();
    FischBild->setAccessibleName(tr("Bild: %1").arg(TitelLabel->text()));
    if (FBildGeladen) {
        FischBild->setText(QString());
        FischBild->setPixmap(picture);
        FischBild->resize(picture.deviceIndependentSize().toSize());
        return;
    }
    // Better a note than the previous fish's picture over this fish's sheet.
    FischBild->setPixmap(QPixmap());
    FischBild->setText(tr("(Bild fehlt: %1)").arg(QString::fromStdString(FLexikon.BildPfad())));
    FischBild->adjustSize();
}

void THilfeForm::NaechsterFischClick() {
    FLexikon.Naechster();
    LexikonZeigen(FLexikon.LexikonSeite());
}

void THilfeForm::VorigerFischClick() {
    FLexikon.Voriger();
    LexikonZeigen(FLexikon.LexikonSeite());
}

void THilfeForm::MehrInfoClick() {
    FLexikon.SetMehrInfo(MehrInfo->isChecked());
    MehrInfoMemo->setVisible(FLexikon.MehrInfo());
    TitelLabel->setVisible(!FLexikon.MehrInfo());
}

} // namespace sq
