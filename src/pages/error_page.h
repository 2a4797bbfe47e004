#pragma once
// The page a browser shows where an address gives no page: a short German notice of our own that
// names the address and the reason. It loads and completes like any page.

#include <memory>

#include "runtime/browser.h"

namespace qkv {

std::unique_ptr<Document> errorPage(TextView address, TextView reason);

}  // namespace qkv
