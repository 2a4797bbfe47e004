#include "accessories/email_window.h"

namespace qkv {

kontakte::kontakte()
    : Form(kName, {.caption = u"eMail Sende Fenster:",
                   .clientWidth = 7605,
                   .clientHeight = 4305,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = 0x00000040,
                   .keyPreview = true}) {}

}  // namespace qkv
