#include "frame/shared_procedures.h"

#include <limits>
#include <stdexcept>

#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// Letter case folding for list searches: ASCII and the Latin-1 letters (umlauts included).
char16_t foldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}

bool equalIgnoringCase(TextView a, TextView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

}  // namespace

namespace {

std::filesystem::path soundFile(TextView name) {
  return platform().folders.programFolder() / "Sounds" / (toUtf8(name) + ".wav");
}

}  // namespace

// A timer's cue is one of a kind with a key's answer: heard at once after it fell due, not where
// the loop woke up, and never behind another cue. Only a rhythm needs the longer lead that lets a
// late wake-up keep its beat; a single cue has no beat to keep and would only come late.
void PlayWave(TextView name) {
  const EventLoop& loop = Runtime::current().loop();
  platform().sound.playCue(soundFile(name), std::chrono::microseconds(loop.behind()));
}

void PlayRhythmWave(TextView name, CueGroup group) {
  const EventLoop& loop = Runtime::current().loop();
  platform().sound.playRhythmCue(soundFile(name), std::chrono::microseconds(loop.behind()), group);
}

void SetChannelVolumes(double left, double right) {
  const EventLoop& loop = Runtime::current().loop();
  if (loop.onSchedule())
    platform().sound.setChannelVolumesDueAgo(left, right, std::chrono::microseconds(loop.behind()));
  else
    platform().sound.setChannelVolumes(left, right);
}

void SetTopMost(Form& form, int mode) {
  const TopMost topMost = mode == -1  ? TopMost::Always
                          : mode == 0 ? TopMost::Never
                                      : TopMost::BringToTop;
  platform().windows.setTopMost(form, topMost);
}

int FindListEntry(Control& control, TextView text, bool caseSensitive) {
  if (control.kind() != ControlKind::ListBox && control.kind() != ControlKind::ComboBox) return -2;
  try {
    const std::vector<Text> entries = static_cast<ListControl&>(control).items();
    if (entries.size() > static_cast<size_t>(std::numeric_limits<std::int16_t>::max())) return -2;
    int found = -1;
    for (size_t i = 0; i < entries.size() && found < 0; ++i)
      if (equalIgnoringCase(entries[i], text)) found = static_cast<int>(i);
    if (!caseSensitive || found < 0) return found;
    for (size_t i = static_cast<size_t>(found); i < entries.size(); ++i)
      if (entries[i] == text) return static_cast<int>(i);
    return -1;
  } catch (const ProgramEnded&) {
    throw;
  } catch (...) {
    return -2;
  }
}

void URLGoTo(Form&, TextView target) {
  Pointer& pointer = platform().pointer;
  pointer.holdBusy();
  platform().shell.open(target);
  pointer.releaseBusy();
}

std::optional<Region> RegionFromBitmap(const std::filesystem::path& picture, Color transparent) {
  const std::optional<Bitmap> bitmap = platform().pictures.load(picture);
  constexpr int kLimit = std::numeric_limits<std::int16_t>::max();
  if (!bitmap || bitmap->width > kLimit || bitmap->height > kLimit) return std::nullopt;
  Region region{bitmap->width, bitmap->height, {}};
  for (int y = 0; y < bitmap->height; ++y) {
    int x = 0;
    while (x < bitmap->width) {
      while (x < bitmap->width && bitmap->at(x, y) == transparent) ++x;
      const int start = x;
      while (x < bitmap->width && bitmap->at(x, y) != transparent) ++x;
      if (x > start) region.runs.push_back({y, start, x});
    }
  }
  return region;
}

Text SaveFileDialog(TextView defaultName) {
  if (defaultName.size() > kSaveDialogNameLimit)
    throw std::length_error("default file name longer than the save dialog takes");
  return platform().saveDialog.ask(defaultName).value_or(Text());
}

void MoveWindow(Form& form) {
  platform().windows.beginDrag(form);
}

}  // namespace qkv
