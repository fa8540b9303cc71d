#pragma once
// The process's EGL display on Mesa's surfaceless platform (no window system needed), made on
// first use and kept initialised until exit. Offscreen contexts are made on it, so the GL driver
// stays loaded for the whole run: terminating the last display unloads the driver, a later context
// would pay for loading it again, and memory the driver keeps for the process would be cut loose.
// A window does not take it: its context comes from the window system's own display, and a second
// display would only cost start-up time. Only for the platform module's own .cpp files.
#include <EGL/egl.h>

#include <string>

namespace engine::egl {

// EGL_NO_DISPLAY, with the reason logged once, when EGL cannot be initialised.
EGLDisplay ProcessEglDisplay();
// True when a space-separated extension list names the extension.
bool HasExtension(const char* list, const char* name);
// "<what> failed (EGL error 0x....)" for the last EGL error.
std::string EglError(const char* what);

}  // namespace engine::egl
