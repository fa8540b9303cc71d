#pragma once
// Building the serialised replies of the reply convention, and reading requests without letting
// a malformed one escape as an exception across the C interface.
#include <string>
#include <string_view>

#include "app/recognition/proto/MessageConventions.h"

namespace native {

template <class Reply>
[[nodiscard]] std::string Failure(const std::string& message) {
    Reply reply;
    reply.set_success(false);
    reply.set_error_message(message);
    return recognition::Serialize(reply);
}

template <class Reply>
[[nodiscard]] std::string Success() {
    Reply reply;
    reply.set_success(true);
    return recognition::Serialize(reply);
}

// The reply for an empty error text, else the failure carrying it.
template <class Reply>
[[nodiscard]] std::string Outcome(const std::string& error) {
    return error.empty() ? Success<Reply>() : Failure<Reply>(error);
}

// False when the bytes do not parse as a `Request`.
template <class Request>
[[nodiscard]] bool ReadRequest(std::string_view bytes, Request& request) {
    try {
        request = recognition::Parse<Request>(bytes);
        return true;
    } catch (const recognition::InvalidMessageError&) {
        return false;
    }
}

inline std::string UnknownMethod(int method) {
    return "Unknown method id " + std::to_string(method);
}

inline constexpr const char* MalformedRequest = "Malformed request";
inline constexpr const char* NotOpen = "Pipeline is not open";
inline constexpr const char* AlreadyOpen = "Pipeline is already open";

}  // namespace native
