#include "app/game/level/LevelUtils.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/storage/PreferenceStore.h"

namespace game {
namespace {

constexpr std::array<std::pair<int, int>, 6> kEvenRowOffsets{
    {{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}}};
constexpr std::array<std::pair<int, int>, 6> kOddRowOffsets{
    {{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}}};

bool IsOdd(int row) {
    return row % 2 != 0;
}

bool Contains(const std::vector<Bubble*>& list, const Bubble* bubble) {
    return std::find(list.begin(), list.end(), bubble) != list.end();
}

// The neighbours of b that are colour bubbles of b's colour, in neighbour order.
std::vector<ColorBubble*> SameColourNeighbours(const Level& level, ColorBubble& b) {
    std::vector<ColorBubble*> same;
    for (Bubble* n : LevelUtils::GetNeighbours(level, b)) {
        if (n->Kind() != BubbleKind::Color) continue;
        auto* color = static_cast<ColorBubble*>(n);
        if (color->Type == b.Type) same.push_back(color);
    }
    return same;
}

}  // namespace

const std::array<std::pair<int, int>, 6>& LevelUtils::NeighbourOffsets(int row) {
    return IsOdd(row) ? kOddRowOffsets : kEvenRowOffsets;
}

std::vector<Bubble*> LevelUtils::GetNeighbours(const Level& level, Bubble& bubble) {
    std::vector<Bubble*> neighbours;
    for (auto [dr, dc] : NeighbourOffsets(bubble.Row)) {
        if (Bubble* n = level.GetTile(bubble.Row + dr, bubble.Column + dc)) neighbours.push_back(n);
    }
    return neighbours;
}

std::vector<Bubble*> LevelUtils::GetMatches(const Level& level, ColorBubble& colorBubble) {
    // A depth-first walk kept on an explicit stack, so that a large board cannot exhaust the call
    // stack. Each frame is one visit: the bubble's same-colour neighbours and the next one to try.
    struct Visit {
        ColorBubble* bubble;
        std::vector<ColorBubble*> same;
        size_t next = 0;
    };
    std::vector<Bubble*> result;
    BubbleSet inResult;
    std::vector<Visit> stack;
    auto begin = [&](ColorBubble* b) {
        std::vector<ColorBubble*> same = SameColourNeighbours(level, *b);
        // A bubble with no same-colour neighbour is not added by its visit.
        if (same.empty()) return;
        if (inResult.insert(b).second) result.push_back(b);
        stack.push_back({b, std::move(same)});
    };
    begin(&colorBubble);
    while (!stack.empty()) {
        Visit& top = stack.back();
        if (top.next == top.same.size()) {
            stack.pop_back();
            continue;
        }
        ColorBubble* n = top.same[top.next++];
        // `top` may move when begin() grows the stack; it is not used after this point.
        if (!inResult.contains(n)) begin(n);
    }
    if (!inResult.contains(&colorBubble)) result.push_back(&colorBubble);
    return result;
}

std::vector<Bubble*> LevelUtils::GetRing(const Level& level, Bubble& bubble, int radius) {
    if (radius < 0) return {};
    if (radius == 0) return {&bubble};
    const int r0 = bubble.Row;
    const int c0 = bubble.Column;
    std::vector<Bubble*> ring;
    auto add = [&](int row, int column) {
        if (Bubble* b = level.GetTile(row, column)) ring.push_back(b);
    };
    for (int i = 1; i <= radius; ++i) {
        const int s = IsOdd(r0) ? (i + 1) / 2 : i / 2;
        const int left = c0 - radius + s;
        const int right = c0 + radius + s - i;
        add(r0 - i, left);
        add(r0 - i, right);
        add(r0 + i, left);
        add(r0 + i, right);
        if (i == radius) {
            for (int c = left + 1; c <= right - 1; ++c) {
                add(r0 + radius, c);
                add(r0 - radius, c);
            }
        }
    }
    add(r0, c0 - radius);
    add(r0, c0 + radius);
    return ring;
}

void LevelUtils::AddNeighbour(const Level& level, std::vector<Bubble*>& list, int row, int column) {
    Bubble* b = level.GetTile(row, column);
    if (b && !Contains(list, b)) list.push_back(b);
}

std::vector<Bubble*> LevelUtils::GetNeighboursInRadius(const Level& level, Bubble& bubble) {
    std::vector<Bubble*> list;
    AddNeighbour(level, list, bubble.Row, bubble.Column);
    for (auto [dr, dc] : NeighbourOffsets(bubble.Row)) {
        AddNeighbour(level, list, bubble.Row + dr, bubble.Column + dc);
    }
    return list;
}

std::vector<Bubble*> LevelUtils::GetNeighboursInRadius(const Level& level, Bubble& bubble,
                                                       int radius) {
    std::vector<Bubble*> result = GetNeighboursInRadius(level, bubble);
    BubbleSet seen(result.begin(), result.end());
    for (int step = 1; step < radius; ++step) {
        // Only the bubbles found by the earlier steps spread this step, so each step reaches one
        // cell further.
        const size_t count = result.size();
        for (size_t i = 0; i < count; ++i) {
            for (Bubble* b : GetNeighboursInRadius(level, *result[i])) {
                if (seen.insert(b).second) result.push_back(b);
            }
        }
    }
    return result;
}

std::vector<EmptyTileInfo> LevelUtils::GetEmptyNeighbours(const Level& level, int row, int column,
                                                          const ScreenLayoutInfo& layoutInfo) {
    std::vector<EmptyTileInfo> free;
    auto consider = [&](int r, int c) {
        if (c >= 0 && level.GetTile(r, c) == nullptr && c < level.RowWidth(r)) {
            free.push_back(GenerateEmptyTileInfo(layoutInfo, r, c));
        }
    };
    consider(row, column);
    for (auto [dr, dc] : NeighbourOffsets(row)) consider(row + dr, column + dc);
    return free;
}

EmptyTileInfo LevelUtils::GenerateEmptyTileInfo(const ScreenLayoutInfo& layoutInfo, int row,
                                                int column) {
    return {row, column, CalculatePosition(layoutInfo, row, column)};
}

engine::Vec2 LevelUtils::CalculateUnscrolledPosition(const ScreenLayoutInfo& layoutInfo, int row,
                                                     int column) {
    float anchorY = 0;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const float h = static_cast<float>(camera->PixelHeight());
        anchorY = camera->ScreenToWorldPoint({0, GameplayConstants::BottomPivotHeight * h, 0}).y;
    }
    const float step = layoutInfo.TileWidth * GameplayConstants::TileWidthMultiplier;
    // The odd-row shift is half a tile, not half a cell step.
    const float x = (IsOdd(row) ? layoutInfo.TileWidth * 0.5f : 0.0f) +
                    static_cast<float>(column) * step - layoutInfo.TotalWidth * 0.5f + step * 0.5f;
    const float y =
        anchorY + layoutInfo.TotalHeight -
        static_cast<float>(row) * layoutInfo.TileHeight * GameplayConstants::TileHeightMultiplier;
    return {x, y};
}

engine::Vec2 LevelUtils::CalculatePosition(const ScreenLayoutInfo& layoutInfo, int row,
                                           int column) {
    engine::Vec2 p = CalculateUnscrolledPosition(layoutInfo, row, column);
    p.y += engine::PreferenceStore::Default().GetFloat("scrolled_height", 0.0f);
    return p;
}

std::vector<std::vector<Bubble*>> LevelUtils::FindFloatingIslands(const Level& level) {
    BubbleSet processed;
    size_t cells = 0;
    for (const auto& row : level.Tiles) cells += row.size();
    processed.reserve(cells + 1);
    std::vector<std::vector<Bubble*>> islands;
    for (const auto& row : level.Tiles) {
        for (const auto& cell : row) {
            Bubble* content = cell.Get();
            // An empty cell is processed by its first visit, like a bubble.
            if (processed.contains(content)) continue;
            std::vector<Bubble*> island = FindIsland(level, content, processed);
            const bool hangsFromTop = std::any_of(island.begin(), island.end(),
                                                  [](const Bubble* b) { return b->Row == 0; });
            if (!island.empty() && !hangsFromTop) islands.push_back(std::move(island));
        }
    }
    return islands;
}

std::vector<Bubble*> LevelUtils::FindIsland(const Level& level, Bubble* start,
                                            BubbleSet& processed) {
    std::vector<Bubble*> island;
    std::vector<Bubble*> stack{start};
    processed.insert(start);
    while (!stack.empty()) {
        Bubble* b = stack.back();
        stack.pop_back();
        if (!b) continue;
        island.push_back(b);
        // GetNeighbours without its list: this walk visits every bubble of the board.
        for (auto [dr, dc] : NeighbourOffsets(b->Row)) {
            Bubble* n = level.GetTile(b->Row + dr, b->Column + dc);
            if (n && processed.insert(n).second) stack.push_back(n);
        }
    }
    return island;
}

}  // namespace game
