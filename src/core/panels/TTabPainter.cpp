/*
 * Describes the bar's tabs as a list of simple drawing operations. The two tab functions append to
 * a TPaintList in painting order: the fill first, then the frame, then grip dots and arrow, so
 * replaying the list in another order would hide details under the fill. FillRect excludes its
 * right and bottom edge while Span includes its last x, which is why the frame code subtracts one
 * or two.
 */
#include "core/panels/TTabPainter.h"

namespace panels {

void TPaintList::FillRect(int left, int top, int right, int bottom, TColor color) {
    FOps.push_back({TPaintOp::TKind::FillRect, left, top, right, bottom, color, {}});
}

void TPaintList::Span(int x0, int x1, int y, TColor color) {
    FOps.push_back({TPaintOp::TKind::Span, x0, y, x1, y, color, {}});
}

void TPaintList::Pixel(int x, int y, TColor color) {
    FOps.push_back({TPaintOp::TKind::Pixel, x, y, x, y, color, {}});
}

void TPaintList::Text(int x, int y, const std::string& text) {
    FOps.push_back({TPaintOp::TKind::Text, x, y, x, y, 0, text});
}

void PaintVerticalTab(TPaintList& paint, const TRect& rect, const TTabLook& look) {
    const int l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
    paint.FillRect(l, t, r, b, look.Hot ? look.HighColor : clBtnFace);

    // Raised frame the way the platform's 3D frame lays its corners: the shadow owns both far corners.
    for (int y = t; y <= b - 2; ++y)
        paint.Pixel(l, y, clBtnHighlight);
    // The guard keeps a very narrow tab from producing a span that ends before it starts.
    if (l <= r - 2)
        paint.Span(l, r - 2, t, clBtnHighlight);
    for (int y = t; y <= b - 1; ++y)
        paint.Pixel(r - 1, y, clBtnShadow);
    if (l <= r - 1)
        paint.Span(l, r - 1, b - 1, clBtnShadow);

    const int x0 = l + 2;
    int y = t + 5;
    // Grip dots repeat every three rows, at least once even on a short tab. The y left over places
    // the arrow: with t 0 and b 100 the last dots are drawn at y 89 and the arrow starts at 92.
    do {
        paint.Pixel(x0, y - 1, clBtnHighlight);
        paint.Pixel(x0 + 1, y, look.TabColor);
        paint.Pixel(x0 + 3, y - 3, clBtnHighlight);
        paint.Pixel(x0 + 4, y - 2, look.TabColor);
        y += 3;
    } while (y <= b - 9);

    paint.Span(x0, x0 + 5, y, clBtnHighlight);
    paint.Pixel(x0, y + 1, clBtnHighlight);
    paint.Span(x0 + 1, x0 + 4, y + 1, look.TabColor);
    paint.Pixel(x0 + 1, y + 2, clBtnHighlight);
    paint.Span(x0 + 2, x0 + 3, y + 2, look.TabColor);
    paint.Pixel(x0 + 2, y + 3, clBtnHighlight);
}

void PaintHorizontalTab(TPaintList& paint, const TRect& rect, const TTabLook& look, bool first, int tabHeight,
                        int captionWidth) {
    const int l = rect.Left, t = rect.Top, r = rect.Right, b = rect.Bottom;
    const int bottom = b - 1; // B'
    const int right = r - 1;  // R'
    const int h = bottom - t;
    // The x of the bottom left corner. For l 60 and a tab 10 high, h is 9 and p is 51; the first
    // tab stays upright at l.
    const int p = first ? l : l - h;

    // Fill, then the outline as the platform draws lines: each segment without its end point.
    for (int y = t; y <= bottom; ++y) {
        const int d = y - t;
        const int x0 = first ? l : l - d;
        // The right edge slants on the first tab too, so a short one can run out of width before
        // the bottom row; the test below skips such rows.
        const int x1 = right - d;
        if (x0 <= x1)
            paint.Span(x0, x1, y, look.Hot ? look.HighColor : clBtnFace);
    }
    for (int i = 0; i < h; ++i) // (P, B') to (L, T)
        paint.Pixel(first ? l : p + i, bottom - i, clBtnHighlight);
    if (l < right) // (L, T) to (R', T)
        paint.Span(l, right - 1, t, clBtnHighlight);
    for (int i = 0; i < h; ++i) // (R', T) to (R' - h, B')
        paint.Pixel(right - i, t + i, clBtnShadow);
    if (right - h > p) // (R' - h, B') to (P, B')
        paint.Span(p + 1, right - h, bottom, clBtnShadow);

    // An arrow pointing up: its tip is at ax + 5 and each row below reaches one pixel further to
    // both sides.
    const int ax = l + 1;
    const int ay = b - 7;
    paint.Pixel(ax + 5, ay, clBtnShadow);
    paint.Pixel(ax + 4, ay + 1, clBtnHighlight);
    paint.Pixel(ax + 5, ay + 1, look.TabColor);
    paint.Pixel(ax + 6, ay + 1, clBtnShadow);
    paint.Pixel(ax + 3, ay + 2, clBtnHighlight);
    paint.Span(ax + 4, ax + 6, ay + 2, look.TabColor);
    paint.Pixel(ax + 7, ay + 2, clBtnShadow);
    paint.Pixel(ax + 2, ay + 3, clBtnHighlight);
    paint.Span(ax + 3, ax + 8, ay + 3, clBtnShadow);

    const int li = l + 1, ri = r - 1, bi = b - 1;
    // Dots begin beyond the arrow and the caption. Each row starts and ends three pixels further
    // left to follow the slant: with l 0, tabHeight 10 and no caption, the rows start at 17, 14
    // and 11. Each row gets at least one dot, however short the tab.
    const int rowStart = li + 6 + tabHeight + captionWidth;
    int k = 0;
    int x = rowStart;
    int y = bi - tabHeight + 3;
    do {
        do {
            paint.Pixel(x, y, clWhite);
            paint.Pixel(x + 1, y + 1, look.TabColor);
            x += 3;
        } while (x <= ri - 6 - k);
        y += 3;
        k += 3;
        x = rowStart - k;
    } while (y < bi);
}

} // namespace panels
