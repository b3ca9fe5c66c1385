#include <gtest/gtest.h>

#include <set>

#include "Data/Profile/JsonHelper.h"
#include "Data/Profile/LevelPlayInfoData.h"
#include "Data/Profile/SerializedDict.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

using namespace GameTool;
using engine::JsonCodec;

namespace {
class SerializedDictTest : public EngineTest {
protected:
    engine::LogCapture log;
};

std::string Stored(const SerializedDict<std::string, int>& d) { return JsonCodec::Dump(JsonCodec::Write(d)); }
}  // namespace

TEST_F(SerializedDictTest, AddingAnExistingKeyKeepsTheFirstValueAndLogs) {
    SerializedDict<std::string, int> d;
    d.Add("gold", 1);
    d.Add("gold", 2);
    d.Add({"gold", 3});
    EXPECT_EQ(d.dict.at("gold"), 1);
    EXPECT_EQ(log.CountContaining("The dictionary already contains the key gold"), 2);
    EXPECT_TRUE(d.Contains(std::pair<std::string, int>("gold", 1)));
    EXPECT_FALSE(d.Contains(std::pair<std::string, int>("gold", 2)));
    EXPECT_TRUE(d.Remove(std::pair<std::string, int>("gold", 99)));  // the value is not compared
    EXPECT_FALSE(d.Remove("gold"));
}

TEST_F(SerializedDictTest, StoringMirrorsTheMapAndDropsStalePairs) {
    SerializedDict<std::string, int> d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    auto json = JsonCodec::Write(d);
    ASSERT_EQ(json["list"].size(), 3u);
    std::vector<std::string> order;
    for (auto& [k, v] : d) order.push_back(k);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(json["list"][i]["key"], order[i]);

    d.Clear();
    d.Add("z", 9);
    EXPECT_EQ(Stored(d), R"({"list":[{"key":"z","value":9}]})");  // no pair of a removed key comes back
    auto back = JsonCodec::Parse<SerializedDict<std::string, int>>(Stored(d));
    EXPECT_EQ(back.dict, (std::unordered_map<std::string, int>{{"z", 9}}));
}

TEST_F(SerializedDictTest, ReadingSkipsDuplicateKeysWithTheirIndex) {
    auto d = JsonCodec::Parse<SerializedDict<int, std::string>>(
        R"({"list":[{"key":4,"value":"first"},{"key":5,"value":"x"},{"key":4,"value":"second"}]})");
    EXPECT_EQ(d.dict.at(4), "first");
    EXPECT_EQ(d.Count(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("INDEX OF: 2</b></color> with the <color=yellow><b>KEY: 4</b></color> is already"));

    // Many copies of a key are thinned out in the stored list as well.
    auto many = JsonCodec::Parse<SerializedDict<int, int>>(
        R"({"list":[{"key":1,"value":1},{"key":1,"value":2},{"key":1,"value":3},{"key":1,"value":4}]})");
    EXPECT_EQ(many.dict.at(1), 1);
    EXPECT_EQ(many.StoredPairs().size(), 2u);
}

TEST_F(SerializedDictTest, RandomElementIsUniformOverEntriesAndNoneWhenEmpty) {
    SerializedDict<int, int> d;
    EXPECT_FALSE(d.GetRandomElement().has_value());
    for (int i = 0; i < 4; ++i) d.Add(i, i * 10);
    std::set<int> seen;
    for (int n = 0; n < 200; ++n) {
        auto e = d.GetRandomElement();
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->second, e->first * 10);
        seen.insert(e->first);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SerializedDictTest, PairResetClearsOnlyTheKey) {
    _SerialKVPair<std::string, int> p{"k", 7};
    EXPECT_EQ(p.Reset(), (_SerialKVPair<std::string, int>{"", 7}));
}

TEST_F(SerializedDictTest, JsonHelperWrapsTopLevelArrays) {
    EXPECT_EQ(JsonHelper::getJsonList<int>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(JsonHelper::getJsonArray<int>("[4]"), (std::vector<int>{4}));
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    std::vector<LevelPlayInfoData> stats = {LevelPlayInfoData(true, 1, 2, 3, 4, 5, 6, 7, 8)};
    EXPECT_EQ(JsonHelper::FromJson<LevelPlayInfoData>(JsonHelper::ToJson(stats)), stats);
    EXPECT_NE(JsonHelper::ToJson(stats, true).find("\n    "), std::string::npos);

    EXPECT_TRUE(JsonHelper::getJsonList<int>("[1, oops]").empty());
    EXPECT_TRUE(JsonHelper::FromJson<int>(R"({"Items":["a"]})").empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}
