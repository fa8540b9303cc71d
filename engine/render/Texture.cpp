/*
 * Counts texture content changes, applies sampling settings and ties GL names to the context that
 * made them. A GlObject stores the context generation beside its name and Get compares it with the
 * current one, so Reset, and Make through it, rely on Get to tell a live name from a stale one.
 */
#include "engine/render/Texture.h"

#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {
uint64_t contentGeneration = 0;
}  // namespace

uint64_t Texture::ContentGeneration() {
    return contentGeneration;
}

void Texture::NoteContentChanged() {
    ++contentGeneration;
}

void Texture::ApplySampling(bool force) {
    // A fresh GL texture has GL's defaults, not the applied values: it wraps by GL_REPEAT while
    // appliedWrap_ starts as Clamp, so without force the default setting would be skipped.
    if (force || appliedFilter_ != filterMode) {
        GLint f = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
        appliedFilter_ = filterMode;
    }
    if (force || appliedWrap_ != wrapMode) {
        GLint w = wrapMode == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
        appliedWrap_ = wrapMode;
    }
}

unsigned GlObject::Get() const {
    return name_ != 0 && Graphics::HasContext() && generation_ == Graphics::ContextGeneration()
               ? name_
               : 0;
}

unsigned GlObject::Make() {
    Reset();
    if (!Graphics::HasContext()) return 0;
    GLuint n = 0;
    switch (kind_) {
        case Kind::Texture:
            glGenTextures(1, &n);
            Texture::NoteContentChanged();
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &n);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &n);
            break;
    }
    name_ = n;
    generation_ = Graphics::ContextGeneration();
    return name_;
}

void GlObject::Reset() {
    // Get gives 0 for a stale name, whose number may already belong to another object in the new
    // context; then only the fields are cleared.
    if (unsigned n = Get()) {
        GLuint name = n;
        switch (kind_) {
            case Kind::Texture:
                glDeleteTextures(1, &name);
                break;
            case Kind::Framebuffer:
                glDeleteFramebuffers(1, &name);
                break;
            case Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &name);
                break;
        }
    }
    name_ = 0;
    generation_ = 0;
}

}  // namespace engine
