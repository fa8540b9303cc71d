/*
 * Converts between moments and their stored text: Format goes through Encode, Parse through
 * Decode. Failed reads come back as an empty optional, never as an exception.
 */
#include "app/game/configuration/LocalTimeBinary.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace game::LocalTimeBinary {
namespace {

constexpr std::uint64_t LocalMark = std::uint64_t{1} << 63;
// MaxTicks is below 2^62, so valid ticks never reach these two bits.
constexpr std::uint64_t KindMask = std::uint64_t{3} << 62;
constexpr std::uint64_t TicksMask = ~KindMask;

}  // namespace

Moment Now() {
    return std::chrono::floor<Ticks>(engine::Clock::NowPoint());
}

std::int64_t Encode(Moment moment) {
    // Added in two steps so that a moment far from 1970 cannot overflow the sum.
    const std::int64_t sinceUnix = std::clamp<std::int64_t>(
        moment.time_since_epoch().count(), -UnixEpochTicks, MaxTicks - UnixEpochTicks);
    // After the clamp the sum lies between 0 and MaxTicks. 1970-01-01 gives 621355968000000000
    // ticks, and with the mark the stored number is -8602016068854775808.
    const auto ticks = static_cast<std::uint64_t>(sinceUnix + UnixEpochTicks);
    return static_cast<std::int64_t>(ticks | LocalMark);
}

std::optional<Moment> Decode(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    if ((bits & KindMask) != LocalMark) return std::nullopt;
    const auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (ticks > MaxTicks) return std::nullopt;
    return Moment(Ticks(ticks - UnixEpochTicks));
}

std::string Format(Moment moment) {
    return std::to_string(Encode(moment));
}

std::optional<Moment> Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Stopping before the end means trailing characters, so "-12x" is refused although -12 was
    // read.
    if (error != std::errc() || at != end) return std::nullopt;
    return Decode(value);
}

engine::LocalDateTime ToLocal(Moment moment) {
    // floor rounds toward the past: half a second before 1970 becomes -1, where a plain cast would
    // give 0.
    return engine::Clock::ToLocal(
        std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count());
}

}  // namespace game::LocalTimeBinary
