#pragma once
// What the view needs to hear from the runtime to mirror the windows on screen.

#include "runtime/control.h"

namespace qkv {

class Form;

class ViewHooks {
 public:
  virtual ~ViewHooks() = default;
  virtual void formCreated(Form&) {}
  virtual void formDiscarded(Form&) {}
  virtual void formChanged(Form&, Property) {}
  virtual void controlChanged(Control&, Property) {}
  // The window's focused control changed; none: the window holds the focus itself.
  virtual void focusChanged(Form&, Control*) {}
  virtual void programEnded() {}
};

}  // namespace qkv
