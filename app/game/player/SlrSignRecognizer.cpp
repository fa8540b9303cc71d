/*
 * Looks the engine up through its Ref on each call, so nothing here relies on the engine still
 * existing.
 */
#include "app/game/player/SlrSignRecognizer.h"

#include "app/recognition/engine/SlrEngine.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace game {

void SlrSignRecognizer::SetSigns(std::vector<std::string> signs) {
    if (recognition::SlrEngine* engine = slrEngine.Get()) engine->SetSigns(std::move(signs));
}

std::optional<std::string> SlrSignRecognizer::TriggerRecognizer() {
    recognition::SlrEngine* engine = slrEngine.Get();
    if (!engine) return std::nullopt;
    std::optional<std::string> label = engine->TriggerRecognizer();
    // An empty label can also mean that no sign matched, so the message needs the second test; the
    // empty result is returned either way.
    if (!label && !recognition::SlrEngine::HasPipeline()) {
        engine::Log::Warning(UnavailableText);
        if (engine::Label* text = engine->resultText.Get()) text->text = UnavailableText;
    }
    return label;
}

}  // namespace game
