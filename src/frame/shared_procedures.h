#pragma once
// Small procedures that every window of the main program shares: the sound cue player, the
// topmost switch, the exact list search, opening a file or address with the desktop, the window
// shape from a picture, the save dialog and dragging a borderless window. (`pause` is the
// runtime's own.)

#include <filesystem>
#include <optional>

#include "platform/sound.h"
#include "platform/window_system.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

// Plays Sounds/<name>.wav of the program folder and returns at once; a cue still playing ends.
// It is heard at once after the work that asked for it fell due (a key, a click, a timer's tick),
// whatever cue waits to be heard. A missing file plays nothing and reports nothing.
void PlayWave(TextView name);
// The same for a cue of a rhythm that may be withdrawn with its group (SoundRhythm): heard the
// sound output's schedule lead after it was due, the first one too, which the user's input may
// start, so that the rhythm keeps its shape from its first sign on.
void PlayRhythmWave(TextView name, CueGroup group);
// The channel volumes of every sound, in step with the cues: set by the loop's own work, they take
// effect where a cue played now would be heard.
void SetChannelVolumes(double left, double right);

// -1 keeps the window on top of all others, 0 makes it ordinary, any other value brings it to the
// top without keeping it there.
void SetTopMost(Form& form, int mode);

// The index of the first entry of a list or combo box equal to `text`, letter case ignored; with
// `caseSensitive` the first entry from there on that equals it exactly. -1 when there is none,
// -2 when the control is no list or combo box.
int FindListEntry(Control& list, TextView text, bool caseSensitive);

// Hands a file name, web address or mailto: link to the desktop's opener, with the busy pointer
// meanwhile. The outcome is not examined.
void URLGoTo(Form& form, TextView target);

// The pixels of a picture that are not exactly the transparent colour, as a region in the
// picture's pixel coordinates; nothing when the picture cannot be read.
std::optional<Region> RegionFromBitmap(const std::filesystem::path& picture, Color transparent);

// The longest default name the save dialog takes.
inline constexpr size_t kSaveDialogNameLimit = 128;
// Asks for a file to save; "" when the user cancels. A default name longer than the limit fails
// (std::length_error) before any dialog is shown.
Text SaveFileDialog(TextView defaultName);

// Lets the user drag the window by the pressed left button, as by a title bar.
void MoveWindow(Form& form);

}  // namespace qkv
