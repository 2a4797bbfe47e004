#pragma once
// The text of a page from its bytes, and the small pieces of HTML that our own pages write.

#include <string_view>

#include "runtime/text.h"

namespace qkv {

// Decodes a page by the first of: a byte order mark (UTF-8, UTF-16 in either order), the charset
// the server named in its content type, the one the page names in a <meta> tag near its start.
// Every charset the system's converter knows is read; Latin-1 and ASCII are read as
// Windows-1252, as browsers do. With no charset, or one nobody knows, valid UTF-8 is read as
// UTF-8 and anything else as Windows-1252, so every page shows some text. Bytes that are no
// character become U+FFFD.
Text decodePage(std::string_view bytes, std::string_view contentType = {});

// The text with "&", "<", ">", '"' and "'" written as HTML entities, safe inside an element or a
// quoted attribute.
Text htmlEscaped(TextView text);

}  // namespace qkv
