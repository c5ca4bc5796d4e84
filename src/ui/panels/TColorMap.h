#pragma once

#include "core/panels/TPanelTypes.h"

#include <QColor>
#include <QPalette>

// $00BBGGRR to a QColor; the negative system colours come from the widget's palette.
QColor ToQColor(panels::TColor color, const QPalette& palette);
