// The step every page passes before Qt draws it: only elements Qt knows, each closed, cells in
// their rows; what lies beyond a bound flattened with its words in order; no file of this
// computer named by a page from the net; libxml2's own slow cases guarded without losing words.
#include "pages/page_bounds.h"

#include <gtest/gtest.h>

#include <string>

#include "support/bounded_page_rules.h"

namespace qkv {
namespace {

// boundedPage rewrites a decoded page into HTML that stays within fixed limits. It also takes the
// page's address, so a page from the web, as kWeb, is treated differently from one on this
// computer, as kLocal. The parameterised cases compare the body as written. The other tests build
// large pages with times(), check with brokenPageRule that the result keeps the shared rules, and
// use wordsOf and count to show that words stripped of their markup remain, in order.
// kParagraphEnd is the break the step writes where flattened blocks and rows ended.
constexpr const char* kWeb = "http://example.org/seiten/seite.html";
constexpr const char* kLocal = "/opt/quillet/hilfe1/seite.html";

// The page is converted through UTF-8 so expectations can be plain std::string; the address
// defaults to the web page.
std::string bounded(const std::string& html, const char* address = kWeb) {
  return toUtf8(boundedPage(fromUtf8(html), fromUtf8(address)));
}

std::string times(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// The words of the written page: tags left out, entities as they stand, the step's line breaks as
// spaces and its zero-width spaces left out.
std::string wordsOf(const std::string& html) {
  std::string words;
  bool inTag = false;
  for (const char c : html) {
    if (c == '<') inTag = true;
    // The '<' is seen before the append and the '>' after it, so neither bracket reaches the
    // words.
    if (!inTag) words += c;
    if (c == '>') inTag = false;
  }
  // Both characters take three bytes in UTF-8, which is why three bytes are replaced or erased.
  for (std::size_t at; (at = words.find("\u2029")) != std::string::npos;) words.replace(at, 3, " ");
  for (std::size_t at; (at = words.find("\u200B")) != std::string::npos;) words.erase(at, 3);
  return words;
}

std::size_t count(const std::string& text, const std::string& piece) {
  std::size_t found = 0;
  // Searching again from at + 1 also counts overlapping matches.
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++found;
  return found;
}

struct Case {
  const char* what;
  std::string html;
  std::string written;  // the page as written, between <body> and </body>
};

// This lets gtest print a case by its description instead of its bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.what;
}

class Written : public ::testing::TestWithParam<Case> {};

TEST_P(Written, AsQtReadsIt) {
  const std::string page = bounded(GetParam().html);
  const std::size_t body = page.find("<body>");
  ASSERT_NE(body, std::string::npos) << page;
  // Six is the length of <body>, and the slice runs to the last </body>.
  EXPECT_EQ(page.substr(body + 6, page.rfind("</body>") - body - 6), GetParam().written);
}

const std::string kParagraphEnd = "\u2029";

// The NUL case passes an explicit length of 17 so that the string keeps its embedded NUL. The last
// two cases break runs every 200 characters: 450 x become 200, 200 and 50. With 100 pieces of 12
// plus a figure space, 66 pieces make 198 characters and the next 12 completes 200, so the
// zero-width space falls between that 12 and its figure space.
INSTANTIATE_TEST_SUITE_P(
    PageBounds, Written,
    ::testing::Values(
        Case{"elements Qt knows stay, each closed", "<p>Eins <b>zwei<i>drei</b> vier<br>fünf",
             "<p>Eins <b>zwei<i>drei</i></b> vier<br>fünf</p>"},
        Case{"an element Qt does not know keeps its words, and its id as an anchor",
             "<section id=\"s\"><nav>Wort</nav></section>", "<a name=\"s\"></a>Wort"},
        Case{"scripts never become text", "<p>a<script>var x = '</p>';</script>b</p>", "<p>ab</p>"},
        Case{"a cell outside a table keeps its words", "<p>a<td>b</td>c</p>", "<p>a</p>b c"},
        Case{"words a table holds outside its cells get a cell of their own",
             "<table>vorher<tr><td>a</td></tr></table>",
             "<table><tr><td>vorher</td></tr><tr><td>a</td></tr></table>"},
        Case{"a cell straight in a table gets its row", "<table><td>a<td>b</table>",
             "<table><tr><td>a</td><td>b</td></tr></table>"},
        Case{"tables nest 4 deep, deeper ones lose their tags with words in order",
             times("<table><tr><td>", 6) + "innen" + times("</td></tr></table>", 6),
             times("<table><tr><td>", 4) + "innen" + times("</td></tr></table>", 4)},
        Case{"a span reaches no further than the widest row",
             "<table><tr><td colspan=\"20000\">a</td></tr><tr><td>b</td><td>c</td></tr></table>",
             "<table><tr><td colspan=\"2\">a</td></tr><tr><td>b</td><td>c</td></tr></table>"},
        Case{"numbers in attributes are clamped",
             "<table width=\"99999\" border=\"900\"><tr><td width=\"250%\">a</td></tr></table>",
             "<table width=\"10000\" border=\"50\"><tr><td width=\"100%\">a</td></tr></table>"},
        Case{"attributes Qt does not read go; values are escaped",
             "<p onclick=\"x()\" title='a \"b\" &amp; c' data-x=1>t</p>",
             "<p title=\"a &quot;b&quot; &amp; c\">t</p>"},
        Case{"&#128; to &#159; are the characters Qt reads for them",
             "<p>&#128;&#x92;&#150;&#0159;</p>", "<p>€’–Ÿ</p>"},
        Case{"a stray \"&\" is text, no error", "<p>a & b &x c &#; &auml;</p>",
             "<p>a &amp; b &amp;x c &amp;#; ä</p>"},
        Case{"a NUL ends nothing", std::string("<p>a\0b</p><p>c</p>", 17),
             "<p>a\uFFFDb</p><p>c</p>"},
        Case{"a charset the page names changes nothing: the text came decoded",
             "<meta charset=\"iso-8859-1\"><p>Grüße</p>", "<p>Grüße</p>"},
        Case{"end tags that match nothing lose no words",
             "<div>a" + times("</b>", 1000) + "b</div>", "<div>ab</div>"},
        Case{"a letter keeps 30 combining marks", "<p>a" + times("\u0301", 100) + "b</p>",
             "<p>a" + times("\u0301", 30) + "b</p>"},
        Case{"a figure space holds a run together", "<p>" + times("12\u2007", 100) + "</p>",
             "<p>" + times("12\u2007", 66) + "12\u200B\u2007" + times("12\u2007", 33) + "</p>"},
        Case{"a long run gets zero-width spaces, also in <pre>",
             "<pre>" + std::string(450, 'x') + "</pre>",
             "<pre>" + std::string(200, 'x') + "\u200B" + std::string(200, 'x') + "\u200B" +
                 std::string(50, 'x') + "</pre>"}));

TEST(PageBounds, TitleAndStyleStayOutOfTheText) {
  const std::string page = bounded(
      "<html><head><title>Der Titel</title><style>p { color: red }</style></head>"
      "<body><p>Text</p></body></html>");
  // Title and style stay in the head, and the style sheet comes back compacted, with each
  // declaration ended by a semicolon.
  EXPECT_EQ(page,
            "<html><head><title>Der Titel</title><style>p{color:red;}</style></head>"
            "<body><p>Text</p></body></html>");
}

TEST(PageBounds, DeepNestingKeeps64LevelsAndEveryWordInOrder) {
  for (const char* tag : {"div", "b", "ul><li"}) {
    const std::string open = std::string("<") + tag + ">";
    std::string html;
    // 40,000 elements are opened and never closed, far past the 64 levels that are kept.
    for (int i = 0; i < 40000; ++i) html += open + "w" + std::to_string(i) + " ";
    const std::string page = bounded(html);
    EXPECT_EQ(testing::brokenPageRule(page), "") << tag;
    const std::string words = wordsOf(page);
    std::size_t at = 0;
    // Every 997th word is looked for after the previous one, so order is checked along with
    // presence.
    for (int i = 0; i < 40000; i += 997) {
      at = words.find("w" + std::to_string(i) + " ", at);
      ASSERT_NE(at, std::string::npos) << tag << ": word " << i;
    }
  }
}

TEST(PageBounds, ATableOfManyRowsKeeps2000AndTheRestAsLines) {
  const std::string page =
      bounded("<table>" + times("<tr><td>Zeile</td><td>zwei</td></tr>", 3000) + "</table>");
  EXPECT_EQ(testing::brokenPageRule(page), "");
  // 2000 of the 3000 rows stay in the table.
  EXPECT_EQ(count(page, "<tr>"), 2000u);
  const std::string rest = page.substr(page.find("</table>"));
  // Each of the other 1000 rows becomes the line Zeile zwei, its cells joined by a space.
  EXPECT_EQ(count(rest, "Zeile zwei"), 1000u) << "a space between cells";
  // 1000 lines need 999 breaks between them.
  EXPECT_EQ(count(rest, kParagraphEnd), 999u) << "a line break between rows";
}

TEST(PageBounds, MuchTextInNestedTablesLosesTheTablesKeepsTheText) {
  const std::string text = times("Ein Satz aus Wörtern. ", 40000);
  const std::string page =
      bounded(times("<table><tr><td>", 4) + text + times("</td></tr></table>", 4));
  EXPECT_EQ(testing::brokenPageRule(page), "");
  // 40,000 sentences in four nested tables are too much text, so every table goes while every
  // sentence stays.
  EXPECT_EQ(count(page, "<table"), 0u);
  EXPECT_EQ(count(wordsOf(page), "Ein Satz aus Wörtern."), 40000u);
  // The same words in a small table keep it.
  EXPECT_EQ(
      count(bounded("<table><tr><td>" + text.substr(0, 20000) + "</td></tr></table>"), "<table>"),
      1u);
}

TEST(PageBounds, ElementsBeyondTheirNumberLoseTheirTagsNotTheirWords) {
  const std::string page = bounded(times("<b>fett</b> <a href=\"x.html\">Link</a> ", 40000));
  EXPECT_EQ(testing::brokenPageRule(page), "");
  // At most 50,000 bold tags may stay.
  EXPECT_LE(count(page, "<b>"), 50000u);
  EXPECT_EQ(count(wordsOf(page), "fett"), 40000u);
  // All 40,000 links keep their tags.
  EXPECT_EQ(count(page, "<a href"), 40000u) << "links stay";
}

TEST(PageBounds, StyleSheetsLoseQtsOwnPropertiesSiblingRulesAndHugeNumbers) {
  const std::string page = bounded(
      "<style>/* x */ p { -qt-block-indent: 9; font-size: 99999px; margin: -1e9px 3px }"
      " a + b { color: red } h1 ~ p { color: red } @font-face { font-family: x }"
      " @media screen { td { width: 5000% } }</style><p>x</p>");
  // The -qt- property, the + and ~ selectors, @font-face and the comment go. 99999px is clamped to
  // 200px, -1e9px to -2000px and 5000% to 1000%, and @media keeps its rule.
  EXPECT_NE(page.find("<style>p{font-size:200px;margin:-2000px 3px;}"
                      "@media screen{td{width:1000%;}}</style>"),
            std::string::npos)
      << page;
}

TEST(PageBounds, ADeclarationThatWouldEndItsBlockStaysOut) {
  // Found by the fuzzer: a rule's block that held a block of its own, which Qt would have read
  // as rules beyond those kept.
  const std::string page = bounded(
      "<style>.k { color: red; q { color: blue } } .m { color: \"}\"; margin: 1 }"
      " .n { margin: (1; } a{}</style>");
  EXPECT_EQ(testing::brokenPageRule(page), "");
  // The block nested in .k is dropped, a quoted brace drops its declaration, the unclosed
  // parenthesis empties .n, and nothing after .n{} appears.
  EXPECT_NE(page.find("<style>.k{color:red;}.m{margin:1;}.n{}</style>"), std::string::npos) << page;
}

TEST(PageBounds, StyleSheetsKeepAtMostTheirAllowanceOfRules) {
  std::string sheet;
  for (int i = 0; i < 5000; ++i) sheet += ".k" + std::to_string(i) + "{color:red}";
  const std::string page = bounded("<style>" + sheet + "</style><p class=\"k1\">x</p>");
  // 5000 rules are cut to 1000.
  EXPECT_EQ(count(page, "{color:red;}"), 1000u);
  const std::string many = bounded("<style>" + sheet + "</style>" + times("<p>x</p>", 40000));
  // With 40,000 elements on the page, the allowance shrinks below 100 rules.
  EXPECT_LT(count(many, "{color:red;}"), 100u) << "weighed against the elements";
}

TEST(PageBounds, APageFromTheNetNamesNoFileOfThisComputer) {
  const std::string html =
      "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"file:///etc/a.css\">"
      "<style>@import url(/etc/b.css); p { background: url(bild.png) red }</style></head>"
      "<body background=\"/home/bild.png\"><img src=\"file:///home/bild.png\">"
      "<img src=\"/home/bild.png\"><img src=\"bild.png\"><img src=\"data:image/png;base64,AA\">"
      "<table background=\"bild.png\"><tr><td style=\"background-image: url(x.png)\">z</td>"
      "</tr></table></body></html>";
  const std::string web = bounded(html);
  EXPECT_EQ(testing::brokenPageRule(web), "");
  EXPECT_EQ(web,
            "<html><head><style>p{background:red;}</style></head><body><img>"
            "<img src=\"http://example.org/home/bild.png\">"
            "<img src=\"http://example.org/seiten/bild.png\"><img><table><tr><td>z</td></tr>"
            "</table></body></html>");
  // A page of this computer keeps its pictures and style sheets.
  const std::string local = bounded(html, kLocal);
  // localFiles lets the rule check accept a local page that names files.
  EXPECT_EQ(testing::brokenPageRule(local, {.localFiles = true}), "");
  for (const char* kept :
       {"href=\"file:///etc/a.css\"", "@import url(/etc/b.css);", "background:url(bild.png) red",
        "background=\"/home/bild.png\"", "src=\"file:///home/bild.png\"", "src=\"/home/bild.png\""})
    EXPECT_NE(local.find(kept), std::string::npos) << kept;
}

TEST(PageBounds, FloatsStopAtAHundred) {
  const std::string page =
      bounded(times("<table style=\"float: left\"><tr><td>x</td></tr></table>", 300));
  // Of 300 floated tables, only 100 keep their float.
  EXPECT_EQ(count(page, "float:left"), 100u);
}

TEST(PageBounds, TheParsersSlowCasesKeepTheirWords) {
  std::string attributes = "<p";
  for (int i = 0; i < 100000; ++i) attributes += " a" + std::to_string(i);
  EXPECT_EQ(bounded(attributes + " title=\"spät\">Text</p>"),
            "<html><body><p>Text</p></body></html>")
      << "only the first 64 attributes reach the parser";
  // Of repeated title attributes, the first one is kept.
  EXPECT_EQ(bounded("<p title=a title=b" + times(" title=c", 1000) + ">x</p>"),
            "<html><body><p title=\"a\">x</p></body></html>");
  const std::string endTags = bounded(times("<div>", 1000) + times("</b>", 100000) + "Ende");
  // 1000 open divs followed by 100,000 stray end tags still keep the last word.
  EXPECT_NE(wordsOf(endTags).find("Ende"), std::string::npos);
  // Once the parser has reported 20,000 errors the rest comes as words, with line breaks where
  // blocks and rows were and spaces between cells.
  const std::string flood =
      bounded(times("<x>", 30000) + "<b>fett</b><p>eins</p><p>zwei</p><td>drei</td><td>vier");
  EXPECT_EQ(testing::brokenPageRule(flood), "");
  EXPECT_EQ(flood.find("<b>"), std::string::npos);
  // Block and row ends became kParagraphEnd, and the two cells are joined by a space.
  EXPECT_NE(flood.find("fett" + kParagraphEnd + "eins" + kParagraphEnd + "zwei" + kParagraphEnd +
                       "drei vier"),
            std::string::npos);
}

TEST(PageBounds, LinesThatDoNotWrapEndSooner) {
  const std::string words = times("Wort ", 3000);
  for (const char* start : {"<pre>", "<nobr>", "<p style=\"white-space: nowrap\">",
                            "<style>p { white-space: pre }</style><p>"}) {
    // 3000 words are placed in each non-wrapping context: pre, nobr, an inline nowrap style and a
    // sheet's white-space: pre. Each gets at least seven forced breaks.
    const std::string page = bounded(start + words);
    EXPECT_GE(count(page, kParagraphEnd), 7u) << start;
  }
  EXPECT_EQ(count(bounded("<p>" + words), kParagraphEnd), 0u) << "lines that wrap";
}

TEST(PageBounds, AnEmptyPageIsEmpty) {
  EXPECT_EQ(bounded(""), "");
  // A lone < must still give a page within the rules.
  EXPECT_EQ(testing::brokenPageRule(bounded("<")), "");
}

}  // namespace
}  // namespace qkv
