#pragma once
// Why a web page did not come, in a few German words for the help browser's error page.

#include "platform/http.h"
#include "runtime/text.h"

namespace qkv {

// The reason of a failed request; an answer whose status is no success names its status.
Text httpFailureText(const HttpAnswer& answer);

}  // namespace qkv
