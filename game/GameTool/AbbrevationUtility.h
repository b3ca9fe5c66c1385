#pragma once
#include <map>
#include <string>

namespace GameTool {

// Short texts of large numbers and of times for labels.
class AbbrevationUtility {
public:
    // Thresholds and their suffixes, ascending.
    static inline const std::map<int, std::string> abbrevations = {{1000, "K"}, {1000000, "M"}, {1000000000, "B"}};

    // 999 -> "999", 1250 -> "1.2K", 1999 -> "1.9K" (tenths are cut), 25000000 -> "25.0M". Works for
    // every int: a negative amount is measured by its size and keeps its sign on the whole part
    // (-1250 -> "-1.2K").
    static std::string AbbreviateNumber(int n);
    // "hh:mm:ss" of whole hours, minutes and seconds (cut, not rounded). Negative or not-a-number
    // seconds read as 0.
    static std::string AbbrevationTimeHMS(float seconds);
    // "hh:mm:ss" above an hour, otherwise "mm:ss" (exactly one hour reads "60:00").
    static std::string AbbrevationTimeAuto(float seconds);
};

}  // namespace GameTool
