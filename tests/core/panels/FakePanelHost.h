/*
 * Stands in for the panel bar's window and makes its painting readable, so bar tests need no real
 * window. The bar reads the children from the fake host and writes visibility, bounds and height
 * back through the same interface; a change of visibility or position calls the bar again to
 * realign. Small builders supply the children, and a pixel grid replays the bar's paint list.
 */
#pragma once

#include "core/panels/IPanelBarHost.h"
#include "core/panels/TPanelBar.h"
#include "core/panels/TTabPainter.h"

#include <map>
#include <string>
#include <vector>

namespace panels::test {

// A bar's window side in memory: children, size, and a log of everything the bar asked for.
// Like the platform, it realigns the bar whenever a child is shown, hidden or moved.
class TFakePanelHost : public IPanelBarHost {
  public:
    // The position in this vector is the index the bar uses, so slots must not be erased or moved
    // while a bar is attached.
    std::vector<TPanelChild> Kids;
    int Width = 800;
    int Height = 100;
    int TextLineHeight = 13;
    TPanelBar* Bar = nullptr; // set to realign on changes
    // Holds visibility changes, repaints and float calls; moves, bounds and heights are not
    // logged.
    std::vector<std::string> Log;
    // The last rectangle given to each child, by index; a child that was never placed has no
    // entry, and hiding one keeps its entry.
    std::map<int, TBounds> Bounds;

    int ChildCount() const override { return static_cast<int>(Kids.size()); }
    TPanelChild Child(int index) const override { return Kids.at(index); }
    int ClientWidth() const override { return Width; }
    int ClientHeight() const override { return Height; }
    int TextHeight() const override { return TextLineHeight; }
    void SetChildVisible(int index, bool visible) override {
        Kids.at(index).Visible = visible;
        Log.push_back(std::string(visible ? "show " : "hide ") + std::to_string(index));
        Realign();
    }
    void SetChildTop(int index, int top) override {
        const bool moved = Kids.at(index).Top != top;
        Kids.at(index).Top = top;
        if (moved)
            Realign();
    }
    // Does not realign. Top is copied to the child so that Child() reports it; the height goes
    // only into Bounds.
    void SetChildBounds(int index, int left, int top, int width, int height) override {
        Kids.at(index).Top = top;
        Bounds[index] = {index, left, top, width, height};
    }
    void SetBarHeight(int height) override { Height = height; }
    void Invalidate() override {}
    void RepaintNow() override { Log.push_back("repaint"); }
    void CreateFloat(int index) override {
        Log.push_back("create float " + std::to_string(index));
        // The panel leaves the bar: the fake keeps the slot but it is no longer a panel.
        Kids.at(index).IsPanel = false;
    }
    void ShowFloat(int x, int y) override {
        Log.push_back("show float at " + std::to_string(x) + "," + std::to_string(y));
    }

    void Realign() {
        // While the bar is busy, its own changes must not start a second alignment inside the
        // first.
        if (Bar != nullptr && !Bar->Busy())
            Bar->AlignControls();
    }
};

inline TPanelChild Panel(int top, int height, bool visible, std::string caption = {}, int captionWidth = 0) {
    TPanelChild child;
    child.Id = 0;
    child.IsPanel = true;
    child.IsManaged = true;
    child.Visible = visible;
    child.Top = top;
    child.Height = height;
    child.TabCaption = std::move(caption);
    // Looks at the child's caption because the parameter has been moved from; without a caption
    // the given width is dropped.
    child.CaptionWidth = child.TabCaption.empty() ? 0 : captionWidth;
    return child;
}

inline TPanelChild PlainPanel(int top, int height, bool visible) {
    TPanelChild child = Panel(top, height, visible);
    child.IsManaged = false;
    return child;
}

// Plays a paint list onto a grid of colours so tests can look at single pixels.
class TPixelGrid {
  public:
    static constexpr TColor Untouched = 0x7F7F7F7F;

    TPixelGrid(int width, int height) : FWidth(width), FHeight(height), FPixels(width * height, Untouched) {}

    // Later operations paint over earlier ones, and a second Play adds to the same pixels and
    // Texts, so use a new grid for each picture.
    void Play(const TPaintList& paint) {
        for (const TPaintOp& op : paint.Ops()) {
            switch (op.Kind) {
            case TPaintOp::TKind::FillRect:
                // X1 and Y1 are exclusive here but X1 is inclusive for a span: 0 to 10 fills ten
                // pixels as a rectangle, eleven as a span.
                for (int y = op.Y0; y < op.Y1; ++y)
                    for (int x = op.X0; x < op.X1; ++x)
                        Set(x, y, op.Color);
                break;
            case TPaintOp::TKind::Span:
                for (int x = op.X0; x <= op.X1; ++x)
                    Set(x, op.Y0, op.Color);
                break;
            case TPaintOp::TKind::Pixel:
                Set(op.X0, op.Y0, op.Color);
                break;
            case TPaintOp::TKind::Text:
                Texts.push_back(op);
                break;
            }
        }
    }

    // Needs x below the width: the index is flat, so x equal to the width reads the next row.
    TColor At(int x, int y) const { return FPixels.at(y * FWidth + x); }
    std::vector<TPaintOp> Texts;

  private:
    // Clips silently, so painting may reach past the grid's edges.
    void Set(int x, int y, TColor color) {
        if (x >= 0 && y >= 0 && x < FWidth && y < FHeight)
            FPixels[y * FWidth + x] = color;
    }

    int FWidth;
    int FHeight;
    std::vector<TColor> FPixels;
};

} // namespace panels::test
