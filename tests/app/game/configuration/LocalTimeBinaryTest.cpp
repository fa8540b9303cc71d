/*
 * Checks the text form in which the moment of the next life is stored: a signed 64-bit number
 * whose lower 62 bits count 100 ns ticks since year 1 and whose top two bits tell the kind of
 * time. The tests compare Encode, Format and Parse with worked values, send moments through Format
 * and back, feed Parse texts it has to refuse, and read moments through the installed clock and
 * time zone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "app/game/configuration/LocalTimeBinary.h"
#include "engine/storage/Clock.h"
#include "engine/storage/FakeClock.h"
#include "tests/engine/storage/ScopedEnv.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using LocalTimeBinary::Moment;
using LocalTimeBinary::Ticks;

Moment AtUnix(std::int64_t seconds) {
    return Moment(std::chrono::seconds(seconds));
}

TEST(LocalTimeBinary, MatchesTheTicksWorkedOutByHand) {
    // 2024-01-01 00:00:00 UTC is 1,704,067,200 s after 1970; 1970 is 621,355,968,000,000,000
    // ticks after 0001-01-01, so the moment is 638,396,640,000,000,000 ticks. With the top bit
    // set that is 638396640000000000 - 2^63.
    const Moment newYear = AtUnix(1'704'067'200);
    EXPECT_EQ(LocalTimeBinary::Encode(newYear), -8'584'975'396'854'775'808);
    EXPECT_EQ(LocalTimeBinary::Format(newYear), "-8584975396854775808");
    EXPECT_EQ(LocalTimeBinary::Parse("-8584975396854775808"), newYear);
    // The unix epoch itself: bits 0..61 hold exactly the epoch's ticks, bit 62 stays clear.
    const auto epoch = static_cast<std::uint64_t>(LocalTimeBinary::Encode(AtUnix(0)));
    EXPECT_EQ(epoch & ~(std::uint64_t{3} << 62), 621'355'968'000'000'000u);
    // Shifted down, the two kind bits read as binary 10.
    EXPECT_EQ(epoch >> 62, 2u);
}

TEST(LocalTimeBinary, RoundTripsToTheTick) {
    // The last two moments are the ends of the range, tick 0 and MaxTicks. The 1234567 ticks add a
    // fraction that a round trip in whole seconds would lose.
    for (const Moment m :
         {AtUnix(0), AtUnix(1'772'452'800) + Ticks(1234567), AtUnix(-5'000'000),
          Moment(Ticks(-LocalTimeBinary::UnixEpochTicks)),
          Moment(Ticks(LocalTimeBinary::MaxTicks - LocalTimeBinary::UnixEpochTicks))}) {
        EXPECT_EQ(LocalTimeBinary::Parse(LocalTimeBinary::Format(m)), m)
            << m.time_since_epoch().count();
    }
}

TEST(LocalTimeBinary, NowIsTheInstalledClockToTheTick) {
    auto clock = std::make_shared<engine::FakeClock>(1'704'067'200);
    // 250 ms are 2,500,000 ticks and 1550 ns are 15 whole ticks, hence the 2,500,015 expected
    // below.
    clock->Advance(250ms + 1550ns);  // the 50 ns under a tick are dropped
    engine::Clock::Set(clock);
    EXPECT_EQ(LocalTimeBinary::Now(), AtUnix(1'704'067'200) + Ticks(2'500'015));
    // The clock is installed for the whole process, so it is taken out again for the tests that
    // follow.
    engine::Clock::Set(nullptr);
}

TEST(LocalTimeBinary, RefusesWhatIsNotAStoredLocalTime) {
    const std::string valid = LocalTimeBinary::Format(AtUnix(1'704'067'200));
    // The padded texts hold a valid number and are refused for the extra characters alone. The
    // last text carries the local mark but one tick more than MaxTicks.
    for (const std::string& text :
         {std::string(""), std::string("abc"), std::string(" ") + valid, valid + " ", valid + ".0",
          std::string("+") + valid.substr(1),
          std::string("99999999999999999999"),  // beyond 64 bits
          std::string("638396640000000000"),    // no local mark
          std::to_string(638396640000000000 | (std::int64_t{1} << 62)),
          std::string("-1"),  // both kind bits set
          std::to_string(static_cast<std::int64_t>(
              (std::uint64_t{1} << 63) | std::uint64_t(LocalTimeBinary::MaxTicks + 1)))}) {
        EXPECT_EQ(LocalTimeBinary::Parse(text), std::nullopt) << text;
    }
}

TEST(LocalTimeBinary, ReadsBackAsTheLocalClockShowsIt) {
    const auto moment = LocalTimeBinary::Parse("-8584975396854775808");
    ASSERT_TRUE(moment);
    engine::LocalDateTime local;
    {
        // POSIX counts zone offsets westward, so -3 lies east. The inner block ends the override
        // before the second tzset, which makes the C library take up the zone the process had
        // before.
        ScopedEnv zone("TZ", "XYZ-3");  // three hours east of UTC, no daylight saving
        tzset();
        local = LocalTimeBinary::ToLocal(*moment);
    }
    tzset();
    EXPECT_EQ(local, (engine::LocalDateTime{2024, 1, 1, 3, 0, 0, 1}));
}

}  // namespace
}  // namespace game
