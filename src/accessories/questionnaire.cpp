#include "accessories/questionnaire.h"

namespace qkv {

fragen::fragen()
    : Form(kName, {.caption = u"Fragen zum  Programm Quillet-KV !",
                   .clientWidth = 6690,
                   .clientHeight = 8670,
                   .border = BorderStyle::Sizable,
                   .startPosition = StartPosition::CenterScreen,
                   .backColor = kWhite}) {}

}  // namespace qkv
