/*
 * Assembles the game's audio from clip names, templates and one builder. LoadEffectCollection
 * turns the names from EffectNames into clips, SoundFxTemplate describes the player that the pool
 * copies, and BuildSoundSystem puts the pool and the SoundSystem on one object. The music has its
 * own template with a looping source.
 */
#include "app/game/scenes/SoundTemplates.h"

#include <string>

#include "app/game/common/BackgroundMusic.h"
#include "app/game/common/SoundFx.h"
#include "app/game/common/SoundSystem.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"
#include "engine/storage/Resources.h"

namespace game {

const std::vector<std::string_view>& SoundTemplates::EffectNames() {
    // The views point at string literals, which outlive them, and the vector is static, so the
    // returned reference stays valid between calls.
    static const std::vector<std::string_view> names = {
        "Bubble",        "Explode",       "Bomb",        "BombHorizontal",
        "ColorBomb",     "Ice",           "Cloud",       "Sticky",
        "Leaf",          "Void",          "Stone",       "Shoot",
        "Energy",        "LevelComplete", "ReachedGoal", "StarProgressBar",
        "CoinsPopButton"};
    return names;
}

std::shared_ptr<SoundCollection> SoundTemplates::LoadEffectCollection() {
    auto collection = std::make_shared<SoundCollection>();
    // A clip that fails to load is still pushed, so Sounds[i] belongs to EffectNames()[i]: "Bomb"
    // at index 2 comes from "Sounds/Bomb".
    for (std::string_view name : EffectNames())
        collection->Sounds.push_back(
            engine::Resources::Load<engine::AudioClip>("Sounds/" + std::string(name)));
    return collection;
}

engine::TemplateRef SoundTemplates::SoundFxTemplate() {
    static const engine::TemplateRef tmpl =
        engine::MakeTemplate("SoundFx", [](engine::SceneObject& object) {
            object.AddComponent<engine::AudioSource>()->playOnAwake = false;
            object.AddComponent<SoundFx>();
        });
    return tmpl;
}

engine::TemplateRef SoundTemplates::BackgroundMusicTemplate() {
    static const engine::TemplateRef tmpl =
        engine::MakeTemplate("BackgroundMusic", [](engine::SceneObject& object) {
            auto* source = object.AddComponent<engine::AudioSource>();
            source->clip = engine::Resources::Load<engine::AudioClip>("Sounds/BackgroundMusic");
            source->loop = true;
            source->playOnAwake = true;
            object.AddComponent<BackgroundMusic>();
        });
    return tmpl;
}

SoundSystem* SoundTemplates::BuildSoundSystem(
    engine::SceneObject& object, std::vector<std::shared_ptr<SoundCollection>> collections,
    int poolSize) {
    // The pool first: the sound system fetches it at its creation.
    auto* pool = object.AddComponent<ObjectPool>();
    // Set before control returns to the surrounding builder, so the pool's creation hook finds its
    // prefab and size.
    pool->Prefab = SoundFxTemplate();
    pool->InitialSize = poolSize;
    auto* system = object.AddComponent<SoundSystem>();
    system->Collections = std::move(collections);
    return system;
}

}  // namespace game
