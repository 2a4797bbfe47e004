/*
 * Builds the speaking chat's voice-box entries once, on the first call. The default entry comes
 * first. Each code in kVoices follows, wrapped as a voice tag, except the "-" marker, which
 * becomes the separator entry. Later calls return the same vector without rebuilding it.
 */
#include "chat/voice_list.h"

namespace qkv {

namespace {

// Language and voice of each entry after the first; "-" marks the separator.
constexpr const char16_t* kVoices[] = {
    u"de.silke",    u"de.johanna",  u"de.bill",     u"de.martin",   u"de.billrvlg", u"de.billch",
    u"de.billdlsh", u"de.billdllg", u"de.billfrz",  u"de.billhess", u"de.billswab", u"de.billsaxe",
    u"de.billkent", u"de.billbass", u"de.billfast", u"de.billsich", u"de.billsirv", u"de.billsicr",
    u"de.billsing", u"de.billslap", u"de.billrvsm", u"de.billflst", u"de.billtel",  u"de.bill",
    u"de.silkrvlg", u"de.silkch",   u"de.silkdlsh", u"de.silkdllg", u"de.silkfrz",  u"de.silkhess",
    u"de.silksaxe", u"de.johaswab", u"de.silkkent", u"de.silkbass", u"de.silkfast", u"de.silkslap",
    u"de.silkrvsh", u"de.silkflst", u"de.silketel", u"de.silke",    u"de.silksing", u"de.martrvlg",
    u"de.martch",   u"de.martdlsh", u"de.martdllg", u"de.martslap", u"de.martfrz",  u"de.marthess",
    u"de.martsaxe", u"de.martswab", u"de.martbass", u"de.martfast", u"de.martrvsm", u"de.martflst",
    u"de.marttel",  u"de.martin",   u"de.martsing", u"de.joharvlg", u"de.johach",   u"de.johadlsh",
    u"de.johadllg", u"de.johaslap", u"de.johafrz",  u"de.johahess", u"de.johasaxe", u"de.johabass",
    u"de.johafast", u"de.joharvsm", u"de.johaflst", u"de.johatel",  u"de.johanna",  u"de.johasing",
    u"-",           u"en.paultel",  u"en.paulslap", u"en.paulrvsm", u"en.paulflst", u"en.bill",
    u"en.billrvlg", u"en.billch",   u"en.billdllg", u"en.billdlsh", u"en.billtel",  u"en.billslap",
    u"en.billrvsm", u"en.billflst", u"en.paulrvlg", u"en.paulch",   u"en.pauldllg", u"en.pauldlsh",
    u"us.paul",
};

}  // namespace

const std::vector<Text>& VoiceList() {
  // An immediately invoked lambda fills the function-local static, and the language makes that
  // initialisation run only once, even when first calls race.
  static const std::vector<Text> entries = [] {
    std::vector<Text> list{kDefaultVoiceEntry};
    // Example: u"de.silke" becomes "#voice=name:lgx.de.silke# ", ending in the same single blank
    // as the default and separator entries. Codes that occur twice, such as "de.bill", are kept,
    // so the box can hold the same tag twice.
    for (const char16_t* voice : kVoices)
      list.push_back(Text(voice) == u"-" ? Text(kVoiceSeparatorEntry)
                                         : u"#voice=name:lgx." + Text(voice) + u"# ");
    return list;
  }();
  // The reference stays valid for the rest of the program, as the vector is static.
  return entries;
}

}  // namespace qkv
