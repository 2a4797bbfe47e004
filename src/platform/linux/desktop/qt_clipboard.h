#pragma once
// The system clipboard through QClipboard; its change signal, for a change by any program, runs
// `changed`.

#include <QMetaObject>

#include "platform/clipboard.h"

namespace qkv {

class QtClipboard : public Clipboard {
 public:
  QtClipboard();
  ~QtClipboard() override;
  QtClipboard(const QtClipboard&) = delete;
  QtClipboard& operator=(const QtClipboard&) = delete;

  Text text() override;
  void setText(TextView text) override;
  bool hasPicture() override;
  bool savePicture(const std::filesystem::path& file) override;

 private:
  QMetaObject::Connection watch_;
};

}  // namespace qkv
