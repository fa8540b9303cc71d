#pragma once
// OffscreenContext: a GL ES 3 context without any display or window (EGL on Mesa's surfaceless
// platform, software rasterised when there is no GPU) and a colour target of a given size that
// stands in for the screen. While it lives the context is current on the creating thread and
// Graphics reports it. Screenshots read the target back and save it as PNG.
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class OffscreenContext {
public:
    // Null, with the reason logged, when no context can be made.
    static std::unique_ptr<OffscreenContext> Create(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    [[nodiscard]] int Width() const { return target_->Width(); }
    [[nodiscard]] int Height() const { return target_->Height(); }
    // The screen stand-in every frame is drawn into.
    [[nodiscard]] const std::shared_ptr<RenderTexture>& Target() const { return target_; }

    // Waits for drawing to finish and reads the target (bottom row first).
    [[nodiscard]] Bitmap ReadPixels();
    bool SaveScreenshot(const std::string& path);

private:
    OffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
