#pragma once
// The maker's web and e-mail addresses, as the windows show them and open them. Written only in
// characters that the Morse window's decoder gives back, so that their Morse codes decode to them.

namespace qkv {

inline constexpr const char16_t* kMakerWebAddress = u"www.quillet-kv.de";
inline constexpr const char16_t* kMakerMailAddress = u"info@quillet-kv.de";
// The second site that the e-mail window offers beside the maker's own.
inline constexpr const char16_t* kSecondSiteAddress = u"www.morsen-kv.de";

}  // namespace qkv
