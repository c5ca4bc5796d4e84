#include "ui/panels/TFloatPanel.h"

#include "ui/panels/TMPanel.h"
#include "ui/panels/TPanelManager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {
constexpr int FontPixels = 11;
}

TFloatPanel::TFloatPanel(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("FloatPanel"));
    resize(190, 94);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FontPixels);
    setFont(font);
    setAttribute(Qt::WA_DeleteOnClose); // the window lives exactly as long as it hosts its panel
}

TFloatPanel* TFloatPanel::CreateFloat(TMPanel* panel) {
    QWidget* owner = panel->parentWidget() != nullptr ? panel->parentWidget()->window() : nullptr;
    auto* window = new TFloatPanel(owner);
    window->FPanel = panel;
    window->FHomeParent = panel->parentWidget();
    panel->setVisible(true);
    window->setWindowTitle(panel->TabCaption().isEmpty() ? QStringLiteral("Tools") : panel->TabCaption());
    const QSize client = panel->GetFloatSize();
    window->setFixedSize(client);
    auto* home = qobject_cast<TPanelManager*>(window->FHomeParent.data());
    if (home != nullptr)
        home->LayoutPanels();
    // Still top-aligned: the whole client width, its own height.
    panel->setParent(window);
    panel->setGeometry(0, 0, client.width(), panel->height());
    panel->show();
    if (home != nullptr)
        home->AlignControls();
    return window;
}

void TFloatPanel::closeEvent(QCloseEvent* event) {
    event->accept();
    if (FPanel != nullptr && FHomeParent != nullptr) {
        FPanel->setParent(FHomeParent);
        FPanel->show();
        if (auto* home = qobject_cast<TPanelManager*>(FHomeParent.data())) {
            home->LayoutPanels();
            home->DoPanelAction(FPanel, panels::pnlDocked);
        }
    }
}

// Some compositors give the keyboard to the newest window belonging to the main window whenever
// the player clicks that (weston does): the floating panel then gets the keys meant for the game.
void TFloatPanel::keyPressEvent(QKeyEvent* event) {
    if (parentWidget() != nullptr)
        QCoreApplication::sendEvent(parentWidget(), event);
    else
        QWidget::keyPressEvent(event);
}

void TFloatPanel::keyReleaseEvent(QKeyEvent* event) {
    if (parentWidget() != nullptr)
        QCoreApplication::sendEvent(parentWidget(), event);
    else
        QWidget::keyReleaseEvent(event);
}
