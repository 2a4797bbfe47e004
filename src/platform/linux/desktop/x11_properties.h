#pragma once
// A window's X properties read on a given connection (Qt's own or another client's), for the few
// hints that Qt has no call for.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace qkv::x11 {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// The atom of that name, made where the server has none yet; XCB_NONE when the server fails.
xcb_atom_t atom(xcb_connection_t* c, const char* name);

// The 32-bit values of a window's property; empty where it is not set.
std::vector<std::uint32_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                    xcb_atom_t type, std::uint32_t count);

}  // namespace qkv::x11
