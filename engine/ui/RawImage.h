#pragma once
// RawImage: a texture drawn over the rectangle as it is — an image texture, a render texture (a
// camera's or the native library's target) or the frames of a video player. `uvRect` is the part
// of the texture shown, in texture coordinates (v upwards); a negative width or height mirrors the
// picture along that axis. Without a texture it draws plain colour.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;
class Texture2D;
class VideoPlayer;

class RawImage : public Graphic {
public:
    RawImage();
    ~RawImage() override;

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // Shows the player's frames from now on (each new picture replaces the texture's pixels;
    // an empty frame clears it); null stops following a player.
    void ShowVideo(VideoPlayer* player);
    // Sizes the rectangle to the texture's pixels times the uv rectangle's size.
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) const override;
    [[nodiscard]] Texture* MainTexture() const override;

protected:
    void OnDestroy() override;

private:
    Ref<VideoPlayer> video_;
    Subscription videoSub_;
    std::shared_ptr<Texture2D> videoTexture_;
};

}  // namespace engine
