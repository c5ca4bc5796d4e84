/*
 * Lays out three pages in a stack and leaves it to the game's day cycle which one shows. Each
 * button passes its click to DayCycle, and Sync carries DayCycle.Over back into the widgets:
 * caption, page and ticked choice. The evening button syncs and keeps the dialog open for the page
 * that follows, while the other two end it with accept(). Over has to be filled before the dialog
 * is shown, because showEvent reads it.
 */
#include "ui/game/TOverForm.h"

#include "core/common/DataPath.h"
#include "ui/common/Guard.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Sprache.h"
#include "ui/common/TWindowPolicy.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace sq {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 301;
// The pictures end 6 pixels above this, at 256; a button 27 high ends at 289, which leaves 12
// pixels below it.
constexpr int kButtonTop = 262;

// The page is made without a parent and belongs to the caller until the stack adopts it. If the
// picture can't be loaded the label stays blank but keeps its spoken description, and the button
// below still works.
QWidget* PicturePage(const std::string& progPfad, const char* file, const QString& description) {
    auto* page = new QWidget;
    auto* picture = new QLabel(page);
    picture->setAccessibleName(description);
    picture->setGeometry(0, 0, kWidth, kButtonTop - 6);
    picture->setAlignment(Qt::AlignCenter);
    QPixmap pixmap = LoadPicture(QString::fromStdString(ResolveDataPath(progPfad, file)), picture->size(),
                                 Qt::KeepAspectRatioByExpanding, ScreenRatio(picture));
    if (!pixmap.isNull())
        picture->setPixmap(pixmap);
    return page;
}

} // namespace

TOverForm::TOverForm(TGame& game, QWidget* parent) : QDialog(parent), FGame(game) {
    setWindowTitle(tr("Der Tag neigt sich dem Ende !"));
    // These hints give a title bar without a close button. With reject() emptied as well, Escape
    // does nothing and the player has to answer through a button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    SetPlacement(this, TPlacement::ScreenCentre);
    // The geometry is in fixed pixels, so the font is sized in pixels too; a point size would grow
    // with the screen's resolution and overrun the buttons.
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(11);
    setFont(font);
    const std::string& prog = FGame.State.ProgPfad;

    FPages = new QStackedWidget(this);
    FPages->setGeometry(0, 0, kWidth, kHeight);

    QWidget* evening =
        PicturePage(prog, "pic\\over.bmp", tr("Bild: Die Angel liegt auf ihrer Stütze, Vögel fliegen heim."));
    auto* naJa = new QPushButton(tr("&Na ja, dann muß ich wohl"), evening);
    naJa->setGeometry(110, kButtonTop, 180, 27);
    connect(naJa, &QPushButton::clicked, this, [this] {
        Guarded(this, [&] { FGame.DayCycle.OverNaJaClick(); });
        Sync();
    });

    auto* choicePage = new QWidget;
    auto* group = new QGroupBox(tr(" Wann willst Du wiederkommen ? "), choicePage);
    group->setGeometry(16, 16, kWidth - 32, 220);
    auto* column = new QVBoxLayout(group);
    FChoice = new QButtonGroup(this);
    const QString items[] = {tr("Morgen                    , schließlich bin ich arbeitslos"),
                             tr("Nächste Woche      , leider muß ich auch noch arbeiten"),
                             tr("Nächsten Monat     , vielleicht sind die Fische dann größer"),
                             tr("Gar nicht                 , ich will das Spiel beenden")};
    // The index becomes the button's id and goes unchanged into Over.Choice: the third item stores
    // 2. Reordering the items changes what a stored number means.
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(items[i], group);
        column->addWidget(radio);
        FChoice->addButton(radio, i);
    }
    // idClicked answers to clicks and not to setChecked, so Sync can tick a button without writing
    // the choice back.
    connect(FChoice, &QButtonGroup::idClicked, this, [this](int id) { FGame.DayCycle.Over.Choice = id; });
    FOk = new QPushButton(tr("&OK"), choicePage);
    FOk->setGeometry(160, kButtonTop, 80, 27);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] {
        Guarded(this, [&] { FGame.DayCycle.OverOkClick(); });
        accept();
    });

    QWidget* winter =
        PicturePage(prog, "pic\\winter.bmp", tr("Bild: Der Teich im Winter, Schilf im Schnee."));
    auto* nextYear = new QPushButton(tr("&Dann bis zum nächsten Jahr"), winter);
    nextYear->setGeometry(100, kButtonTop, 200, 27);
    connect(nextYear, &QPushButton::clicked, this, [this] {
        Guarded(this, [&] { FGame.DayCycle.OverWinterClick(); });
        accept();
    });

    // The order gives the stack indices 0, 1 and 2 that Sync derives from Over.Page. The stack
    // takes ownership of the pages here.
    FPages->addWidget(evening);
    FPages->addWidget(choicePage);
    FPages->addWidget(winter);
}

void TOverForm::Sync() {
    const TDayOverState& over = FGame.DayCycle.Over;
    setWindowTitle(KernText(over.Caption));
    // Page counts from 1: page 2 gives index 1, the choice. Out of range values land on the
    // nearest end, so 0 shows the evening.
    FPages->setCurrentIndex(std::clamp(over.Page, 1, 3) - 1);
    // An id without a button yields null, and the ticks stay as they were.
    if (auto* button = FChoice->button(over.Choice))
        button->setChecked(true);
    // "Na ja" took the default over when it had the focus, and keeps it hidden: on the choice page
    // Return answers through "OK", and the arrows change the choice.
    QWidget* page = FPages->currentWidget();
    if (page == FOk->parentWidget()) {
        FOk->setDefault(true);
        // Focus moves only when it lies outside this page, so another Sync doesn't pull it away
        // from OK.
        if (QAbstractButton* chosen = FChoice->checkedButton(); chosen && !page->isAncestorOf(focusWidget()))
            chosen->setFocus();
    }
}

void TOverForm::showEvent(QShowEvent* event) {
    Sync();
    QDialog::showEvent(event);
}

} // namespace sq
