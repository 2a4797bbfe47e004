#pragma once
// The three texts that the e-mail window builds from its address, subject and message.

#include "runtime/text.h"

namespace qkv {

// The link handed to the desktop's mail program: "mailto:" To "?subject=" Subject "&body=" Body
// "&". Each field is percent-encoded as UTF-8, so that whatever the user typed ("&", "?", "#",
// line breaks, umlauts) arrives in its own field of the new message and nowhere else. Letters,
// digits and "-._~" stay as they are, in the address also "@" and "," (several addresses); every
// line break becomes %0D%0A.
Text MailtoLink(TextView to, TextView subject, TextView body);

// What "Lesen-[F5]" speaks: the fields with spoken framing words.
Text MailSpeechLine(TextView to, TextView subject, TextView body);

// What "Morsen [F6]" plays: the fields with framing words.
Text MailMorseText(TextView to, TextView subject, TextView body);

}  // namespace qkv
