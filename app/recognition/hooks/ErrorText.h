#pragma once
// The full text of an error for a log line: its type and its message. Errors raised on the phone
// side already start with their own type ("java.lang.ClassNotFoundException: ..."); any other
// error is named by its C++ type. C++ errors carry no stack, so the type is all there is beyond
// the message.
#include <exception>
#include <string>

namespace recognition {

// "<type>: <message>" for the error being handled; call only inside a catch block.
[[nodiscard]] std::string CurrentErrorText();
// The name of the current error's type ("std::runtime_error"), or "unknown error".
[[nodiscard]] std::string CurrentErrorType();
// The current error's message, or "" when it is not a std::exception.
[[nodiscard]] std::string CurrentErrorMessage();

}  // namespace recognition
