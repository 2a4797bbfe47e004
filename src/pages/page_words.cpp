#include "pages/page_words.h"

#include <libxml/xmlunicode.h>

#include "runtime/text.h"

namespace qkv {

namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kParagraphEnd = 0x2029;

// The spaces a line may break at (not U+2007, the figure space, which holds its neighbours
// together), and the zero-width space.
bool whiteSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200B && c != 0x2007) || c == 0x2028 || c == 0x2029 || c == 0x205F ||
         c == 0x3000;
}

bool breakOpportunity(char32_t c) {
  return whiteSpace(c) || c == '-' || c == 0xAD || c == 0x2010;
}

// A character that joins the letter before it: a combining mark, or a zero-width joiner.
bool joining(char32_t c) {
  if (c < 0x300) return false;
  return c == 0x200C || c == 0x200D || xmlUCSIsCatM(static_cast<int>(c));
}

// The next character of valid UTF-8 (as libxml2 writes it), and where the one after it starts.
char32_t next(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  if (at + length > text.size()) {
    at = text.size();
    return 0xFFFD;
  }
  char32_t c = length == 1 ? first : first & (0xFF >> (length + 1));
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(at + k) & 0x3F);
  at += length;
  return c;
}

}  // namespace

void PageWords::words(std::string_view text, Lines lines) {
  const std::size_t block = lines == Lines::Wrapped ? kBlock : kUnwrappedBlock;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = next(text, at);
    if (joining(c)) {
      if (marks_ == kMarks) continue;
      ++marks_;
      ++run_;
      put(c);
      continue;
    }
    marks_ = 0;
    if (lineBreakDue_) {
      if (whiteSpace(c)) continue;  // at a line's start it would be left out anyway
      put(kParagraphEnd);
      blockBoundary();
    }
    if (spaceDue_) {
      spaceDue_ = false;
      if (!whiteSpace(c)) {
        put(' ');
        run_ = 0;
      }
    }
    if (c == kParagraphEnd) {
      lineBreak();
      continue;
    }
    if (lines == Lines::Preformatted && c == '\n') {
      put(c);
      blockBoundary();
      continue;
    }
    const bool opportunity = breakOpportunity(c);
    if (!opportunity && run_ >= kRun) {
      // A break before the letter, never between a letter and its marks.
      if (block_ >= block) {
        put(kParagraphEnd);
        blockBoundary();
      } else {
        put(kZeroWidthSpace);
      }
      run_ = 0;
    }
    if (opportunity && block_ >= block) {
      if (!whiteSpace(c)) put(c);  // a hyphen stays, and the block ends after it
      put(kParagraphEnd);
      blockBoundary();
      continue;
    }
    put(c);
    run_ = opportunity ? 0 : run_ + 1;
    words_ = words_ || !whiteSpace(c);
  }
}

void PageWords::put(char32_t c) {
  ++block_;
  spaced_ = whiteSpace(c);
  switch (c) {
    case '&':
      out_ += "&amp;";
      break;
    case '<':
      out_ += "&lt;";
      break;
    case '>':
      out_ += "&gt;";
      break;
    default:
      appendUtf8(out_, c);
  }
}

void PageWords::blockBoundary() {
  lineBreakDue_ = false;
  spaceDue_ = false;
  run_ = 0;
  block_ = 0;
  marks_ = 0;
  words_ = false;
  spaced_ = true;
}

void PageWords::lineBreak() {
  if (!words_) return;
  lineBreakDue_ = true;
  spaceDue_ = false;
}

void PageWords::space() {
  if (!spaced_ && !lineBreakDue_) spaceDue_ = true;
}

std::string attributeValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

}  // namespace qkv
