#include "accessories/two_switch_pad.h"

namespace qkv {

zweikanal::zweikanal()
    : Form(kName, {.caption = u"2 Kanal-Morsen:",
                   .clientWidth = 2550,
                   .clientHeight = 2355,
                   .border = BorderStyle::FixedSingle,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kBlack,
                   .keyPreview = true}) {}

}  // namespace qkv
