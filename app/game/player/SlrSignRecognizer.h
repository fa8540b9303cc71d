#pragma once
// SlrSignRecognizer: hands the signing turn's two calls to the game scene's recognition engine.
// Without an engine the vocabulary goes nowhere and nothing is recognised. When the engine has no
// pipeline to ask (the recognition library is missing, failed to start or is still starting),
// the player is told so in the engine's result label, and the turn goes on as for a sign that
// was not recognised.
#include "app/game/player/ISignRecognizer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace recognition {
class SlrEngine;
}

namespace game {

class SlrSignRecognizer : public engine::Component, public ISignRecognizer {
public:
    static constexpr const char* UnavailableText = "Sign recognition is not available";

    engine::Ref<recognition::SlrEngine> slrEngine;

    void SetSigns(std::vector<std::string> signs) override;
    [[nodiscard]] std::optional<std::string> TriggerRecognizer() override;
};

}  // namespace game
