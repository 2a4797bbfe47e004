#pragma once
// Every outside service as a recording fake on one log, installed as the program's platform for
// as long as this object lives.

#include "platform/fakes/fake_desktop_services.h"
#include "platform/fakes/fake_sound_service.h"
#include "platform/fakes/fake_speech_engine.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "runtime/event_loop.h"

namespace qkv {

class FakePlatform {
 public:
  FakePlatform(EventLog& log, EventLoop& loop, std::filesystem::path programFolder);
  ~FakePlatform();
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  FakeSoundService sound;
  FakeSpeechEngine speech;
  FakeShell shell;
  FakeDisplay display;
  FakeDesktop desktop;
  FakePointer pointer;
  FakeClipboard clipboard;
  FakeTray tray;
  FakePrinter printer;
  FakeHttp http;
  FakeSaveDialog saveDialog;
  FixedFolders folders;
  FakeWindowSystem windows;
  FakePictures pictures;
  FakeMailComposer mail;
  Platform services;

 private:
  Platform* previous_;
};

}  // namespace qkv
