// Reading the forms of a server page: names, methods, actions and elements, quoted or not.
#include <gtest/gtest.h>

#include "pages/html_forms.h"

namespace qkv {
namespace {

// parseHtmlForms turns raw page bytes into forms, each with a name, a method, an action and
// inputs. Markup inside comments and inputs outside any form are skipped. Tag and attribute names
// match in any case, and values may be double-quoted, single-quoted or unquoted. Methods come back
// lowercased, with get as the default. Input cut off inside a tag or comment ends the parse with
// at most a partial result.
TEST(HtmlForms, TheChatPagesFormWithItsElements) {
  const auto forms = parseHtmlForms(
      "<html><!-- <form name=\"alt\"> --><FORM name=\"FormularPHP\" METHOD=Post "
      "action='/kv/chat1.php'><input type=\"text\" name=\"textinhalt\" value=\"\">"
      "<input type=submit name=send value=\"Senden\"></form>"
      "<input name=outside><form><input name=\"\xFC\"></form>");
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(toUtf8(forms[0].name), "FormularPHP");
  EXPECT_EQ(toUtf8(forms[0].method), "post");
  EXPECT_EQ(toUtf8(forms[0].action), "/kv/chat1.php");
  ASSERT_EQ(forms[0].inputs.size(), 2u);
  EXPECT_EQ(toUtf8(forms[0].inputs[0].type), "text");
  EXPECT_EQ(toUtf8(forms[0].inputs[1].name), "send");
  EXPECT_EQ(toUtf8(forms[0].inputs[1].value), "Senden");
  EXPECT_EQ(toUtf8(forms[1].method), "get");
  ASSERT_EQ(forms[1].inputs.size(), 1u);
  EXPECT_EQ(toUtf8(forms[1].inputs[0].name), "ü");
}

TEST(HtmlForms, ABrokenPageEndsQuietly) {
  EXPECT_TRUE(parseHtmlForms("<form name=\"x").size() <= 1);
  EXPECT_TRUE(parseHtmlForms("<<<>>>").empty());
  EXPECT_TRUE(parseHtmlForms("<!--").empty());
}

}  // namespace
}  // namespace qkv
