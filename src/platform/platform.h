#pragma once
// The outside services of the running program, reached by window code through `platform()`.
// The program installs the real ones; tests install the recording fakes.

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/mail_composer.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/tray.h"
#include "platform/window_system.h"

namespace qkv {

struct Platform {
  SoundService& sound;
  SpeechEngine& speech;
  Shell& shell;
  Display& display;
  Desktop& desktop;
  Pointer& pointer;
  Clipboard& clipboard;
  Tray& tray;
  Printer& printer;
  Http& http;
  SaveDialog& saveDialog;
  Folders& folders;
  WindowSystem& windows;
  Pictures& pictures;
  MailComposer& mail;
};

// The installed services. Installing returns the services installed before, so that a nested
// installation can put them back; installing nullptr removes them.
Platform& platform();
Platform* installPlatform(Platform* services);

}  // namespace qkv
