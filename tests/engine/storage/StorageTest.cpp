/*
 * Checks file storage on real files in a temporary folder: atomic writes, appended lines, limits
 * on reading, and the preferences, device id and data folder. The fixture points the data-dir
 * setting at that folder, so preferences and the folder lock stay inside it. Failures are provoked
 * in two ways, by real system limits and by a write fault switched on in FileIO. Settings,
 * environment, write fault and resource limits belong to the whole process, so the tests have to
 * put them back.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "support/EngineTest.h"
#include "support/RunApp.h"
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
        // The path is static, so one left pointing into a temporary folder would have the next
        // test look for a file that is gone.
        engine::DeviceInfo::SetMachineIdPath("/etc/machine-id");
        EngineTest::TearDown();
    }
    TempFolder folder;
};

// Restores an environment variable when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, as the pointer from getenv may not survive the setenv below.
        // had_ tells a variable that was unset from one that was set but empty.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        // A null value removes the variable for the scope.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

TEST_F(StorageTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    // sub/dir does not exist yet, so the write has to create the parent folders.
    std::string path = folder.File("sub/dir/a.bin");
    // The length 18 is given because the text holds a zero byte, where a plain literal would stop
    // at 16. The shorter write after it shows that no old tail survives.
    ASSERT_TRUE(FileIO::WriteAtomic(path, std::string("long old content\0x", 18)));
    ASSERT_TRUE(FileIO::WriteAtomic(path, "new"));
    EXPECT_EQ(FileIO::ReadAll(path).value(), "new");
    EXPECT_EQ(FileIO::ListFiles(folder.File("sub/dir")), std::vector<std::string>{"a.bin"});
}

TEST_F(StorageTest, FailedWriteKeepsTheOldContentAndReportsWhy) {
    std::string path = folder.File("a.bin");
    ASSERT_TRUE(FileIO::WriteAtomic(path, "old"));
    std::string error;
    {
        // A file size limit makes the write of the temporary fail halfway, even for root.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // Passing the size limit raises SIGXFSZ, which ends the process by default; when it is
        // ignored, the write returns an error instead.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved;
        // Only the soft limit is lowered, so it can be raised again without privileges.
        tiny.rlim_cur = 2;
        setrlimit(RLIMIT_FSIZE, &tiny);
        bool written = FileIO::WriteAtomic(path, "new and longer", &error);
        // The limit holds for the whole process, so it is lifted before the first check, whose
        // report may itself write to a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(written);
    }
    EXPECT_NE(error.find("write failed"), std::string::npos) << error;
    EXPECT_EQ(FileIO::ReadAll(path).value(), "old");
    EXPECT_EQ(FileIO::ListFiles(folder.Path()), std::vector<std::string>{"a.bin"});  // no temporary left

    std::filesystem::create_directories(folder.File("taken/inside"));  // a rename over a full folder fails
    EXPECT_FALSE(FileIO::WriteAtomic(folder.File("taken"), "new", &error));
    EXPECT_NE(error.find("rename failed"), std::string::npos) << error;
    // ListFiles skips folders, so taken does not appear.
    EXPECT_EQ(FileIO::ListFiles(folder.Path()), std::vector<std::string>{"a.bin"});

    folder.Write("plain", "x");  // a file where a parent folder should be
    EXPECT_FALSE(FileIO::WriteAtomic(folder.File("plain/b.bin"), "new", &error));
    EXPECT_NE(error.find("cannot create the folder"), std::string::npos);
}

TEST_F(StorageTest, TheWriteFaultSeamFailsEveryWriteAfterTheAllowedOnesUntilCleared) {
    std::string path = folder.File("k.bin");
    ASSERT_TRUE(FileIO::WriteAtomic(path, "old"));
    long start = FileIO::WriteCount();
    FileIO::FailWritesAfter(1);
    EXPECT_TRUE(FileIO::WriteAtomic(path, "one"));
    std::string error;
    EXPECT_FALSE(FileIO::WriteAtomic(path, "two", &error));
    EXPECT_FALSE(FileIO::WriteAtomic(path, "three"));
    EXPECT_NE(error.find("no space left"), std::string::npos) << error;
    EXPECT_EQ(FileIO::ReadAll(path).value(), "one");
    // Refused writes count as well: one, two and three make 3, while old came before start.
    EXPECT_EQ(FileIO::WriteCount() - start, 3);
    // The fault stays on until it is cleared and would reach later tests.
    FileIO::ClearWriteFault();
    EXPECT_TRUE(FileIO::WriteAtomic(path, "four"));
    EXPECT_EQ(FileIO::ListFiles(folder.Path()), std::vector<std::string>{"k.bin"});
}

// A line goes in whole or not at all; a torn line an earlier run left is cut off first.
TEST_F(StorageTest, AppendedLinesAreWholeAndATornLastLineIsCutOff) {
    std::string path = folder.File("analytics.jsonl");
    ASSERT_TRUE(FileIO::WriteAtomic(path, "{\"event\":\"a\"}\n{\"eve"));  // a full disk's leftover
    size_t cut = 0;
    // The tail after the last newline is 5 bytes long and is removed before the new line goes in;
    // cut reports that length.
    ASSERT_TRUE(FileIO::AppendLine(path, "{\"event\":\"b\"}", nullptr, &cut));
    EXPECT_EQ(cut, 5u);
    EXPECT_EQ(FileIO::ReadAll(path).value(), "{\"event\":\"a\"}\n{\"event\":\"b\"}\n");
    FileIO::FailWritesAfter(0);  // the disk is full: half a line goes out, then the write fails
    std::string error;
    EXPECT_FALSE(FileIO::AppendLine(path, "{\"event\":\"c\"}", &error));
    EXPECT_NE(error.find("no space left"), std::string::npos) << error;
    // The half line has been taken out again, so the file still ends with a whole line.
    EXPECT_EQ(FileIO::ReadAll(path).value(), "{\"event\":\"a\"}\n{\"event\":\"b\"}\n");
    FileIO::ClearWriteFault();
    ASSERT_TRUE(FileIO::WriteAtomic(path, "{}\n" + std::string(9000, 'x')));  // a torn tail longer than a read
    ASSERT_TRUE(FileIO::AppendLine(path, "{}", nullptr, &cut));
    EXPECT_EQ(cut, 9000u);
    EXPECT_EQ(FileIO::ReadAll(path).value(), "{}\n{}\n");
    // With no newline anywhere the whole file is the torn line: its 4 bytes go and the file starts
    // over.
    ASSERT_TRUE(FileIO::WriteAtomic(path, "{\"ev"));  // a file of one torn line
    ASSERT_TRUE(FileIO::AppendLine(path, "{}", nullptr, &cut));
    EXPECT_EQ(cut, 4u);
    EXPECT_EQ(FileIO::ReadAll(path).value(), "{}\n");
}

TEST_F(StorageTest, ListingAndDeletingFiles) {
    folder.Write("b.dat", "1");
    folder.Write("a.txt", "2");
    std::filesystem::create_directory(folder.File("child"));
    // The result is sorted by name and leaves out child, which is a folder.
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
    // These two must be named objects, as an unnamed one would restore the variable at the end of
    // its statement. A relative XDG path does not count, so HOME is used next.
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
    // Compared exactly: the float has to survive the trip through the text file without losing a
    // bit.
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
    // Setting a value replaces the broken file with one that holds just this key.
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
        // The path is the same as before, so an abc123 kept from the first read would fail here.
        // Blank content counts as no id.
        EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(), engine::DeviceInfo::kFallbackIdentifier);
    }
    engine::DeviceInfo::SetMachineIdPath(folder.File("missing"));
    EXPECT_EQ(engine::DeviceInfo::UniqueIdentifier(), engine::DeviceInfo::kFallbackIdentifier);
}

TEST_F(StorageTest, TemporaryNamesAreUniqueAndStaleOnesAreRemoved) {
    std::string path = folder.File("k.dat");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(FileIO::WriteAtomic(path, std::to_string(i)));
    EXPECT_EQ(FileIO::ReadAll(path).value(), "2");
    // What a writer killed between its temporary file and the rename leaves behind.
    folder.Write("k.dat.4242-7.tmp", "torn");
    folder.Write("other.tmp", "torn");
    folder.Write("notes.txt", "kept");
    std::filesystem::create_directory(folder.File("folder.tmp"));  // not a file: left alone
    // Both .tmp files go, other.tmp included, so nothing worth keeping in a data folder may have a
    // name ending in .tmp.
    EXPECT_EQ(FileIO::RemoveStaleTemporaries(folder.Path()), 2);
    EXPECT_EQ(FileIO::ListFiles(folder.Path()), (std::vector<std::string>{"k.dat", "notes.txt"}));
    EXPECT_TRUE(FileIO::SyncTouched());
}

TEST_F(StorageTest, ReadingRefusesSpecialEntriesAndFilesAboveTheLimit) {
    ASSERT_EQ(mkfifo(folder.File("fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(folder.File("dir"));
    folder.Write("big", std::string(1000, 'x'));
    std::filesystem::create_symlink(folder.File("big"), folder.File("link"));
    std::string error;
    // Opening a FIFO for reading normally blocks until a writer comes, so a special entry has to
    // be recognised without waiting on it.
    EXPECT_FALSE(FileIO::ReadAll(folder.File("fifo"), &error).has_value());  // returns at once
    EXPECT_EQ(error, "not a regular file");
    EXPECT_FALSE(FileIO::ReadAll(folder.File("dir"), &error).has_value());
    EXPECT_FALSE(FileIO::ReadAll(folder.File("big"), &error, 999).has_value());
    EXPECT_EQ(error, "larger than 999 bytes");
    // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999.
    EXPECT_EQ(FileIO::ReadAll(folder.File("big"), &error, 1000)->size(), 1000u);

    using Kind = FileIO::EntryKind;
    EXPECT_EQ(FileIO::Kind(folder.File("fifo")), Kind::Fifo);
    EXPECT_EQ(FileIO::Kind(folder.File("dir")), Kind::Folder);
    // The link itself is reported, not the regular file it points to.
    EXPECT_EQ(FileIO::Kind(folder.File("link")), Kind::Link);
    EXPECT_EQ(FileIO::Kind(folder.File("big")), Kind::Regular);
    EXPECT_EQ(FileIO::Kind(folder.File("missing")), Kind::Missing);
}

TEST_F(StorageTest, MovingAsideNumbersEachCopyAndReplacesNone) {
    for (const char* content : {"first", "second", "third"}) {
        folder.Write("k.dat", content);
        ASSERT_TRUE(FileIO::MoveAside(folder.File("k.dat"), ".bad").has_value());
    }
    // The first copy has no number and the next ones start at 2. Digits sort before letters, which
    // puts k.dat.bad last.
    EXPECT_EQ(FileIO::ListFiles(folder.Path()), (std::vector<std::string>{"k.dat.2.bad", "k.dat.3.bad", "k.dat.bad"}));
    EXPECT_EQ(folder.Read("k.dat.bad"), "first");
    EXPECT_EQ(folder.Read("k.dat.3.bad"), "third");
    std::string error;
    EXPECT_FALSE(FileIO::MoveAside(folder.File("k.dat"), ".bad", &error).has_value());  // nothing there
    EXPECT_FALSE(error.empty());
}

TEST_F(StorageTest, ASecondInstanceOnALockedDataFolderIsRefused) {
    EXPECT_EQ(engine::DataFolder::Lock(), engine::DataFolder::LockResult::Locked);
    EXPECT_EQ(engine::DataFolder::Lock(), engine::DataFolder::LockResult::Locked);  // held already
    // The refusal needs a separate process, since a second Lock in this one succeeds.
    auto run = RunApp("--headless --frames 1 --data-dir " + folder.Path());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "nightcrew: the data folder " + folder.Path() + " is in use by another instance\n");

    TempFolder free;  // another folder is not held by anyone
    auto other = RunApp("--headless --frames 1 --data-dir " + free.Path());
    EXPECT_EQ(other.status, 0) << other.output;
}
