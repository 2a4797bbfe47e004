#pragma once
// The words of a bounded page (page_bounds.h) as Qt's HTML takes them: escaped, and bounded
// where Qt's line breaking and shaping grow worse than linear with the length of a run:
// - after 200 characters without a break opportunity comes a zero-width space (U+200B), also in
//   preformatted text, before the next letter (never between a letter and its marks); the view
//   leaves it out of what is copied from the page;
// - after 20,000 characters without a block's end (2,000 in lines that do not wrap, as Qt lays
//   out such a line much more slowly), the next break opportunity ends the block (U+2029, which
//   Qt reads as a paragraph's end): Qt lays a block out in one go;
// - a letter keeps at most 30 combining marks, as Unicode's stream-safe text format has it.
// The line breaks and spaces that stand for flattened rows, blocks and cells come from here too,
// so that no block starts with one; a paragraph's end in the text is such a line break.

#include <cstddef>
#include <string>
#include <string_view>

namespace qkv {

class PageWords {
 public:
  static constexpr std::size_t kRun = 200;
  static constexpr std::size_t kBlock = 20000;
  static constexpr std::size_t kUnwrappedBlock = 2000;
  static constexpr std::size_t kMarks = 30;

  explicit PageWords(std::string& out) : out_(out) {}

  enum class Lines {
    Wrapped,
    Unwrapped,     // white-space: nowrap
    Preformatted,  // <pre>: its white space kept, a line break ending a block
  };
  // Text of the page (UTF-8).
  void words(std::string_view text, Lines lines = Lines::Wrapped);
  // An element that makes a block of its own begins or ends here.
  void blockBoundary();
  // A line break for flattened structure: a paragraph's end before the next words, unless the
  // block has none yet or ends first.
  void lineBreak();
  // A space between flattened cells before the next words, unless there is one.
  void space();

 private:
  void put(char32_t character);

  std::string& out_;
  std::size_t run_ = 0;    // characters since the last break opportunity
  std::size_t block_ = 0;  // characters since the block began
  std::size_t marks_ = 0;  // combining marks on the last letter
  bool words_ = false;     // the block has words
  bool spaced_ = true;     // the last character written is a space
  bool lineBreakDue_ = false, spaceDue_ = false;
};

// The text escaped for an attribute value in double quotes.
std::string attributeValue(std::string_view text);

}  // namespace qkv
