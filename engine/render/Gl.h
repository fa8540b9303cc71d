#pragma once
// The GL ES 3 declarations the render and platform modules share, and a check that reports GL
// errors to the log with the call site's description. Include only from .cpp files.
#include <GLES3/gl3.h>

namespace engine::gl {

// Logs and clears every pending GL error; returns true when there was none.
bool CheckErrors(const char* where);

// Compiles and links a program from two sources; 0 on failure (the reason is logged).
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace engine::gl
