/*
 * Draws a texture over the rectangle, and can keep that texture filled from a video player.
 * Following a player holds one subscription, replaced on each ShowVideo call and dropped on
 * destruction.
 */
#include "engine/ui/RawImage.h"

#include <cmath>
#include <span>

#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RawImage::RawImage() = default;
RawImage::~RawImage() = default;

void RawImage::ShowVideo(VideoPlayer* player) {
    // Must come before the reference is reset, since the old player is reached through it.
    if (VideoPlayer* old = video_.Get()) old->frameReady.Unsubscribe(videoSub_);
    video_.Reset(player);
    videoSub_ = {};
    // Stopping leaves `texture` as it is, so the last picture stays.
    if (!player) return;
    if (!videoTexture_) videoTexture_ = std::make_shared<Texture2D>(1, 1);
    texture = videoTexture_;
    // Captures the texture rather than this component, and shares its ownership.
    auto show = [tex = videoTexture_](const VideoFrame& frame) {
        if (frame.IsEmpty()) {
            tex->SetBitmap(Bitmap(1, 1));
            return;
        }
        size_t bytes = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4;
        tex->SetPixels(frame.width, frame.height, std::span<const uint8_t>(frame.pixels, bytes),
                       true);
    };
    show(player->CurrentFrame());
    videoSub_ = player->frameReady.Subscribe(show);
}

void RawImage::OnDestroy() {
    ShowVideo(nullptr);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !texture) return;
    // With the anchors together, the size delta is the whole size.
    rt->SetAnchorMax(rt->AnchorMin());
    // A mirrored uv width of -0.5 on a 200 pixel texture gives 100.
    rt->SetSizeDelta({static_cast<float>(texture->Width()) * std::fabs(uvRect.width),
                      static_cast<float>(texture->Height()) * std::fabs(uvRect.height)});
}

Texture* RawImage::MainTexture() const {
    return texture ? texture.get() : Graphic::MainTexture();
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
    if (RectTransform* rt = GetRectTransform()) mesh.AddQuad(rt->GetRect(), uvRect, DrawColor());
}

}  // namespace engine
