#pragma once

// What every recognition message offers beyond the generated classes: serialising and parsing
// under the system's wire rules (malformed bytes raise InvalidMessageError), the reply convention
// of the services, the guard against assigning a missing text, Base64 text and a one-line
// diagnostic text. Service clients and the native stand-in both go through these helpers.

#include <google/protobuf/message.h>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace recognition {

// Raised when bytes do not parse as the expected message: truncated input, a bad tag or length,
// or text that is not valid UTF-8.
class InvalidMessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a missing value is passed where a value is required; names the parameter.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(std::string parameter);
    [[nodiscard]] const std::string& Parameter() const { return parameter_; }

private:
    std::string parameter_;
};

// A text about to be assigned to a text field. A missing text raises ArgumentError naming
// "value" before anything is assigned, so the field keeps its old value:
//   options.set_gallery(recognition::RequireText(gallerySetting));
[[nodiscard]] const char* RequireText(const char* value);
[[nodiscard]] const std::string& RequireText(const std::optional<std::string>& value);

// The message's bytes: fields in ascending number, then the fields outside the schema as read.
// A proto3 float or double holding negative zero counts as zero and is not written. A number
// that a closed enumeration (the proto2 options file) does not list, which the runtime keeps
// among the fields outside the schema, is written in its own field's place, so such a value
// round-trips byte for byte.
[[nodiscard]] std::string Serialize(const google::protobuf::Message& message);

// Reads `bytes` into `target` as a parse loop does: singular values replaced, nested messages
// merged, repeated fields appended, map entries added (a later key wins), unknown fields kept in
// arrival order. Raises InvalidMessageError on malformed input or when `target` then holds text
// that is not UTF-8; `target` may keep what was read before the fault.
void MergeFromBytes(google::protobuf::Message& target, std::string_view bytes);

// A new message filled from `bytes`; raises InvalidMessageError on malformed input.
template <std::derived_from<google::protobuf::Message> T>
[[nodiscard]] T Parse(std::string_view bytes) {
    T message;
    MergeFromBytes(message, bytes);
    return message;
}

// A service reply: every reply type carries `success` (field 1) and `error_message` (field 2),
// and operations report failure in them, never by raising.
template <class T>
concept ServiceReply = std::derived_from<T, google::protobuf::Message> && requires(const T& reply) {
    { reply.success() } -> std::same_as<bool>;
    { reply.error_message() } -> std::convertible_to<const std::string&>;
};

// The reply carried by a payload from the library. No payload gives the default reply, whose
// `success` false callers read as a failure; malformed bytes raise InvalidMessageError.
template <ServiceReply T>
[[nodiscard]] T ReplyFromPayload(std::string_view payload) {
    return payload.empty() ? T{} : Parse<T>(payload);
}

// The standard Base64 text of the message's bytes.
[[nodiscard]] std::string ToBase64(const google::protobuf::Message& message);

// Reads the bytes that Base64 `text` encodes into `target`; raises InvalidMessageError when the
// text is not Base64 or its bytes do not parse.
void MergeFromBase64(google::protobuf::Message& target, std::string_view text);

// A new message from Base64 `text`; raises as MergeFromBase64 does.
template <std::derived_from<google::protobuf::Message> T>
[[nodiscard]] T ParseBase64(std::string_view text) {
    T message;
    MergeFromBase64(message, text);
    return message;
}

// One line of JSON for logs: lower camel case names, absent (proto2) or zero (proto3) fields left
// out, enumeration values by name, 64-bit integers as quoted decimals.
[[nodiscard]] std::string ToText(const google::protobuf::Message& message);

}  // namespace recognition
