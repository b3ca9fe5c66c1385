#pragma once
#include <functional>
#include <string>
#include <vector>

namespace GameTool {

// The shops' reading of the remote lists, kept apart from the screens so that every rule is
// checked on plain data. Remote lists are never trusted: a short list gives its last entry, an
// empty one the fallback, with a log line naming the list.
class ShopRules {
public:
    // Entry `index` of a remote list, or its last entry when the list is shorter; `fallback`
    // (logged with `what`) when it is empty or the index is negative.
    static int At(const std::vector<int>& list, int index, int fallback, const std::string& what);
    // The price of the next purchase along a ladder: entry n for n owned, the last entry after
    // the ladder's end.
    static int LadderPrice(const std::vector<int>& ladder, int owned, int fallback, const std::string& what);
    // How many entries of the list the test counts as owned.
    static int CountOwned(const std::vector<int>& ids, const std::function<bool(int)>& owned);
    // A progress bar's fill: current over needed, full once needed is 0 or less.
    static float ProgressFill(float current, float needed);
    // "2/5": both numbers in their shortest decimal form.
    static std::string ProgressText(float current, float needed);
    // The shortest decimal form of a number ("2", "2.5").
    static std::string Number(float value);
    // The ids in first-seen order without repeats.
    static std::vector<int> Distinct(const std::vector<int>& ids);
};

}  // namespace GameTool
