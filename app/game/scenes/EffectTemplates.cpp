/*
 * Builds the pop and break effects as templates that pools can copy. MakeEffect describes one
 * effect: a single burst of particles, a child sprite that swells and fades, and the component
 * that gives the object back. The getters that take an enum value go through Cached, which fills
 * one slot per value in an array owned by the getter; the leaf and energy effects hold one static
 * template each. ScenePools passes the getters to its pool builder.
 */
#include "app/game/scenes/EffectTemplates.h"

#include <array>
#include <string>

#include "app/game/scenes/GameSprites.h"
#include "app/game/systems/AutoKillPooled.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;

// Above the orders BubbleTemplates gives bubbles (0), covers (2) and leaves (3), so a burst is
// drawn over the board.
constexpr int EffectSortingOrder = 5;

// The colours of the bubble art, by ColorBubbleType value.
constexpr std::array<uint32_t, 15> BubbleColours{0x3a3a48, 0x1f6fe0, 0x8c5226, 0x2fae45, 0xf58a12,
                                                 0xf27cc4, 0x8a3cc8, 0xdc2b2b, 0xe9e9ef, 0xf5d21c,
                                                 0x00c2e8, 0x8ee03a, 0xff3d8b, 0x5b4cf0, 0xffb627};

// The casts keep the low byte of each shifted value: 0x1f6fe0 gives 0x1f, 0x6f and 0xe0, that is
// 31, 111 and 224.
constexpr Color FromHex(uint32_t rgb) {
    return Color::FromRGBA8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb));
}

// The burst sprite swells and fades over the first half second.
std::shared_ptr<const engine::AnimatorController> BurstController() {
    // One controller serves the sprites of all effects; it is shared as const, so no effect can
    // alter it for the others.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Burst", 0.5f, false, {{0, 0.5f}, {1, 1.5f}}, {{0, 1}, {1, 0}});
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

engine::TemplateRef MakeEffect(std::string name, Color colour, int particles) {
    return engine::MakeTemplate(std::move(name), [colour, particles](SceneObject& o) {
        auto* system = o.AddComponent<engine::ParticleSystem>();
        system->looping = false;
        system->duration = 0.5f;
        // With no steady emission and no looping, the particles come from the one burst of
        // burstCount. They live 0.6 s, slightly longer than the sprite's 0.5 s fade.
        system->emissionRate = 0;
        system->burstCount = particles;
        system->startLifetime = 0.6f;
        system->startSpeed = 3;
        system->startSize = 0.15f;
        system->startColor = colour;
        system->gravityModifier = 0.5f;
        SceneObject* burst = SceneObject::Create("Burst", o.GetTransform());
        auto* r = burst->AddComponent<engine::SpriteRenderer>();
        r->sprite = GameSprites::Get("Sprites/Effects/PopBurst");
        r->color = colour;
        r->sortingOrder = EffectSortingOrder;
        burst->AddComponent<engine::Animator>()->controller = BurstController();
        o.AddComponent<AutoKillPooled>();
    });
}

template <class E>
using TemplateCache = std::array<engine::TemplateRef, EnumNames<E>::Names.size()>;

template <class E>
engine::TemplateRef Cached(TemplateCache<E>& cache, E value, const char* suffix, Color colour,
                           int particles) {
    const int i = ToInt(value);
    // A value outside the enumeration gives null instead of an index past the array.
    if (i < 0 || i >= EnumCount<E>) return nullptr;
    auto& slot = cache[static_cast<size_t>(i)];
    if (!slot) slot = MakeEffect(std::string(EnumName(value)) + suffix, colour, particles);
    return slot;
}

constexpr Color Grey{0.6f, 0.6f, 0.65f, 1};
constexpr Color Gold{1, 0.8f, 0.2f, 1};
constexpr Color IceBlue{0.75f, 0.9f, 1, 1};

}  // namespace

engine::TemplateRef EffectTemplates::ColorBubble(ColorBubbleType type) {
    static TemplateCache<ColorBubbleType> cache;
    const int i = ToInt(type);
    // Tested here as well as in Cached, because the colour is looked up before Cached is entered.
    // BubbleColours needs an entry for each enum value, in the same order.
    if (i < 0 || i >= EnumCount<ColorBubbleType>) return nullptr;
    return Cached(cache, type, "Pop", FromHex(BubbleColours[static_cast<size_t>(i)]), 12);
}

engine::TemplateRef EffectTemplates::Blocker(BlockerBubbleType type) {
    static TemplateCache<BlockerBubbleType> cache;
    return Cached(cache, type, "Break", Grey, 10);
}

engine::TemplateRef EffectTemplates::Booster(BoosterBubbleType type) {
    static TemplateCache<BoosterBubbleType> cache;
    return Cached(cache, type, "Explosion", Gold, 24);
}

engine::TemplateRef EffectTemplates::Collectable(CollectableBubbleType type) {
    static TemplateCache<CollectableBubbleType> cache;
    return Cached(cache, type, "Collect", Gold, 12);
}

engine::TemplateRef EffectTemplates::Cover(CoverType type) {
    if (type == CoverType::None) return nullptr;
    static TemplateCache<CoverType> cache;
    // Ice gets a bluish tint; white leaves the sprite of the other covers in its own colours.
    return Cached(cache, type, "Break", type == CoverType::Ice ? IceBlue : Color::White(), 10);
}

engine::TemplateRef EffectTemplates::Leaf() {
    static const engine::TemplateRef tmpl = MakeEffect("LeafRelease", FromHex(0x4caf50), 8);
    return tmpl;
}

engine::TemplateRef EffectTemplates::Energy() {
    static const engine::TemplateRef tmpl = MakeEffect("EnergyExplosion", FromHex(0x00c2e8), 32);
    return tmpl;
}

}  // namespace game
