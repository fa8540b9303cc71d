/*
 * Takes bubbles from the pools for the board and for shooting, keeping a list of colour pools for
 * each. PreLevelInitialize fills the board list from a palette kept in the preferences, and
 * CreateBubble turns tiles into objects, using that list for random tiles. Once the board is
 * filled, PostLevelInitialize rebuilds the shooting list from the colours found on it, and
 * CreateRandomColorBubble draws from that list. The creating methods return null when no pool or
 * object is to be had.
 */
#include "app/game/bubbles/BubbleFactory.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "app/game/bubbles/Bubble.h"
#include "app/game/level/Level.h"
#include "app/game/level/LevelInfo.h"
#include "app/game/systems/BubblePool.h"
#include "app/game/systems/ObjectPool.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"

namespace game {

std::string BubbleFactory::ColorKey(int index) {
    return ColorKeyPrefix + std::to_string(index);
}

void BubbleFactory::PreLevelInitialize(const LevelInfo& levelInfo) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Default();
    // A palette already stored wins over the level's own, so random tiles keep their colours when
    // the level is built again.
    if (!prefs.HasKey(NumColorsKey)) {
        prefs.SetInt(NumColorsKey, static_cast<int>(levelInfo.AvailableColors.size()));
        for (size_t i = 0; i < levelInfo.AvailableColors.size(); ++i) {
            prefs.SetInt(ColorKey(static_cast<int>(i)), ToInt(levelInfo.AvailableColors[i]));
        }
    }
    const int count = prefs.GetInt(NumColorsKey, 0);
    for (int i = 0; i < count; ++i) {
        const int value = prefs.GetInt(ColorKey(i), 0);
        // A stored value that names no colour keeps its slot (so later slots keep their index)
        // with no pool in it.
        ObjectPool* pool = nullptr;
        if (std::optional<ColorBubbleType> colour = EnumFromInt<ColorBubbleType>(value)) {
            pool = BubblePool ? BubblePool->GetColorBubblePool(*colour) : nullptr;
        } else {
            engine::Log::Error("Stored colour " + std::to_string(value) + " under " + ColorKey(i) +
                               " is no colour");
        }
        // Slots are appended, so a second call adds to the list instead of replacing it unless
        // Reset has emptied it first.
        RandomizedColorBubblePrefabs.emplace_back(pool);
    }
    // Reset does not clear this flag, so a later level set-up stops here.
    if (poolsInitialized) return;
    poolsInitialized = true;
    for (const auto& pool : RandomizedColorBubblePrefabs) {
        if (pool) pool->Initialize();
    }
    for (const auto& pool : ShootingColorBubblePrefabs) {
        if (!pool) continue;
        pool->Initialize();
        engine::Log::Info("Initialized pool for " + pool->PrefabName());
    }
}

void BubbleFactory::PostLevelInitialize(const Level& level) {
    engine::Log::Info("Available colors: " + std::to_string(ShootingColorBubblePrefabs.size()));
    ShootingColorBubblePrefabs.clear();
    // Each colour enters once, in the order the scan meets it: ten bubbles of one colour and one
    // of another still give two entries.
    std::vector<ColorBubbleType> met;
    for (const auto& row : level.Tiles) {
        for (const auto& cell : row) {
            Bubble* b = cell.Get();
            if (!b || b->Kind() != BubbleKind::Color) continue;
            const ColorBubbleType colour = static_cast<ColorBubble*>(b)->Type;
            if (std::find(met.begin(), met.end(), colour) == met.end()) met.push_back(colour);
        }
    }
    for (ColorBubbleType colour : met) {
        if (ObjectPool* pool = BubblePool ? BubblePool->GetColorBubblePool(colour) : nullptr) {
            ShootingColorBubblePrefabs.emplace_back(pool);
        }
    }
    engine::Log::Info("Post Level Initialize - Available colors: " +
                      std::to_string(ShootingColorBubblePrefabs.size()));
}

engine::SceneObject* BubbleFactory::TakeBubble(ObjectPool* pool) {
    if (!pool) return nullptr;
    engine::SceneObject* object = pool->GetObject();
    if (!object) return nullptr;
    // The bubble reports the end of its flight through this reference; without it Stop would end
    // the flight and hand nothing over.
    if (auto* bubble = object->GetComponent<Bubble>()) bubble->GameLogic = GameLogic;
    return object;
}

void BubbleFactory::AttachCover(engine::SceneObject& bubble, CoverType type) {
    auto* color = bubble.GetComponent<ColorBubble>();
    ObjectPool* pool = BubblePool ? BubblePool->GetCoverPool(type) : nullptr;
    engine::SceneObject* cover = pool ? pool->GetObject() : nullptr;
    // Without a cover object the bubble stays uncovered, so that its cover type never names a
    // child 1 that is not there.
    if (!color || !cover) return;
    color->CoverType = type;
    cover->GetTransform()->SetParent(bubble.GetTransform(), true);
    // Set after the parenting because a local position is measured from the parent; zero centres
    // the cover on its bubble.
    cover->GetTransform()->SetLocalPosition({0, 0, 0});
}

engine::SceneObject* BubbleFactory::CreateCoveredColorBubble(ObjectPool* pool, CoverType cover) {
    engine::SceneObject* object = TakeBubble(pool);
    if (!object) return nullptr;
    // A missing cover does not cost the bubble: AttachCover returns early and the bare bubble is
    // still handed out.
    if (cover != CoverType::None) AttachCover(*object, cover);
    return object;
}

engine::SceneObject* BubbleFactory::CreateBubble(const TileInfo* tile) {
    if (!tile) return nullptr;
    auto* registry = BubblePool.Get();
    if (!registry) {
        engine::Log::Error("The bubble factory has no bubble pool");
        return nullptr;
    }
    // std::visit calls the overload matching the tile kind held by the variant; a kind without a
    // usable overload fails to compile.
    struct Maker {
        BubbleFactory& factory;
        game::BubblePool& pools;
        engine::SceneObject* operator()(const BubbleTileInfo& t) const {
            return factory.CreateCoveredColorBubble(pools.GetColorBubblePool(t.Type), t.CoverType);
        }
        engine::SceneObject* operator()(const RandomBubbleTileInfo& t) const {
            const auto& list = factory.RandomizedColorBubblePrefabs;
            if (list.empty()) {
                engine::Log::Error("No level colours to draw a random bubble from");
                return nullptr;
            }
            // The modulo folds a type beyond the palette back into it: with 3 slots, type value 4
            // takes slot 1. The empty check above must come first, since a modulo by zero is
            // undefined. A slot without a pool yields no bubble.
            const size_t slot = static_cast<size_t>(ToInt(t.Type)) % list.size();
            return factory.CreateCoveredColorBubble(list[slot].Get(), t.CoverType);
        }
        engine::SceneObject* operator()(const BlockerTileInfo& t) const {
            return factory.TakeBubble(pools.GetBlockerBubblePool(t.BubbleType));
        }
        engine::SceneObject* operator()(const BoosterTileInfo& t) const {
            return factory.TakeBubble(pools.GetBoosterBubblePool(t.BubbleType));
        }
        engine::SceneObject* operator()(const CollectableTileInfo& t) const {
            return factory.TakeBubble(pools.GetCollectableBubblePool(t.Type));
        }
    };
    return std::visit(Maker{*this, *registry}, *tile);
}

engine::SceneObject* BubbleFactory::CreateColorBubble(ColorBubbleType type) {
    return TakeBubble(BubblePool ? BubblePool->GetColorBubblePool(type) : nullptr);
}

engine::SceneObject* BubbleFactory::CreateRandomColorBubble() {
    if (ShootingColorBubblePrefabs.empty()) {
        engine::Log::Warning("No shootable colour is left to make a bubble of");
        return nullptr;
    }
    const int index = engine::Random::Range(0, static_cast<int>(ShootingColorBubblePrefabs.size()));
    return TakeBubble(ShootingColorBubblePrefabs[static_cast<size_t>(index)].Get());
}

void BubbleFactory::Reset() {
    RandomizedColorBubblePrefabs.clear();
    ShootingColorBubblePrefabs.clear();
}

// Offers the level's whole colour list again, whatever is left on the board. It reads levelInfo
// rather than the stored palette, and a colour listed twice gets two entries, unlike in
// PostLevelInitialize.
void BubbleFactory::ResetAvailableShootingBubbles(const LevelInfo& levelInfo) {
    ShootingColorBubblePrefabs.clear();
    for (ColorBubbleType colour : levelInfo.AvailableColors) {
        if (ObjectPool* pool = BubblePool ? BubblePool->GetColorBubblePool(colour) : nullptr) {
            ShootingColorBubblePrefabs.emplace_back(pool);
        }
    }
}

}  // namespace game
