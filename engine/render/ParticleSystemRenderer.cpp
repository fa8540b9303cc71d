/*
 * Builds the fallback particle picture on the first request and returns that same sprite from then
 * on.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

const std::shared_ptr<Sprite>& ParticleSystemRenderer::DefaultParticle() {
    static const std::shared_ptr<Sprite> dot = [] {
        const int n = 32;
        Bitmap b(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Pixel centres map to -1..1: column 0 gives -0.96875, column 31 gives 0.96875.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                // Corners lie farther than 1 from the centre and clamp to 0.
                float a = mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
                b.Set(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(a * a * 255))});
            }
        return Sprite::Create(std::make_shared<Texture2D>(std::move(b)), {0.5f, 0.5f}, n);
    }();
    return dot;
}

}  // namespace engine
