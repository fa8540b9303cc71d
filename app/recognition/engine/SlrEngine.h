#pragma once
// SlrEngine: the component that recognises signs for the game (see DynamicSlrComponent for what
// it does). Its process-wide pipeline and texture are the game's own; the game drives recognition
// (tapToTrigger off) and asks for a hands-only overlay (drawPose off). Log lines carry
// "[SlrEngine]".
#include <memory>

#include "app/recognition/engine/DynamicSlrComponent.h"

namespace recognition {

class SlrEngine final : public DynamicSlrComponent {
public:
    static constexpr const char* Tag = "[SlrEngine]";

    SlrEngine();

    // On quit: stops capture, disposes the pipeline and releases the texture. Static, once
    // registered with the engine's quitting notification by the first set-up.
    static void CloseForGood() { Process().CloseForGood(); }

    // Process-wide state, for whoever needs to know (tests, diagnostics).
    [[nodiscard]] static bool HasPipeline() { return Process().HasPipeline(); }
    [[nodiscard]] static bool IsRecording() { return Process().IsRecording(); }
    [[nodiscard]] static std::shared_ptr<engine::RenderTexture> PreviewTexture() {
        return Process().PreviewTexture();
    }
    [[nodiscard]] static bool QuitHooked() { return Process().QuitHooked(); }

    [[nodiscard]] static DynamicSlrProcess& Process();
};

}  // namespace recognition
