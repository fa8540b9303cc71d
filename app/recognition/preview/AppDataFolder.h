#pragma once
// The app's persistent data folder: where the preference store lives, and where recordings the
// app asks the native library for are written. Not created by this call.
#include <string>

namespace recognition {

[[nodiscard]] std::string AppDataFolder();

}  // namespace recognition
