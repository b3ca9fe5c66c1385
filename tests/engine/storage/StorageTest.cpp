#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "engine/core/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/storage/Preferences.h"

using engine::Application;
using engine::FileIO;

namespace {
class StorageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetSetting("data-dir", folder.Path());
    }
    void TearDown() override {
        Application::SetSetting("data-dir", "");
        Application::SetSetting("device-id", "");
        engine::DeviceInfo::SetMachineIdPath("/etc/machine-id");
        EngineTest::TearDown();
    }
    TempFolder folder;
};

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

TEST_F(StorageTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    std::string path = folder.File("sub/dir/a.bin");
    ASSERT_TRUE(FileIO::WriteAtomic(path, std::string("long old content\0x", 18)));
    ASSERT_TRUE(FileIO::WriteAtomic(path, "new"));
    EXPECT_EQ(FileIO::ReadAll(path).value(), "new");
    EXPECT_EQ(FileIO::ListFiles(folder.File("sub/dir")), std::vector<std::string>{"a.bin"});
}

TEST_F(StorageTest, FailedWriteKeepsTheOldContentAndReportsWhy) {
    std::string path = folder.File("a.bin");
    ASSERT_TRUE(FileIO::WriteAtomic(path, "old"));
    // A folder where the temporary file belongs makes the write fail, even for root.
    std::filesystem::create_directory(path + std::string(FileIO::kTemporarySuffix));
    std::string error;
    EXPECT_FALSE(FileIO::WriteAtomic(path, "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FileIO::ReadAll(path).value(), "old");

    folder.Write("plain", "x");  // a file where a parent folder should be
    EXPECT_FALSE(FileIO::WriteAtomic(folder.File("plain/b.bin"), "new", &error));
    EXPECT_NE(error.find("cannot create the folder"), std::string::npos);
}

TEST_F(StorageTest, ListingAndDeletingFiles) {
    folder.Write("b.dat", "1");
    folder.Write("a.txt", "2");
    std::filesystem::create_directory(folder.File("child"));
    EXPECT_EQ(FileIO::ListFiles(folder.Path()), (std::vector<std::string>{"a.txt", "b.dat"}));
    EXPECT_TRUE(FileIO::Delete(folder.File("b.dat")));
    EXPECT_FALSE(FileIO::Delete(folder.File("b.dat")));
    EXPECT_TRUE(FileIO::ListFiles(folder.File("missing")).empty());
    EXPECT_FALSE(FileIO::ReadAll(folder.File("missing")).has_value());
}

TEST_F(StorageTest, DataFolderComesFromTheSettingThenXdgThenHome) {
    EXPECT_EQ(engine::DataFolder::Path(), folder.Path());
    Application::SetSetting("data-dir", folder.Path() + "/");
    EXPECT_EQ(engine::DataFolder::Path(), folder.Path());
    Application::SetSetting("data-dir", "");
    std::string app = engine::DataFolder::ApplicationName();
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(engine::DataFolder::Path(), "/xdg/data/" + app);
    }
    ScopedEnv relative("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", "/home/someone");
    EXPECT_EQ(engine::DataFolder::Path(), "/home/someone/.local/share/" + app);
}

TEST_F(StorageTest, PreferencesKeepTypedValuesAcrossReloads) {
    engine::Preferences::SetInt("SkipFirstAds", 1);
    engine::Preferences::SetString("name", "Rook");
    engine::Preferences::SetFloat("volume", 0.7f);
    Application::Reset();  // drops the cache: the next read comes from the file
    EXPECT_EQ(engine::Preferences::GetInt("SkipFirstAds"), 1);
    EXPECT_EQ(engine::Preferences::GetString("name"), "Rook");
    EXPECT_EQ(engine::Preferences::GetFloat("volume"), 0.7f);
    EXPECT_EQ(engine::Preferences::GetInt("name", -3), -3);  // another type gives the fallback
    engine::Preferences::DeleteKey("name");
    EXPECT_FALSE(engine::Preferences::HasKey("name"));
    EXPECT_TRUE(engine::Preferences::HasKey("SkipFirstAds"));
}

TEST_F(StorageTest, MalformedPreferencesReadAsEmptyWithAWarning) {
    folder.Write(engine::Preferences::kFileName, "{ not json");
    engine::LogCapture log;
    EXPECT_EQ(engine::Preferences::GetInt("SkipFirstAds", 5), 5);
    EXPECT_TRUE(log.Contains("preferences.json is malformed"));
    engine::Preferences::SetInt("SkipFirstAds", 2);
    EXPECT_EQ(folder.Read(engine::Preferences::kFileName), R"({"SkipFirstAds":2})");
}

TEST_F(StorageTest, DeviceIdentifierPrefersTheSettingThenTheTrimmedMachineId) {
    folder.Write("machine-id", "  abc123\n");
    engine::DeviceInfo::SetMachineIdPath(folder.File("machine-id"));
    EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(), "abc123");
    Application::SetSetting("device-id", "from-command-line");
    EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(), "from-command-line");
    Application::SetSetting("device-id", "");
    for (const char* content : {"", " \n"}) {
        folder.Write("machine-id", content);
        EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(), engine::DeviceInfo::kFallbackIdentifier);
    }
    engine::DeviceInfo::SetMachineIdPath(folder.File("missing"));
    EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(), engine::DeviceInfo::kFallbackIdentifier);
}
