// The help browser's page host: which address gives which page, web pages over HTTP with their
// charset, the error page, and links resolved against a page's address.
#include "pages/browsing_page_host.h"
#include "pages/page_text.h"
#include "pages_fixture.h"
#include "platform/fakes/fake_platform.h"

namespace qkv {
namespace {

using Strings = std::vector<std::string>;
using testing::Host;

// The fixture replaces the runtime's page host with a BrowsingPageHost rooted in the test folder
// and backed by FakePlatform. Its fake HTTP gives canned answers, keeps track of requests still
// open and logs each GET. shown() navigates WebBrowser1 and runs one pass, so each test reads the
// document that arrived. HTML files under the folder load from disk, web addresses go through the
// fake HTTP and are decoded by their charset, and other addresses yield the error page, recognised
// by its fixed wording. Two free tests cover link resolution and the page text helpers.
class BrowsingPageHostTest : public testing::PagesFixture {
 protected:
  BrowsingPageHostTest() {
    rt.setPageHost(&browsing);
    std::filesystem::create_directories(folder / "hilfe1");
    // The page is written as windows-1252 bytes and says so in its meta tag. The first test
    // expects it decoded to Grüße.
    write("hilfe1/Index.html",
          "<html><meta charset=\"windows-1252\"><p>Gr\xFC\xDF"
          "e</p></html>");
    // This is a plain text file, which the host does not show as a page.
    write("hilfe1/liesmich.txt", "nur Text");
    // This page is supplied by code and reached through an address ending in sprecher.html.
    browsing.localPages().add(u"sprecher.html", [](const std::filesystem::path&) {
      auto page = std::make_unique<Document>();
      page->addForm().field(u"stimme", u"da");
      return page;
    });
  }
  // Navigates and lets the page arrive; the document shown then.
  Document* shown(TextView address) {
    Host& w = rt.form<Host>();
    w.WebBrowser1.navigate(address);
    rt.advance(0);
    return w.WebBrowser1.document();
  }
  // The history steps that had nowhere to go.
  size_t stepsRefused() {
    size_t refused = 0;
    for (const std::string& failure : quietFailures())
      if (failure.starts_with("no page to go")) ++refused;
    return refused;
  }
  static bool isErrorPage(Document* page) {
    // A page counts as the error page when its source holds this phrase.
    return page && page->htmlSource().find(u"kann nicht angezeigt werden") != Text::npos;
  }

  // It is given the runtime's log and loop. The GET lines it logs are what logged("http") returns
  // in these tests.
  FakePlatform fakes{rt.log(), rt.loop(), folder};
  // The name given here follows the address in each logged GET.
  BrowsingPageHost browsing{folder, "Wegweiser"};
};

TEST_F(BrowsingPageHostTest, LocalAddressesGiveTheirPagesAndEverythingElseTheErrorPage) {
  const Text index = fromUtf8((folder / "hilfe1" / "Index.html").string());
  Document* page = shown(index);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->htmlSource(), u"<html><meta charset=\"windows-1252\"><p>Grüße</p></html>");
  EXPECT_EQ(page->address(), index);
  const Text source = page->htmlSource();
  EXPECT_EQ(shown(u"file://" + index)->htmlSource(), source);
  // A backslash path ending in sprecher.html reaches the page supplied by code.
  EXPECT_EQ(shown(address("daten\\sprecher.html"))->form(0)->element(u"stimme")->value(), u"da");

  // A missing file, a text file, a folder, a mailto address and an empty address each give the
  // error page.
  for (const Text& nothing : {address("fehlt.html"), address("hilfe1/liesmich.txt"),
                              address("hilfe1"), Text(u"mailto:info@example.org"), Text()})
    EXPECT_TRUE(isErrorPage(shown(nothing))) << toUtf8(nothing);
  EXPECT_TRUE(logged("http").empty());
}

TEST_F(BrowsingPageHostTest, WebPagesComeThroughHttpDecodedByTheirCharset) {
  struct Case {
    const char* typed;
    const char* fetched;
    HttpAnswer answer;
    const char16_t* source;  // nullptr: the error page
  };
  // The charset in Content-Type decides the decoding, and a lone byte that is not UTF-8 still
  // comes out as ü. text/plain is escaped and wrapped in pre. A 404, an image and a failed request
  // each give the error page.
  const Case cases[] = {
      {"https://a.example/x",
       "https://a.example/x",
       {true, 200, "<b>\xC3\xBC</b>", "text/html; charset=UTF-8"},
       u"<b>ü</b>"},
      {"b.example", "http://b.example", {true, 200, "\xFC", "text/html"}, u"ü"},  // no UTF-8
      {"localhost:8080/c",
       "http://localhost:8080/c",
       {true, 200, "1 < 2", "text/plain"},
       u"<pre>1 &lt; 2</pre>"},
      {"http://d.example", "http://d.example", {false, 404, "", "text/html"}, nullptr},
      {"http://e.example", "http://e.example", {true, 200, "PNG", "image/png"}, nullptr},
      {"http://f.example", "http://f.example", {false, 0, "", ""}, nullptr},
  };
  for (const Case& c : cases) {
    fakes.http.answers[c.fetched] = c.answer;
    // The log is cleared for each case, so exactly one GET is expected.
    rt.log().clear();
    Document* page = shown(fromUtf8(c.typed));
    EXPECT_EQ(logged("http"), Strings{std::string("GET ") + c.fetched + " Wegweiser"}) << c.typed;
    ASSERT_NE(page, nullptr) << c.typed;
    if (c.source)
      EXPECT_EQ(page->htmlSource(), c.source) << c.typed;
    else
      EXPECT_TRUE(isErrorPage(page)) << c.typed;
  }
}

// A page that does not come says why in a few words, and a page is asked for as a browser asks.
TEST_F(BrowsingPageHostTest, APageThatDoesNotComeSaysWhy) {
  const std::pair<HttpAnswer, const char16_t*> cases[] = {
      {{.failure = HttpFailure::Certificate},
       u"Das Zertifikat des Servers wurde nicht angenommen."},
      {{.failure = HttpFailure::HostNotFound}, u"Der Server wurde nicht gefunden."},
      {{.failure = HttpFailure::Refused}, u"Der Server hat die Verbindung abgelehnt."},
      {{.failure = HttpFailure::Timeout}, u"Der Server hat nicht rechtzeitig geantwortet."},
      {{.status = 200, .failure = HttpFailure::TooLarge}, u"Die Seite ist zu groß."},
      {{.status = 302, .failure = HttpFailure::TooManyRedirects},
       u"Die Seite leitet zu oft weiter."},
      {{.status = 200, .failure = HttpFailure::CutOff}, u"Die Antwort des Servers brach ab."},
      {{.failure = HttpFailure::Malformed}, u"Die Antwort des Servers ist fehlerhaft."},
      {{.status = 503}, u"Der Server meldet den Fehler 503."},
  };
  // The same address is answered anew each round. Each failure kind, and a status of 503 without
  // one, has its own sentence on the error page.
  for (const auto& [answer, reason] : cases) {
    fakes.http.answers["http://a.example/"] = answer;
    Document* page = shown(u"http://a.example/");
    ASSERT_TRUE(isErrorPage(page)) << toUtf8(reason);
    EXPECT_NE(page->htmlSource().find(reason), Text::npos) << toUtf8(reason);
  }
  // The fake records that the request was made the way a browser asks.
  EXPECT_EQ(fakes.http.via["http://a.example/"], HttpVia::Browser);
}

// A page still on its way is cancelled by the browser's next navigation, whatever it leads to,
// so a server that never answers holds no connection once the user has moved on.
TEST_F(BrowsingPageHostTest, ANewerNavigationCancelsThePageOnItsWay) {
  // These addresses never answer, so each request stays open until something cancels it.
  fakes.http.silent = {"http://still.example/", "http://also.example/"};
  Host& w = rt.form<Host>();
  w.WebBrowser1.navigate(u"http://still.example/");
  rt.advance(0);
  EXPECT_EQ(fakes.http.open(), Strings{"http://still.example/"});
  w.WebBrowser1.navigate(u"http://also.example/");
  rt.advance(0);
  // The second navigation closed the first request and opened its own.
  EXPECT_EQ(fakes.http.open(), Strings{"http://also.example/"});
  w.WebBrowser1.navigate(fromUtf8((folder / "hilfe1" / "Index.html").string()));
  rt.advance(0);
  // A local page cancels the pending request as well.
  EXPECT_TRUE(fakes.http.open().empty());
  ASSERT_NE(w.WebBrowser1.document(), nullptr);
  EXPECT_NE(w.WebBrowser1.document()->htmlSource().find(u"Grüße"), Text::npos);
}

TEST_F(BrowsingPageHostTest, NavigationsCompleteOnceEachAndTheHistoryGoesBothWays) {
  Host& w = rt.form<Host>();
  Strings completed, before;
  w.WebBrowser1.BeforeNavigate = [&](TextView a) { before.push_back(toUtf8(a)); };
  w.WebBrowser1.NavigateComplete = [&](TextView a) { completed.push_back(toUtf8(a)); };
  w.WebBrowser1.navigate(u"/a.html");
  // BeforeNavigate fires for /a.html as well, but only /b.html completes.
  w.WebBrowser1.navigate(u"/b.html");  // replaces the first before it arrived
  rt.advance(0);
  w.WebBrowser1.navigate(u"/c.html");
  rt.advance(0);
  // The history now reads /a.html, /b.html, /c.html. The replaced /a.html keeps its place, which
  // is why two steps back from /d.html reach it later.
  w.WebBrowser1.goBack();
  rt.advance(0);
  EXPECT_EQ(w.WebBrowser1.locationUrl(), u"/b.html");
  w.WebBrowser1.navigate(u"/d.html");  // drops /c.html ahead
  rt.advance(0);
  rt.log().clear();
  w.WebBrowser1.goForward();
  // Nothing lies ahead of /d.html, so the step is refused and logged at once, before any pass.
  EXPECT_EQ(stepsRefused(), 1u);
  w.WebBrowser1.goBack();
  // Two steps are taken before one pass, and only /a.html, where they end, completes.
  w.WebBrowser1.goBack();
  rt.advance(0);
  EXPECT_EQ(w.WebBrowser1.locationUrl(), u"/a.html");
  w.WebBrowser1.goBack();
  // Nothing lies before /a.html.
  EXPECT_EQ(stepsRefused(), 2u);
  EXPECT_EQ(before, (Strings{"/a.html", "/b.html", "/c.html", "/d.html"}))
      << "not for history steps";
  EXPECT_EQ(completed, (Strings{"/b.html", "/c.html", "/b.html", "/d.html", "/a.html"}));
}

TEST_F(BrowsingPageHostTest, AnAddressWithAnAnchorLoadsItsPageWhichOpensAtTheAnchor) {
  Host& w = rt.form<Host>();
  const Text index = fromUtf8((folder / "hilfe1" / "Index.html").string());
  fakes.http.answers["http://a.example/x"] = {true, 200, "<p>da</p>", "text/html"};
  struct Case {
    Text address;
    const char16_t* anchor;
    const char16_t* source;
  };
  const Case cases[] = {
      {index + u"#oben", u"oben", u"<html><meta charset=\"windows-1252\"><p>Grüße</p></html>"},
      {u"file://" + index + u"#mitte", u"mitte",
       u"<html><meta charset=\"windows-1252\"><p>Grüße</p></html>"},
      {u"http://a.example/x#unten", u"unten", u"<p>da</p>"},
      {index, u"", u"<html><meta charset=\"windows-1252\"><p>Grüße</p></html>"},
  };
  for (const Case& c : cases) {
    // The fragment is not loaded as part of the page. The source is the page's own, anchor() gives
    // the fragment and locationUrl keeps the whole address.
    Document* page = shown(c.address);
    ASSERT_NE(page, nullptr) << toUtf8(c.address);
    EXPECT_EQ(page->htmlSource(), c.source) << toUtf8(c.address);
    EXPECT_EQ(w.WebBrowser1.anchor(), c.anchor) << toUtf8(c.address);
    EXPECT_EQ(w.WebBrowser1.locationUrl(), c.address);
  }
  EXPECT_EQ(logged("http"), Strings{"GET http://a.example/x Wegweiser"})
      << "no anchor to the server";
}

// A page fetched over the network never opens a file of this computer: its link to one shows the
// error page of an address that cannot be opened here, whether the file is there or not, and the
// history comes back to that answer. Typed addresses and the links of local pages open files.
TEST_F(BrowsingPageHostTest, ALinkOfAWebPageNeverOpensALocalFile) {
  write("hilfe1/geheim.html", "<p>geheim</p>");
  const Text secret = fromUtf8((folder / "hilfe1" / "geheim.html").string());
  const Text index = fromUtf8((folder / "hilfe1" / "Index.html").string());
  for (const char* site : {"http://a.example/seite.html", "https://b.example/"})
    fakes.http.answers[site] = {true, 200, "<a href=\"file:///etc/passwd\">x</a>", "text/html"};
  Host& w = rt.form<Host>();
  // The link is followed from the shown page, so geheim.html from the index opens the file beside
  // it.
  auto follow = [&](TextView href) {
    w.WebBrowser1.followLink(href);
    rt.advance(0);
    return w.WebBrowser1.document();
  };
  auto refused = [](Document* page) {
    return page &&
           page->htmlSource().find(u"Diese Adresse kann hier nicht geöffnet werden.") != Text::npos;
  };
  const struct {
    Text page;
    Text href;
    bool opens;
  } cases[] = {
      {u"http://a.example/seite.html", u"file://" + secret, false},
      {u"https://b.example/", u"FILE://localhost" + secret, false},
      {u"http://a.example/seite.html", u"file:///etc/passwd", false},
      {u"http://a.example/seite.html", u"file:///gibt/es/nicht.html", false},
      {index, u"geheim.html", true},
      {index, u"file://" + secret, true},
  };
  for (const auto& c : cases) {
    ASSERT_NE(shown(c.page), nullptr) << toUtf8(c.page);
    Document* page = follow(c.href);
    ASSERT_NE(page, nullptr) << toUtf8(c.href);
    if (c.opens)
      EXPECT_EQ(page->htmlSource(), u"<p>geheim</p>") << toUtf8(c.href);
    else
      EXPECT_TRUE(refused(page)) << toUtf8(c.href) << " on " << toUtf8(c.page);
  }

  shown(u"http://a.example/seite.html");
  follow(u"file://" + secret);
  w.WebBrowser1.goBack();
  rt.advance(0);
  // Going back to the web page and forward again repeats the refusal instead of opening the file.
  w.WebBrowser1.goForward();
  rt.advance(0);
  EXPECT_TRUE(refused(w.WebBrowser1.document())) << "forward to the link's file";
  EXPECT_EQ(shown(u"file://" + secret)->htmlSource(), u"<p>geheim</p>") << "typed";
}

TEST(ResolveLinkTest, RelativeLinksResolveAgainstThePagesAddress) {
  struct Case {
    const char16_t* base;
    const char16_t* href;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"/p/hilfe1/Index.html", u"stimme.html", u"/p/hilfe1/stimme.html"},
      {u"/p/hilfe1/Index.html", u"../hilfe/x.html#oben", u"/p/hilfe/x.html#oben"},
      {u"/p/hilfe1/Index.html#oben", u"#unten", u"/p/hilfe1/Index.html#unten"},
      {u"/p/hilfe1/Index.html", u"./a%20b.htm?x=1", u"/p/hilfe1/a b.htm"},
      {u"/p/hilfe1/Index.html", u"/etc/y.html", u"/etc/y.html"},
      {u"\\p\\hilfe1\\Index.html", u"z.html", u"/p/hilfe1/z.html"},
      {u"/p/Index.html", u"file:///q/r.html", u"/q/r.html"},
      {u"/p/Index.html", u"file:///q/r.html?s#t", u"/q/r.html#t"},
      {u"/p/Index.html", u"https://example.org/", u"https://example.org/"},
      {u"http://h.example/a/b.html?q", u"c.html", u"http://h.example/a/c.html"},
      {u"http://h.example/a/b.html", u"../c.html?x#y", u"http://h.example/c.html?x#y"},
      {u"http://h.example/a/b.html", u"/d", u"http://h.example/d"},
      {u"http://h.example", u"e", u"http://h.example/e"},
      {u"https://h.example/a", u"//cdn.example/f", u"https://cdn.example/f"},
      {u"http://h.example/a/b.html", u"#top", u"http://h.example/a/b.html#top"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(toUtf8(resolveLink(c.base, c.href)), toUtf8(c.expected))
        << toUtf8(c.base) << " + " << toUtf8(c.href);
}

TEST(PageTextTest, EscapingAndCharsets) {
  EXPECT_EQ(htmlEscaped(u"<a href=\"x\">'&'</a>"),
            u"&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
  // A UTF-8 byte order mark selects UTF-8 and is not kept in the text.
  EXPECT_EQ(decodePage("\xEF\xBB\xBF\xC3\xA4"), u"ä");
  // A charset named in a meta http-equiv tag is honoured, and the tag itself stays in the source.
  EXPECT_EQ(decodePage(
                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\xE4"),
            u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">ä");
  // With windows-1252 from the server, the two UTF-8 bytes of ä come out as two characters.
  EXPECT_EQ(decodePage("\xC3\xA4", "text/html; charset=windows-1252"), u"Ã¤")
      << "the server's charset counts first";
}

}  // namespace
}  // namespace qkv
