#pragma once
// The errors a service client raises; every failure of an operation itself comes back in-band in
// its reply (success false with an error message), never as one of these.
#include <stdexcept>
#include <string>

namespace recognition {

// The native library or one of its entry points could not be found. Nothing is cached on this
// path, so the next call looks again.
class NativeNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library itself could not be loaded; names the library.
class LibraryNotFoundError : public NativeNotFoundError {
public:
    LibraryNotFoundError(std::string library, const std::string& detail);
    [[nodiscard]] const std::string& Library() const { return library_; }

private:
    std::string library_;
};

// The library has no entry point of that name; names the entry point.
class EntryPointNotFoundError : public NativeNotFoundError {
public:
    explicit EntryPointNotFoundError(std::string entryPoint);
    [[nodiscard]] const std::string& EntryPoint() const { return entryPoint_; }

private:
    std::string entryPoint_;
};

// An operation on a client after its Dispose; names the client's class.
class ObjectDisposedError : public std::logic_error {
public:
    explicit ObjectDisposedError(std::string objectName);
    [[nodiscard]] const std::string& ObjectName() const { return objectName_; }

private:
    std::string objectName_;
};

}  // namespace recognition
