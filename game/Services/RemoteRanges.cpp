/*
 * Checks the numbers of a remote JSON record against a fixed table of bounds. Apply takes the rows
 * whose record name equals the key, finds each member in the JSON and, for a number outside its
 * bounds, either moves it to the nearest bound or refuses the record, as the row says. Amounts,
 * counts, levels and times are clamped; ids and kinds are refused, since the nearest valid id
 * would mean a different thing. Clamping changes the record in place, so values must be read from
 * it after Apply.
 */
#include "Services/RemoteRanges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace Tollvar::FirebaseService {
namespace {
using Json = engine::JsonCodec::Json;
using A = RangeAction;

// Bounds far above any real value and well inside an int, so sums of a few stay safe.
constexpr double kMaxAmount = 1'000'000;    // coins, diamonds and prices
constexpr double kMaxCount = 1'000;         // ads to watch, steps of a progress
constexpr double kMaxLevel = 100'000;       // level numbers
constexpr double kMaxHours = 24 * 365;      // reset periods, in hours
constexpr double kMaxSeconds = 24 * 3600;   // countdowns and bonus times, in seconds
constexpr double kMaxSkinId = 255;          // ids of skins and pets
constexpr double kMaxModeId = 9;            // the night cards
// The highest value allowed, not a count: kinds 0 to 3 pass and 4 is refused.
constexpr double kMaxRewardKind = 3;        // ItemResourceType and the wheel's reward kinds
constexpr double kMaxRaceRewardKind = 1;    // the race's places: 0 coins, 1 diamonds (not ItemResourceType)

// Record and member names are compared as exact text with the key and the JSON, so spellings such
// as "ListPirceRandom" and "OderOfMode" must stay as the records have them. Both bounds are
// inclusive. A member without a row passes as it is. Within a record, row order decides which
// refusal is reported first.
constexpr RemoteRange kTable[] = {
    {"GameRemote", "CoinGetInReward", 0, kMaxAmount, A::Clamp},
    {"GameRemote", "DiamondGetInReward", 0, kMaxAmount, A::Clamp},
    {"GameRemote", "CoinWinMode", 0, kMaxAmount, A::Clamp},
    {"GameRemote", "DiamondWinMode", 0, kMaxAmount, A::Clamp},
    {"GameRemote", "DiamondGetInGift", 0, kMaxAmount, A::Clamp},
    {"GameRemote", "BonusDiamondRewardAds", 0, kMaxAmount, A::Clamp},
    {"GameRemote", "MoreTimeLoseNormal", 0, kMaxSeconds, A::Clamp},
    {"GameRemote", "CoinIngameValue", 0, kMaxAmount, A::Clamp},
    {"GameRemote", "DiamondIngameValue", 0, kMaxAmount, A::Clamp},
    {"SpinConfig", "TimeResetSpin", 0, kMaxHours, A::Clamp},
    {"SpinConfig", "ListPercentageSpin", 0, 100, A::Clamp},
    {"SpinConfig", "ListTypeSpinReward", 0, kMaxRewardKind, A::Refuse},
    {"SpinConfig", "ListTypeSpin", 0, kMaxRewardKind, A::Refuse},
    {"SpinConfig", "ListValueSpin", 0, kMaxAmount, A::Clamp},
    {"SpinConfig", "DefaultSpinReward", 0, kMaxAmount, A::Clamp},
    {"SpinConfig", "DefaultDiamondSpinReward", 0, kMaxAmount, A::Clamp},
    {"SpinConfig", "StarSpin", 0, kMaxAmount, A::Clamp},
    {"SpinConfig", "DiamondSpin", 0, kMaxAmount, A::Clamp},
    {"LotteryConfig", "MaxCountAdsRewardSkin", 0, kMaxCount, A::Clamp},
    {"LotteryConfig", "LevelShowLottery", 0, kMaxLevel, A::Clamp},
    {"DailyRewardConfig", "FirstDailyRewardLevel", 0, kMaxLevel, A::Clamp},
    {"DailyRewardConfig", "DailySkinDay3", 0, kMaxSkinId, A::Refuse},
    {"DailyRewardConfig", "DailySkinDay5", 0, kMaxSkinId, A::Refuse},
    {"DailyRewardConfig", "DailySkinDay7", 0, kMaxSkinId, A::Refuse},
    {"DailyRewardConfig", "DailyGiftDay1", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DailyGiftDay2", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DailyGiftDay3", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DailyGiftDay4", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DailyGiftDay5", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DailyGiftDay6", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DailyGiftDay7", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DiamonDay7", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DailyGiftDay7HadSkin", 0, kMaxAmount, A::Clamp},
    {"DailyRewardConfig", "DiamonDay7HadSkin", 0, kMaxAmount, A::Clamp},
    {"PersonalConfig", "TimeResetPersonal", 0, kMaxHours, A::Clamp},
    {"PersonalConfig", "CommonItemAdsCount", 0, kMaxCount, A::Clamp},
    {"PersonalConfig", "EpicItemAdsCount", 0, kMaxCount, A::Clamp},
    {"PersonalConfig", "RareItemAdsCount", 0, kMaxCount, A::Clamp},
    {"PersonalConfig", "WeaponItemAdsCount", 0, kMaxCount, A::Clamp},
    {"PersonalConfig", "LevelShowTutorialPersonal", 0, kMaxLevel, A::Clamp},
    {"SkinConfig", "ListTotalSkin", 0, kMaxSkinId, A::Refuse},
    {"SkinConfig", "ListSkinRandompage1", 0, kMaxSkinId, A::Refuse},
    {"SkinConfig", "ListSkinRandompage2", 0, kMaxSkinId, A::Refuse},
    {"SkinConfig", "ListSkinRandompage3", 0, kMaxSkinId, A::Refuse},
    {"SkinConfig", "ListPirceRandom", 0, kMaxAmount, A::Clamp},
    {"SkinConfig", "ListPriceRandomDiamond", 0, kMaxAmount, A::Clamp},
    {"SkinConfig", "SkinProgress", 0, kMaxCount, A::Clamp},
    {"SkinConfig", "DiamondUnlockSkin", 0, kMaxAmount, A::Clamp},
    {"SelectModeConfig2", "DiamondUnlockNight", 0, kMaxAmount, A::Clamp},
    {"SelectModeConfig2", "DiamondPlayMode", 0, kMaxAmount, A::Clamp},
    {"DataConfig", "OderOfMode", 0, kMaxModeId, A::Refuse},
    {"BoosterBattleConfig", "BoosterItemPrice", 0, kMaxAmount, A::Clamp},
    {"BoosterNormalConfig", "MoreTimeBooster", 0, kMaxSeconds, A::Clamp},
    {"ModeRunTopDown", "ListTypeReward", 0, kMaxRaceRewardKind, A::Refuse},
    {"ModeRunTopDown", "ListValueReward", 0, kMaxAmount, A::Clamp},
    {"PetConfig", "ListSkinProgress", 0, kMaxSkinId, A::Refuse},
    {"PetConfig", "ListSkinUnlockWithDiamond", 0, kMaxSkinId, A::Refuse},
    {"PetConfig", "ListDiamondUnlock", 0, kMaxAmount, A::Clamp},
    {"PetConfig", "ListProgressUnlock", 0, kMaxCount, A::Clamp},
    {"DiamondAdsEvent", "TimeCountdownDiamondAdsEvent", 0, kMaxSeconds, A::Clamp},
    {"DiamondAdsEvent", "DiamondAdsEventValue", 0, kMaxAmount, A::Clamp},
    {"ChallengeRemote", "DiamondSpendChallenge", 0, kMaxAmount, A::Clamp},
    {"ChallengeRemote", "DiamondReward", 0, kMaxAmount, A::Clamp},
    {"ChallengeRemote", "CoinReward", 0, kMaxAmount, A::Clamp},
};

// Formats a number for the messages: 1000000.0 gives "1000000" and 0.5 gives "0.500000". The size
// limit keeps the cast within int64_t; infinity and NaN fail the test and keep the to_string text.
std::string Number(double value) {
    std::string text = std::to_string(value);
    if (std::floor(value) == value && std::abs(value) < 1e15) return std::to_string(int64_t(value));
    return text;
}

// The numbers a row checks: the member itself or each number of its array.
std::vector<Json*> Numbers(Json& member) {
    // The pointers lead into the record itself, which lets SetClamped write in place; no element
    // may be added or removed while they are held. Other kinds of value, nested arrays among them,
    // are left out.
    std::vector<Json*> numbers;
    if (member.is_number()) numbers.push_back(&member);
    if (member.is_array())
        for (auto& item : member)
            if (item.is_number()) numbers.push_back(&item);
    return numbers;
}

// A clamped number keeps its kind: a whole number stays whole.
void SetClamped(Json& value, double clamped) {
    // The integer 2500000 with a maximum of 1000000 becomes the integer 1000000, while 2500000.0
    // becomes 1000000.0. The bounds in the table are whole numbers, so the cast below loses
    // nothing.
    if (value.is_number_float())
        value = clamped;
    else
        value = int64_t(clamped);
}
}  // namespace

// The table exists for the whole program, so the span stays valid for any holder.
std::span<const RemoteRange> RemoteRanges::Table() { return kTable; }

std::string RemoteRanges::Path(const RemoteRange& row) { return std::string(row.record) + "." + row.member; }

// Gives false only on a refusal, and only then writes problem. Numbers clamped before the refusal
// stay clamped, so a refused record is partly changed and should be dropped as a whole.
bool RemoteRanges::Apply(std::string_view key, Json& record, std::string& problem) {
    // Anything but an object has no members to look up and passes unchanged.
    if (!record.is_object()) return true;
    for (const RemoteRange& row : kTable) {
        if (key != row.record) continue;
        auto it = record.find(row.member);
        // A record may carry only some of its members; the absent ones are neither added nor
        // reported.
        if (it == record.end()) continue;
        int outside = 0;
        std::string first;
        for (Json* value : Numbers(*it)) {
            // Reading as double lets one comparison serve whole and fractional numbers. The bounds
            // themselves pass: in 0..100, 100 is kept and 101 becomes 100.
            double v = value->get<double>();
            if (v >= row.min && v <= row.max) continue;
            // Only the first outside number is kept for the message, the others are just counted.
            // For [5, -1, 200] in 0..100, first is "-1", outside ends at 2 and the array becomes
            // [5, 0, 100].
            if (outside++ == 0) first = Number(v);
            if (row.action == A::Refuse) {
                // A 4 in ListTypeSpin gives "SpinConfig.ListTypeSpin: 4 is outside 0..3".
                problem = Path(row) + ": " + first + " is outside " + Number(row.min) + ".." + Number(row.max);
                return false;
            }
            SetClamped(*value, std::clamp(v, row.min, row.max));
        }
        // Logged after the loop, so an array with many outside numbers gives one warning for its
        // row.
        if (outside > 0)
            engine::Log::Warning("RemoteRanges: " + Path(row) + " had " + std::to_string(outside) +
                                 " value(s) outside " + Number(row.min) + ".." + Number(row.max) + " (first " +
                                 first + "); clamped");
    }
    return true;
}

}  // namespace Tollvar::FirebaseService
