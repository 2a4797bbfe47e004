/*
 * Converts between the runtime's UTF-16 text and QString. It also strips access-key marks from
 * captions, and maps CR LF breaks and caret positions to and from an editor's single LF.
 */
#include "view/qt_text.h"

#include <algorithm>

namespace qkv::view {

namespace {

// Whether the unit at `i` is the CR of a CR LF pair, which an editor shows as one line break.
bool isPairedCr(TextView text, size_t i) {
  return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
}

}  // namespace

QString toQString(TextView text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

Text toText(const QString& text) {
  return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

QString plainCaption(TextView caption) {
  QString out;
  out.reserve(static_cast<qsizetype>(caption.size()));
  for (size_t i = 0; i < caption.size(); ++i) {
    // An ampersand skips to the unit after it, so "&&" keeps one "&"; a trailing lone "&" is kept.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    out.append(QChar(caption[i]));
  }
  return out;
}

QString toEditorText(TextView text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (size_t i = 0; i < text.size(); ++i) {
    // The CR of a pair is dropped so its LF stands alone; a lone CR becomes LF.
    if (isPairedCr(text, i)) continue;
    out.append(text[i] == u'\r' ? QChar(u'\n') : QChar(text[i]));
  }
  return out;
}

Text fromEditorText(const QString& text) {
  Text out;
  out.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    // Every LF or paragraph separator becomes CR LF, so a lone CR sent out comes back as CR LF.
    if (c == u'\n' || c == QChar::ParagraphSeparator)
      out += u"\r\n";
    else
      out += c.unicode();
  }
  return out;
}

int toEditorPosition(TextView text, int position) {
  const size_t end = std::min(text.size(), static_cast<size_t>(std::max(position, 0)));
  int editor = 0;
  for (size_t i = 0; i < end; ++i)
    if (!isPairedCr(text, i)) ++editor;
  return editor;
}

int fromEditorPosition(TextView text, int editorPosition) {
  size_t i = 0;
  // A pair counts as one editor step: in "a\r\nb", editor position 2 gives index 3.
  for (int editor = 0; editor < editorPosition && i < text.size(); ++editor)
    i += isPairedCr(text, i) ? 2 : 1;
  return static_cast<int>(i);
}

}  // namespace qkv::view
