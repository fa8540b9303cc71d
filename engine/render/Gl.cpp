/*
 * Builds shader programs and drains GL's error flags into the log. A failed compile or link logs
 * the driver's text, deletes the objects made so far and yields 0.
 */
#include "engine/render/Gl.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // Holds at least one zeroed character, so text is a terminated string even when the driver
        // has no log.
        std::vector<char> text(static_cast<size_t>(len > 0 ? len : 1));
        glGetShaderInfoLog(shader, len, nullptr, text.data());
        Log::Error(std::string("Shader compile failed: ") + text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

bool CheckErrors(const char* where) {
    bool clean = true;
    // glGetError hands out one flag per call, so it is asked until nothing is left.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(e));
        Log::Error(std::string("GL error ") + code + " in " + where);
        clean = false;
    }
    return clean;
}

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both shaders are compiled before this test, so errors in both get logged in one run.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here; GL frees it once the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> text(static_cast<size_t>(len > 0 ? len : 1));
        glGetProgramInfoLog(program, len, nullptr, text.data());
        Log::Error(std::string("Program link failed: ") + text.data());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine::gl
