#include "ui/game/TMainWindow.h"

#include "ui/common/AfterFirstPaint.h"
#include "ui/common/FreedMemory.h"
#include "ui/common/Guard.h"
#include "ui/common/TAnnouncer.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/game/TFishingPage.h"
#include "ui/game/TObserverPage.h"
#include "ui/game/TPondNews.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QStackedWidget>
#include <QWindow>

namespace sq {

namespace {

// The system's own font at the size the window was laid out for.
QFont WindowFont() {
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(11);
    font.setBold(false);
    return font;
}

} // namespace

TMainWindow::TMainWindow(TGame& game, const std::string& progPfad) : QWidget(nullptr), FGame(game) {
    FGame.FormCreate(progPfad);
    Build();
}

TMainWindow::TMainWindow(TGame& game) : QWidget(nullptr), FGame(game) {
    Build();
}

void TMainWindow::Build() {
    setWindowTitle(QStringLiteral("Sumpfquell 1.0"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setMaximumSize(kClientWidth, kClientHeight); // larger sizes come back to 800 x 600, smaller stay
    resize(kClientWidth, kClientHeight);
    setFont(WindowFont());

    FPages = new QStackedWidget(this);
    FPages->setGeometry(0, 0, kClientWidth, kClientHeight);
    auto act = [this](const std::function<void()>& action) { Act(action); };
    FObserverPage = new TObserverPage(FGame, act, FPages);
    FFishingPage = new TFishingPage(
        FGame, act, [this](TFishingControls::TWindow window) { Open(window); }, FPages);
    FPages->addWidget(FObserverPage);
    FPages->addWidget(FFishingPage);
    FNews = std::make_unique<TPondNews>(*new TAnnouncer(this));

    SetPlacement(this, TPlacement::ScreenCentre);
    // The fight's keys reach the window whichever of its buttons was clicked last.
    setFocusPolicy(Qt::StrongFocus);
    // A key let go in another window never reaches us.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        if (!HasKeyboardIn(now))
            FFishingPage->Controls()->ReleaseHeldKeys();
    });
    Sync();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::SetWindows(QDialog* fangForm, QDialog* boxForm, QDialog* helpForm) {
    SetWindows([fangForm] { return fangForm; }, [boxForm] { return boxForm; },
               [helpForm] { return helpForm; });
}

void TMainWindow::SetWindows(TDialogGetter fangForm, TDialogGetter boxForm, TDialogGetter helpForm) {
    FFangForm = std::move(fangForm);
    FBoxForm = std::move(boxForm);
    FHelpForm = std::move(helpForm);
}

void TMainWindow::Act(const std::function<void()>& action) {
    Guarded(this, action);
    Sync();
}

void TMainWindow::Open(TFishingControls::TWindow window) {
    using TWindow = TFishingControls::TWindow;
    const TDialogGetter& getter = window == TWindow::Fang        ? FFangForm
                                  : window == TWindow::Koederbox ? FBoxForm
                                  : window == TWindow::Hilfe     ? FHelpForm
                                                                 : FFangbuchForm;
    if (QDialog* dialog = getter())
        dialog->exec();
    Sync();
}

void TMainWindow::Sync() {
    const TGameState& s = FGame.State;
    FPages->setCurrentWidget(s.ActivePage == TGameState::kObserverPage ? static_cast<QWidget*>(FObserverPage)
                                                                       : FFishingPage);
    FObserverPage->Sync(s);
    FFishingPage->Sync(s);
    FNews->Look(FGame);
}

void TMainWindow::Activate() {
    if (FActivated)
        return;
    FActivated = true;
    setWindowTitle(QStringLiteral("Sumpfquell 1.0"));
    Act([&] { FGame.FormActivate(); });
}

void TMainWindow::MoveOutOfSight(bool outOfSight) {
    if (outOfSight) {
        FFishingPage->Controls()->ReleaseHeldKeys();
        hide();
        return;
    }
    // First shown only now, after the intro: it comes where it would have been, centred across
    // the screen, at the top edge. Later it comes back to the top edge where the player left it.
    SetPlacement(this, FEverShown ? TPlacement::TopEdge : TPlacement::TopCentre);
    FEverShown = true;
    show();
    raise();
    activateWindow();
    // The menu's work is done (a run-in, a loaded game, the intro's pictures): what it freed goes
    // back to the system once the day is on the screen.
    AfterFirstPaint(this, ReturnFreedMemory);
}

void TMainWindow::keyPressEvent(QKeyEvent* event) {
    if (!TFishingControls::IsFightKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) // our own pace, not the desktop's
        FFishingPage->Controls()->PressFightKey(event->key());
}

void TMainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat())
        FFishingPage->Controls()->ReleaseFightKey(event->key());
    QWidget::keyReleaseEvent(event);
}

bool TMainWindow::HasKeyboardIn(const QWindow* window) const {
    if (window == nullptr)
        return false;
    if (window == windowHandle())
        return true;
    // A floating panel passes on the keys it gets.
    for (const QWidget* panel : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (panel->windowType() == Qt::Tool && panel->windowHandle() == window)
            return true;
    return false;
}

void TMainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    Guarded(this, [&] { mayClose = FGame.FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    FClosed = true;
    event->accept();
    QCoreApplication::quit();
}

} // namespace sq
