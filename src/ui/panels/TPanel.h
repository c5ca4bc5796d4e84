#pragma once

#include "core/panels/TPanelTypes.h"

#include <QWidget>

// A plain container panel: the button-face background and optional raised or lowered bevels.
// The panel bar gives every direct TPanel child a tab.
class TPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TPanel(QWidget* parent = nullptr);

    panels::TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(panels::TBevelCut value);
    panels::TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(panels::TBevelCut value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void BevelsChanged();

  private:
    panels::TBevelCut FBevelOuter = panels::bvRaised;
    panels::TBevelCut FBevelInner = panels::bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
};
