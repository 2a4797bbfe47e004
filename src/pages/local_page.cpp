/*
 * Element values are read and written only in form 0, looked up anew on each call; a page without
 * forms yields null.
 */
#include "pages/local_page.h"

namespace qkv {

PageElement* LocalPage::firstFormElement(TextView name) {
  PageForm* first = form(0);
  return first ? first->element(name) : nullptr;
}

Text LocalPage::valueOf(TextView element) {
  PageElement* e = firstFormElement(element);
  return e ? e->value() : Text();
}

void LocalPage::setValueOf(TextView element, TextView value) {
  if (PageElement* e = firstFormElement(element)) e->setValue(value);
}

}  // namespace qkv
