#pragma once
// LocalTimeBinary: the stored form of a local date and time, as written to "next_life_time":
// the decimal text of a signed 64-bit integer whose bits 0 to 61 hold the moment in UTC as
// 100-nanosecond ticks since 0001-01-01 00:00:00, with the top bit set (it marks a local time, so
// the number is negative) and bit 62 clear. Reading gives back the moment, which the local clock
// shows under the zone's rules.
#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

#include "engine/storage/Clock.h"

namespace game::LocalTimeBinary {

// 100-nanosecond ticks, and a moment counted in them on the system clock's epoch.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Moment = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// Ticks from 0001-01-01 00:00:00 UTC to 1970-01-01 00:00:00 UTC.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31, the latest moment the form holds.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

// The current moment of the installed clock, to the tick.
[[nodiscard]] Moment Now();

// The stored integer of a moment; moments outside 0001-01-01 to 9999-12-31 are clamped to them.
[[nodiscard]] std::int64_t Encode(Moment moment);
// The moment of a stored integer; nothing when it is not marked local (top bit set, bit 62 clear)
// or holds more ticks than 9999-12-31.
[[nodiscard]] std::optional<Moment> Decode(std::int64_t value);

// Encode as decimal text, and its inverse: nothing for text that is not exactly the decimal form
// of a 64-bit integer, or whose integer does not decode.
[[nodiscard]] std::string Format(Moment moment);
[[nodiscard]] std::optional<Moment> Parse(std::string_view text);

// The moment's local date and time (to the second, rounded down).
[[nodiscard]] engine::LocalDateTime ToLocal(Moment moment);

}  // namespace game::LocalTimeBinary
