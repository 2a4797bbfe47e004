// A page's bytes as text: the byte order mark first, then the server's charset, then the page's
// own <meta>, then UTF-8 or Windows-1252; every charset the system's converter knows, and bad
// bytes as U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "pages/page_text.h"

namespace qkv {
namespace {

// One page for the parameterized test: name labels the case in test output, bytes are the raw
// page, contentType is the server's header value ("" when there is none), and text is the expected
// decoded text.
struct CharsetCase {
  const char* name;
  std::string bytes;
  const char* contentType;
  const char16_t* text;
};

// Found by argument-dependent lookup, this prints only the case's name, so a failing case is
// reported by name rather than by its raw bytes.
void PrintTo(const CharsetCase& page, std::ostream* out) {
  *out << page.name;
}

// Puts a <meta http-equiv> tag that names charset in front of the body, so the page itself
// declares its charset; the tag is plain ASCII.
std::string meta(const char* charset, const std::string& body) {
  return std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + charset +
         "\">" + body;
}
// The expected counterpart of meta(): the tag stays in the decoded text, and only the charset it
// names is obeyed.
std::u16string metaText(const char16_t* charset, const char16_t* body) {
  return std::u16string(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
         charset + u"\">" + body;
}

class PageCharset : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(PageCharset, DecodesAsThePageSays) {
  // The expected text is a raw char16_t pointer, so both sides are turned into UTF-8 strings and
  // compared as values.
  EXPECT_EQ(toUtf8(decodePage(GetParam().bytes, GetParam().contentType)), toUtf8(GetParam().text));
}

// These live at namespace scope for the whole run because CharsetCase keeps only the pointer from
// c_str(); a temporary u16string would leave that pointer dangling.
const std::u16string kLatin9 = metaText(u"ISO-8859-15", u"5 €; Œuvre");
const std::u16string kKoi8 = metaText(u"koi8-r", u"Привет");

INSTANTIATE_TEST_SUITE_P(
    Pages, PageCharset,
    ::testing::Values(
        CharsetCase{"Latin9ByMeta", meta("ISO-8859-15", "5 \xA4; \xBCuvre"), "", kLatin9.c_str()},
        CharsetCase{"Latin2ByHeader", "Za\xBF\xF3\xB3\xE6 g\xEA\xB6l\xB1 ja\xBC\xF1",
                    "text/html; charset=iso-8859-2", u"Zażółć gęślą jaźń"},
        CharsetCase{"Koi8rByMeta", meta("koi8-r", "\xF0\xD2\xC9\xD7\xC5\xD4"), "", kKoi8.c_str()},
        CharsetCase{"Windows1250ByHeader", "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD",
                    "text/html; charset=windows-1250", u"Příliš žluťoučký"},
        CharsetCase{"ShiftJisByHeader", "\x93\xFA\x96\x7B\x8C\xEA", "text/html; charset=Shift_JIS",
                    u"日本語"},
        CharsetCase{"Utf16LittleEndianByItsMark", std::string("\xFF\xFE\xAC\x20\x61\x00", 6),
                    "text/html; charset=iso-8859-1", u"€a"},
        CharsetCase{"Utf16BigEndianByItsMark", std::string("\xFE\xFF\x20\xAC\x00\x61", 6), "",
                    u"€a"},
        CharsetCase{"TheHeaderBeforeTheMeta", meta("iso-8859-15", "\xF0\xD2\xC9"),
                    "text/html; charset=koi8-r",
                    u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
                    u"charset=iso-8859-15\">При"},
        CharsetCase{"AnUnknownHeaderLeavesItToTheMeta", meta("iso-8859-15", "\xA4"),
                    "text/html; charset=x-gibt-es-nicht",
                    u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
                    u"charset=iso-8859-15\">€"},
        CharsetCase{"AnUnknownCharsetFallsBackToUtf8", meta("x-gibt-es-nicht", "\xE2\x82\xAC"), "",
                    u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
                    u"charset=x-gibt-es-nicht\">€"},
        CharsetCase{"AnUnknownCharsetFallsBackToWindows1252", "\x80 und \xE4",
                    "text/html; charset=x-gibt-es-nicht", u"€ und ä"},
        CharsetCase{"Latin1IsReadAsWindows1252", "\x80\xE4", "text/html; charset=ISO-8859-1",
                    u"€ä"},
        CharsetCase{"AUtf16MetaIsReadAsUtf8", meta("utf-16", "\xC3\xA4"), "",
                    u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
                    u"charset=utf-16\">ä"},
        CharsetCase{"BadBytesBecomeReplacementCharacters", "a\xFF\x93\xFA\x81",
                    "text/html; charset=shift_jis", u"a\uFFFD日\uFFFD"},
        CharsetCase{"AnOddByteAtTheEndOfUtf16", std::string("\xFF\xFE\x61\x00\x62", 5), "",
                    u"a\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest page the browser takes, all of it bytes that are no character: one U+FFFD each,
// in one pass over the page.
TEST(PageCharsetSize, AHugePageOfBadBytesDecodesByteByByte) {
  // 4 * 1024 * 1024 gives 4,194,304 bytes, each 0xFF, and the test expects one U+FFFD for each of
  // them.
  const std::string page(4 * 1024 * 1024, '\xFF');
  const Text text = decodePage(page, "text/html; charset=shift_jis");
  // Equal sizes show that no bytes were merged or dropped: 4,194,304 bytes give 4,194,304 code
  // units. ASSERT stops the test here so the search below never runs on a text of the wrong
  // length.
  ASSERT_EQ(text.size(), page.size());
  // npos means no unit other than U+FFFD was found, so every unit is the replacement character.
  EXPECT_EQ(text.find_first_not_of(u'\uFFFD'), Text::npos);
}

}  // namespace
}  // namespace qkv
