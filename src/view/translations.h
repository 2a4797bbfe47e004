#pragma once
// Qt's own windows (colour, file and print dialogs, message boxes) in German, as the program is.

class QCoreApplication;

namespace qkv::view {

// Installs Qt's German translations into the application and makes German the default locale.
// Returns false when the translations are not installed: Qt's windows stay in English then.
bool speakGerman(QCoreApplication& app);

}  // namespace qkv::view
