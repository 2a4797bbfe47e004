/*
 * Synchronous helpers over xcb: each call sends one request and waits for its reply, which Reply
 * frees when it leaves scope.
 */
#include "platform/linux/desktop/x11_properties.h"

#include <cstring>

namespace qkv::x11 {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : XCB_NONE;
}

std::vector<std::uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                    xcb_atom_t type, std::uint32_t count) {
  const Reply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, count), nullptr));
  // A failed request, an unset property or one of another format gives an empty vector.
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes, so dividing by 4 gives the count of 32-bit values.
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace qkv::x11
