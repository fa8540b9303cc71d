#pragma once
// The enumerations of the game's bubbles, covers and boosters. Their integer values are fixed by
// stored level assets and by the preference keys that hold colours, so never renumber them.
// EnumName gives a value's name ("ZanthBlue"), EnumValues every value in ascending order, and
// EnumFromInt checks an integer read from outside data.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class ColorBubbleType : int32_t {
    Black = 0,
    Blue = 1,
    Brown = 2,
    Green = 3,
    Orange = 4,
    Pink = 5,
    Purple = 6,
    Red = 7,
    White = 8,
    Yellow = 9,
    // The app's sign colours; the game treats them exactly like the ten above.
    ZanthBlue = 10,
    ZanthGreen = 11,
    ZanthPink = 12,
    ZanthPurple = 13,
    ZanthYellow = 14,
};

enum class CoverType : int32_t { None = 0, Ice = 1, Cloud = 2 };

enum class BlockerBubbleType : int32_t {
    Stone = 0,
    IronBubble = 1,
    VoidBubble = 2,
    StickyBubble = 3
};

enum class BoosterBubbleType : int32_t { Bomb = 0, HorizontalBomb = 1, ColorBomb = 2 };

enum class CollectableBubbleType : int32_t { Fish = 0 };

// A slot of the level's colour list rather than a colour: Random1 is the first colour.
enum class RandomBubbleType : int32_t {
    Random1 = 0,
    Random2 = 1,
    Random3 = 2,
    Random4 = 3,
    Random5 = 4,
    Random6 = 5,
    Random7 = 6,
    Random8 = 7,
    Random9 = 8,
    Random10 = 9,
};

enum class PurchasableBoosterBubbleType : int32_t {
    SuperAim = 0,
    RainbowBubble = 1,
    HorizontalBomb = 2,
    CircleBomb = 3,
};

// The names of each enumeration's values, indexed by value.
template <class E>
struct EnumNames;

template <>
struct EnumNames<ColorBubbleType> {
    static constexpr std::array<std::string_view, 15> Names{
        "Black",     "Blue",       "Brown",     "Green",       "Orange",
        "Pink",      "Purple",     "Red",       "White",       "Yellow",
        "ZanthBlue", "ZanthGreen", "ZanthPink", "ZanthPurple", "ZanthYellow"};
};
template <>
struct EnumNames<CoverType> {
    static constexpr std::array<std::string_view, 3> Names{"None", "Ice", "Cloud"};
};
template <>
struct EnumNames<BlockerBubbleType> {
    static constexpr std::array<std::string_view, 4> Names{"Stone", "IronBubble", "VoidBubble",
                                                           "StickyBubble"};
};
template <>
struct EnumNames<BoosterBubbleType> {
    static constexpr std::array<std::string_view, 3> Names{"Bomb", "HorizontalBomb", "ColorBomb"};
};
template <>
struct EnumNames<CollectableBubbleType> {
    static constexpr std::array<std::string_view, 1> Names{"Fish"};
};
template <>
struct EnumNames<RandomBubbleType> {
    static constexpr std::array<std::string_view, 10> Names{
        "Random1", "Random2", "Random3", "Random4", "Random5",
        "Random6", "Random7", "Random8", "Random9", "Random10"};
};
template <>
struct EnumNames<PurchasableBoosterBubbleType> {
    static constexpr std::array<std::string_view, 4> Names{"SuperAim", "RainbowBubble",
                                                           "HorizontalBomb", "CircleBomb"};
};

// Number of values of E; the values are 0 to EnumCount - 1.
template <class E>
inline constexpr int EnumCount = static_cast<int>(EnumNames<E>::Names.size());

// Every value of E in ascending order.
template <class E>
constexpr std::array<E, EnumNames<E>::Names.size()> EnumValues() {
    std::array<E, EnumNames<E>::Names.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}

// The value's name; empty for a value outside the enumeration.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto i = static_cast<int64_t>(value);
    return i >= 0 && i < EnumCount<E> ? EnumNames<E>::Names[static_cast<std::size_t>(i)]
                                      : std::string_view{};
}

// The value with that integer, or nothing when the integer is not one of E's values.
template <class E>
constexpr std::optional<E> EnumFromInt(int64_t value) {
    if (value < 0 || value >= EnumCount<E>) return std::nullopt;
    return static_cast<E>(value);
}

template <class E>
constexpr int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}

}  // namespace game
