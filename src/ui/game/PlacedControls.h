#pragma once
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace sq {

// Controls of the main window at the points its pages were laid out for. Buttons and check boxes
// take the focus from the Tab key only: a click leaves it where it was.
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y);
QPushButton* MakeButton(QWidget* parent, const QString& text, int x, int y, int w, int h);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, int x, int y);

} // namespace sq
