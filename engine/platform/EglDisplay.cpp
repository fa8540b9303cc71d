/*
 * Sets up one EGL display for the process, trying Mesa's surfaceless platform before the default
 * display, with helpers for extension lists and error texts.
 */
#include "engine/platform/EglDisplay.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::egl {

bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    // Only whole words count: searching "EGL_foo_bar EGL_foo" for "EGL_foo" passes over the first
    // hit, which is followed by an underscore, and accepts the second.
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

std::string EglError(const char* what) {
    char code[16];
    // eglGetError also resets the stored error, so call this once, directly after the failing EGL
    // call.
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

EGLDisplay ProcessEglDisplay() {
    // The static initialiser runs once, even with concurrent first callers. A failure is kept as
    // well: later calls return EGL_NO_DISPLAY without trying again.
    static EGLDisplay display = [] {
        const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        EGLDisplay d = EGL_NO_DISPLAY;
        if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
            auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
                eglGetProcAddress("eglGetPlatformDisplayEXT"));
            if (getPlatformDisplay)
                d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        if (d == EGL_NO_DISPLAY) d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (d == EGL_NO_DISPLAY) {
            Log::Error(EglError("Offscreen context: eglGetDisplay"));
            return EGL_NO_DISPLAY;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(d, &major, &minor)) {
            Log::Error(EglError("Offscreen context: eglInitialize"));
            return EGL_NO_DISPLAY;
        }
        return d;
    }();
    return display;
}

}  // namespace engine::egl
