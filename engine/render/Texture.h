#pragma once
// Texture: anything a quad can be drawn with — an image texture (Texture2D), a render texture, a
// video frame. The GL object is made on first use while a graphics context is current, so
// textures may be created, filled and shared in headless code; without a context GlName() is 0.
#include <cstdint>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    Texture() = default;
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    // The GL texture name with current contents, made or refreshed as needed; 0 without a context
    // or when the texture has nothing to show.
    [[nodiscard]] virtual unsigned GlName() = 0;
    // The GL texture name as the integer pointer native code expects; null when there is none.
    // Native code may write a handed-out texture at any moment, so from then on every frame that
    // draws it is drawn (see Renderer).
    [[nodiscard]] void* GetNativeTexturePtr() {
        handedOut_ = true;
        return reinterpret_cast<void*>(static_cast<uintptr_t>(GlName()));
    }
    [[nodiscard]] bool HandedOut() const { return handedOut_; }

    // Moves whenever the contents of any texture on GL change (an upload, new storage): a frame
    // that draws the same geometry as the last one still differs when this moved.
    [[nodiscard]] static uint64_t ContentGeneration();
    static void NoteContentChanged();

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    // Applies filterMode and wrapMode to the texture bound at GL_TEXTURE_2D when they changed.
    void ApplySampling(bool force);

private:
    bool handedOut_ = false;
    FilterMode appliedFilter_ = FilterMode::Bilinear;
    WrapMode appliedWrap_ = WrapMode::Clamp;
};

// A GL object name tied to the context generation that made it: stale names are dropped, never
// deleted through a context that does not own them.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer };
    explicit GlObject(Kind kind) : kind_(kind) {}
    ~GlObject() { Reset(); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    // The name when it belongs to the current context, else 0.
    [[nodiscard]] unsigned Get() const;
    // Generates a fresh name in the current context (deleting the old one if it is still valid).
    unsigned Make();
    void Reset();

private:
    Kind kind_;
    unsigned name_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace engine
