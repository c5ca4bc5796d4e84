#pragma once

#include "ui/panels/TPanel.h"

#include <QSize>
#include <QString>

// The panel the bar is made to hold: a caption for its closed tab and its floating window, tab colours of
// its own, a row of speed buttons (QToolButton children) on demand, and margins for floating.
// Fill it with child widgets at fixed coordinates; the bar sets its width and keeps its height.
class TMPanel : public TPanel {
    Q_OBJECT
  public:
    explicit TMPanel(QWidget* parent = nullptr);

    QString TabCaption() const { return FTabCaption; }
    void SetTabCaption(const QString& value);
    panels::TColor TabColor() const { return FTabColor; }
    void SetTabColor(panels::TColor value); // unlike the bar's, derives nothing
    panels::TColor TabHighColor() const { return FTabHighColor; }
    void SetTabHighColor(panels::TColor value);
    bool ParentTabColor() const { return FParentTabColor; }
    void SetParentTabColor(bool value);
    bool ArangeButtons() const { return FArangeButtons; }
    void SetArangeButtons(bool value);
    int FloatX() const { return FFloatX; }
    void SetFloatX(int value) { FFloatX = value; }
    int FloatY() const { return FFloatY; }
    void SetFloatY(int value) { FFloatY = value; }
    bool Floatable() const { return FFloatable; }
    void SetFloatable(bool value) { FFloatable = value; }

    void ArrangeSpeedButtons();
    QSize GetFloatSize() const; // client size of the floating window

  private:
    void RepaintParent();

    QString FTabCaption;
    panels::TColor FTabColor = 0xFF0000;
    panels::TColor FTabHighColor = 0xFFC0C0;
    bool FParentTabColor = true;
    bool FArangeButtons = false;
    int FFloatX = 0;
    int FFloatY = 0;
    bool FFloatable = true;
};
