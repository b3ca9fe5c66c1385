#include <gtest/gtest.h>

#include <string>

#include "Services/FirebaseRemote.h"
#include "Services/RemoteRanges.h"
#include "Services/RemoteRecords.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

using namespace Tollvar::FirebaseService;
using Json = engine::JsonCodec::Json;

namespace {
class RemoteRangesTest : public EngineTest {};

// Every number of the member (a number or an array of them) set to `value`; an empty array gets one.
void SetEvery(Json& member, double value) {
    if (member.is_array()) {
        if (member.empty()) member.push_back(0);
        for (auto& item : member) item = value;
    } else {
        member = value;
    }
}
bool EveryIs(const Json& member, double value) {
    if (!member.is_array()) return member.get<double>() == value;
    for (const auto& item : member)
        if (item.get<double>() != value) return false;
    return true;
}
}  // namespace

// Each row, below and above its range, on the record the game writes: a clamp row moves the values
// to the bound with one line naming the key, a refuse row refuses the record naming the key.
TEST_F(RemoteRangesTest, EveryRowClampsOrRefusesPastEitherBound) {
    auto records = RemoteRecords::FromContent(FirebaseRemote::kDefaultsFile);
    auto defaults = records->DefaultTexts();
    for (const RemoteRange& row : RemoteRanges::Table()) {
        SCOPED_TRACE(RemoteRanges::Path(row));
        ASSERT_TRUE(defaults.count(row.record));
        Json record = Json::parse(defaults[row.record]);
        ASSERT_TRUE(record.contains(row.member)) << "the row names no member of its record";
        EXPECT_GE(row.min, 0) << "counts, prices, rewards, times and indices are never negative";
        for (double past : {row.min - 500, row.max + 1}) {
            Json hostile = record;
            SetEvery(hostile[row.member], past);
            engine::LogCapture log;
            std::string problem;
            bool kept = RemoteRanges::Apply(row.record, hostile, problem);
            if (row.action == RangeAction::Refuse) {
                EXPECT_FALSE(kept);
                EXPECT_NE(problem.find(RemoteRanges::Path(row)), std::string::npos) << problem;
            } else {
                EXPECT_TRUE(kept);
                EXPECT_TRUE(EveryIs(hostile[row.member], past < row.min ? row.min : row.max));
                EXPECT_EQ(log.CountContaining(RemoteRanges::Path(row)), 1);
            }
        }
        std::string problem;
        Json inside = record;
        EXPECT_TRUE(RemoteRanges::Apply(row.record, inside, problem)) << problem;
        EXPECT_EQ(inside, record);
    }
}

// The authored defaults sit inside every range; a fetched record past a range is held to it.
TEST_F(RemoteRangesTest, NegativeSkinPricesFromTheServerBecomeFreeNotCredits) {
    engine::LogCapture log;
    auto records = RemoteRecords::FromContent(FirebaseRemote::kDefaultsFile);
    EXPECT_FALSE(log.Contains("RemoteRanges"));
    std::string problem;
    auto& slot = records->Slot<SkinConfig>();
    ASSERT_TRUE(slot.Apply(R"({"ListPirceRandom": [-500, 700], "ListPriceRandomDiamond": [-20], "DiamondUnlockSkin": 5})",
                           problem));
    EXPECT_EQ(slot.Get()->ListPirceRandom, (std::vector<int>{0, 700}));
    EXPECT_EQ(slot.Get()->ListPriceRandomDiamond, (std::vector<int>{0}));
    EXPECT_TRUE(log.Contains("SkinConfig.ListPirceRandom had 1 value(s) outside 0..1000000 (first -500); clamped"));
    // A skin id past the table refuses the record: the live one stays.
    auto live = slot.Get();
    EXPECT_FALSE(slot.Apply(R"({"ListTotalSkin": [0, 70000]})", problem));
    EXPECT_EQ(slot.Get(), live);
    EXPECT_NE(problem.find("SkinConfig.ListTotalSkin: 70000 is outside 0..255"), std::string::npos) << problem;
}
