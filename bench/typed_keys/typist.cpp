/*
 * Types the text on a thread that start() launches, over an X connection of its own, sending XTest
 * key events for each character: capitals with Shift held, blanks as space, anything else as the
 * keysym with that character's code. Before each character it records the time, then publishes the
 * new count.
 */
#include "typist.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace bench {

Typist::Typist(std::string text, double keysPerSecond)
    : text_(std::move(text)), rate_(keysPerSecond), sent_(text_.size()) {}

Typist::~Typist() {
  if (thread_.joinable()) thread_.join();
}

void Typist::start() {
  thread_ = std::thread([this] { type(); });
}

void Typist::type() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    failed_ = true;
    return;
  }
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  const Clock::time_point first = Clock::now();
  for (size_t i = 0; i < text_.size(); ++i) {
    // Each key is scheduled from the first one rather than from the previous one, so lateness does
    // not add up: at 10 keys a second, key 25 is due 2.5 s after the start.
    std::this_thread::sleep_until(first + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(i / rate_)));
    const char c = text_[i];
    const bool capital = c >= 'A' && c <= 'Z';
    const KeySym sym = c == ' ' ? XK_space : static_cast<KeySym>(capital ? c - 'A' + 'a' : c);
    const KeyCode key = XKeysymToKeycode(display, sym);
    sent_[i] = Clock::now();
    // The release store pairs with the acquire load in sent(): a reader that sees a count of n
    // also sees sent_[0] to sent_[n-1].
    count_.store(i + 1, std::memory_order_release);
    if (capital) XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (capital) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XFlush(display);
  }
  XCloseDisplay(display);
}

}  // namespace bench
