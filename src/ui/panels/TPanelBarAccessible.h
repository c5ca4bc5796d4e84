#pragma once
#include <QAccessibleWidget>
#include <QPointer>

#include <map>

class TPanel;
class TPanelManager;

// The panel bar as a screen reader sees it: a list of tabs, one per panel, each named with the
// panel's caption, expanded while its panel is open, and pressed as a click on the tab presses it;
// the open panels follow as the bar's other children.
class TPanelBarAccessible : public QAccessibleWidget {
  public:
    explicit TPanelBarAccessible(TPanelManager* bar);
    ~TPanelBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

  private:
    QList<TPanel*> Panels() const;
    TPanelManager* Bar() const;
    QAccessibleInterface* TabOf(TPanel* panel) const;

    mutable std::map<TPanel*, QAccessible::Id> FTabs;
};
