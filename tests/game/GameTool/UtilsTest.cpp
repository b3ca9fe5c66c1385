/*
 * Tests the random pick over several collection types and the typed access to a map of std::any.
 * The rules under test are that an absent value comes back as the type's default instead of
 * failing, and that asking for the wrong type does the same but logs an error.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameTool/DictionaryExtensions.h"
#include "GameTool/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using GameTool::DictionaryExtensions;
using GameTool::Utils;

TEST(Utils, GetRandomOfNothingIsTheDefault) {
    EXPECT_EQ(Utils::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Utils::GetRandom(std::vector<std::string>{}), "");
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(Utils::GetRandom(none), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::GetRandom(std::vector<int>{7}), 7);
}

TEST(Utils, GetRandomReachesEveryElementOfAnyCollection) {
    // A fixed seed makes the run repeatable. With even draws, one given element of three would be
    // missed 200 times in a row with a chance of (2/3)^200, which is practically zero.
    engine::Random::Seed(42);
    std::array<const char*, 3> names = {"run", "run2", "run3"};
    std::set<std::string> seenNames;
    std::set<int> seenKeys;
    std::set<int> keys = {3, 5, 9};
    for (int i = 0; i < 200; ++i) {
        seenNames.insert(Utils::GetRandom(names));
        seenKeys.insert(Utils::GetRandom(keys));
    }
    EXPECT_EQ(seenNames.size(), 3u);
    EXPECT_EQ(seenKeys, keys);
}

TEST(DictionaryExtensions, TypedGetAndSet) {
    engine::Log::SetEcho(false);
    std::map<std::string, std::any> map;
    DictionaryExtensions::Set(map, "level", 3);
    // Wrapped in std::string because std::any hands a value back only as the exact type it was
    // stored with.
    DictionaryExtensions::Set(map, "mode", std::string("Key Hunt"));
    DictionaryExtensions::Set(map, "level", 4);  // replaces
    map["empty"] = std::any();
    EXPECT_EQ(DictionaryExtensions::Get<int>(map, "level"), 4);
    EXPECT_EQ(DictionaryExtensions::Get<std::string>(map, "mode"), "Key Hunt");
    EXPECT_EQ(DictionaryExtensions::Get<int>(map, "empty"), 0);
    EXPECT_EQ(DictionaryExtensions::Get<int>(map, "missing"), 0);

    // Created this late so that the count covers just the mismatched read below.
    engine::LogCapture log;
    EXPECT_EQ(DictionaryExtensions::Get<std::string>(map, "level"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}
