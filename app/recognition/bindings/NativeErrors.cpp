/*
 * Builds the message texts of the binding errors and keeps the missing or disposed name for the
 * accessors.
 */
#include "app/recognition/bindings/NativeErrors.h"

#include <utility>

namespace recognition {

// The base is initialised before the member, so the message reads the name before it is moved
// away.
LibraryNotFoundError::LibraryNotFoundError(std::string library, const std::string& detail)
    : NativeNotFoundError("Unable to load native library '" + library + "': " + detail),
      library_(std::move(library)) {}

EntryPointNotFoundError::EntryPointNotFoundError(std::string entryPoint)
    : NativeNotFoundError("Unable to find an entry point named '" + entryPoint +
                          "' in native library 'mediapipe_jni'"),
      entryPoint_(std::move(entryPoint)) {}

// Derives from std::logic_error, so handlers for NativeNotFoundError don't catch it.
ObjectDisposedError::ObjectDisposedError(std::string objectName)
    : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
      objectName_(std::move(objectName)) {}

}  // namespace recognition
