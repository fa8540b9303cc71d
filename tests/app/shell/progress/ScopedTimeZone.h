#pragma once
// Puts the process in a time zone for one test and back. Zones are given as POSIX rule strings
// (for example "CET-1CEST,M3.5.0,M10.5.0/3"), so they carry their own clock changes and need no
// zone database on the machine.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace shell::test {

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// Zones with clock changes, named after what they show.
// Central Europe: forward at 02:00 on the last Sunday of March, back at 03:00 on the last Sunday
// of October.
inline constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
// Clocks change at midnight: forward at 00:00 on the first Sunday of October (that midnight does
// not exist), back at 00:00 on the third Sunday of February (the hour before it comes twice).
inline constexpr const char* MidnightChanges = "<-03>3<-02>,M10.1.0/0,M2.3.0/0";
// Fourteen hours ahead of UTC, no clock changes: the local date is often a day ahead of UTC's.
inline constexpr const char* FarEast = "<+14>-14";
// Eleven hours behind UTC: the local date is often a day behind UTC's.
inline constexpr const char* FarWest = "<-11>11";

}  // namespace shell::test
