/*
 * Shows a small fixed-size dialog with three pages and passes the player's choices to the game's
 * intro logic. A click runs a handler of FGame.Intro through Act, and Sync then reads
 * FGame.Intro.View and sets the page, the visible controls and the run-in's progress from it. The
 * widgets decide nothing themselves, so a new control needs both a handler call and a line in
 * Sync. The story and stocking pages stay empty until Sync first turns to them, and pictures are
 * read on showing and dropped on hiding.
 */
#include "ui/game/TIntroForm.h"

#include "core/common/DataPath.h"
#include "ui/common/FitText.h"
#include "ui/common/Fonts.h"
#include "ui/common/Guard.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Sprache.h"
#include "ui/common/TDbMeter.h"
#include "ui/common/TWindowPolicy.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace sq {

namespace {

// The geometry is fixed here, before a picture exists, because ShowPicture asks for a pixmap of
// the label's own size.
QLabel* PictureLabel(QWidget* page, int x, int y, int w, int h) {
    auto* label = new QLabel(page);
    label->setGeometry(x, y, w, h);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* Button(QWidget* page, const QString& text, int x, int y, int w, int h) {
    auto* button = new QPushButton(text, page);
    button->setGeometry(x, y, w, h);
    return button;
}

// The story's lines keep their places between the picture and the buttons; fitted there, they
// take the narrow face rather than go below a readable size.
constexpr int kStoryPixels = 12;

// adjustSize gives the label the natural width of its text. The callers then state how wide it may
// be, through FitTogether or FitText.
QLabel* Text(QWidget* page, const QString& text, int x, int y) {
    auto* label = new QLabel(text, page);
    label->setFont(SansFont(kStoryPixels));
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

// Makes the three pages but fills only the menu. Sync comes last because it uses the page stack,
// the page arrays and the two menu buttons that can be hidden.
TIntroForm::TIntroForm(TGame& game, QWidget* parent) : QDialog(parent), FGame(game) {
    setWindowTitle(QStringLiteral("Sumpfquell 1.0"));
    // CustomizeWindowHint drops the default title bar buttons, so the bar carries the title
    // without a close button. A close request can still come from the window system and ends in
    // closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(402, 302);
    SetPlacement(this, TPlacement::ScreenCentre);
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(11);
    setFont(font);
    PageStack = new QStackedWidget(this);
    PageStack->setGeometry(0, 0, 402, 302);
    auto* menuPage = new QWidget;
    auto* storyPage = new QWidget;
    auto* stockPage = new QWidget;
    for (QWidget* page : {menuPage, storyPage, stockPage})
        page->resize(402, 302);
    // The stack takes ownership of the pages, which were made without a parent. The order of
    // adding gives the indexes 0, 1 and 2 that Sync and BuildPage use.
    PageStack->addWidget(menuPage);
    PageStack->addWidget(storyPage);
    PageStack->addWidget(stockPage);

    // Menu page "1"
    FPictures[0] = {PictureLabel(menuPage, 10, 10, 260, 280), "pic\\intro.bmp"};
    // A picture has no text of its own, so a screen reader gets this description instead.
    FPictures[0].Label->setAccessibleName(
        tr("Bild: Eine Angel, von hinten gesehen, die Schnur hängt ins Wasser."));
    auto* neu = Button(menuPage, tr("&Neues Spiel"), 285, 115, 106, 25);
    auto* laden = Button(menuPage, tr("Spiel &laden"), 285, 145, 106, 25);
    Speichern = Button(menuPage, tr("Spiel &speichern"), 285, 175, 106, 25);
    auto* beenden = Button(menuPage, tr("Spiel  &beenden"), 285, 205, 106, 25);
    Abbrechen = Button(menuPage, tr("&Abbrechen"), 285, 260, 106, 25);
    connect(neu, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.NeuesSpielClick(); }); });
    connect(laden, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.SpielLadenClick(); }); });
    connect(Speichern, &QPushButton::clicked, this,
            [this] { Act([&] { FGame.Intro.SpielSpeichernClick(); }); });
    connect(beenden, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.SpielBeendenClick(); }); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.AbbrechenClick(); }); });

    // The other two pages are built when first shown: the player sees the menu first.
    FPages = {menuPage, storyPage, stockPage};
    // The menu counts as built because its controls were made above. Its picture is still unread;
    // the Sync below loads it if the menu is the page to show.
    FPageBuilt = {true, false, false};
    Sync();
}

// Fills a page once and does nothing on later calls. Index 0 never gets past the first check, so
// the else branch stands for the stocking page alone.
void TIntroForm::BuildPage(int index) {
    if (FPageBuilt[index])
        return;
    FPageBuilt[index] = true;
    QWidget* page = FPages[index];
    if (index == 1)
        BuildStoryPage(page);
    else
        BuildStockPage(page);
}

void TIntroForm::BuildStoryPage(QWidget* page) {
    // Story page "2"
    FPictures[1] = {PictureLabel(page, 10, 10, 380, 200), "pic\\intro2.bmp"};
    FPictures[1].Label->setAccessibleName(tr("Bild: Ein Herr angelt am Teich, vorn ein Schild: PRIVAT."));
    auto* story1 =
        Text(page, tr("Du hast zum Geburtstag eine  Angelausrüstung von Aldi geschenkt bekommen."), 10, 213);
    auto* story2 = Text(
        page, tr("Du hast zwar etwas Angelerfahrung aus Deiner Jugend aber keinen Angelschein."), 11, 229);
    auto* story3 = Text(
        page, tr("Auf einem Spaziergang entdeckst Du einen kleinen  gut versteckten See. Auf "), 10, 245);
    auto* story4 = Text(page, tr("einen Schild steht PRIVAT. Du kommst näher"), 90, 260);
    auto* story5 = Text(page, tr("und siehst dort einen netten Herrn beim Angeln."), 90, 275);
    // The last two lines stand between the two buttons.
    FitTogether({{story1, 388}, {story2, 387}, {story3, 388}, {story4, 232}, {story5, 232}});
    // Zurück ends at x = 76 and Weiter begins at 325. The two lines between them start at 90 and
    // may be 232 wide, so they end at 322 at the latest. Moving a button means changing those
    // widths too.
    auto* storyBack = Button(page, tr("&Zurück"), 5, 265, 71, 25);
    StoryNext = Button(page, tr("&Weiter"), 325, 265, 71, 25);
    connect(storyBack, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.StoryBackClick(); }); });
    connect(StoryNext, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.StoryNextClick(); }); });
}

void TIntroForm::BuildStockPage(QWidget* page) {
    // Stocking page "3"
    FPictures[2] = {PictureLabel(page, 10, 10, 380, 160), "pic\\intro1.bmp"};
    FPictures[2].Label->setAccessibleName(
        tr("Bild: Fische unter Wasser, zwischen Wasserpflanzen und Luftblasen."));
    // One parent for the whole offer lets Sync show or hide it with a single call. Its children
    // are placed relative to it: the line at (5, 23) stands at (10, 203) on the page.
    StockOffer = new QWidget(page);
    StockOffer->setGeometry(5, 180, 396, 76);
    auto* offer1 = Text(
        StockOffer,
        tr("Der Besitzer dieses Sees erlaubt Dir hier zu angeln. Er erzählt Dir er hat vor circa"), 5, 3);
    auto* offer2 = Text(StockOffer, tr("5 Jahren den Teich mit je"), 5, 23);
    cbFisch = new QComboBox(StockOffer);
    cbFisch->setGeometry(135, 20, 41, 21);
    cbFisch->setAccessibleName(tr("Raubfische je Art"));
    cbFisch->addItems({"10", "20", "30", "40", "50"});
    // activated comes from the player's choice and not from setCurrentIndex, so Sync can set the
    // box without calling the game again. The game gets the index, not the number: choosing "30"
    // passes 2.
    connect(cbFisch, &QComboBox::activated, this,
            [this](int index) { Act([&] { FGame.Intro.SetStockChoice(index); }); });
    auto* offer3 = Text(StockOffer, tr("Raubfischen und 5 mal sovielen Friedfischen"), 180, 23);
    auto* offer4 =
        Text(StockOffer, tr("unterschiedlichster  Art besetzt. Er weiß aber auch nicht mehr so genau welche"),
             5, 43);
    auto* offer5 =
        Text(StockOffer, tr("Fischarten es im einzelnen waren. Laß Dich überraschen, was es zu fangen gibt."),
             5, 63);
    // The second line ends at the choice box, which the third line follows.
    FitTogether({{offer1, 388}, {offer2, 128}, {offer3, 212}, {offer4, 388}, {offer5, 388}});
    // Lies where the offer also stands, from y = 180 to 256; the two have separate visibility
    // flags in the view.
    SimulationLabel =
        Text(page, tr("Fischwachstum, Vermehrung und Umwelteinflüsse werden simuliert"), 3, 192);
    QFont labelFont = SimulationLabel->font();
    labelFont.setPixelSize(13);
    SimulationLabel->setFont(labelFont);
    FitText(SimulationLabel, 396);
    // Centres the label by its final width, so this has to follow the font change and the fit. A
    // label 380 wide goes to x = 11, and the x given to Text above no longer counts.
    SimulationLabel->move((402 - SimulationLabel->width()) / 2, 192);
    RunInMeter = new TDbMeter(
        {{30, 232, QColor(0, 255, 0)}, {2, 248, QColor(240, 210, 40)}, {1, 256, QColor(220, 40, 30)}}, page);
    RunInMeter->setGeometry(24, 224, 363, 15);
    RunInMeter->setAccessibleName(tr("Einlauf der Simulation"));
    Datum = new QLabel(page);
    Datum->setObjectName(QStringLiteral("Datum"));
    Datum->move(62, 261);
    // Characters of equal width keep the date from shifting sideways while it runs on.
    QFont dateFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    dateFont.setPixelSize(20);
    dateFont.setBold(true);
    Datum->setFont(dateFont);
    StockBack = Button(page, tr("&Zurück"), 10, 265, 76, 25);
    StockNext = Button(page, tr("&Weiter"), 315, 265, 76, 25);
    connect(StockBack, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.StockBackClick(); }); });
    connect(StockNext, &QPushButton::clicked, this, [this] { Act([&] { FGame.Intro.StockNextClick(); }); });
}

// The way from a click to the game. Sync runs after the guarded action, so the dialog shows
// whatever the handler changed in the view.
void TIntroForm::Act(const std::function<void()>& action) {
    Guarded(this, action);
    Sync();
}

// Brings the dialog in line with the view. It may be called at any time after construction and
// builds what it needs on the way.
void TIntroForm::Sync() {
    const TIntroState& v = FGame.Intro.View;
    // The game counts pages from 1, the stack from 0. A page outside 1 to 3 goes to the nearest
    // one: 0 gives index 0, and 7 gives index 2.
    const int page = std::clamp(v.Page, 1, 3) - 1;
    // Must come before the picture and the focus below: the page's picture label and its Weiter
    // button do not exist until it is built.
    BuildPage(page);
    ShowPicture(page);
    PageStack->setCurrentIndex(page);
    // A page of the story reads on: Return goes forward, not back.
    if (page != FShownPage && page != 0)
        (page == kStockPage ? StockNext : StoryNext)->setFocus(Qt::OtherFocusReason);
    // Remembered so that the focus moves on a change of page only. Otherwise a choice in the box,
    // which also ends in Sync, would throw the focus back to Weiter.
    FShownPage = page;
    Speichern->setVisible(v.SpeichernVisible);
    Abbrechen->setVisible(v.AbbrechenVisible);
    // The pointers used below are null until BuildStockPage has run. Once it has, they are kept up
    // to date even while another page is showing.
    if (!FPageBuilt[kStockPage])
        return; // what follows is all on the stocking page
    StockOffer->setVisible(v.StockOfferVisible);
    if (cbFisch->currentIndex() != v.cbFisch)
        cbFisch->setCurrentIndex(v.cbFisch);
    SimulationLabel->setVisible(v.SimulationLabelVisible);
    StockBack->setVisible(v.StockButtonsVisible);
    StockNext->setVisible(v.StockButtonsVisible);
    RunInMeter->setVisible(v.RunInMeterVisible);
    RunInMeter->SetPosition(v.RunInMeterPosition);
    Datum->setVisible(v.DatumVisible);
    // Text and size change only when the week shown differs. No layout manages this label, so
    // without adjustSize a longer text would be cut off.
    if (const QString woche = AnzeigeWoche(v.Datum, v.DatumFelder); Datum->text() != woche) {
        Datum->setText(woche);
        Datum->adjustSize();
    }
}

// Reads a page's picture at its first showing since the form was last hidden. The page must be
// built already, since the label and the file name are set there.
void TIntroForm::ShowPicture(int page) {
    TPagePicture& picture = FPictures[page];
    if (picture.Shown)
        return;
    // Set before the outcome is known: a picture that cannot be read is tried once per showing,
    // not again at every Sync.
    picture.Shown = true;
    const QPixmap pixmap =
        LoadPicture(QString::fromStdString(ResolveDataPath(FGame.State.ProgPfad, picture.File)),
                    picture.Label->size(), Qt::IgnoreAspectRatio, ScreenRatio(picture.Label));
    if (!pixmap.isNull())
        picture.Label->setPixmap(pixmap);
}

void TIntroForm::hideEvent(QHideEvent* event) {
    // A fishing day has no use for the intro's pictures; the menu reads them again when it opens.
    // A window manager's own hiding (minimised) comes back without the menu opening, so it keeps them.
    if (!event->spontaneous()) {
        // Pages not built yet have no label. Clearing Shown for all three makes the next Sync read
        // the picture of its page again.
        for (TPagePicture& picture : FPictures) {
            if (picture.Label)
                picture.Label->clear();
            picture.Shown = false;
        }
        // Nor for its native window, which holds a copy of the whole window: the next showing makes
        // a new one, placed and stacked like the first.
        QTimer::singleShot(0, this, [this] {
            // The timer fires only after the hiding is finished and control is back in the event
            // loop. The dialog may have been shown again by then, and its window must stay. With
            // the form as context, the call lapses if the form is deleted first.
            if (!isVisible())
                destroy();
        });
    }
    QDialog::hideEvent(event);
}

// Escape and closeEvent both end here. QDialog::reject is not called, so the dialog does not close
// by itself: the game gets the request and decides.
void TIntroForm::reject() {
    Act([&] { FGame.IntroCloseRequested(); });
}

void TIntroForm::closeEvent(QCloseEvent* event) {
    // Ignored first, so that Qt leaves the dialog open whatever the game does with the request.
    event->ignore();
    reject();
}

} // namespace sq
