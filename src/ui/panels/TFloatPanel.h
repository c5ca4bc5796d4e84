#pragma once

#include <QPointer>
#include <QWidget>

class TMPanel;

// The small always-on-top tool window that hosts a managed panel while it floats. Closing it gives the
// panel back to the bar it came from, open, and frees the window. Keys its controls leave go on to
// the window it belongs to, as they would from the docked panel.
class TFloatPanel : public QWidget {
    Q_OBJECT
  public:
    // Takes the panel out of its parent into a new window, not yet shown.
    static TFloatPanel* CreateFloat(TMPanel* panel);

    TMPanel* Panel() const { return FPanel; }

  protected:
    void closeEvent(QCloseEvent* event) override; // FormClose
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    explicit TFloatPanel(QWidget* owner);

    QPointer<TMPanel> FPanel;
    QPointer<QWidget> FHomeParent;
};
