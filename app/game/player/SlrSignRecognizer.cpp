#include "app/game/player/SlrSignRecognizer.h"

#include "app/recognition/engine/SlrEngine.h"

namespace game {

void SlrSignRecognizer::SetSigns(std::vector<std::string> signs) {
    if (recognition::SlrEngine* engine = slrEngine.Get()) engine->SetSigns(std::move(signs));
}

std::optional<std::string> SlrSignRecognizer::TriggerRecognizer() {
    recognition::SlrEngine* engine = slrEngine.Get();
    return engine ? engine->TriggerRecognizer() : std::nullopt;
}

}  // namespace game
