#include "ui/help/ThelpForm.h"

#include "core/common/DataPath.h"
#include "core/help/HelpTexts.h"
#include "ui/common/PictureFile.h"
#include "ui/common/TWindowPolicy.h"

#include <QApplication>
#include <QCheckBox>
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

QFont SystemFont(QFontDatabase::SystemFont kind, int pixelSize, bool bold = false) {
    QFont font = QFontDatabase::systemFont(kind);
    if (kind == QFontDatabase::FixedFont)
        font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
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

void PaintSilver(QWidget* memo) {
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, kSilver);
    palette.setColor(QPalette::Text, Qt::black);
    memo->setPalette(palette);
}

} // namespace

ThelpForm::ThelpForm(const TGameState& state, QWidget* parent) : QDialog(parent), FState(state) {
    setObjectName(QStringLiteral("helpForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Hilfe zu Sumpfquell 1.0"));
    setFont(SystemFont(QFontDatabase::GeneralFont, 11));
    setFixedSize(kClientWidth, kClientHeight);
    SetPlacement(this, TPlacement::ScreenCentre);

    auto* panel1 = new QFrame(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setGeometry(0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);
    auto* ok = new QPushButton(QStringLiteral("&OK"), panel1);
    ok->setObjectName(QStringLiteral("ExplorerButton5"));
    ok->setGeometry(320, 7, 51, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    TabbedNotebook1->setGeometry(0, 0, kClientWidth, kClientHeight - kPanelHeight);
    TabbedNotebook1->setDocumentMode(false);
    QPalette tabPalette = TabbedNotebook1->palette();
    tabPalette.setColor(QPalette::WindowText, tabPalette.color(QPalette::ButtonText));
    TabbedNotebook1->tabBar()->setPalette(tabPalette);

    const QFont sans11 = SystemFont(QFontDatabase::GeneralFont, 11);
    const QFont sans12 = SystemFont(QFontDatabase::GeneralFont, 12);

    // The instructions carry their own line ends; folding them again leaves orphaned words.
    Memo1 = NewMemo(nullptr, "Memo1", FontForLines(sans11, BedienungText(), 360), false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setTabStopDistance(TabStopPastNames(Memo1->font(), BedienungText()));
    Memo1->setPlainText(MemoText(BedienungText()));
    TabbedNotebook1->addTab(Memo1, QStringLiteral("Bedienung"));

    auto* lexikonPage = new QWidget;
    lexikonPage->setObjectName(QStringLiteral("Fischlexikon"));
    BuildLexikonPage(lexikonPage);
    TabbedNotebook1->addTab(lexikonPage, QStringLiteral("Fischlexikon"));

    Memo2 = new QTextEdit;
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setFont(SystemFont(QFontDatabase::GeneralFont, 24));
    Memo2->setPlainText(MemoText(AutorText()));
    QTextCursor everything(Memo2->document());
    everything.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    everything.mergeBlockFormat(centred);
    TabbedNotebook1->addTab(Memo2, QStringLiteral("Autor"));

    // The rules run the full width of the text beside its scroll bar, never under it.
    const int textWidth = kClientWidth - 2 * kPageFrame -
                          QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * kTextMargin;
    Memo4 = NewMemo(nullptr, "Memo4", FontForLines(sans12, UnbrokenLines(UeberText()), textWidth, 6), true);
    PaintSilver(Memo4);
    Memo4->setPlainText(MemoText(UeberText()));
    TabbedNotebook1->addTab(Memo4, QStringLiteral("Über"));

    LexikonZeigen(FLexikon.LexikonSeite());
}

void ThelpForm::BuildLexikonPage(QWidget* page) {
    Image1 = new QLabel(page);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(25, 45);

    Label3 = new QLabel(page);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(30, 10, 301, 20);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(SystemFont(QFontDatabase::GeneralFont, 16, true));

    ExplorerButton2 = new QToolButton(page);
    ExplorerButton2->setObjectName(QStringLiteral("ExplorerButton2"));
    ExplorerButton2->setArrowType(Qt::UpArrow);
    ExplorerButton2->setGeometry(340, 55, 31, 36);
    ExplorerButton2->setToolTip(QStringLiteral("Voriger Fisch"));
    connect(ExplorerButton2, &QToolButton::clicked, this, &ThelpForm::ExplorerButton2Click);

    ExplorerButton1 = new QToolButton(page);
    ExplorerButton1->setObjectName(QStringLiteral("ExplorerButton1"));
    ExplorerButton1->setArrowType(Qt::DownArrow);
    ExplorerButton1->setGeometry(340, 95, 31, 36);
    ExplorerButton1->setToolTip(QStringLiteral("Nächster Fisch"));
    connect(ExplorerButton1, &QToolButton::clicked, this, &ThelpForm::ExplorerButton1Click);

    Memo3 = NewMemo(page, "Memo3", SystemFont(QFontDatabase::FixedFont, 11), false);
    Memo3->setGeometry(25, 160, 346, 131);

    MehrInfo = new QCheckBox(QStringLiteral("&Mehr Info"), page);
    MehrInfo->setObjectName(QStringLiteral("MehrInfo"));
    MehrInfo->setGeometry(300, 13, 77, 17);
    MehrInfo->setChecked(FLexikon.MehrInfo());
    connect(MehrInfo, &QCheckBox::clicked, this, &ThelpForm::MehrInfoClick);

    Memo5 = NewMemo(page, "Memo5",
                    FontForLines(SystemFont(QFontDatabase::GeneralFont, 12), MehrInfoText(), 336), false);
    Memo5->setGeometry(8, 40, 369, 251);
    PaintSilver(Memo5);
    Memo5->setPlainText(MemoText(MehrInfoText()));
    Memo5->raise(); // lies over picture, sheet and arrows
    Memo5->setVisible(FLexikon.MehrInfo());
}

void ThelpForm::showEvent(QShowEvent* event) {
    TabbedNotebook1->setCurrentIndex(kBedienung);
    QDialog::showEvent(event);
}

void ThelpForm::LexikonZeigen(int index) {
    FLexikon.LexikonZeigen(index);
    // The whole sheet is drawn at once, not line by line.
    Memo3->setUpdatesEnabled(false);
    Memo3->setPlainText(MemoText(FLexikon.Blatt()));
    Memo3->setUpdatesEnabled(true);
    Label3->setText(QString::fromStdString(FLexikon.Titel()));
    LoadPicture();
}

void ThelpForm::LoadPicture() {
    const QPixmap picture =
        sq::LoadPicture(QString::fromStdString(ResolveDataPath(FState.ProgPfad, FLexikon.BildPfad())));
    FBildGeladen = !picture.isNull();
    if (FBildGeladen) {
        Image1->setText(QString());
        Image1->setPixmap(picture);
        Image1->resize(picture.size());
        return;
    }
    // Better a note than the previous fish's picture over this fish's sheet.
    Image1->setPixmap(QPixmap());
    Image1->setText(QStringLiteral("(Bild fehlt: %1)").arg(QString::fromStdString(FLexikon.BildPfad())));
    Image1->adjustSize();
}

void ThelpForm::ExplorerButton1Click() {
    FLexikon.Naechster();
    LexikonZeigen(FLexikon.LexikonSeite());
}

void ThelpForm::ExplorerButton2Click() {
    FLexikon.Voriger();
    LexikonZeigen(FLexikon.LexikonSeite());
}

void ThelpForm::MehrInfoClick() {
    FLexikon.SetMehrInfo(MehrInfo->isChecked());
    Memo5->setVisible(FLexikon.MehrInfo());
    Label3->setVisible(!FLexikon.MehrInfo());
}

} // namespace sq
