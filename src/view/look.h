#pragma once
// Colours and fonts of the windows in Qt's terms. Colours are &H00BBGGRR&; a value with the top bit
// set names a system colour, which the view takes from the application's palette.

#include <QColor>
#include <QPalette>

#include "runtime/design.h"

class QWidget;

namespace qkv {
class Control;
class Form;
}  // namespace qkv

namespace qkv::view {

QColor toQColor(Color color, const QPalette& system);

// Writes a control's colours, font and tooltip into its widget.
void applyLook(QWidget& widget, Control& control);
// Writes a window's background colour into its widget.
void applyFormLook(QWidget& window, Form& form);

}  // namespace qkv::view
