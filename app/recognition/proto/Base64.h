#pragma once

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks): the text form in which
// serialised messages are kept in the preference store.

#include <optional>
#include <string>
#include <string_view>

namespace recognition {

// The Base64 text of `bytes`; the empty text for no bytes.
[[nodiscard]] std::string EncodeBase64(std::string_view bytes);

// The bytes that `text` encodes, or nothing when it is not canonical Base64: a length that is not
// a multiple of four, a character outside the alphabet (whitespace included), padding anywhere but
// at the end, or non-zero bits left over in the last character.
[[nodiscard]] std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace recognition
