/*
 * Checks how saved game data becomes files and comes back, with one scrambled ".dat" file for each
 * key, named from the key and the device identifier. Tests go in through GameDataControl for the
 * whole record or SaveUtility for a single key, then compare the value in memory with the bytes on
 * disk, decoded by the fixture's own scramble. The variable passed to a load also carries the
 * default: it keeps its value when the file is missing or unusable, and that value is written back
 * where this destroys nothing. A damaged file is renamed to a ".bad" name and logged, not deleted.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "Data/Profile/GameDataSave.h"
#include "Data/Profile/GameDataControl.h"
#include "GameTool/Save/SaveGameManager.h"
#include "GameTool/Save/SaveFile.h"
#include "GameTool/Save/SaveUtility.h"
#include "GameTool/Screens/ToastMgr.h"
#include "engine/core/GameObject.h"
#include "engine/storage/FileIO.h"
#include "SaveFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Log.h"

using namespace GameTool;

namespace {
// Every key's value as JSON, for whole-record comparisons.
std::string AllKeys(const GameDataSave& data) {
    // The ordered type keeps keys in the order they are visited, so equal records dump to equal
    // strings and a failed comparison prints both in the same order.
    nlohmann::ordered_json out;
    GameDataSave::ForEachKey(data, [&](eData key, const auto& field) {
        out[engine::EnumName(key)] = engine::JsonCodec::Write(field);
    });
    return out.dump();
}

// Moves fields of many kinds away from their defaults, among them flags, floats, lists, enums and
// shared objects, so a key that is lost on the way shows up as its default. Tests compare against
// a fresh call, so the values must stay the same from call to call.
GameDataSave ChangedProfile() {
    GameDataSave d;
    d.Coin = 250;
    d.GDPR = false;
    // The inner quotes have to be escaped in the JSON text and restored on reading.
    d.PlayerName = "Ana \"the\" Brave";
    d.MasterVolume = 0.7f;
    d.StartAngleSpin = 67.5f;
    d.ListLevelPlayInfoData = {std::make_shared<LevelPlayInfoData>(true, 2, 5, 3, 2, 1, 1, 0, 40)};
    d.ListSkinUnlockedID = {0, 4, 7};
    d.ListSkinAdsProgressData = {std::make_shared<SkinAdsProgress>(4, 2)};
    d.SkillBattleSelected = SkillNameType::Shield;
    d.ListSkillBattleUnlocked = {SkillNameType::Magnet, SkillNameType::DropStraw};
    d.ListPersonalItemData = {std::make_shared<PersonalItemData>(
        PersonalItemData{1, 2, RewardType::Item, ItemResourceType::Diamond, 5, 3, true, false})};
    d.ListSkillData = {std::make_shared<SkillData>(SkillData{3, 2})};
    d.ListPersonalCardOpenedRewardCountData = {std::make_shared<PersonalCardOpenedRewardCountData>(
        PersonalCardOpenedRewardCountData{1, 9})};
    // Empty is not the default here, which is a list holding -1. A load that took an empty list
    // for a missing one would bring the -1 back.
    d.ListPetUnlocked = {};
    return d;
}
}  // namespace

class SaveStoreTest : public SaveFixture {};

TEST_F(SaveStoreTest, FirstStartWritesOneScrambledFilePerKeyHoldingItsDefault) {
    GameDataSave loaded;
    // A baseline, so that syncs made before this point do not count.
    long syncs = engine::FileIO::SyncCount();
    GameDataControl::LoadAllData(loaded);
    EXPECT_EQ(AllKeys(loaded), AllKeys(GameDataSave()));
    // Every default file is made durable, all of them in one sync at the end.
    EXPECT_EQ(engine::FileIO::SyncCount(), syncs + 1);
    // Nothing may be left waiting for a later sync once the load returns.
    EXPECT_EQ(engine::FileIO::PendingSyncCount(), 0u);
    // A later start writes nothing and has nothing to sync.
    GameDataSave again;
    GameDataControl::LoadAllData(again);
    EXPECT_EQ(engine::FileIO::SyncCount(), syncs + 1);

    std::vector<std::string> expected;
    // None is not a stored key and gets no file. The names are sorted afterwards because Files()
    // returns its list sorted.
    for (auto& [key, name] : engine::EnumEntries<eData>())
        if (key != eData::None) expected.push_back(NameOf(key));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Files(), expected);
    // Adding a key to eData makes this 63, and the same count in the later tests moves with it.
    EXPECT_EQ(expected.size(), 62u);

    struct Case {
        eData key;
        const char* text;
    };
    // Exact default text for several kinds of field: an enum is stored as its number, a whole
    // float keeps its decimal point as 1.0, and a list may start with an element in it.
    for (auto [key, text] : {Case{eData::GDPR, R"({"value":true})"}, Case{eData::FirstOpen, R"({"value":false})"},
                             Case{eData::StartAngleSpin, R"({"value":22.5})"}, Case{eData::MasterVolume, R"({"value":1.0})"},
                             Case{eData::TrySkinSelectedID, R"({"value":-1})"},
                             Case{eData::PlayerName, R"({"value":"Player #4587"})"},
                             Case{eData::TimeSpin, R"({"value":""})"}, Case{eData::ListSkinUnlockedID, R"({"value":[0]})"},
                             Case{eData::ListPetUnlocked, R"({"value":[-1]})"},
                             Case{eData::ListLevelPlayInfoData, R"({"value":[]})"},
                             Case{eData::SkillBattleSelected, R"({"value":0})"}})
        EXPECT_EQ(Plain(key), text) << engine::EnumName(key);
}

TEST_F(SaveStoreTest, SavedValuesOfEveryTypeReadBackUnchanged) {
    GameDataSave changed = ChangedProfile();
    GameDataControl::SaveAllData(changed);
    GameDataSave loaded;
    GameDataControl::LoadAllData(loaded);
    EXPECT_EQ(AllKeys(loaded), AllKeys(changed));
    // The member names and their order are part of the file's text, so renaming or reordering them
    // in the writer fails here even if values still read back.
    EXPECT_EQ(Plain(eData::ListLevelPlayInfoData),
              R"({"value":[{"levelUnlocked":true,"levelId":2,"playCount":5,"victoryCount":3,"loseCount":2,)"
              R"("deadCount":1,"reviveCount":1,"skipCount":0,"score":40}]})");
    // The float is written in its short form; widened to a double first, it would appear as
    // 0.69999998...
    EXPECT_EQ(Plain(eData::MasterVolume), R"({"value":0.7})");
    // Magnet and DropStraw are stored as 5 and 6, so renumbering the enum would change what
    // existing files mean.
    EXPECT_EQ(Plain(eData::ListSkillBattleUnlocked), R"({"value":[5,6]})");
    EXPECT_EQ(Files().size(), 62u);  // no temporary file stays behind
}

TEST_F(SaveStoreTest, ADeletedFileResetsOnlyItsKey) {
    GameDataControl::SaveAllData(ChangedProfile());
    std::filesystem::remove(folder.File(NameOf(eData::Coin)));
    GameDataSave loaded;
    GameDataControl::LoadAllData(loaded);
    EXPECT_EQ(loaded.Coin, 0);
    // The load also wrote the missing file again, holding the default.
    EXPECT_EQ(Plain(eData::Coin), R"({"value":0})");
    // With the one expected difference put back, any mismatch left would mean that another key was
    // touched.
    loaded.Coin = 250;
    EXPECT_EQ(AllKeys(loaded), AllKeys(ChangedProfile()));
}

TEST_F(SaveStoreTest, ANegativeSavedCountIsLoggedAndReadAsZero) {
    // Written straight to the file, so the negative number reaches the load without passing
    // through the save code.
    WritePlain(eData::Coin, R"({"value":-500})");
    WritePlain(eData::Diamond, R"({"value":-2})");
    WritePlain(eData::PetIdSelected, R"({"value":-1})");  // "no pet": not a count
    engine::LogCapture log;
    GameDataSave loaded;
    GameDataControl::LoadAllData(loaded);
    EXPECT_EQ(loaded.Coin, 0);
    EXPECT_EQ(loaded.Diamond, 0);
    EXPECT_EQ(loaded.PetIdSelected, -1);
    EXPECT_TRUE(log.Contains("the saved Coin is -500, below 0; it is read as 0"));
    EXPECT_TRUE(log.Contains("the saved Diamond is -2"));
}

TEST_F(SaveStoreTest, ADamagedFileIsMovedAsideAndTheKeyKeepsItsDefault) {
    struct Case {
        const char* what;
        std::string bytes;  // raw file content
    };
    // Each case breaks at a different point: unreadable bytes, cut-off JSON, a missing member, a
    // wrong type, a number above the int limit of 2147483647, and no bytes at all. The garbage
    // string needs its length of 11 given, since it contains a zero byte that would otherwise end
    // it.
    std::vector<Case> cases = {
        {"garbage", std::string("\xFF\x00\x93garbage\x80", 11)},
        {"not JSON", Xor("{\"value\":", kDevice)},
        {"no value member", Xor(R"({"other":3})", kDevice)},
        {"wrong form", Xor(R"({"value":"many"})", kDevice)},
        {"out of range", Xor(R"({"value":99999999999})", kDevice)},
        {"empty", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = NameOf(eData::Diamond);
        folder.Write(name, c.bytes);
        // Frees the first ".bad" name, or this case's file would be moved to the next numbered one
        // and the checks would read the previous case's bytes.
        std::filesystem::remove(folder.File(name + ".bad"));
        int diamond = 0;
        engine::LogCapture log;
        // False means that the stored value was not read, even though a usable default file is in
        // place afterwards.
        EXPECT_FALSE(SaveUtility<int>().LoadData(eData::Diamond, diamond));
        EXPECT_EQ(diamond, 0);
        EXPECT_EQ(Plain(eData::Diamond), R"({"value":0})");
        EXPECT_EQ(folder.Read(name + ".bad"), c.bytes);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("Save key Diamond"));
        EXPECT_TRUE(log.Contains(name + ".bad"));
    }
}

TEST_F(SaveStoreTest, TheDeviceIdentifierChangesNamesAndContents) {
    SaveUtility<int>().SaveData(eData::Coin, 5);
    std::string nameA = NameOf(eData::Coin);
    std::string contentA = folder.Read(nameA);

    settings.Setting(TestSettings::kDeviceId, "zevice-A");  // differs in the first byte only
    // Without this the saves below would still use the first identifier.
    engine::Application::Reset();                              // drops the cached identifier
    EXPECT_EQ(SaveUtility<int>::GetUDID(), "zevice-A");
    SaveUtility<int>().SaveData(eData::Coin, 5);
    // The key's name is scrambled with the identifier before it becomes a file name. 'C' is 67, so
    // with 'd' (100) the name starts with 39 and with 'z' (122) it starts with 57.
    std::string nameZ = NameOf(eData::Coin, "zevice-A");
    EXPECT_NE(nameA, nameZ);
    EXPECT_TRUE(Has(nameA));
    EXPECT_NE(folder.Read(nameZ), contentA);

    // The -1 cannot be confused with a stored value: the load finds the file just saved under the
    // new identifier and returns its 5.
    int coin = -1;  // the other device's file is not found: the key starts from the given value
    SaveUtility<int>().LoadData(eData::Coin, coin);
    EXPECT_EQ(coin, 5);
    // Now only the first device's file is left. It still holds a 5, but the load looks under the
    // new name and keeps the 0 it was given.
    std::filesystem::remove(folder.File(nameZ));
    coin = 0;
    SaveUtility<int>().LoadData(eData::Coin, coin);
    EXPECT_EQ(coin, 0);
}

TEST_F(SaveStoreTest, ScrambleAndDecimalNames) {
    // Each character is combined by XOR with the identifier's character at the same place: for
    // "Coin" and "device-A" the bytes are 39, 10, 31 and 7, which makes the file name 3910317.dat.
    auto bytes = SaveUtility<int>::ToByte("Coin");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Xor("Coin", kDevice));
    EXPECT_EQ(SaveUtility<int>::ByteToString(bytes), "Coin");  // the scramble is its own inverse
    SaveFile::Bytes sample = {9, 0, 12, 255};
    // The numbers are joined without padding or separator, so the name cannot be turned back into
    // bytes: 90, 12, 255 would give the same digits.
    EXPECT_EQ(SaveUtility<int>::ByteString(sample), "9012255");
    EXPECT_EQ(SaveFile::FileName(eData::Coin), NameOf(eData::Coin));
}

TEST_F(SaveStoreTest, DeleteAllRemovesOnlyDatFilesOfTheFolder) {
    // A data folder that does not exist must be accepted and must not be created by the delete.
    settings.Setting(TestSettings::kDataDir, folder.File("missing"));
    SaveGameManager::DeleteAllSave();
    EXPECT_FALSE(Has("missing"));

    settings.Setting(TestSettings::kDataDir, folder.Path());
    SaveUtility<int>().SaveData(eData::Coin, 5);
    folder.Write("foreign.dat", "x");
    folder.Write("notes.txt", "x");
    folder.Write("1.dat.bad", "x");
    std::filesystem::create_directory(folder.File("sub"));
    folder.Write("sub/inner.dat", "x");
    SaveGameManager::DeleteAllSave();
    // The match is by extension alone, so foreign.dat goes although no key has that name. Damaged
    // copies survive because they end in ".bad", and subfolders are not entered.
    EXPECT_EQ(Files(), (std::vector<std::string>{"1.dat.bad", "notes.txt"}));
    EXPECT_TRUE(Has("sub/inner.dat"));
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedAndTheValueStaysInMemory) {
    folder.Write("blocker", "x");  // the data folder would have to be inside this file
    settings.Setting(TestSettings::kDataDir, folder.File("blocker/data"));
    engine::LogCapture log;
    EXPECT_FALSE(SaveUtility<int>().SaveData(eData::Coin, 9));
    EXPECT_TRUE(log.Contains("Save key Coin cannot be written"));

    int diamond = 7;  // missing file, unwritable folder: nothing to read back
    EXPECT_FALSE(SaveUtility<int>().LoadData(eData::Diamond, diamond));
    EXPECT_EQ(diamond, 7);
    GameDataSave data;  // a whole start on an unwritable folder keeps the defaults and goes on
    // Differs from the normal default of 0, so the check tells a value that was kept from one that
    // was reset.
    data.Coin = 11;
    GameDataControl::LoadAllData(data);
    EXPECT_EQ(data.Coin, 11);
}

// A save failing during play (a full disk) is shown to the player, once however often it fails.
TEST_F(SaveStoreTest, AFailedSaveIsToastedOnceAndLoggedEachTime) {
    auto toast = engine::GameObject::Create("Toast")->AddComponent<ToastMgr>();
    engine::LogCapture log;
    // With 0 the very next write fails, and writes go on failing until the fault is cleared.
    engine::FileIO::FailWritesAfter(0);
    EXPECT_FALSE(SaveUtility<int>().SaveData(eData::Coin, 9));
    EXPECT_FALSE(SaveUtility<int>().SaveData(eData::Diamond, 3));
    engine::FileIO::ClearWriteFault();
    Frames(1);
    // The two failures concern different keys, yet there is one toast for two log lines: the limit
    // is shared by all keys, not held for each.
    EXPECT_EQ(log.CountContaining("cannot be written"), 2);
    EXPECT_EQ(log.CountContaining(std::string("Toast: ") + SaveFile::kSaveFailedToast), 1);
    // A failed write leaves no lasting state; the same key saves normally once writing works.
    EXPECT_TRUE(SaveUtility<int>().SaveData(eData::Coin, 9));
}

TEST_F(SaveStoreTest, EveryDamagedCopyOfAKeyIsKept) {
    std::string name = NameOf(eData::Diamond);
    // The load in each round puts a fresh default file in place, and the next round damages that
    // one.
    for (const char* damage : {"first damage", "second damage"}) {
        folder.Write(name, damage);
        int diamond = 0;
        engine::LogCapture log;
        EXPECT_FALSE(SaveUtility<int>().LoadData(eData::Diamond, diamond));
        EXPECT_EQ(Plain(eData::Diamond), R"({"value":0})");
    }
    // The first copy takes the plain ".bad" name and the next gets ".2.bad", so an older copy is
    // not replaced.
    EXPECT_EQ(folder.Read(name + ".bad"), "first damage");
    EXPECT_EQ(folder.Read(name + ".2.bad"), "second damage");
}

TEST_F(SaveStoreTest, ADamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    std::string name = NameOf(eData::Diamond);
    folder.Write(name + ".bad", "");
    // The plain ".bad" name counts as the first place, so numbering from 2 to 1000 fills 1000
    // places in all.
    for (int n = 2; n <= 1000; ++n) folder.Write(name + "." + std::to_string(n) + ".bad", "");  // every place taken
    folder.Write(name, "damaged");
    int diamond = 5;
    engine::LogCapture log;
    EXPECT_FALSE(SaveUtility<int>().LoadData(eData::Diamond, diamond));
    // The value in memory is usable, but it is not written out: the damaged file is the sole copy
    // of its bytes and a default would replace it.
    EXPECT_EQ(diamond, 5);
    EXPECT_EQ(folder.Read(name), "damaged");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("cannot be moved aside"));
}

TEST_F(SaveStoreTest, SpecialEntriesAndOversizedFilesAreSetAsideUnread) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* logged;
    };
    // Each entry is made at the key's own path. Opening a FIFO for reading normally waits for a
    // writer, so a load that did not check the type first could hang. The link points to nothing,
    // and the oversized file exceeds the limit by a single byte.
    std::vector<Case> cases = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "is not a regular file but a FIFO"},
        {"link", [&](const std::string& p) { std::filesystem::create_symlink(folder.File("elsewhere"), p); },
         "is not a regular file but a symbolic link"},
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         "is not a regular file but a folder"},
        {"oversized", [&](const std::string& p) { std::ofstream(p) << std::string(SaveFile::kMaxFileBytes + 1, ' '); },
         "larger than 4194304 bytes"},
    };
    std::string name = NameOf(eData::Coin);
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // What the previous case left here may be a link or a folder, and it must be gone for this
        // entry to get the first ".bad" name.
        std::filesystem::remove_all(folder.File(name + ".bad"));
        std::filesystem::remove(folder.File(name));
        c.make(folder.File(name));
        int coin = 3;
        engine::LogCapture log;
        EXPECT_FALSE(SaveUtility<int>().LoadData(eData::Coin, coin));
        EXPECT_EQ(coin, 3);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains(name + ".bad"));
        // The link's target does not exist, so a plain exists() would follow it and report false;
        // symlink_status looks at the entry itself.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder.File(name + ".bad"))));
        // The value written back is the caller's 3, not the 0 that a new record starts with.
        EXPECT_EQ(Plain(eData::Coin), R"({"value":3})");  // a regular file with the value again
    }
}

TEST_F(SaveStoreTest, ALoadRemovesTemporaryFilesAStoppedWriterLeft) {
    // Named after the key's file with a further suffix, as an unfinished write leaves it. The load
    // must remove it, and the count below shows that nothing else stays beside the key files.
    std::string stale = NameOf(eData::Coin) + ".999-1.tmp";
    folder.Write(stale, "torn");
    GameDataSave data;
    GameDataControl::LoadAllData(data);
    EXPECT_FALSE(Has(stale));
    EXPECT_EQ(Files().size(), 62u);
}
