#include "ui/game/TMainWindow.h"

#include "ui/common/AfterFirstPaint.h"
#include "ui/common/FreedMemory.h"
#include "ui/common/Guard.h"
#include "ui/common/TAnnouncer.h"
#include "ui/common/TWindowPolicy.h"
#include "ui/game/TFishingPage.h"
#include "ui/game/TObserverPage.h"
#include "ui/game/TPondNews.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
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
    // A click on the scenery takes the keyboard off a control; the Tab key never stops on the window
    // itself, where its focus could not be seen.
    setFocusPolicy(Qt::ClickFocus);
    // The fight's keys come before the control with the focus, which would take the space bar and
    // the arrows for itself.
    qApp->installEventFilter(this);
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

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::KeyRelease) && watched != this && watched->isWidgetType()) {
        auto* control = static_cast<QWidget*>(watched);
        if (control->window() != this && !HasKeyboardIn(control->window()->windowHandle()))
            return false;
        return KeyForTheWindow(control, static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool TMainWindow::KeyForTheWindow(QWidget* control, QKeyEvent* event) {
    const int key = event->key();
    if (event->type() == QEvent::KeyRelease) {
        // The space bar's release stays with the button it may have pressed.
        if (key != Qt::Key_Space && TFishingControls::IsFightKey(key))
            keyReleaseEvent(event);
        return key != Qt::Key_Space && TFishingControls::IsFightKey(key);
    }
    // Under the evening's cover the keyboard can do no more than the mouse: nothing on the page.
    if (FFishingPage->EveningCovered() && FFishingPage->isAncestorOf(control) && key != Qt::Key_Tab &&
        key != Qt::Key_Backtab)
        return true;
    if (FFishingPage->WindowTakesKeyFirst(key)) {
        keyPressEvent(event);
        return true;
    }
    // Return presses the button with the focus, or ticks its box, as the space bar does.
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled() &&
        event->modifiers() == Qt::NoModifier) {
        button->click();
        return true;
    }
    return false;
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
