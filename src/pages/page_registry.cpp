/*
 * One factory per exact file name: adding a name again replaces it, and an unknown name finds
 * null.
 */
#include "pages/page_registry.h"

namespace qkv {

void PageRegistry::add(TextView fileName, Factory factory) {
  factories_[Text(fileName)] = std::move(factory);
}

const PageRegistry::Factory* PageRegistry::find(TextView fileName) const {
  auto it = factories_.find(fileName);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace qkv
