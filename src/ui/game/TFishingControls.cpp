/*
 * Builds the angler's panel bar and ties it to the game in both directions. Clicks change the game
 * through FAct or open a window through FOpen, and Sync writes the game's state back into the
 * check boxes, meters and panels. The fight's keys take the same path as the mouse: they click the
 * strike button or emit an arrow's pressed signal, while a THeldKey does the repeating.
 * BuildPanels has to run before the other builders, which fill the panels it makes.
 */
#include "ui/game/TFishingControls.h"

#include "core/game/TGame.h"
#include "ui/common/Sprache.h"
#include "ui/common/TDbMeter.h"
#include "ui/game/PlacedControls.h"
#include "ui/game/TFishingWidgets.h"
#include "ui/panels/TMPanel.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace sq {

namespace {

constexpr int kPanelHeight = 41;
// The captions are only marked for translation here and go through tr() in BuildPanels. Their
// order is that of FPanels, kPanelNames and MPanelVisible, and the constructor fills the panels by
// the same index, so a change of order has to be made in all of them.
const char* const kPanelCaptions[TGameState::kPanelCount] = {
    QT_TRANSLATE_NOOP("sq::TFishingControls", "Steuerung"),
    QT_TRANSLATE_NOOP("sq::TFishingControls", "Köder"),
    QT_TRANSLATE_NOOP("sq::TFishingControls", "Kontrolle"),
    QT_TRANSLATE_NOOP("sq::TFishingControls", "Pose und Vorfach")};
const char* const kPanelNames[TGameState::kPanelCount] = {"Steuerung", "Koeder", "Kontrolle",
                                                          "PoseUndVorfach"};
const QColor kLime(50, 205, 50);
const QColor kYellow(240, 210, 40);
const QColor kRed(220, 40, 30);

// An arrow acts only where the player could click it: its panel open, docked or floating.
void PressIfShown(QToolButton* arrow) {
    // isVisible() is false as soon as any parent is hidden, so a closed panel silences its keys.
    // Emitting the signal runs the arrow's action without holding the button down, so the button's
    // own repeat does not start beside that of the THeldKey.
    if (arrow->isVisible() && arrow->isEnabled())
        emit arrow->pressed();
}

} // namespace

TFishingControls::TFishingControls(TGame& game, TGameAction act, TOpenWindow open, QWidget* page)
    : TPanelManager(page), FGame(game), FAct(std::move(act)), FOpen(std::move(open)) {
    setGeometry(0, 443, 804, 135);
    BuildPanels();
    BuildSteuerung(FPanels[0]);
    BuildKoeder(FPanels[1]);
    BuildKontrolle(FPanels[2]);
    BuildPosen(FPanels[3]);
    FRolleKey = std::make_unique<THeldKey>();
    FBremseKey = std::make_unique<THeldKey>();
}

// Defined here, where THeldKey is a complete type, because the unique_ptr members need that to
// delete it.
TFishingControls::~TFishingControls() = default;

void TFishingControls::BuildPanels() {
    // The bar is a stop of the Tab key: a screen reader names it as the list of the panels' tabs.
    setAccessibleName(tr("Bedienfelder"));
    for (int i = 0; i < TGameState::kPanelCount; ++i) {
        FPanels[i] = new TMPanel(this);
        FPanels[i]->SetTabCaption(tr(kPanelCaptions[i]));
        FPanels[i]->setObjectName(QString::fromUtf8(kPanelNames[i]));
        FPanels[i]->setGeometry(0, i * kPanelHeight, 790, kPanelHeight);
        FPanels[i]->setVisible(FGame.State.MPanelVisible[i]);
    }
    SetAlign(TAlign::alBottom);
    // Ctrl with the panel's number opens or closes it, as a click on its tab; an opened panel takes
    // the keyboard.
    for (int i = 0; i < TGameState::kPanelCount; ++i) {
        // The digit keys follow each other, so i = 0 gives Ctrl+1 and i = 3 gives Ctrl+4. The
        // shortcut belongs to the page, not to the bar, which would take it for a child of its
        // own.
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), parentWidget());
        connect(key, &QShortcut::activated, this, [this, i] {
            TMPanel* panel = FPanels[i];
            if (panel->parentWidget() != this)
                return; // a floating panel is closed with its window
            TogglePanel(panel);
            // The first control that takes the Tab key gets the focus. isVisibleTo(panel) passes
            // over one that is hidden within the panel, such as the strike button while there is
            // nothing to strike.
            if (!panel->isHidden())
                for (QWidget* control : panel->findChildren<QWidget*>())
                    if ((control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(panel)) {
                        control->setFocus(Qt::ShortcutFocusReason);
                        break;
                    }
        });
    }
    // What the player does to the panels has to reach the state, because Sync sets the panels from
    // it and would otherwise undo the change.
    OnPanelChange = [this](TPanel*) { PanelsToState(); };
    OnPanelAction = [this](TPanel*, panels::TPanelAction action, bool&) {
        using panels::TPanelAction;
        if (action == TPanelAction::pnlClosed || action == TPanelAction::pnlOpened ||
            action == TPanelAction::pnlFloated || action == TPanelAction::pnlDocked)
            PanelsToState();
    };
}

void TFishingControls::PanelsToState() {
    // isHidden() asks for the panel's own flag, so an open panel still counts as open while the
    // whole page is out of sight.
    for (int i = 0; i < TGameState::kPanelCount; ++i)
        FGame.State.MPanelVisible[i] = !FPanels[i]->isHidden();
}

void TFishingControls::BuildSteuerung(QWidget* panel) {
    FAnhauen = MakeButton(panel, tr("Anhauen"), 25, 5, 60, 31);
    FAnhauen->setToolTip(tr("Anhauen (Leertaste)"));
    connect(FAnhauen, &QPushButton::clicked, this, [this] { FAct([&] { FGame.Angling.AnhauenClick(); }); });
    auto* menu = MakeButton(panel, tr("&Menü"), 105, 5, 60, 31);
    connect(menu, &QPushButton::clicked, this, [this] { FAct([&] { FGame.MenuClick(); }); });
    auto* fang = MakeButton(panel, tr("&Fang"), 170, 5, 60, 31);
    connect(fang, &QPushButton::clicked, this, [this] {
        // The game handles the click before the window opens, so the window comes up on the state
        // the click left.
        FAct([&] { FGame.FangClick(); });
        FOpen(TWindow::Fang);
    });
    auto* box = MakeButton(panel, tr("&Köderbox"), 235, 5, 60, 31);
    connect(box, &QPushButton::clicked, this, [this] { FOpen(TWindow::Koederbox); });
    auto* hilfe = MakeButton(panel, tr("&Hilfe"), 300, 5, 60, 31);
    connect(hilfe, &QPushButton::clicked, this, [this] { FOpen(TWindow::Hilfe); });
    // The record book takes the free room after "&Hilfe", so no button of the panel moves.
    auto* fangbuch = MakeButton(panel, tr("Fang&buch"), 365, 5, 60, 31);
    fangbuch->setObjectName(QStringLiteral("Fangbuch"));
    connect(fangbuch, &QPushButton::clicked, this, [this] { FOpen(TWindow::Fangbuch); });
    FSoundBox = MakeCheckBox(panel, tr("Sound"), 545, 5);
    FMusikBox = MakeCheckBox(panel, tr("Musik"), 545, 20);
    // clicked comes from the player only; the setChecked calls in Sync do not emit it, so writing
    // the state back starts no new action. The inner lambda holds "on" by reference, so FAct has
    // to run it before it returns.
    connect(FSoundBox, &QCheckBox::clicked, this, [this](bool on) { FAct([&] { FGame.State.Sound = on; }); });
    connect(FMusikBox, &QCheckBox::clicked, this, [this](bool on) { FAct([&] { FGame.State.Musik = on; }); });
    auto* speed = new TSpinButton([this] { FAct([&] { FGame.DayCycle.SpeedUpClick(); }); },
                                  [this] { FAct([&] { FGame.DayCycle.SpeedDownClick(); }); }, panel);
    speed->setGeometry(635, 5, 20, 32);
    speed->SetArrowNames(tr("Spiel schneller"), tr("Spiel langsamer"));
    speed->setObjectName(QStringLiteral("Spielgeschwindigkeit"));
    MakeLabel(panel, tr("Spielgeschwindigkeit"), 670, 5);
    FSpeedMeter = new TDbMeter({{10, 1000, kRed}}, panel);
    FSpeedMeter->setAccessibleName(tr("Spielgeschwindigkeit"));
    FSpeedMeter->setGeometry(665, 22, 121, 11);
    FSpeedMeter->SetSingleSegment(true);
}

void TFishingControls::BuildKoeder(QWidget* panel) {
    const int baitX[TGameState::kBaitCount] = {20, 130, 250, 360, 460, 555, 675};
    // The index k ties together the place, the caption, the game's KoederClick and the entry K[k]
    // that Sync reads.
    for (int k = 0; k < TGameState::kBaitCount; ++k) {
        FKoeder[k] = MakeCheckBox(panel, KernText(kBaitCaptions[k]), baitX[k], 5);
        connect(FKoeder[k], &QCheckBox::clicked, this,
                [this, k] { FAct([&] { FGame.Angling.KoederClick(k); }); });
    }
}

void TFishingControls::BuildKontrolle(QWidget* panel) {
    FDrillMeter = new TDbMeter({{40, 350, kLime}, {2, 375, kYellow}, {1, 400, kRed}}, panel);
    FDrillMeter->setGeometry(10, 5, 602, 21);
    FDrillMeter->setAccessibleName(tr("Schnurspannung"));
    FRolle = new TSpinButton(
        nullptr, [this] { FAct([&] { FGame.Angling.sbDrillDownClick(); }); }, panel);
    FRolle->setObjectName(QStringLiteral("Rolle"));
    FRolle->UpArrow()->setFocusPolicy(Qt::NoFocus); // above the panel's edge, and it does nothing
    // The two arrows share the height of 56 without a gap, 28 each. From a top of -27 the upper
    // one ends at the panel's edge and is cut off, and the lower one fills rows 1 to 28, so only
    // the arrow that reels in is seen.
    FRolle->setGeometry(615, -27, 20, 56);
    FRolle->SetArrowNames(tr("Rolle: ohne Wirkung"), tr("Rolle: Schnur einholen"));
    FRolle->setToolTip(tr("Rolle (gedrückt halten; Taste: Pfeil nach unten)"));
    FBremse = new TSpinButton([this] { FAct([&] { FGame.Angling.sbBremsUpClick(); }); },
                              [this] { FAct([&] { FGame.Angling.sbBremsDownClick(); }); }, panel);
    FBremse->setObjectName(QStringLiteral("Bremse"));
    FBremse->setGeometry(640, 0, 21, 29);
    FBremse->SetArrowNames(tr("Bremse fester"), tr("Bremse lockerer"));
    FBremse->setToolTip(tr("Bremse (Tasten: + fester, - lockerer)"));
    FBremsMeter = new TDbMeter({{7, 14, kLime}, {2, 18, kYellow}, {1, 20, kRed}}, panel);
    FBremsMeter->setGeometry(665, 5, 110, 21);
    FBremsMeter->setAccessibleName(tr("Bremse"));
}

void TFishingControls::BuildPosen(QWidget* panel) {
    const char* captions[TGameState::kFloatCount] = {
        QT_TRANSLATE_NOOP("sq::TFishingControls", "Leichte Pose Haken 14"),
        QT_TRANSLATE_NOOP("sq::TFishingControls", "Mittlere Pose Haken 8"),
        QT_TRANSLATE_NOOP("sq::TFishingControls", "Große Wasserkugel Stahlvorfach")};
    const int floatX[TGameState::kFloatCount] = {90, 300, 510};
    for (int p = 0; p < TGameState::kFloatCount; ++p) {
        // The box ticks itself at the click, but the next Sync sets each of them from P[p], so the
        // game decides which float stays chosen.
        FPosen[p] = MakeCheckBox(panel, tr(captions[p]), floatX[p], 5);
        connect(FPosen[p], &QCheckBox::clicked, this,
                [this, p] { FAct([&] { FGame.Angling.PoseClick(p); }); });
    }
}

void TFishingControls::Sync(const TGameState& state) {
    FAnhauen->setVisible(state.AnhauenVisible);
    // Hidden equal to wanted visible means the two disagree: a hidden panel with a state of true
    // is shown, a shown one with false is hidden. Panels that already agree are left alone.
    for (int i = 0; i < TGameState::kPanelCount; ++i)
        if (FPanels[i]->isHidden() == state.MPanelVisible[i])
            FPanels[i]->setVisible(state.MPanelVisible[i]);
    FSoundBox->setChecked(state.Sound);
    FMusikBox->setChecked(state.Musik);
    FSpeedMeter->SetPosition(state.sbSpeed);
    FDrillMeter->SetPosition(state.gDrill);
    FBremsMeter->SetPosition(state.gbrems);
    for (int k = 0; k < TGameState::kBaitCount; ++k) {
        FKoeder[k]->setChecked(state.K[k].Checked);
        FKoeder[k]->setEnabled(state.K[k].Enabled);
    }
    for (int p = 0; p < TGameState::kFloatCount; ++p)
        FPosen[p]->setChecked(state.P[p].Checked);
}

bool TFishingControls::IsFightKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Down || key == Qt::Key_Plus || key == Qt::Key_Minus;
}

// Starts the action of a key that IsFightKey accepts; other keys do nothing. Reel and brake go on
// repeating until ReleaseFightKey or ReleaseHeldKeys is called.
void TFishingControls::PressFightKey(int key) {
    switch (key) {
    case Qt::Key_Space:
        // click() follows the same path as the mouse and does nothing on a disabled button. With
        // its panel closed the button is not visible, and the key does not strike.
        if (FAnhauen->isVisible())
            FAnhauen->click();
        break;
    case Qt::Key_Down:
        // The check in PressIfShown runs again at every repeat, so a key held while the panel
        // closes stops having an effect.
        FRolleKey->Press([this] { PressIfShown(FRolle->DownArrow()); });
        break;
    case Qt::Key_Plus:
        // Both brake keys share one THeldKey, so pressing the second replaces the action of the
        // first and the brake is never driven both ways at once.
        FBremseKey->Press([this] { PressIfShown(FBremse->UpArrow()); });
        break;
    case Qt::Key_Minus:
        FBremseKey->Press([this] { PressIfShown(FBremse->DownArrow()); });
        break;
    default:
        break;
    }
}

void TFishingControls::ReleaseFightKey(int key) {
    if (key == Qt::Key_Down)
        FRolleKey->Release();
    else if (key == Qt::Key_Plus || key == Qt::Key_Minus)
        FBremseKey->Release();
}

// Ends both repeats without asking which key is down, for when a key's release may not arrive
// here; the timers would run on without it.
void TFishingControls::ReleaseHeldKeys() {
    FRolleKey->Release();
    FBremseKey->Release();
}

} // namespace sq
