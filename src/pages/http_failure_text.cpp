/*
 * Turns a failed answer into one German sentence: a named failure picks its fixed text, and an
 * answer without failure names its status number.
 */
#include "pages/http_failure_text.h"

#include <string>

namespace qkv {

Text httpFailureText(const HttpAnswer& answer) {
  switch (answer.failure) {
    case HttpFailure::None:
      // No failure and status 0 leave nothing to name, so this takes the general sentence at the
      // end; status 404 gives "Der Server meldet den Fehler 404."
      if (answer.status == 0) break;
      return u"Der Server meldet den Fehler " + fromUtf8(std::to_string(answer.status)) + u".";
    case HttpFailure::HostNotFound:
      return u"Der Server wurde nicht gefunden.";
    case HttpFailure::Refused:
      return u"Der Server hat die Verbindung abgelehnt.";
    case HttpFailure::Unreachable:
      return u"Der Server ist nicht erreichbar.";
    case HttpFailure::Proxy:
      return u"Der Proxy-Server ist nicht erreichbar.";
    case HttpFailure::Certificate:
      return u"Das Zertifikat des Servers wurde nicht angenommen.";
    case HttpFailure::SecureConnection:
      return u"Die sichere Verbindung zum Server kam nicht zustande.";
    case HttpFailure::Timeout:
      return u"Der Server hat nicht rechtzeitig geantwortet.";
    case HttpFailure::TooLarge:
      return u"Die Seite ist zu groß.";
    case HttpFailure::TooManyRedirects:
      return u"Die Seite leitet zu oft weiter.";
    case HttpFailure::RedirectRefused:
      return u"Die Seite leitet zu einer Adresse weiter, die hier nicht geöffnet wird.";
    case HttpFailure::CutOff:
      return u"Die Antwort des Servers brach ab.";
    case HttpFailure::Malformed:
      return u"Die Antwort des Servers ist fehlerhaft.";
    // Like status 0 above, this breaks out to the general sentence below.
    case HttpFailure::Other:
      break;
  }
  return u"Die Seite konnte nicht geladen werden.";
}

}  // namespace qkv
