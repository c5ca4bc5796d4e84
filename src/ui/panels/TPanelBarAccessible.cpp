/*
 * Gives a screen reader the tabs the bar paints, which have no widgets, as accessible children
 * placed before the bar's real child widgets. The bar's interface makes a tab object when first
 * asked for it, registers it with QAccessible and keeps the id in FTabs, so later calls give the
 * same object. A tab reads caption and state live from its panel and passes a press back to the
 * bar.
 */
#include "ui/panels/TPanelBarAccessible.h"

#include "ui/panels/TMPanel.h"
#include "ui/panels/TPanelManager.h"

namespace {

// One tab of the bar; it has no widget of its own, the bar paints it.
class TPanelTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TPanelTabAccessible(TPanelManager* bar, TMPanel* panel) : FBar(bar), FPanel(panel) {}

    // Both are QPointers that turn null when the widget dies, so a tab the reader still holds
    // reports itself invalid instead of touching a dead panel.
    bool isValid() const override { return FBar && FPanel; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FBar ? FBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FBar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return FPanel->TabCaption();
        if (t == QAccessible::Description)
            return FPanel->isHidden() ? TPanelManager::tr("Tafel geschlossen")
                                      : TPanelManager::tr("Tafel offen");
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.expandable = true;
        // isHidden is the panel's own flag: an open panel stays expanded while the whole window is
        // hidden, which isVisible would not show.
        s.expanded = !FPanel->isHidden();
        s.selectable = true;
        s.selected = !FPanel->isHidden();
        s.invisible = !FBar->isVisible();
        return s;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect tab = FBar->TabRect(FPanel);
        return QRect(FBar->mapToGlobal(tab.topLeft()), tab.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt reaches the press action through this cast; with a null here the tab could be read
        // but not pressed.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            FBar->ClickTab(FPanel);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<TPanelManager> FBar;
    QPointer<TMPanel> FPanel;
};

} // namespace

TPanelBarAccessible::TPanelBarAccessible(TPanelManager* bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList) {}

TPanelBarAccessible::~TPanelBarAccessible() {
    // QAccessible owns the registered tabs; deleting them by id here keeps them from outliving the
    // bar's interface.
    for (const auto& [panel, id] : FTabs)
        QAccessible::deleteAccessibleInterface(id);
}

TPanelManager* TPanelBarAccessible::Bar() const {
    return static_cast<TPanelManager*>(widget());
}

QList<TPanel*> TPanelBarAccessible::Panels() const {
    QList<TPanel*> panels;
    // Only TMPanel children pass, which is what makes the static_cast in TabOf valid. A child that
    // is a window of its own is already left out by ChildControls.
    for (QWidget* child : Bar()->ChildControls())
        if (auto* panel = qobject_cast<TMPanel*>(child))
            panels << panel;
    return panels;
}

QAccessibleInterface* TPanelBarAccessible::TabOf(TPanel* panel) const {
    auto it = FTabs.find(panel);
    if (it == FTabs.end()) {
        auto* tab = new TPanelTabAccessible(Bar(), static_cast<TMPanel*>(panel));
        it = FTabs.emplace(panel, QAccessible::registerAccessibleInterface(tab)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

int TPanelBarAccessible::childCount() const {
    return int(Panels().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* TPanelBarAccessible::child(int index) const {
    const QList<TPanel*> panels = Panels();
    if (index < 0)
        return nullptr;
    if (index < panels.size())
        return TabOf(panels[index]);
    // Tabs come first: with three of them, index 4 is the base class's child 1.
    return QAccessibleWidget::child(index - int(panels.size()));
}

int TPanelBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<TPanel*> panels = Panels();
    // Looks in FTabs and makes nothing: a tab not yet made cannot be the child asked about.
    // Widgets behind the tabs get the shift of child() in reverse, so base index 1 with three tabs
    // is 4, and -1 stays -1.
    for (int i = 0; i < panels.size(); ++i)
        if (auto it = FTabs.find(panels[i]);
            it != FTabs.end() && QAccessible::accessibleInterface(it->second) == child)
            return i;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : widgetIndex + int(panels.size());
}
