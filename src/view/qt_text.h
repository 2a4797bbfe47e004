#pragma once
// The program's UTF-16 text as Qt strings, and the few ways in which Qt shows it differently: the
// access-key marks of captions and the line breaks of multi-line editors.

#include <QString>

#include "runtime/text.h"

namespace qkv::view {

QString toQString(TextView text);
Text toText(const QString& text);

// A caption as a screen reader says it: "&Speichern" is "Speichern", "&&" a single "&".
QString plainCaption(TextView caption);

// A multi-line editor breaks lines with LF where the program writes CR LF; these convert the
// text and positions within it both ways.
QString toEditorText(TextView text);
Text fromEditorText(const QString& text);
int toEditorPosition(TextView text, int position);
int fromEditorPosition(TextView text, int editorPosition);

}  // namespace qkv::view
