#include "app/game/level/LevelUtils.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/core/Camera.h"
#include "engine/storage/PreferenceStore.h"

namespace game {
namespace {

// The neighbour offsets of even rows, then odd rows.
constexpr std::array<std::array<std::pair<int, int>, 6>, 2> kRowOffsets{{
    {{{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}}},
    {{{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}}},
}};

bool IsOdd(int row) {
    return row % 2 != 0;
}

// 0 for an even row, 1 for an odd one (row -1 too), without a branch: the walks pick their
// row's offsets at every step, where a mispredicted choice costs more than the rest of the step.
size_t Parity(int row) {
    return static_cast<size_t>(row & 1);
}

const std::array<std::pair<int, int>, 6>& Offsets(int row) {
    return kRowOffsets[Parity(row)];
}

bool Contains(const std::vector<Bubble*>& list, const Bubble* bubble) {
    return std::find(list.begin(), list.end(), bubble) != list.end();
}

// Cells in Tiles, the spare row included: no walk can meet more distinct bubbles than that.
size_t CellCount(const Level& level) {
    size_t cells = 0;
    for (const auto& row : level.Tiles) cells += row.size();
    return cells;
}

// The bubbles one walk has met, by identity (as a set of pointers would hold them). An
// open-addressing table whose slot belongs to the current walk only while it carries the walk's
// stamp, so a new walk starts by moving to the next stamp instead of clearing the table. It is
// sized for the board when the walk begins and never grows during one.
class VisitMarks {
public:
    // Starts a walk that marks at most `count` bubbles, forgetting the previous walk's.
    void Begin(size_t count) {
        size_t capacity = kMinCapacity;
        while (capacity < 2 * count) capacity *= 2;  // at most half full: short probe runs
        if (capacity > slots_.size()) {
            slots_.assign(capacity, Slot{});
            shift_ = 64 - static_cast<unsigned>(std::countr_zero(capacity));
            stamp_ = 0;
        }
        if (++stamp_ == 0) {  // the stamp wrapped: old stamps could read as current
            for (Slot& slot : slots_) slot.stamp = 0;
            stamp_ = 1;
        }
    }
    // Marks the bubble; false when this walk has marked it already.
    bool Insert(const Bubble* bubble) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Home(bubble);; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.stamp != stamp_) {
                slot = {bubble, stamp_};
                return true;
            }
            if (slot.bubble == bubble) return false;
        }
    }
    [[nodiscard]] bool Contains(const Bubble* bubble) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Home(bubble);; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.stamp != stamp_) return false;
            if (slot.bubble == bubble) return true;
        }
    }

private:
    static constexpr size_t kMinCapacity = 64;
    struct Slot {
        const Bubble* bubble = nullptr;
        uint32_t stamp = 0;
    };
    // Fibonacci hashing: the multiply spreads the pointer's zero alignment bits into the top
    // bits the slot index is taken from.
    [[nodiscard]] size_t Home(const Bubble* bubble) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(bubble) * 0x9E3779B97F4A7C15ull) >>
                                   shift_);
    }

    std::vector<Slot> slots_;
    unsigned shift_ = 64;
    uint32_t stamp_ = 0;
};

// One step of the same-colour walk: the visited bubble's same-colour neighbours, in neighbour
// order, and the next one to try.
struct MatchVisit {
    std::array<ColorBubble*, 6> same{};
    uint8_t count = 0;
    uint8_t next = 0;
};

// A slot's state in a CellGrid; each walk gives the values its own meaning. A type of its own
// rather than a character type, whose stores the compiler would have to assume alias anything.
enum class CellState : uint8_t {};

// The cells of Tiles (the spare row included) row by row, with a border of one cell all round so
// that every neighbour of a cell in Tiles has a slot and is found by adding a fixed step. It
// serves walks that mark cells instead of bubbles and read each cell once. That is sound while
// every bubble a walk meets lies in the cell its Row and Column name, which the game keeps true:
// distinct cells then hold distinct bubbles. The walks check it for each bubble they meet and fall
// back to marking bubbles when it fails. Each slot has a one-byte state, whose meaning is the
// walk's own, and the bubble read there; a walk sets the states it reads before reading them.
class CellGrid {
public:
    // Lays the slots out for the level's Tiles; the states are left as they are.
    void Prepare(const Level& level) {
        size_t columns = 0;
        for (const auto& row : level.Tiles) columns = std::max(columns, row.size());
        if (level.Tiles.size() == rows_ && columns == columns_) return;
        rows_ = level.Tiles.size();
        columns_ = columns;
        pitch_ = columns + 2;
        states_.assign((rows_ + 2) * pitch_, CellState{0});
        bubbles_.assign(states_.size(), nullptr);
        const auto pitch = static_cast<ptrdiff_t>(pitch_);
        for (int parity = 0; parity < 2; ++parity) {
            const auto& offsets = Offsets(parity);
            for (size_t k = 0; k < offsets.size(); ++k)
                steps_[parity][k] = offsets[k].first * pitch + offsets[k].second;
        }
    }
    // Clears one row of slots (-1 to Rows, the border cells included) for a walk that reads cells
    // as it meets them: 0 in each slot whose cell GetTile reads, `outside` in the others (the
    // border, cells past the row's width, rows past Rows). Such a walk needs no bounds check of its
    // own, as each slot in state 0 has its cell in Tiles; rows are cleared as the walk comes near,
    // so that a small group costs a few rows.
    void ReadyRow(const Level& level, int row, CellState outside) {
        CellState* const states = states_.data() + Index(row, -1);
        std::fill(states, states + pitch_, outside);
        if (row < 0 || static_cast<size_t>(row) >= rows_ || row >= level.Rows) return;
        const int width = std::max(
            std::min(static_cast<int>(level.Tiles[static_cast<size_t>(row)].size()),
                     level.RowWidth(row)),
            0);
        std::fill(states + 1, states + 1 + width, CellState{0});
    }
    // The slot of a cell of Tiles or of the border round it (row -1 to Rows, column -1 to the
    // widest row's width).
    [[nodiscard]] size_t Index(int row, int column) const {
        return static_cast<size_t>(row + 1) * pitch_ + static_cast<size_t>(column + 1);
    }
    [[nodiscard]] CellState* States() { return states_.data(); }
    [[nodiscard]] Bubble** Bubbles() { return bubbles_.data(); }
    [[nodiscard]] size_t Columns() const { return columns_; }
    // Slot steps to the six neighbours of a cell, in neighbour order: for even rows, then odd.
    [[nodiscard]] const std::array<std::array<ptrdiff_t, 6>, 2>& Steps() const { return steps_; }

private:
    std::vector<CellState> states_;
    std::vector<Bubble*> bubbles_;
    size_t rows_ = 0;
    size_t columns_ = 0;
    size_t pitch_ = 2;
    std::array<std::array<ptrdiff_t, 6>, 2> steps_{};
};

// One visit of the same-colour walk over cells: the visited cell and its same-colour neighbours
// still to try as bits in neighbour order (read once, when the visit begins, as the list of the
// identity walk is).
struct CellVisit {
    size_t index;
    int row;
    unsigned pending;
};

// Buffers the walks reuse, one set per thread, so that after the first walks on a board of a
// given size a walk allocates only the list it returns. No walk calls out to code that could start
// another walk on the same thread while it runs.
struct Scratch {
    VisitMarks marks;
    CellGrid cells;
    std::vector<MatchVisit> visits;
    std::vector<CellVisit> cellVisits;
    std::vector<Bubble*> found;
    std::vector<Bubble*> stack;
    std::vector<std::pair<size_t, int>> cellStack;  // slot and row
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// Fills `visit` with the neighbours of b that are colour bubbles of b's colour.
void SameColourNeighbours(const Level& level, const ColorBubble& b, MatchVisit& visit) {
    visit.count = 0;
    visit.next = 0;
    for (auto [dr, dc] : LevelUtils::NeighbourOffsets(b.Row)) {
        Bubble* n = level.GetTile(b.Row + dr, b.Column + dc);
        if (!n || n->Kind() != BubbleKind::Color) continue;
        auto* color = static_cast<ColorBubble*>(n);
        if (color->Type == b.Type) visit.same[visit.count++] = color;
    }
}

// The same-colour walk's next cell: the first neighbour still listed in `pending` (for the visit
// at index in the row) and not marked since it was listed, with that visit pushed, else the same
// for the visits below it on the stack, each popped once it lists none. The cell is left in index
// and row; false when the stack is empty.
template <CellState Marked>
bool NextCell(const CellState* states, const std::array<std::array<ptrdiff_t, 6>, 2>& steps,
              std::vector<CellVisit>& visits, size_t& index, int& row, unsigned pending) {
    for (;;) {
        while (pending != 0) {
            const auto k = static_cast<size_t>(std::countr_zero(pending));
            pending &= pending - 1;
            const size_t n = index + static_cast<size_t>(steps[Parity(row)][k]);
            if (states[n] == Marked) continue;
            visits.push_back({index, row, pending});
            index = n;
            row += Offsets(row)[k].first;
            return true;
        }
        if (visits.empty()) return false;
        const CellVisit& top = visits.back();
        index = top.index;
        row = top.row;
        pending = top.pending;
        visits.pop_back();
    }
}

// GetMatches over cells, into s.found; false when a bubble it met breaks the cell invariant.
bool MatchesOverCells(const Level& level, ColorBubble& start, Scratch& s) {
    if (level.GetTile(start.Row, start.Column) != &start) return false;
    if (start.Kind() != BubbleKind::Color) return false;  // its cell would read as same-coloured
    constexpr CellState kUnread{0}, kOther{1}, kSame{2}, kSameMarked{3};
    CellGrid& grid = s.cells;
    grid.Prepare(level);
    // Locals, so that the loop keeps them in registers across its stores.
    CellState* const states = grid.States();
    Bubble** const bubbles = grid.Bubbles();
    const auto steps = grid.Steps();
    std::vector<CellVisit>& visits = s.cellVisits;
    std::vector<Bubble*>& found = s.found;
    visits.clear();
    found.clear();
    const ColorBubbleType type = start.Type;

    const size_t first = grid.Index(start.Row, start.Column);  // GetTile found it in Tiles
    // The rows cleared so far, lowest and highest: a band, as each visit lies a row at most from
    // the one it came from, and the rows next to every visit are cleared when it begins.
    int lowestReady = start.Row - 1;
    int highestReady = start.Row + 1;
    for (int r = lowestReady; r <= highestReady; ++r) grid.ReadyRow(level, r, kOther);
    bubbles[first] = &start;
    states[first] = kSame;
    size_t index = first;
    int row = start.Row;
    for (;;) {
        // A visit begins: its same-colour neighbours are listed, read from the grid once.
        if (row - 1 < lowestReady) grid.ReadyRow(level, --lowestReady, kOther);
        if (row + 1 > highestReady) grid.ReadyRow(level, ++highestReady, kOther);
        const int column = static_cast<int>(index - grid.Index(row, 0));
        const auto& offsets = Offsets(row);
        const auto& step = steps[Parity(row)];
        unsigned same = 0;
        unsigned pending = 0;
#pragma GCC unroll 6
        for (size_t k = 0; k < 6; ++k) {
            const size_t n = index + static_cast<size_t>(step[k]);
            if (states[n] == kUnread) {
                const int r = row + offsets[k].first;
                const int c = column + offsets[k].second;
                Bubble* b = level.Tiles[static_cast<size_t>(r)][static_cast<size_t>(c)].Get();
                const bool isSame = b && b->Kind() == BubbleKind::Color &&
                                    static_cast<const ColorBubble*>(b)->Type == type;
                if (isSame && (b->Row != r || b->Column != c)) return false;
                bubbles[n] = b;
                states[n] = isSame ? kSame : kOther;
            }
            same |= static_cast<unsigned>(states[n] >= kSame) << k;
            pending |= static_cast<unsigned>(states[n] == kSame) << k;
        }
        // A bubble with no same-colour neighbour is not added by its visit (nor marked); only
        // the first can have none, as every later one was reached from a same-coloured one.
        if (same == 0) break;
        states[index] = kSameMarked;
        found.push_back(bubbles[index]);
        // Into the next listed neighbour not marked since, leaving this visit on the stack with
        // what it still lists; once a visit has none left, back to the one below it.
        if (!NextCell<kSameMarked>(states, steps, visits, index, row, pending)) break;
    }
    if (states[first] != kSameMarked) found.push_back(&start);
    return true;
}

// GetMatches marking bubbles by identity, into s.found: right on any grid.
void MatchesByIdentity(const Level& level, ColorBubble& start, Scratch& s) {
    s.marks.Begin(CellCount(level) + 1);  // the start may lie outside the grid
    s.visits.clear();
    s.found.clear();
    auto begin = [&](ColorBubble* b) {
        MatchVisit visit;
        SameColourNeighbours(level, *b, visit);
        // A bubble with no same-colour neighbour is not added by its visit.
        if (visit.count == 0) return;
        if (s.marks.Insert(b)) s.found.push_back(b);
        s.visits.push_back(visit);
    };
    begin(&start);
    while (!s.visits.empty()) {
        MatchVisit& top = s.visits.back();
        if (top.next == top.count) {
            s.visits.pop_back();
            continue;
        }
        ColorBubble* n = top.same[top.next++];
        // `top` may move when begin() grows the stack; it is not used after this point.
        if (!s.marks.Contains(n)) begin(n);
    }
    if (!s.marks.Contains(&start)) s.found.push_back(&start);
}

// FindFloatingIslands over cells; false when a bubble of Tiles breaks the cell invariant.
bool FloatingIslandsOverCells(const Level& level, Scratch& s,
                              std::vector<std::vector<Bubble*>>& islands) {
    // kHidden: no bubble, or one GetTile does not show (the spare row, past the row's width), so
    // no walk reaches it; a hidden bubble still starts its own walk when the scan meets it.
    constexpr CellState kOpen{0}, kReached{1}, kHidden{2};
    s.cells.Prepare(level);
    CellState* const states = s.cells.States();
    Bubble** const bubbles = s.cells.Bubbles();
    const auto steps = s.cells.Steps();
    // Every cell is read up front, the border too: the scan below visits each of them anyway.
    const int rows = static_cast<int>(level.Tiles.size());
    const int columns = static_cast<int>(s.cells.Columns());
    for (int row = -1; row <= rows; ++row) {
        const bool inTiles = row >= 0 && row < rows;
        const bool inRows = inTiles && row < level.Rows;
        const int width = inTiles ? level.RowWidth(row) : 0;
        for (int column = -1; column <= columns; ++column) {
            Bubble* b = nullptr;
            if (inTiles && column >= 0) {
                const auto& tiles = level.Tiles[static_cast<size_t>(row)];
                const auto c = static_cast<size_t>(column);
                b = c < tiles.size() ? tiles[c].Get() : nullptr;
            }
            if (b && (b->Row != row || b->Column != column)) return false;
            const size_t index = s.cells.Index(row, column);
            bubbles[index] = b;
            states[index] = b && inRows && column < width ? kOpen : kHidden;
        }
    }
    for (size_t r = 0; r < level.Tiles.size(); ++r) {
        const int row0 = static_cast<int>(r);
        for (size_t c = 0; c < level.Tiles[r].size(); ++c) {
            const size_t first = s.cells.Index(row0, static_cast<int>(c));
            if (!bubbles[first] || states[first] == kReached) continue;
            // The same last-in-first-out walk as FindIsland. Each bubble lies in the cell its Row
            // and Column name (checked above), so the walk reads only cells.
            if (states[first] == kOpen) states[first] = kReached;
            s.found.clear();
            s.cellStack.assign(1, {first, row0});
            bool hangsFromTop = false;
            while (!s.cellStack.empty()) {
                const auto [index, row] = s.cellStack.back();
                s.cellStack.pop_back();
                s.found.push_back(bubbles[index]);
                hangsFromTop = hangsFromTop || row == 0;
                const auto& offsets = Offsets(row);
                const auto& step = steps[Parity(row)];
#pragma GCC unroll 6
                for (size_t k = 0; k < 6; ++k) {
                    const size_t n = index + static_cast<size_t>(step[k]);
                    if (states[n] == kOpen) {
                        states[n] = kReached;
                        s.cellStack.emplace_back(n, row + offsets[k].first);
                    }
                }
            }
            if (!hangsFromTop) islands.emplace_back(s.found.begin(), s.found.end());
        }
    }
    return true;
}

// FindFloatingIslands marking bubbles by identity: right on any grid.
void FloatingIslandsByIdentity(const Level& level, Scratch& s,
                               std::vector<std::vector<Bubble*>>& islands) {
    s.marks.Begin(CellCount(level));
    for (const auto& row : level.Tiles) {
        for (const auto& cell : row) {
            Bubble* start = cell.Get();
            if (!start || !s.marks.Insert(start)) continue;
            s.found.clear();
            s.stack.assign(1, start);
            bool hangsFromTop = false;
            while (!s.stack.empty()) {
                Bubble* b = s.stack.back();
                s.stack.pop_back();
                s.found.push_back(b);
                hangsFromTop = hangsFromTop || b->Row == 0;
                for (auto [dr, dc] : LevelUtils::NeighbourOffsets(b->Row)) {
                    Bubble* n = level.GetTile(b->Row + dr, b->Column + dc);
                    if (n && s.marks.Insert(n)) s.stack.push_back(n);
                }
            }
            if (!hangsFromTop) islands.emplace_back(s.found.begin(), s.found.end());
        }
    }
}

}  // namespace

const std::array<std::pair<int, int>, 6>& LevelUtils::NeighbourOffsets(int row) {
    return Offsets(row);
}

std::vector<Bubble*> LevelUtils::GetNeighbours(const Level& level, Bubble& bubble) {
    std::vector<Bubble*> neighbours;
    neighbours.reserve(6);
    for (auto [dr, dc] : NeighbourOffsets(bubble.Row)) {
        if (Bubble* n = level.GetTile(bubble.Row + dr, bubble.Column + dc)) neighbours.push_back(n);
    }
    return neighbours;
}

std::vector<Bubble*> LevelUtils::GetMatches(const Level& level, ColorBubble& colorBubble) {
    // A depth-first walk kept on an explicit stack, so that a large board cannot exhaust the call
    // stack: over cells while the grid holds each bubble it meets in the cell its Row and Column
    // name (as the game keeps it), else by the bubbles' identity. Both give the same list.
    Scratch& s = ThreadScratch();
    if (!MatchesOverCells(level, colorBubble, s)) MatchesByIdentity(level, colorBubble, s);
    return {s.found.begin(), s.found.end()};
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
    list.reserve(7);
    AddNeighbour(level, list, bubble.Row, bubble.Column);
    for (auto [dr, dc] : NeighbourOffsets(bubble.Row)) {
        AddNeighbour(level, list, bubble.Row + dr, bubble.Column + dc);
    }
    return list;
}

std::vector<Bubble*> LevelUtils::GetNeighboursInRadius(const Level& level, Bubble& bubble,
                                                       int radius) {
    Scratch& s = ThreadScratch();
    s.marks.Begin(CellCount(level));
    const std::vector<Bubble*> first = GetNeighboursInRadius(level, bubble);
    s.found.assign(first.begin(), first.end());
    for (const Bubble* b : first) s.marks.Insert(b);
    for (int step = 1; step < radius; ++step) {
        // Only the bubbles found by the earlier steps spread this step, so each step reaches one
        // cell further. Each spreads to its own cell, then its neighbours, in neighbour order.
        const size_t count = s.found.size();
        for (size_t i = 0; i < count; ++i) {
            const int row = s.found[i]->Row;
            const int column = s.found[i]->Column;
            auto reach = [&](int r, int c) {
                Bubble* b = level.GetTile(r, c);
                if (b && s.marks.Insert(b)) s.found.push_back(b);
            };
            reach(row, column);
            for (auto [dr, dc] : NeighbourOffsets(row)) reach(row + dr, column + dc);
        }
    }
    return {s.found.begin(), s.found.end()};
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
    Scratch& s = ThreadScratch();
    std::vector<std::vector<Bubble*>> islands;
    if (!FloatingIslandsOverCells(level, s, islands)) {
        islands.clear();
        FloatingIslandsByIdentity(level, s, islands);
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
