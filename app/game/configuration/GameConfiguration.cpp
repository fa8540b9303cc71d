#include "app/game/gameplay/GameConfiguration.h"

#include <cstdint>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace game {
namespace {

struct Field {
    const char* name;
    int GameConfiguration::*member;
};

// Every field of the asset, in the asset's order.
constexpr Field Fields[] = {
    {"DefaultBubbleScore", &GameConfiguration::DefaultBubbleScore},
    {"MaxLives", &GameConfiguration::MaxLives},
    {"TimeToNextLife", &GameConfiguration::TimeToNextLife},
    {"LivesRefillCost", &GameConfiguration::LivesRefillCost},
    {"InitialCoins", &GameConfiguration::InitialCoins},
    {"SuperAimBoosterAmount", &GameConfiguration::SuperAimBoosterAmount},
    {"SuperAimBoosterPrice", &GameConfiguration::SuperAimBoosterPrice},
    {"RainbowBubbleBoosterAmount", &GameConfiguration::RainbowBubbleBoosterAmount},
    {"RainbowBubbleBoosterPrice", &GameConfiguration::RainbowBubbleBoosterPrice},
    {"HorizontalBombBoosterAmount", &GameConfiguration::HorizontalBombBoosterAmount},
    {"HorizontalBombBoosterPrice", &GameConfiguration::HorizontalBombBoosterPrice},
    {"CircleBombBoosterAmount", &GameConfiguration::CircleBombBoosterAmount},
    {"CircleBombBoosterPrice", &GameConfiguration::CircleBombBoosterPrice},
    {"NumExtraBubbles", &GameConfiguration::NumExtraBubbles},
    {"ExtraBubblesCost", &GameConfiguration::ExtraBubblesCost},
};

// An integer that fits an int, or nothing (floats, strings, out of range).
std::optional<int> AsInt(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

// A field the asset leaves out keeps its built-in value; a value that is not a 32-bit integer
// refuses the whole asset, so a mistyped value never becomes a silent price. Unknown fields are
// logged (a misspelt name) and skipped.
std::shared_ptr<GameConfiguration> FromJson(const nlohmann::json& json) {
    if (!json.is_object()) throw std::runtime_error("the configuration is not a JSON object");
    auto config = std::make_shared<GameConfiguration>();
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const Field& field : Fields) known = known || key == field.name;
        if (!known) engine::Log::Warning("GameConfiguration: unknown field \"" + key + "\"");
    }
    for (const Field& field : Fields) {
        auto it = json.find(field.name);
        if (it == json.end()) continue;
        const std::optional<int> value = AsInt(*it);
        if (!value) {
            throw std::runtime_error(
                std::string("field \"") + field.name + "\" should be a 32-bit integer, got " +
                // a list or object is named, never printed: it may nest
                // deeper than printing can recurse
                (it->is_structured() ? std::string(it->type_name()) : it->dump()));
        }
        config.get()->*field.member = *value;
    }
    if (config->TimeToNextLife < 1) {
        engine::Log::Warning("GameConfiguration: TimeToNextLife " +
                             std::to_string(config->TimeToNextLife) + " is below 1 s; using 1");
        config->TimeToNextLife = 1;
    }
    return config;
}

void RegisterLoader() {
    static std::once_flag once;
    std::call_once(once,
                   [] { engine::Resources::RegisterJsonLoader<GameConfiguration>(FromJson); });
}

}  // namespace

std::shared_ptr<const GameConfiguration> GameConfiguration::Load(std::string_view path) {
    RegisterLoader();
    if (auto config = engine::Resources::Load<GameConfiguration>(path)) return config;
    engine::Log::Error("GameConfiguration: no readable configuration at '" + std::string(path) +
                       "'; using the built-in values");
    return std::make_shared<const GameConfiguration>();
}

std::shared_ptr<const GameConfiguration> GameConfiguration::Shared() {
    static const std::shared_ptr<const GameConfiguration> shared = Load(ResourcePath);
    return shared;
}

}  // namespace game
