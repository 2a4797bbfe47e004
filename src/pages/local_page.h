#pragma once
// A page of the program folder implemented in C++. A page declares its forms and elements in its
// constructor, the first form being index 0:
//
//   addForm(u"f").field(u"Text").field(u"cw").button(u"mors2", [this] { convert(); });
//
// and its buttons run its own code, which reads and writes the values of its elements.

#include <filesystem>

#include "runtime/browser.h"

namespace qkv {

class LocalPage : public Document {
 public:
  explicit LocalPage(std::filesystem::path file) : file_(std::move(file)) {}

  // The page's file, and the folder that holds it and the files the page reads.
  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path folder() const { return file_.parent_path(); }

 protected:
  // The value of an element of the first form; "" when there is none.
  Text valueOf(TextView element);
  // Writes the value of an element of the first form; nothing happens when there is none.
  void setValueOf(TextView element, TextView value);

 private:
  PageElement* firstFormElement(TextView name);

  std::filesystem::path file_;
};

}  // namespace qkv
