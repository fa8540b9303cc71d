#pragma once
// InteractiveSLRSample: the toolkit's demonstration of dynamic sign recognition. It behaves as
// the game's SlrEngine in every step (see DynamicSlrComponent) with its own process-wide pipeline
// and texture, so a sample and an engine alive at once never share one. By default it draws the
// pose skeleton too and recognises a sign on every tap or left click, showing the outcome in its
// result label. Log lines carry "[InteractiveSLRSample]".
#include <memory>

#include "app/recognition/engine/DynamicSlrComponent.h"

namespace recognition {

class InteractiveSLRSample final : public DynamicSlrComponent {
public:
    static constexpr const char* Tag = "[InteractiveSLRSample]";

    InteractiveSLRSample();

    static void CloseForGood() { Process().CloseForGood(); }
    [[nodiscard]] static bool HasPipeline() { return Process().HasPipeline(); }
    [[nodiscard]] static bool IsRecording() { return Process().IsRecording(); }
    [[nodiscard]] static std::shared_ptr<engine::RenderTexture> PreviewTexture() {
        return Process().PreviewTexture();
    }
    [[nodiscard]] static bool QuitHooked() { return Process().QuitHooked(); }

    [[nodiscard]] static DynamicSlrProcess& Process();
};

}  // namespace recognition
