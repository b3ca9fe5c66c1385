/*
 * Runs the remote configuration from its source file to the typed records the game reads. The
 * component holds the defaults from creation, fetches a JSON text, and lets a worker parse each
 * key into its own record. A key that fails keeps the record it had. Most tests start the
 * component on a temporary file, drive it with UntilParsed and then compare records, while two run
 * the whole program and read its state dump. The string and shuffle helpers are tested at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "Boot/GameScenes.h"
#include "Services/APIExtention.h"
#include "Services/FirebaseRemote.h"
#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace Tollvar::FirebaseService;

namespace {
class RemoteConfigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* key : {TestSettings::kRemoteConfig, TestSettings::kDataDir, TestSettings::kDeviceId}) settings.Keep(key);
    }

    // A remote-configuration component fetching from the given file text (none: no source).
    engine::Ref<FirebaseRemote> Start(const std::string* remoteText) {
        // The file and the setting must be in place before the component is created. With a null
        // text the setting is left alone.
        if (remoteText) {
            folder.Write("remote.json", *remoteText);
            settings.Setting(TestSettings::kRemoteConfig, folder.File("remote.json"));
        }
        return engine::GameObject::Create("FirebaseRemote")->AddComponent<FirebaseRemote>();
    }
    // Drives the start-up to its end: the dependency check (next frame) starts the fetch, the
    // frame after the fetch registers the defaults, and the worker parses.
    static void UntilParsed(const engine::Ref<FirebaseRemote>& remote) {
        Frames(1);
        remote->WaitForWorker();
        ASSERT_TRUE(remote->IsFirebaseFetchCompleted());
        Frames(1);
        remote->WaitForWorker();
        ASSERT_TRUE(remote->IsFirebaseGetDataCompleted());
    }

    TempFolder folder;
    // A fixture member, so it is already listening when a test creates the component.
    engine::LogCapture log;
};
}  // namespace

TEST_F(RemoteConfigTest, DefaultsAreLiveFromCreationAndOfflineStartsEndEqualToThem) {
    auto remote = Start(nullptr);
    auto before = remote->GetGameRemote();
    EXPECT_EQ(before->CoinGetInReward, 200);  // the authored default
    EXPECT_EQ(remote->GetDataConfig()->ListNamePlayer.substr(0, 5), "Rook;");
    UntilParsed(remote);
    EXPECT_TRUE(remote->IsFirebaseFetchCompleted());
    // Compares by value, because parsing may put a new record object in place of the first one.
    EXPECT_EQ(*remote->GetGameRemote(), *before);
    // The expected record is read afresh from the defaults file, independently of the component.
    EXPECT_EQ(*remote->GetSkinConfig(), *RemoteRecords::FromContent(FirebaseRemote::kDefaultsFile)->Get<SkinConfig>());
    EXPECT_FALSE(log.Contains("could not be parsed"));
}

TEST_F(RemoteConfigTest, FetchedRecordsReplaceTheirDefaultsMissingFieldsTakeConstructorValues) {
    // A record may arrive as a JSON text inside a string or as a plain object, and this source has
    // one of each. The \r\n are JSON escapes, so they become real line breaks only once the outer
    // text is parsed.
    std::string text = R"({"GameRemote": "{\r\n \"CoinGetInReward\": 999,\r\n \"CoinWinMode\": [1, 2]\r\n}",
                           "BoosterNormalConfig": {"MoreTimeBooster": 42}})";
    auto remote = Start(&text);
    auto kept = remote->GetGameRemote();
    UntilParsed(remote);
    auto game = remote->GetGameRemote();
    EXPECT_EQ(game->CoinGetInReward, 999);
    EXPECT_EQ(game->CoinWinMode, (std::vector<int>{1, 2}));
    EXPECT_FALSE(game->ShowMoregameVictory);  // missing: the constructor's false, not the default's true
    EXPECT_EQ(game->DiamondGetInReward, 0);
    EXPECT_EQ(remote->GetBoosterNormalConfig()->MoreTimeBooster, 42);
    EXPECT_EQ(kept->CoinGetInReward, 200);  // a record handed out earlier never changes
    // The line breaks inside the value are gone from the log line, leaving the single space that
    // followed the first one.
    EXPECT_TRUE(log.Contains("Tag Tollvar log  FirebaseRemote - key GameRemote:{ \"CoinGetInReward\": 999,"));
    EXPECT_EQ(log.CountContaining("\n"), 0) << "one line per key; the records are in the state dump";
}

TEST_F(RemoteConfigTest, AMalformedKeyKeepsItsRecordAndTheOthersAreStillRead) {
    // One good key among three bad ones: SkinConfig is cut off, ChallengeRemote has text where a
    // number belongs, and DataConfig is empty.
    std::string text = R"({"SkinConfig": "{\"ListTotalSkin\": [1,", "PetConfig": {"ListDiamondUnlock": [7]},
                           "ChallengeRemote": {"CoinReward": "lots"}, "DataConfig": ""})";
    auto remote = Start(&text);
    auto skin = remote->GetSkinConfig();
    auto challenge = remote->GetChallengeRemote();
    auto data = remote->GetDataConfig();
    UntilParsed(remote);
    // Compares the handles, not the contents: a failed key must leave the very same record object
    // in place.
    EXPECT_EQ(remote->GetSkinConfig(), skin);
    EXPECT_EQ(remote->GetChallengeRemote(), challenge);
    EXPECT_EQ(remote->GetDataConfig(), data);
    EXPECT_EQ(remote->GetPetConfig()->ListDiamondUnlock, (std::vector<int>{7}));
    EXPECT_TRUE(log.Contains("FirebaseRemote - key SkinConfig could not be parsed"));
    EXPECT_TRUE(log.Contains("FirebaseRemote - key ChallengeRemote could not be parsed and keeps its record: "
                             "CoinReward: expected a whole number"));
    EXPECT_TRUE(log.Contains("FirebaseRemote - key DataConfig could not be parsed"));
}

TEST_F(RemoteConfigTest, HandlersAddDefaultsAndHearTheEndOfParsing) {
    // Atomic, so that the handler may set it from another thread than the test's.
    std::atomic<bool> completed{false};
    // Both handlers are added before the component exists, so they are in time for the defaults as
    // well as for the end of parsing. The handler may change the map, here by adding a key to the
    // 15.
    FirebaseRemote::AddOnSetDefault([](FirebaseRemote::DefaultsMap& map) {
        EXPECT_EQ(map.size(), 15u);
        map["api_infor"] = R"({"UseGDPR":false})";
    });
    FirebaseRemote::AddOnSetDataCompleted([&] { completed = true; });
    // It is valid JSON, but an array where an object of keys is needed.
    std::string text = "[]";  // a malformed source: the fetch fails, the defaults are used
    auto remote = Start(&text);
    UntilParsed(remote);
    // The completion handler runs even though the fetch failed, so code waiting for it is not left
    // hanging.
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("Tag Tollvar log Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Tag Tollvar log Fetch failed for unknown reason"));
    EXPECT_EQ(remote->GetGameRemote()->CoinGetInReward, 200);
}

TEST_F(RemoteConfigTest, TheProgramDumpsEveryLiveRecordByKey) {
    // GameRemote is written out at length because a field left out would take its constructor
    // value, not its default. That way the expected record below is the default one with a single
    // change, CoinGetInReward 5.
    folder.Write("remote.json", R"({"GameRemote": {"CoinGetInReward": 5, "NoInternetBlock": true,
        "DiamondGetInReward": 5, "CoinWinMode": [100, 100, 120, 150, 150, 150, 150, 150, 150, 150],
        "DiamondWinMode": 4, "SizeCameraGameplay": 6.5, "DiamondGetInGift": 10, "ShowMoregameVictory": true,
        "MoreTimeLoseNormal": 20, "CoinIngameValue": 10, "DiamondIngameValue": 1, "ShowInterOnTarget": true},
        "SpinConfig": "{oops"})");
    auto parsed = app::CommandLine::Parse({"--headless", "--seconds", "1", "--data-dir", folder.File("data"),
                                           "--device-id", "d", "--remote-config", folder.File("remote.json"),
                                           "--dump-state", folder.File("dump.json")});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Runs the real program start to finish, so the dump shows the records as the game would hold
    // them.
    ASSERT_EQ(app::DesktopApp::Run(parsed.options), 0);
    auto dump = nlohmann::ordered_json::parse(std::ifstream(folder.File("dump.json")));
    auto remote = dump["remote"];
    auto defaults = RemoteRecords::FromContent(FirebaseRemote::kDefaultsFile)->LiveJson();
    ASSERT_EQ(remote.size(), 15u);
    auto expected = defaults["GameRemote"];
    expected["CoinGetInReward"] = 5;
    EXPECT_EQ(remote["GameRemote"], expected);
    // "{oops" cannot be parsed, so the default must still be live.
    EXPECT_EQ(remote["SpinConfig"], defaults["SpinConfig"]);
    // This key is absent from the source altogether, and it too keeps its default.
    EXPECT_EQ(remote["SelectModeConfig2"], defaults["SelectModeConfig2"]);
}

TEST_F(RemoteConfigTest, BytesThatAreNotUtf8InARemoteValueLeaveAValidStateDump) {
    // The value is broken twice: the inner array is cut off, and the byte 0xFF can never occur in
    // UTF-8. The failed key is logged, which is how the bad byte could reach the dump.
    folder.Write("remote.json", "{\"SkinConfig\": \"{\\\"ListTotalSkin\\\": [1,\xFF\"}");
    // Verbose: the remote values are logged on the debug lines.
    auto parsed = app::CommandLine::Parse({"--headless", "--verbose", "--frames", "10", "--data-dir", folder.File("data"),
                                           "--device-id", "d", "--remote-config", folder.File("remote.json"),
                                           "--dump-state", folder.File("dump.json")});
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(app::DesktopApp::Run(parsed.options), 0);
    std::ifstream in(folder.File("dump.json"));
    // Read as raw bytes first, so the encoding is judged before any JSON parser touches the text.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(engine::Utf8::IsValid(text));
    // With exceptions off, a bad text gives a discarded value, which the next line can assert on.
    auto dump = nlohmann::ordered_json::parse(text, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    bool replaced = false;
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. Finding it in a log line
    // proves that the byte was replaced and not simply dropped.
    for (auto& line : dump["log"]) replaced |= line.get<std::string>().find("\xEF\xBF\xBD") != std::string::npos;
    EXPECT_TRUE(replaced);
}

TEST(APIExtention, CorrectStringDropsCarriageReturns) {
    // Empty input gives no value, while "\r" gives a value that happens to be empty. Callers can
    // tell the two apart.
    EXPECT_FALSE(APIExtention::CorrectString("").has_value());
    EXPECT_EQ(APIExtention::CorrectString("a\r\nb").value(), "a\nb");
    EXPECT_EQ(APIExtention::CorrectString("\r").value(), "");
}

TEST(APIExtention, ShuffleMovesEveryElement) {
    engine::Random::Seed(7);
    std::vector<int> two = {1, 2};
    APIExtention::Shuffle(two);
    // With two elements, swapping is the only order in which both move, so the result does not
    // depend on the seed.
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    for (int n = 0; n < 50; ++n) {
        std::vector<int> three = {0, 1, 2};
        APIExtention::Shuffle(three);
        // Of the six orders of three elements, only these two leave none in its place.
        EXPECT_TRUE(three == (std::vector<int>{1, 2, 0}) || three == (std::vector<int>{2, 0, 1}));
    }
    std::vector<int> many(20);
    // Each element equals its index, so many[i] == i would mean that it had not moved.
    for (int i = 0; i < 20; ++i) many[i] = i;
    APIExtention::Shuffle(many);
    for (int i = 0; i < 20; ++i) EXPECT_NE(many[i], i);
    std::vector<std::string> one = {"x"}, none;
    // Zero or one element cannot move anywhere, so the call has to return and leave them as they
    // are.
    APIExtention::Shuffle(one);
    APIExtention::Shuffle(none);
    EXPECT_EQ(one, std::vector<std::string>{"x"});
}
