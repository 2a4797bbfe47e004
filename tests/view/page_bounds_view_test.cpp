// The bounds of a page hold in the document Qt builds from it: pages that once crashed the help
// browser, froze it or filled its memory are drawn with tables nested at most 4 deep, grids of at
// most 2,000 rows and 20,000 cells, lists nested at most 64 deep, and no long run of text without
// a break; their last word is there.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <string>
#include <vector>

#include "view/page_view.h"

namespace qkv {
namespace {

std::string times(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

struct Hostile {
  const char* what;
  std::string html;
};

void PrintTo(const Hostile& page, std::ostream* out) {
  *out << page.what;
}

class QtsOwnTree : public ::testing::TestWithParam<Hostile> {};

// The longest run of characters in the block without a break opportunity.
int longestRun(const QString& text) {
  int longest = 0, run = 0;
  for (const QChar c : text) {
    run = c.isSpace() || c == QChar(0x200B) || c == u'-' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST_P(QtsOwnTree, KeepsTheBounds) {
  view::PageView page(nullptr);
  page.resize(800, 600);
  page.showHtml(QString::fromStdString(GetParam().html + " Schluss"),
                "http://example.org/seite.html");
  const QTextDocument& document = *page.html().document();
  EXPECT_TRUE(document.toPlainText().contains("Schluss"));

  struct Frame {
    QTextFrame* frame;
    int tables;  // the tables it lies in, itself included
  };
  std::vector<Frame> frames{{document.rootFrame(), 0}};
  while (!frames.empty()) {
    const Frame at = frames.back();
    frames.pop_back();
    const auto* table = qobject_cast<QTextTable*>(at.frame);
    const int tables = at.tables + (table ? 1 : 0);
    EXPECT_LE(tables, 4);
    if (table) {
      EXPECT_LE(table->rows(), 2000);
      EXPECT_LE(table->rows() * table->columns(), 20000);
    }
    for (QTextFrame* child : at.frame->childFrames()) frames.push_back({child, tables});
  }
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    EXPECT_LE(longestRun(block.text()), 230);
    EXPECT_LE(block.length(), 20000 + 230 + 1);
    if (block.textList()) {
      EXPECT_LE(block.textList()->format().indent(), 64);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    PageBounds, QtsOwnTree,
    ::testing::Values(
        Hostile{"3000 nested tables, which overflowed the stack",
                times("<table><tr><td>", 3000) + "Wort"},
        Hostile{"25 nested tables, which took minutes", times("<table><tr><td>", 25) + "Wort"},
        Hostile{"3000 rows",
                "<table>" + times("<tr><td>Zeile</td><td>zwei</td></tr>", 3000) + "</table>"},
        Hostile{
            "colspan 30000 and rowspan 5000 over 2100 rows",
            "<table>" +
                times("<tr><td colspan=\"30000\" rowspan=\"5000\">x</td><td>y</td></tr>", 2100) +
                "</table>"},
        Hostile{"a table of 300 columns", "<table><tr>" + times("<td>x</td>", 300) + "</tr>" +
                                              times("<tr><td>y</td></tr>", 500) + "</table>"},
        Hostile{"a word of 100,000 letters", "<p>" + std::string(100000, 'w')},
        Hostile{"a word of 100,000 letters in <pre>", "<pre>" + std::string(100000, 'w')},
        Hostile{"300 nested lists", times("<ul><li>", 300) + "Punkt"},
        Hostile{"2000 nested <div>", times("<div>", 2000) + "Wort"}));

}  // namespace
}  // namespace qkv
