/*
 * Reads the system clock as local calendar fields, unless an override is stored, which is then
 * returned unchanged on each call and does not advance.
 */
#include "engine/device/LocalClock.h"

#include <ctime>

namespace engine {
namespace {
std::optional<LocalDateTime>& Fixed() {
    static std::optional<LocalDateTime> fixed;
    return fixed;
}
}  // namespace

LocalDateTime LocalClock::Now() {
    if (Fixed()) return *Fixed();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime d;
    // tm counts years from 1900 and months and year days from 0: 1 March 2024 arrives as 124, 2
    // and 60 and becomes 2024, 3 and 61. Its weekday already starts at Sunday 0.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfYear = tm.tm_yday + 1;
    d.dayOfWeek = tm.tm_wday;
    return d;
}

void LocalClock::SetOverride(std::optional<LocalDateTime> fixed) { Fixed() = fixed; }
std::optional<LocalDateTime> LocalClock::Override() { return Fixed(); }

}  // namespace engine
