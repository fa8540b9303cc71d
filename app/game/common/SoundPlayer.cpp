/*
 * Forwards static calls to one sound system held by a shared handle. Initialize looks it up; the
 * other calls resolve the handle each time and do nothing when it is empty.
 */
#include "app/game/common/SoundPlayer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "app/game/common/SoundSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

engine::Ref<SoundSystem> SoundPlayer::soundSystem;

namespace {

// "<object name> (<type>)", the way the engine's own messages describe a component.
std::string Describe(const engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must be released with
    // std::free, not delete.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // If demangling fails, the raw type name is used.
    std::string type = status == 0 && readable ? readable.get() : mangled;
    return component.ObjectName() + " (" + type + ")";
}

}  // namespace

void SoundPlayer::Initialize() {
    engine::Log::Info("Initializing SoundPlayer");
    // Overwrites the previous binding even when nothing is found, so the facade can become unbound
    // here.
    soundSystem = engine::Engine::FindObjectOfType<SoundSystem>();
    engine::Log::Info("SoundPlayer: " + (soundSystem ? Describe(*soundSystem) : std::string()));
}

void SoundPlayer::PlaySoundFx(std::string_view soundName) {
    if (SoundSystem* system = soundSystem.Get()) system->PlaySoundFx(soundName);
}

void SoundPlayer::SetSoundEnabled(bool soundEnabled) {
    if (SoundSystem* system = soundSystem.Get()) system->SetSoundEnabled(soundEnabled);
}

void SoundPlayer::SetMusicEnabled(bool musicEnabled) {
    if (SoundSystem* system = soundSystem.Get()) system->SetMusicEnabled(musicEnabled);
}

SoundSystem* SoundPlayer::Bound() {
    return soundSystem.Get();
}

}  // namespace game
