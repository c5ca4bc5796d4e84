/*
 * Lays out the page's widgets, passes the player's input to the game through FAct and shows the
 * game's state in Sync. Siblings made later lie above earlier ones, so the order in the
 * constructor is also the stacking: scenery, float, water, controls and the evening's cover.
 * Pictures are read for the screen's ratio, and the float's are kept in a map until that ratio
 * changes. Sync compares before most of its costlier steps, so calls with an unchanged state do
 * little work.
 */
#include "ui/game/TFishingPage.h"

#include "core/common/DataPath.h"
#include "ui/common/Fonts.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Sprache.h"
#include "ui/game/DatumPlate.h"
#include "ui/game/TFishingWidgets.h"
#include "ui/game/TWaterRingsView.h"

#include <QLabel>
#include <QMouseEvent>

namespace sq {

namespace {

constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TFishingPage::TFishingPage(TGame& game, TGameAction act, TFishingControls::TOpenWindow open, QWidget* parent)
    : QWidget(parent), FGame(game), FAct(std::move(act)) {
    resize(parent->size()); // the page's size from the start: the panel bar takes its width
    BuildScenery();

    auto* observerSwitch = new TClickArea(
        [this](QMouseEvent* event) {
            // The modifiers are copied out first, so the action given to FAct does not need the
            // event itself.
            auto mods = event->modifiers();
            FAct([&] {
                FGame.ObserverSpotMouseUp(mods & Qt::ShiftModifier, mods & Qt::ControlModifier,
                                          mods & Qt::AltModifier);
            });
        },
        this);
    observerSwitch->setGeometry(730, 57, 13, 14);
    observerSwitch->setObjectName(QStringLiteral("ObserverSwitch"));

    FPose = new QLabel(this);
    FPose->setGeometry(752, 291, 33, 41);
    FPose->setObjectName(QStringLiteral("Pose"));
    FPose->setAttribute(Qt::WA_TranslucentBackground);
    FPose->setAccessibleName(tr("Pose"));
    FPose->setAccessibleDescription(tr("Die Pose schwimmt auf dem Wasser."));
    FPose->hide();
    new TWaterRingsView(FPose, QRect(0, 0, kPageWidth, kPageHeight), this);

    // No aiming with a fish on the line: the arrows reel it, and a cast would throw the fight away.
    FWater = new TCastWater([this](QPoint at) { CastAt(at); },
                            [this] {
                                const TGameState& s = FGame.State;
                                // A visible float without the strike button means a fish on the
                                // line. With the float hidden, or visible together with the
                                // button, the arrows may aim, as long as the evening's cover is
                                // down.
                                return !s.EveningCoverVisible && !(s.Pose.Visible && !s.AnhauenVisible);
                            },
                            this);
    // The water lies above the float and paints no background, so the float shows through while
    // clicks on it still go to the water.
    FWater->setGeometry(kSeeLeft, kSeeTop, kSeeWidth, kSeeHeight);
    FWater->setObjectName(QStringLiteral("See"));
    FWater->setCursor(Qt::PointingHandCursor);

    FDatum = new QLabel(tr("Datum"), this);
    FDatum->move(5, 5);
    FDatum->setObjectName(QStringLiteral("Datum"));
    FDatum->setFont(MonoFont(13));
    FDatum->setStyleSheet(DatumPlateStyle());
    FDatum->setAccessibleDescription(tr("Datum und Uhrzeit"));
    FDatum->adjustSize();

    FControls = new TFishingControls(FGame, FAct, std::move(open), this);

    FEveningCover = new TEveningCover(this);
    FEveningCover->setGeometry(0, 0, kPageWidth, kPageHeight); // aligned to fill its page
    FEveningCover->hide();
    FEveningCover->setObjectName(QStringLiteral("EveningCover"));
    // Raised above the cover, so the date is not darkened in the evening.
    FDatum->raise();
}

// The point is in the water's own coordinates, from the mouse as well as from the aimed target,
// not in those of the page.
void TFishingPage::CastAt(QPoint at) {
    FAct([&] { FGame.Angling.SeeMouseUp(at.x(), at.y()); });
}

bool TFishingPage::WindowTakesKeyFirst(int key) const {
    switch (key) {
    case Qt::Key_Space:
        return FGame.State.AnhauenVisible;
    case Qt::Key_Down:
        return !FWater->Aiming();
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        return true;
    default:
        return false;
    }
}

// Also false while the page itself is not shown, since isVisible() counts the parents.
bool TFishingPage::EveningCovered() const {
    return FEveningCover->isVisible();
}

void TFishingPage::BuildScenery() {
    FScenery = new QLabel(this);
    FScenery->setObjectName(QStringLiteral("Teich"));
    FScenery->setGeometry(-2, -8, 800, 600);
    FScenery->setAccessibleName(tr("Teich"));
    FScenery->setAccessibleDescription(tr("Ein von Bäumen umstandener Teich an einem Sommertag."));
    // Only this first call reports a missing picture; the reload at a change of ratio passes
    // false, so the message does not come twice.
    ShowScenery(true);
    // On a screen of another ratio the scenery and the float are read again at its scale.
    OnScreenRatioChange(this, [this] {
        ShowScenery(false);
        FFloatPixmaps.clear();
        if (FIconShown)
            FPose->setPixmap(FloatPixmap(FShownIcon));
    });
}

void TFishingPage::ShowScenery(bool reportMissing) {
    const std::string scenery = ResolveDataPath(FGame.State.ProgPfad, "pic\\Teich.bmp");
    const QPixmap sceneryPixmap =
        LoadPicture(Text(scenery), QSize(), Qt::IgnoreAspectRatio, ScreenRatio(this));
    if (sceneryPixmap.isNull()) {
        FScenery->setStyleSheet(QStringLiteral("background: #3b6e8f"));
        if (reportMissing)
            ReportMissingPicture(window(), Text(scenery));
    } else {
        FScenery->setPixmap(sceneryPixmap);
        // The label takes the size in logical pixels: a picture 1600 pixels wide with a ratio of 2
        // gives 800.
        FScenery->resize(sceneryPixmap.deviceIndependentSize().toSize());
    }
}

// Reads an icon's picture at its first use. A picture that failed is kept as a null pixmap, so its
// file is not tried again until the map is cleared. The reference holds until then too.
const QPixmap& TFishingPage::FloatPixmap(TFloatIcon icon) {
    auto it = FFloatPixmaps.find(icon);
    if (it == FFloatPixmaps.end()) {
        QPixmap pixmap = LoadPicture(Text(ResolveDataPath(FGame.State.ProgPfad, PoseIconPfad(icon))), QSize(),
                                     Qt::IgnoreAspectRatio, ScreenRatio(this));
        it = FFloatPixmaps.emplace(icon, pixmap).first;
    }
    return it->second;
}

void TFishingPage::Sync(const TGameState& state) {
    if (const QString datum = AnzeigeDatum(state.Datum, state.DatumFelder); FDatum->text() != datum) {
        FDatum->setText(datum);
        FDatum->adjustSize();
    }
    // A reader hears the clock once an hour, not at every game minute.
    std::optional<TKalenderDatum> stunde = state.DatumFelder;
    if (stunde)
        stunde->Minute = 0;
    // With the minute set to 0, 14:05 and 14:06 compare equal and the name stays; 15:00 differs
    // and gives the label's full text as the new name. Without date fields there is no hour to
    // compare, so the text itself decides.
    if (FDatum->accessibleName().isEmpty() || stunde != FGenannteStunde ||
        (!stunde && FDatum->accessibleName() != FDatum->text())) {
        FDatum->setAccessibleName(FDatum->text());
        FGenannteStunde = stunde;
    }
    if (!FIconShown || FShownIcon != state.Pose.Icon) {
        const QPixmap& pixmap = FloatPixmap(state.Pose.Icon);
        if (!pixmap.isNull()) // a float icon that fails keeps the picture it had
            FPose->setPixmap(pixmap);
        // Noted even when the picture failed, so the next Sync does not ask for it again.
        FShownIcon = state.Pose.Icon;
        FIconShown = true;
    }
    FPose->move(state.Pose.Left, state.Pose.Top);
    FPose->setVisible(state.Pose.Visible);
    FEveningCover->setVisible(state.EveningCoverVisible);
    // The answer can change with the game's state while the water gets no event of its own, so the
    // last one is kept here and a difference asks for a repaint.
    if (FWater->TargetShown() != FWaterAimed) { // a fish hooked or landed takes or gives the arrows
        FWaterAimed = FWater->TargetShown();
        FWater->update();
    }
    FControls->Sync(state);
}

} // namespace sq
