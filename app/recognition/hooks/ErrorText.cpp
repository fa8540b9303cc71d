/*
 * Reads the exception being handled by rethrowing it and letting the matching handler choose the
 * text. CurrentErrorText combines the other two functions, which still see the same exception
 * because they are called inside its handler.
 */
#include "app/recognition/hooks/ErrorText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/platform/android/AndroidJavaObject.h"

namespace recognition {
namespace {

// __cxa_demangle allocates with malloc, hence the std::free deleter. "St13runtime_error" becomes
// "std::runtime_error"; a name it cannot decode comes back unchanged.
std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

}  // namespace

std::string CurrentErrorType() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type != nullptr ? Demangle(type->name()) : "unknown error";
}

std::string CurrentErrorMessage() {
    try {
        // With no exception being handled, this bare throw ends the process through
        // std::terminate.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

std::string CurrentErrorText() {
    try {
        throw;
    } catch (const engine::AndroidJavaException& error) {
        return error.what();
    } catch (...) {
        const std::string message = CurrentErrorMessage();
        return CurrentErrorType() + (message.empty() ? "" : ": " + message);
    }
}

}  // namespace recognition
