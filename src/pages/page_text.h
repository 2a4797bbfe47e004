#pragma once
// The text of a page from its bytes, and the small pieces of HTML that our own pages write.

#include <string_view>

#include "runtime/text.h"

namespace qkv {

// Decodes a page by its charset: the one the server named in its content type, else the one the
// page names in a <meta> tag near its start. UTF-8 and the Western single-byte sets are known;
// with no charset, or one we do not know, valid UTF-8 is read as UTF-8 and anything else as
// Windows-1252, so every page shows some text. A UTF-8 byte order mark is dropped.
Text decodePage(std::string_view bytes, std::string_view contentType = {});

// The text with "&", "<", ">", '"' and "'" written as HTML entities, safe inside an element or a
// quoted attribute.
Text htmlEscaped(TextView text);

}  // namespace qkv
