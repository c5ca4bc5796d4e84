#pragma once

#include "core/panels/TPanelTypes.h"

#include <string>
#include <vector>

namespace panels {

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;  // exclusive
    int Bottom = 0; // exclusive
};

// The bar's drawing as plain pixel work, so a front end reproduces it exactly and tests can read it.
struct TPaintOp {
    enum class TKind { FillRect, Span, Pixel, Text };
    TKind Kind = TKind::Pixel;
    int X0 = 0; // FillRect: left; Span: first x; Pixel and Text: x
    int Y0 = 0; // FillRect: top; Span and Pixel: y; Text: top of the text line
    int X1 = 0; // FillRect: right, exclusive; Span: last x, inclusive
    int Y1 = 0; // FillRect: bottom, exclusive
    TColor Color = 0;
    std::string Text; // Text only, drawn transparently in the bar's font
};

class TPaintList {
  public:
    void FillRect(int left, int top, int right, int bottom, TColor color);
    void Span(int x0, int x1, int y, TColor color);
    void Pixel(int x, int y, TColor color);
    void Text(int x, int y, const std::string& text);

    const std::vector<TPaintOp>& Ops() const { return FOps; }

  private:
    std::vector<TPaintOp> FOps;
};

struct TTabLook {
    TColor TabColor = 0xFF0000;
    TColor HighColor = 0xFFC0C0;
    bool Hot = false;
};

// The narrow tab at an open panel's left edge: raised frame, grip dots, a small arrow pointing down.
void PaintVerticalTab(TPaintList& paint, const TRect& rect, const TTabLook& look);

// A closed panel's slanted tab. The first one drawn keeps a vertical left edge; captionWidth is tw.
void PaintHorizontalTab(TPaintList& paint, const TRect& rect, const TTabLook& look, bool first, int tabHeight,
                        int captionWidth);

} // namespace panels
