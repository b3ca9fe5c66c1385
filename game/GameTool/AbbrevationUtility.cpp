#include "GameTool/AbbrevationUtility.h"

#include <cmath>
#include <cstdio>

namespace GameTool {
namespace {
struct Clock {
    long long hours, minutes, seconds;
};

// Far beyond any label, and small enough that the hours fit a whole number.
constexpr double kLongestTime = 1e15;

double SafeSeconds(float seconds) {
    double s = seconds;
    if (!(s > 0)) return 0;  // negatives and not-a-number
    return s > kLongestTime ? kLongestTime : s;
}

Clock Split(double s) {
    long long h = static_cast<long long>(std::floor(s / 3600));
    double rest = s - 3600.0 * static_cast<double>(h);
    return {h, static_cast<long long>(std::floor(rest / 60)), static_cast<long long>(std::floor(std::fmod(rest, 60)))};
}

std::string Format(const char* pattern, long long a, long long b, long long c = 0) {
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}
}  // namespace

std::string AbbrevationUtility::AbbreviateNumber(int n) {
    long long value = n;
    long long size = value < 0 ? -value : value;
    for (auto it = abbrevations.rbegin(); it != abbrevations.rend(); ++it) {
        long long k = it->first;
        if (size < k) continue;
        long long tenths = (size % k) / (k / 10);
        return std::to_string(value / k) + "." + std::to_string(tenths) + it->second;
    }
    return std::to_string(n);
}

std::string AbbrevationUtility::AbbrevationTimeHMS(float seconds) {
    Clock c = Split(SafeSeconds(seconds));
    return Format("%02lld:%02lld:%02lld", c.hours, c.minutes, c.seconds);
}

std::string AbbrevationUtility::AbbrevationTimeAuto(float seconds) {
    double s = SafeSeconds(seconds);
    Clock c = Split(s);
    if (s > 3600) return Format("%02lld:%02lld:%02lld", c.hours, c.minutes, c.seconds);
    // Up to the hour the minutes are counted whole, so that exactly one hour reads 60:00.
    return Format("%02lld:%02lld", static_cast<long long>(std::floor(s / 60)), c.seconds);
}

}  // namespace GameTool
