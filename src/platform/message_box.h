// The message box. There is no desktop to show a dialog on, so a box is one line on standard
// error, "Caption: text", and nobody is there to press a button: a box that offers Cancel is
// answered Cancel, one that offers only OK is answered OK.
#pragma once

namespace korvan::platform {

enum class MessageBoxButtons { ok, retry_cancel };
enum class MessageBoxAnswer { ok, retry, cancel };

// Writes the captioned line (the text as given, inner newlines kept) and returns the answer.
// A null text or caption counts as empty. Any thread.
MessageBoxAnswer message_box(const char* text, const char* caption, MessageBoxButtons buttons);

}  // namespace korvan::platform
