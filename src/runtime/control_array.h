#pragma once
// A control array (`Option7(3)`): controls of one name told apart by index, whose events reach
// one set of handlers that receive the index.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/control.h"
#include "runtime/controls.h"

namespace qkv {

template <class T>
class ControlArray {
 public:
  ControlArray(Form* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

  // Adds the element of that index; windows add their elements in their constructor.
  T& add(int index, const Design& design = {}) {
    auto element = std::make_unique<T>(owner_, name_, design, index);
    wire(*element, index);
    T& ref = *element;
    elements_[index] = std::move(element);
    return ref;
  }

  // The element of that index; a missing index fails like any failing statement.
  T& operator[](int index) {
    auto it = elements_.find(index);
    if (it == elements_.end())
      throw std::out_of_range("no element " + std::to_string(index) + " in " + name_);
    return *it->second;
  }
  bool has(int index) const { return elements_.count(index) > 0; }
  int lowerBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int upperBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  int count() const { return static_cast<int>(elements_.size()); }
  const std::string& name() const { return name_; }

  // Elements in index order.
  template <class Fn>
  void forEach(Fn fn) {
    for (auto& [index, element] : elements_) fn(index, *element);
  }

  std::function<void(int)> Click, DblClick, Change, GotFocus, LostFocus, Tick;
  std::function<void(int, MouseButton, int, double, double)> MouseDown, MouseMove, MouseUp;
  std::function<void(int, int&, int)> KeyDown, KeyUp;
  std::function<void(int, int&)> KeyPress;

 private:
  void wire(T& c, int i) {
    c.Click = [this, i] { call(Click, i); };
    c.DblClick = [this, i] { call(DblClick, i); };
    c.Change = [this, i] { call(Change, i); };
    c.GotFocus = [this, i] { call(GotFocus, i); };
    c.LostFocus = [this, i] { call(LostFocus, i); };
    c.MouseDown = [this, i](MouseButton b, int s, double x, double y) {
      call(MouseDown, i, b, s, x, y);
    };
    c.MouseMove = [this, i](MouseButton b, int s, double x, double y) {
      call(MouseMove, i, b, s, x, y);
    };
    c.MouseUp = [this, i](MouseButton b, int s, double x, double y) {
      call(MouseUp, i, b, s, x, y);
    };
    c.KeyDown = [this, i](int& k, int s) { call(KeyDown, i, k, s); };
    c.KeyUp = [this, i](int& k, int s) { call(KeyUp, i, k, s); };
    c.KeyPress = [this, i](int& k) { call(KeyPress, i, k); };
    if constexpr (std::is_base_of_v<Timer, T>) c.Tick = [this, i] { call(Tick, i); };
  }
  template <class Fn, class... Args>
  static void call(const Fn& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
  }

  Form* owner_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace qkv
