#pragma once
#include <optional>

namespace engine {

// A calendar reading of the local time.
struct LocalDateTime {
    int year = 1970;
    int month = 1;      // 1 to 12
    int day = 1;        // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  // 1 to 366
    int dayOfWeek = 4;  // 0 Sunday to 6 Saturday
};

// The local date and time; tests fix it with SetOverride.
class LocalClock {
public:
    static LocalDateTime Now();
    static void SetOverride(std::optional<LocalDateTime> fixed);
    static std::optional<LocalDateTime> Override();
};

}  // namespace engine
