#pragma once
// The clipboard monitor's watch of the clipboard: joining it, leaving it, and what each notice
// of a change does.

namespace qkv {

// Joins the watch for the monitor. The join's own notice already arrives, so the clipboard's
// present content is handed over at once.
void HookClipboardViewer();
// Leaves the watch; once per join, so a second call does nothing.
void UnhookClipboardViewer();
// A notice: a text goes into the monitor's `Text1`, first "[]" and then the text, so that a text
// copied again is handed over again; a picture is kept and sounds "Zwischen". A copy that offers
// both does both, text first.
void ClipboardViewerProc();

}  // namespace qkv
