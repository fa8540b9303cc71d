#pragma once
// Builds a board from a picture for grid tests: one string per row, one character per cell:
// '.' empty, 'R' 'G' 'B' 'Y' colour bubbles, '#' a bubble of another kind. Spaces are ignored, so
// odd rows may be drawn indented by half a cell.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game/bubbles/Bubble.h"
#include "app/game/level/Level.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"

namespace game::testing {

class OtherBubble : public Bubble {
public:
    [[nodiscard]] BubbleKind Kind() const override { return BubbleKind::Blocker; }
};

using Cell = std::pair<int, int>;

inline std::vector<Cell> Cells(const std::vector<Bubble*>& bubbles) {
    std::vector<Cell> cells;
    for (const Bubble* b : bubbles) cells.emplace_back(b->Row, b->Column);
    return cells;
}

class Board {
public:
    // A board of the picture's rows and the given columns (by default the first row's length).
    explicit Board(const std::vector<std::string>& picture, int columns = -1)
        : level(static_cast<int>(picture.size()), columns >= 0 ? columns : Width(picture[0])) {
        for (size_t r = 0; r < picture.size(); ++r) {
            int c = 0;
            for (char ch : picture[r]) {
                if (ch == ' ') continue;
                if (ch != '.') Put(static_cast<int>(r), c, ch);
                ++c;
            }
        }
    }

    // Places a bubble drawn as `ch` in Tiles directly (the spare row too).
    Bubble* Put(int row, int column, char ch) {
        engine::SceneObject* o = harness.Create(std::string(1, ch));
        Bubble* b = nullptr;
        if (ch == '#') {
            b = o->AddComponent<OtherBubble>();
        } else {
            auto* color = o->AddComponent<ColorBubble>();
            color->Type = ch == 'R'   ? ColorBubbleType::Red
                          : ch == 'G' ? ColorBubbleType::Green
                          : ch == 'B' ? ColorBubbleType::Blue
                                      : ColorBubbleType::Yellow;
            b = color;
        }
        b->Row = row;
        b->Column = column;
        level.Tiles[static_cast<size_t>(row)][static_cast<size_t>(column)] = b;
        return b;
    }

    Bubble& At(int row, int column) { return *level.GetTile(row, column); }
    ColorBubble& ColorAt(int row, int column) { return static_cast<ColorBubble&>(At(row, column)); }

    engine::testing::Harness harness;
    Level level;

private:
    static int Width(const std::string& row) {
        int n = 0;
        for (char ch : row) n += ch != ' ';
        return n;
    }
};

}  // namespace game::testing
