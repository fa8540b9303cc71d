#pragma once
// SoundTemplates: the content of the game's sound system — the effect clip collection, the effect
// player and background-music templates, and the builder of the sound system's object.
#include <memory>
#include <string_view>
#include <vector>

#include "app/game/common/SoundCollection.h"
#include "engine/core/Template.h"

namespace engine {
class SceneObject;
}

namespace game {

class SoundSystem;

struct SoundTemplates {
    SoundTemplates() = delete;

    // Effect players the sound system's pool makes when it starts; more are made on demand.
    static constexpr int EffectPoolSize = 4;

    // Every effect name the game plays, each the name of a clip under "Sounds/".
    [[nodiscard]] static const std::vector<std::string_view>& EffectNames();
    // The collection of every effect clip, loaded from "Sounds/<Name>"; a clip that does not load
    // leaves an empty slot (and a log line from the loader).
    [[nodiscard]] static std::shared_ptr<SoundCollection> LoadEffectCollection();
    // An effect player: a silent-until-played audio source and its SoundFx.
    [[nodiscard]] static engine::TemplateRef SoundFxTemplate();
    // The music object: the "Sounds/BackgroundMusic" clip looping from creation, and its
    // BackgroundMusic marker.
    [[nodiscard]] static engine::TemplateRef BackgroundMusicTemplate();
    // Fills an object with the effect pool (of `poolSize` players at start) and the sound system
    // playing `collections`. Call it inside a scene or template builder, so that the components'
    // creation hooks run once both are in place.
    static SoundSystem* BuildSoundSystem(engine::SceneObject& object,
                                         std::vector<std::shared_ptr<SoundCollection>> collections,
                                         int poolSize = EffectPoolSize);
};

}  // namespace game
