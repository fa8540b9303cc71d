/*
 * Makes the templates for the bubbles, their covers and the leaf. A bubble builder first lays down
 * the shared body with its animated visual, then adds the component that gives the bubble its
 * behaviour. Templates chosen by an enumeration value are built on first request and kept in a
 * per-function cache, so asking again for the same value returns the same template. Animator
 * controllers are likewise built once and shared by the objects that use them.
 */
#include "app/game/scenes/BubbleTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "app/game/bubbles/BlockerBubble.h"
#include "app/game/bubbles/BoosterBubble.h"
#include "app/game/bubbles/BubbleCover.h"
#include "app/game/bubbles/CloudCover.h"
#include "app/game/bubbles/CollectableBubble.h"
#include "app/game/bubbles/ColorBubble.h"
#include "app/game/bubbles/Falling.h"
#include "app/game/bubbles/Leaf.h"
#include "app/game/bubbles/PurchasableBoosterBubble.h"
#include "app/game/bubbles/SpecialBubble.h"
#include "app/game/common/UpdateVisibility.h"
#include "app/game/scenes/GameSprites.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::SceneObject;

// The bubble visual's states: idle, a short squeeze on "Blink", a swell on "Explode" and a
// stretch on "Falling".
std::shared_ptr<const engine::AnimatorController> BubbleController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle", 1, true);
        // The keys run from 0 to 1 over the state's length, so the squeeze to 0.9 is deepest
        // half-way, at 0.125 of the 0.25.
        c->AddState("Blink", 0.25f, false, {{0, 1}, {0.5f, 0.9f}, {1, 1}});
        c->AddState("Explode", 0.1f, false, {{0, 1}, {1, 1.25f}});
        c->AddState("Falling", 0.3f, false, {{0, 1}, {1, 0.9f}});
        // Blink can start only from Idle and returns there by itself, so a blink asked for during
        // an explosion or a fall does not interrupt it.
        c->AddTrigger("Idle", "Blink", "Blink");
        c->AddExitTransition("Blink", "Idle");
        // Explode and Falling can cut into any state, a blink included. Neither has a transition
        // back to Idle, so the visual does not return to rest by itself.
        c->AddAnyStateTrigger("Explode", "Explode");
        c->AddAnyStateTrigger("Falling", "Falling");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// A cover's states: idle and a swell as it breaks.
std::shared_ptr<const engine::AnimatorController> CoverController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState("Idle", 1, true);
        // There is no way out of this state, so a broken cover does not go back to Idle on its
        // own.
        c->AddState("Explode", 0.1f, false, {{0, 1}, {1, 1.2f}});
        c->AddAnyStateTrigger("Explode", "Explode");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

// The leaf's states: hanging, falling away on "Release", and back on "Reset".
std::shared_ptr<const engine::AnimatorController> LeafController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        // Idle holds full size and opacity, so a leaf reset after its release shows again.
        c->AddState("Idle", 1, true, {{0, 1}}, {{0, 1}});
        // The first curve is the scale and the second the opacity: the leaf shrinks to 0.6 while
        // it fades to 0. Only the Reset trigger brings it back.
        c->AddState("Release", 0.5f, false, {{0, 1}, {1, 0.6f}}, {{0, 1}, {1, 0}});
        c->AddAnyStateTrigger("Release", "Release");
        c->AddAnyStateTrigger("Reset", "Idle");
        return std::shared_ptr<const engine::AnimatorController>(std::move(c));
    }();
    return controller;
}

engine::SpriteRenderer* AddSprite(SceneObject& o, const std::string& path, int order) {
    auto* r = o.AddComponent<engine::SpriteRenderer>();
    r->sprite = GameSprites::Get(path);
    r->sortingOrder = order;
    return r;
}

// The body every bubble shares; returns its visual (child 0).
SceneObject& BuildBubbleBody(SceneObject& root, const std::string& spritePath) {
    // Set before the visual is made, because the child copies its layer from the root further
    // down.
    root.SetLayer(engine::Layers::NameToLayer("Bubble"));
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by forces or contacts, so a bubble stays where code puts it.
    // The gravity scale is zero as well, so making the body dynamic would not be enough to let it
    // drop.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    // As a trigger the collider reports overlaps without pushing other bodies away.
    collider->SetIsTrigger(true);
    collider->SetRadius(BubbleTemplates::ColliderRadius);
    // The animator goes on this child, so its scale curves change the picture and leave the root
    // with the collider at full size. It must be the first child created, since its place as child
    // 0 is part of the contract.
    SceneObject* visual = SceneObject::Create("Visual", root.GetTransform());
    visual->SetLayer(root.Layer());
    AddSprite(*visual, spritePath, BubbleTemplates::BubbleSortingOrder);
    visual->AddComponent<engine::Animator>()->controller = BubbleController();
    return *visual;
}

// The enumerator's name doubles as the asset name: the folder "Covers" and a value named "Ice"
// give "Sprites/Covers/Ice". Renaming an enumerator therefore also changes the sprite that is
// looked up.
template <class E>
std::string SpritePath(std::string_view folder, E value) {
    return "Sprites/" + std::string(folder) + "/" + std::string(EnumName(value));
}

// One template per enumeration value, made on first use.
template <class E>
using TemplateCache = std::array<engine::TemplateRef, EnumNames<E>::Names.size()>;

// Returns the template kept for the value and calls make only while its slot is empty. The value
// itself is the array index, so the enumeration has to count up from 0 without gaps.
template <class E, class Make>
engine::TemplateRef Cached(TemplateCache<E>& cache, E value, Make make) {
    const int i = ToInt(value);
    // A number cast to the enumeration may lie outside it. Both -1 and the count itself give null
    // here, so callers have to expect a null template.
    if (i < 0 || i >= EnumCount<E>) return nullptr;
    auto& slot = cache[static_cast<size_t>(i)];
    if (!slot) slot = make(value);
    return slot;
}

}  // namespace

engine::TemplateRef BubbleTemplates::Color(ColorBubbleType type) {
    static TemplateCache<ColorBubbleType> cache;
    return Cached(cache, type, [](ColorBubbleType t) {
        const std::string path = SpritePath("Bubbles", t);
        // The type and the path are captured by copy because the builder outlives this call and
        // runs again for later instances.
        return engine::MakeTemplate(std::string(EnumName(t)) + "Bubble", [t, path](SceneObject& o) {
            SceneObject& visual = BuildBubbleBody(o, path);
            visual.AddComponent<UpdateVisibility>();
            SceneObject* word = SceneObject::Create("WordCanvas", visual.GetTransform());
            SceneObject* second = SceneObject::Create("Sprite", visual.GetTransform());
            auto* secondRenderer = second->AddComponent<engine::SpriteRenderer>();
            // One step above the bubble's own picture, so the second sprite is drawn over it. Its
            // sprite is left unset here.
            secondRenderer->sortingOrder = BubbleSortingOrder + 1;
            auto* bubble = o.AddComponent<ColorBubble>();
            bubble->Type = t;
            // The bubble gets direct references to both children, so it need not search for them
            // by name.
            bubble->wordCanvas = word;
            bubble->sprite = secondRenderer;
            o.AddComponent<Falling>();
        });
    });
}

engine::TemplateRef BubbleTemplates::Blocker(BlockerBubbleType type) {
    static TemplateCache<BlockerBubbleType> cache;
    return Cached(cache, type, [](BlockerBubbleType t) {
        const std::string path = SpritePath("Blockers", t);
        // Unlike the colour bubbles, a blocker's template carries the bare enumerator name, with
        // no "Bubble" added.
        return engine::MakeTemplate(std::string(EnumName(t)), [t, path](SceneObject& o) {
            BuildBubbleBody(o, path);
            o.AddComponent<BlockerBubble>()->Type = t;
            o.AddComponent<Falling>();
        });
    });
}

engine::TemplateRef BubbleTemplates::Booster(BoosterBubbleType type) {
    static TemplateCache<BoosterBubbleType> cache;
    return Cached(cache, type, [](BoosterBubbleType t) {
        const std::string path = SpritePath("Boosters", t);
        return engine::MakeTemplate(std::string(EnumName(t)) + "Bubble", [t, path](SceneObject& o) {
            BuildBubbleBody(o, path);
            // Each booster type has its own component class. A new enumerator needs a case here,
            // otherwise its object gets a body but no booster behaviour.
            switch (t) {
                case BoosterBubbleType::Bomb:
                    o.AddComponent<BombBubble>();
                    break;
                case BoosterBubbleType::HorizontalBomb:
                    o.AddComponent<HorizontalBombBubble>();
                    break;
                case BoosterBubbleType::ColorBomb:
                    o.AddComponent<ColorBombBubble>();
                    break;
            }
            o.AddComponent<Falling>();
        });
    });
}

engine::TemplateRef BubbleTemplates::PurchasableBooster(PurchasableBoosterBubbleType type) {
    // SuperAim has no bubble of its own, so the answer is null and its cache slot is never filled.
    if (type == PurchasableBoosterBubbleType::SuperAim) return nullptr;
    static TemplateCache<PurchasableBoosterBubbleType> cache;
    return Cached(cache, type, [](PurchasableBoosterBubbleType t) {
        const std::string path = SpritePath("PurchasableBoosters", t);
        return engine::MakeTemplate(std::string(EnumName(t)) + "BoosterBubble",
                                    [t, path](SceneObject& o) {
                                        // The same body as the other bubbles, but no Falling
                                        // component is added in this builder.
                                        BuildBubbleBody(o, path);
                                        switch (t) {
                                            case PurchasableBoosterBubbleType::RainbowBubble:
                                                o.AddComponent<RainbowBoosterBubble>();
                                                break;
                                            case PurchasableBoosterBubbleType::HorizontalBomb:
                                                o.AddComponent<HorizontalBombBoosterBubble>();
                                                break;
                                            case PurchasableBoosterBubbleType::CircleBomb:
                                                o.AddComponent<BombBoosterBubble>();
                                                break;
                                            // Not reached, since SuperAim has already returned
                                            // null above; the case only keeps the switch complete.
                                            case PurchasableBoosterBubbleType::SuperAim:
                                                break;
                                        }
                                    });
    });
}

engine::TemplateRef BubbleTemplates::Collectable(CollectableBubbleType type) {
    static TemplateCache<CollectableBubbleType> cache;
    return Cached(cache, type, [](CollectableBubbleType t) {
        const std::string path = SpritePath("Collectables", t);
        return engine::MakeTemplate(std::string(EnumName(t)) + "Bubble", [t, path](SceneObject& o) {
            BuildBubbleBody(o, path);
            o.AddComponent<CollectableBubble>()->Type = t;
            o.AddComponent<Falling>();
        });
    });
}

// There is a single energy bubble and no enumeration to index by, so one static template takes the
// place of a cache.
engine::TemplateRef BubbleTemplates::Energy() {
    static const engine::TemplateRef tmpl =
        engine::MakeTemplate("EnergyBubble", [](SceneObject& o) {
            BuildBubbleBody(o, "Sprites/Special/Energy");
            o.AddComponent<SpecialBubble>();
        });
    return tmpl;
}

// None means no cover and gives null. A cover has no rigidbody or collider of its own, and its
// animator sits on its root, so the swell scales the whole cover.
engine::TemplateRef BubbleTemplates::Cover(CoverType type) {
    if (type == CoverType::None) return nullptr;
    static TemplateCache<CoverType> cache;
    return Cached(cache, type, [](CoverType t) {
        const std::string path = SpritePath("Covers", t);
        return engine::MakeTemplate(std::string(EnumName(t)) + "Cover", [t, path](SceneObject& o) {
            o.SetLayer(engine::Layers::NameToLayer("Bubble"));
            AddSprite(o, path, CoverSortingOrder);
            o.AddComponent<engine::Animator>()->controller = CoverController();
            // Any type other than Ice becomes a CloudCover, so a new cover type with different
            // behaviour needs its own branch.
            if (t == CoverType::Ice) {
                o.AddComponent<IceCover>();
            } else {
                o.AddComponent<CloudCover>();
            }
        });
    });
}

engine::TemplateRef BubbleTemplates::Leaf() {
    static const engine::TemplateRef tmpl = engine::MakeTemplate("Leaf", [](SceneObject& o) {
        SceneObject* visual = SceneObject::Create("Visual", o.GetTransform());
        AddSprite(*visual, "Sprites/Leaf", LeafSortingOrder);
        // Mouth and Tears are bare objects under the root, beside the visual and not inside it.
        // The animator is on the root, so its scaling carries all three children along.
        SceneObject::Create("Mouth", o.GetTransform());
        SceneObject::Create("Tears", o.GetTransform());
        o.AddComponent<engine::Animator>()->controller = LeafController();
        // The namespace is spelled out because inside this class the plain name Leaf means the
        // function being defined, not the component.
        o.AddComponent<game::Leaf>();
    });
    return tmpl;
}

}  // namespace game
