/*
 * Creates the scene objects that hold the game's object pools and wires them into the BubblePool
 * and FxPool registries. For an enumeration, PoolsOf asks a template getter for each value and has
 * CreatePool make a pool object from the answer; the leaf and energy pools are made one by one.
 * The pools hang below the registry's object, which is how GameScreen finds them to initialise or
 * reset them. Initialize is not called here: the sizes are just recorded.
 */
#include "app/game/scenes/ScenePools.h"

#include "app/game/common/BubbleTypes.h"
#include "app/game/scenes/BubbleTemplates.h"
#include "app/game/scenes/EffectTemplates.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/FxPool.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/SceneObject.h"

namespace game {
namespace {

// One pool per value of E from make(value); a null template leaves a null entry.
template <class E, class Make>
BubblePool::PoolList PoolsOf(engine::Transform* parent, int initialSize, Make make) {
    BubblePool::PoolList list;
    for (E value : EnumValues<E>()) {
        engine::TemplateRef prefab = make(value);
        // The null entry holds its place, so list index and enumeration order stay in step: a null
        // for the first value still leaves the second value at index 1.
        list.emplace_back(prefab ? ScenePools::CreatePool(parent, prefab, initialSize) : nullptr);
    }
    return list;
}

}  // namespace

ObjectPool* ScenePools::CreatePool(engine::Transform* parent, engine::TemplateRef prefab,
                                   int initialSize) {
    // Built before prefab is moved from below. The LeafRelease template gives "LeafRelease Pool",
    // a null one "Empty Pool".
    const std::string name = (prefab ? prefab->name : std::string("Empty")) + " Pool";
    engine::SceneObject* o = engine::SceneObject::Create(name, parent);
    auto* pool = o->AddComponent<ObjectPool>();
    pool->Prefab = std::move(prefab);
    pool->InitialSize = initialSize;
    return pool;
}

BubblePool* ScenePools::CreateBubblePool(engine::Transform* parent) {
    engine::SceneObject* o = engine::SceneObject::Create("BubblePool", parent);
    auto* registry = o->AddComponent<BubblePool>();
    engine::Transform* t = o->GetTransform();
    registry->ColorBubblePools =
        PoolsOf<ColorBubbleType>(t, ColorBubblePoolSize, BubbleTemplates::Color);
    registry->BoosterBubblePools = PoolsOf<BoosterBubbleType>(t, 0, BubbleTemplates::Booster);
    registry->BlockerBubblePools = PoolsOf<BlockerBubbleType>(t, 0, BubbleTemplates::Blocker);
    registry->CollectableBubblePools =
        PoolsOf<CollectableBubbleType>(t, 0, BubbleTemplates::Collectable);
    registry->CoverPools = PoolsOf<CoverType>(t, 0, BubbleTemplates::Cover);
    registry->PurchasableBoosterBubblePools =
        PoolsOf<PurchasableBoosterBubbleType>(t, 0, BubbleTemplates::PurchasableBooster);
    registry->EnergyBubblePool = CreatePool(t, BubbleTemplates::Energy(), 0);
    registry->LeafPool = CreatePool(t, BubbleTemplates::Leaf(), 0);
    return registry;
}

FxPool* ScenePools::CreateFxPool(engine::Transform* parent) {
    engine::SceneObject* o = engine::SceneObject::Create("FxPool", parent);
    auto* registry = o->AddComponent<FxPool>();
    engine::Transform* t = o->GetTransform();
    // With 4 copies in a pool, a fifth effect of the same kind playing at the same time needs a
    // new copy.
    const int n = EffectPoolSize;
    registry->ColorBubbleParticlePools =
        PoolsOf<ColorBubbleType>(t, n, EffectTemplates::ColorBubble);
    registry->BlockerBubbleParticlePools =
        PoolsOf<BlockerBubbleType>(t, n, EffectTemplates::Blocker);
    registry->BoosterBubbleParticlePools =
        PoolsOf<BoosterBubbleType>(t, n, EffectTemplates::Booster);
    registry->CollectableBubbleParticlePools =
        PoolsOf<CollectableBubbleType>(t, n, EffectTemplates::Collectable);
    registry->CoverParticlePools = PoolsOf<CoverType>(t, n, EffectTemplates::Cover);
    registry->LeafParticlePool = CreatePool(t, EffectTemplates::Leaf(), n);
    registry->EnergyBubblePool = CreatePool(t, EffectTemplates::Energy(), n);
    return registry;
}

}  // namespace game
