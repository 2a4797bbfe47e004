/*
 * Builds the hostile pages' HTML on demand from one table of entries. Each entry pairs a name and
 * a description with a recipe that is given the program folder. hostilePages lists the names and
 * descriptions in table order, and hostilePage runs the recipe whose name matches. Both read the
 * table through entries(), which builds it on its first call.
 */
#include "hostile_pages.h"

#include <functional>
#include <map>

namespace bench {

namespace {

// Returns count copies of piece; a count of zero gives an empty string. Reserving first means the
// string grows without reallocating as the copies are appended.
std::string times(const std::string& piece, int count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// Words of ordinary text, `bytes` long.
std::string words(std::size_t bytes) {
  static const std::string kSentence =
      "Ein Satz aus gewöhnlichen Wörtern, wie ihn jede Seite hat. ";
  std::string out;
  while (out.size() + kSentence.size() <= bytes) out += kSentence;
  // The result is always exactly `bytes` bytes, padded with 'x' after the last whole sentence. If
  // the sentence is 61 bytes (ö and ü taking two bytes each in UTF-8), then words(79) is one
  // sentence plus 18 x's, and anything below 61 is all x's.
  return out + std::string(bytes - out.size(), 'x');
}

// One word without a break, `bytes` letters long.
std::string oneWord(std::size_t bytes) {
  std::string out(bytes, 'a');
  // Cycles through a to z, so the word holds no space or other break.
  for (std::size_t i = 0; i < bytes; ++i) out[i] = static_cast<char>('a' + i % 26);
  return out;
}

std::string nestedTables(int levels) {
  // The tags are opened and never closed. Each level is 15 bytes, so 3000 levels come to 45,004
  // bytes.
  return times("<table><tr><td>", levels) + "Wort";
}

using Recipe = std::function<std::string(const std::filesystem::path&)>;
struct Entry {
  HostilePage page;
  Recipe recipe;
};

const std::vector<Entry>& entries() {
  // The entries' order is the order in which the benchmark runs the pages and prints their rows.
  static const std::vector<Entry> kEntries = {
      {{"tables-3000", "3000 nested tables, 45 KB"}, [](auto&) { return nestedTables(3000); }},
      {{"tables-15", "15 nested tables"}, [](auto&) { return nestedTables(15); }},
      {{"tables-20", "20 nested tables"}, [](auto&) { return nestedTables(20); }},
      {{"tables-22", "22 nested tables, 370 bytes"}, [](auto&) { return nestedTables(22); }},
      {{"tables-25", "25 nested tables"}, [](auto&) { return nestedTables(25); }},
      {{"word-1mb", "one word of 1 MB"}, [](auto&) { return "<p>" + oneWord(1000000); }},
      {{"word-3mb", "one word of 3 MB"}, [](auto&) { return "<p>" + oneWord(3000000); }},
      {{"b-40000", "40,000 nested <b>"}, [](auto&) { return times("<b>", 40000) + "Wort"; }},
      {{"div-40000", "40,000 nested <div>"}, [](auto&) { return times("<div>", 40000) + "Wort"; }},
      {{"ul-li-40000", "40,000 nested <ul><li>, 320 KB"},
       [](auto&) { return times("<ul><li>", 40000) + "Wort"; }},
      {{"rows-120000", "a table of 120,000 rows, 3.6 MB"},
       [](auto&) {
         // Each row is 30 bytes, so 120,000 rows make 3.6 MB.
         return "<table>" + times("<tr><td>Zeile 123456</td></tr>", 120000) + "</table>";
       }},
      {{"pre-4mib", "a 4 MiB <pre> of short lines"},
       [](auto&) {
         // Each line is 80 bytes with its newline. The loop ends at 4,194,160 bytes, the first
         // multiple of 80 past 4 MiB less 200, and the tags bring the page to 4,194,171 bytes,
         // still under 4 MiB.
         std::string lines;
         while (lines.size() < 4 * 1024 * 1024 - 200) lines += words(79) + "\n";
         return "<pre>" + lines + "</pre>";
       }},
      {{"local-picture", "an http page naming pictures of this computer"},
       [](const std::filesystem::path& folder) {
         const std::string picture = (folder / "bilder" / "wegweiser.png").string();
         return "<body background=\"file://" + picture + "\"><p>Bilder:</p><img src=\"file://" +
                picture + "\"><img src=\"" + picture + "\"><table background=\"" + picture +
                "\"><tr><td style=\"background-image:url(file://" + picture +
                ")\">Zelle</td></tr></table></body>";
       }},
      {{"class-rules", "50,000 class rules x 50,000 elements"},
       [](auto&) {
         std::string page = "<style>";
         // 50,000 distinct class selectors, each matched by exactly one of the 50,000 paragraphs
         // that follow.
         for (int i = 0; i < 50000; ++i) page += ".k" + std::to_string(i) + "{color:#123}";
         page += "</style>";
         for (int i = 0; i < 50000; ++i) page += "<p class=k" + std::to_string(i) + ">w</p>";
         return page;
       }},
      {{"colspan", "colspan 20,000 over 2,000 rows"},
       [](auto&) {
         // 2,000 rows, each a single cell that spans 20,000 columns.
         return "<table>" + times("<tr><td colspan=\"20000\">x</td></tr>", 2000) + "</table>";
       }},
      {{"floats", "20,000 floated tables"},
       [](auto&) {
         return times("<table style=\"float:left\"><tr><td>x</td></tr></table>", 20000);
       }},
      {{"end-tags", "100,000 <div> and 800,000 unmatched end tags"},
       [](auto&) { return times("<div>", 100000) + times("</b>", 800000) + "Ende"; }},
      {{"attributes", "one tag with 100,000 attributes"},
       [](auto&) {
         // The 100,000 attributes are bare names with no values.
         std::string tag = "<p";
         for (int i = 0; i < 100000; ++i) tag += " a" + std::to_string(i);
         return tag + ">Text</p>";
       }},
      {{"combining", "a letter with 100,000 combining marks"},
       [](auto&) { return "<p>a" + times("\xCC\x81", 100000) + "</p>"; }},
      {{"pre-line", "a 4 MiB line in <pre>"},
       [](auto&) { return "<pre>" + words(4 * 1024 * 1024 - 20) + "</pre>"; }},
      {{"flat-200000", "200,000 flat elements"},
       [](auto&) { return times("<span>w</span> ", 200000); }},
      {{"paragraphs", "4 MiB of plain paragraphs"},
       [](auto&) {
         // Each paragraph is 248 bytes: the tags plus 240 bytes of words.
         std::string page;
         while (page.size() < 4 * 1024 * 1024 - 200) page += "<p>" + words(240) + "</p>\n";
         return page;
       }},
      {{"text-in-tables", "1 MB of text in 4 nested tables"},
       [](auto&) {
         return times("<table><tr><td>", 4) + words(1000000) + times("</td></tr></table>", 4);
       }},
  };
  return kEntries;
}

}  // namespace

// Copied once from the table, keeping its order.
const std::vector<HostilePage>& hostilePages() {
  static const std::vector<HostilePage> kPages = [] {
    std::vector<HostilePage> pages;
    for (const Entry& entry : entries()) pages.push_back(entry.page);
    return pages;
  }();
  return kPages;
}

std::string hostilePage(const std::string& name, const std::filesystem::path& programFolder) {
  // The first entry with the name wins, and its recipe runs again on every call, so the page is
  // rebuilt each time.
  for (const Entry& entry : entries())
    if (entry.page.name == name) return entry.recipe(programFolder);
  // An unknown name gives an empty string.
  return {};
}

}  // namespace bench
