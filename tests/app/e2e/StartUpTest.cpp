/*
 * Checks what the program does around its start: how it resolves paths, which options, folders and
 * displays it refuses, and what it logs. A refusal must be a single line with status 2, so the
 * tests count lines as well as look for the text. Others feed it remote records and compare the
 * log with the state dump. Environment changes go in as a command prefix, so they touch only the
 * launched app and not this process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/RunApp.h"

namespace {
// The environment of a machine without any display. Runs that start SDL's video leave the system
// libraries' own leaks behind (D-Bus, the GL drivers SDL unloads), which are not the program's.
const std::string kNoDisplay =
    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";

// Counts line breaks, so a last line without one is not counted; a refusal must therefore end its
// line to count as 1.
long LineCount(const std::string& output) { return std::count(output.begin(), output.end(), '\n'); }
}  // namespace

TEST(StartUp, RelativePathsAreReadAndWrittenInTheCallersFolder) {
    TempFolder dir;
    // Made beforehand because the app refuses an output whose folder does not exist. The data
    // folder is left out on purpose, since the app creates that one itself.
    std::filesystem::create_directories(dir / "shots");
    // The unnamed stream is destroyed at the end of the statement, so the file is complete before
    // the app starts.
    std::ofstream(dir / "demo.txt") << "wait 0.2\nscreenshot shot.png\ndump shots/state.json\nquit\n";
    auto run = RunApp("--headless --scene DemoScene --script demo.txt --screenshot shots/last.png --dump-state end.json"
                      " --data-dir data",
                      "cd " + dir.Path() + " &&");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* file : {"shot.png", "shots/state.json", "shots/last.png", "end.json"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / file)) << file;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
    EXPECT_EQ(ReadJson(dir / "end.json")["scene"], "DemoScene");
}

TEST(StartUp, NoDisplayWithoutHeadlessIsOneLineAndStatusTwo) {
    TempFolder dir;
    struct Case {
        std::string prefix, fragment;
    };
    const Case cases[] = {
        {kNoDisplay, "no display (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless"},
        {kNoDisplay + " DISPLAY=:987", "no display (DISPLAY=:987"},
    };
    for (auto& c : cases) {
        // env applies its assignments after its -u removals, so the second case runs with DISPLAY
        // set again, to a display the app cannot open. The message must then name that display
        // instead of saying none is set.
        auto run = RunApp("--frames 2 --data-dir " + dir.Path(), c.prefix);
        EXPECT_EQ(run.status, 2) << c.prefix << "\n" << run.output;
        EXPECT_EQ(LineCount(run.output), 1) << run.output;
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << run.output;
    }
}

TEST(StartUp, AnOffscreenDriverRunsTheWindowOnlyWhenAskedForAndPacesItsFrames) {
    TempFolder dir;
    auto start = std::chrono::steady_clock::now();
    auto run = RunApp("--frames 30 --data-dir " + dir.Path() + " --dump-state " + (dir / "out.json"),
                      kNoDisplay + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    // The measured time includes starting and ending the process, so only a lower bound means
    // anything. Thirty frames have 29 gaps, 29/60 or about 0.483 s, and the factor 0.9 lowers the
    // bound to about 0.435 s.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "out.json")["frames"], 30);
    // 30 frames at 60 per second: the loop waits for each frame's turn instead of racing ahead.
    EXPECT_GE(seconds, 29.0 / 60 * 0.9);
}

TEST(StartUp, UnusableOutputsAndDataFoldersAreRefusedAtOnceInOneLine) {
    TempFolder dir;
    // A plain file, used below as if it were a parent folder, so creating a folder inside it must
    // fail.
    std::ofstream(dir / "file") << "x";
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);  // no writer: reading it must not wait
    // One byte over the limit of 1048576, the smallest size that must be refused.
    std::ofstream(dir / "huge.txt") << std::string((1 << 20) + 1, '#');
    struct Case {
        std::string args, fragment;
    };
    const Case cases[] = {
        {"--data-dir /proc/nope", "--data-dir /proc/nope cannot be created"},
        {"--data-dir " + (dir / "file") + "/sub", "cannot be created"},
        {"--screenshot " + (dir / "missing/shot.png"), "--screenshot " + (dir / "missing/shot.png") + ": the folder"},
        {"--dump-state " + (dir / "missing/state.json"), "does not exist"},
        {"--scene NoSuchScene", "the scenes are ControlsDemoScene, DemoScene"},
        {"--script " + (dir / "absent.txt"), "cannot read the script"},
        {"--script " + dir.Path(), "is a folder"},
        {"--script /dev/zero", "not a regular file"},
        {"--script " + (dir / "fifo"), "not a regular file"},
        {"--script " + (dir / "huge.txt"), "larger than 1048576 bytes"},
    };
    for (auto& c : cases) {
        // The first two cases give --data-dir twice, and the expected message names the later one,
        // so the last value counts. The other cases keep a usable data folder, which leaves their
        // own argument as the only reason to refuse.
        auto run = RunApp("--headless --frames 1 --data-dir " + (dir / "data") + " " + c.args);
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        EXPECT_EQ(LineCount(run.output), 1) << run.output;
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << run.output;
    }
}

TEST(StartUp, ShortHelpPrintsTheOptions) {
    auto run = RunApp("-h");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("--help, -h"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--script"), std::string::npos) << run.output;
}

// The per-key lines are the services' debug lines: --verbose shows them.
TEST(StartUp, TheVerboseStartUpLogHasOneLinePerRemoteKeyAndTheDumpHasTheRecords) {
    TempFolder dir;
    // The record is JSON text with escaped CRLF breaks inside. Printed as it stands it would
    // spread over several log lines, so the log has to flatten it: the check further down expects
    // a single space where the first break was.
    std::ofstream(dir / "remote.json") << R"({"GameRemote": "{\r\n \"CoinGetInReward\": 999,\r\n \"CoinWinMode\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]\r\n}"})";
    auto run = RunApp("--headless --verbose --seconds 1 --data-dir " + (dir / "data") + " --remote-config " + (dir / "remote.json") +
                      " --dump-state " + (dir / "out.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    std::istringstream lines(run.output);
    int keyLines = 0;
    for (std::string line; std::getline(lines, line);) {
        // Other log lines are passed over; only the per-key lines are counted and held to under
        // 200 characters.
        if (line.find("FirebaseRemote - key") == std::string::npos) continue;
        ++keyLines;
        EXPECT_LT(line.size(), 200u) << line;
    }
    // The 15 records, the services' "api_infor" and the cross-promotion's "moregameInfor".
    EXPECT_EQ(keyLines, 17) << run.output;
    EXPECT_NE(run.output.find("key GameRemote:{ \"CoinGetInReward\": 999,"), std::string::npos) << run.output;
    auto dump = ReadJson(dir / "out.json");
    // The full array must reach the live record, however the log line shows it.
    EXPECT_EQ(dump["remote"]["GameRemote"]["CoinWinMode"].size(), 16u);

    // Without --verbose: the milestones, and not one debug line, printed or dumped.
    auto quiet = RunApp("--headless --seconds 1 --data-dir " + (dir / "data") + " --remote-config " + (dir / "remote.json") +
                        " --dump-state " + (dir / "quiet.json"));
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("[debug]"), std::string::npos) << quiet.output;
    EXPECT_NE(quiet.output.find("[info] Scene loaded: SplashScene"), std::string::npos) << quiet.output;
    // The dump carries its own copy of the log, so it is checked apart from the printed output.
    auto quietDump = ReadJson(dir / "quiet.json");
    for (auto& line : quietDump["log"]) EXPECT_FALSE(line.get<std::string>().starts_with("[debug]"));
}

TEST(StartUp, RemoteRecordsNestedFiftyThousandLevelsDeepAreRefusedAndTheLiveRecordsStay) {
    TempFolder dir;
    // The brackets balance, so this is valid JSON and its depth is the only ground for refusing
    // it. Code that recurses once per level could run out of stack on such a value.
    std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // One record as a deep value, one as a text holding a deep value, and a good one.
    std::ofstream(dir / "remote.json") << "{\"GameRemote\": " << deep << ", \"SkinConfig\": \"" << deep
                                       << "\", \"api_infor\": \"{}\"}";
    auto run = RunApp("--headless --seconds 1 --data-dir " + (dir / "data") + " --remote-config " + (dir / "remote.json") +
                      " --dump-state " + (dir / "out.json"));
    // Only the first 2000 characters are shown on failure, in case the output holds one of the
    // 100000-character records.
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("GameRemote is nested deeper than 64 levels"), std::string::npos);
    auto dump = ReadJson(dir / "out.json");
    EXPECT_FALSE(dump["remote"]["GameRemote"]["CoinWinMode"].empty());  // the authored record stands
}

TEST(StartUp, AlsaIsQuietOnAMachineWithoutASoundCard) {
    // The check needs a machine where opening the ALSA device fails; with sound cards present it
    // could succeed and the fallback message would not appear.
    if (std::filesystem::exists("/proc/asound/cards")) GTEST_SKIP() << "this machine has sound cards";
    TempFolder dir;
    auto run = RunApp("--headless --audio --frames 2 --data-dir " + dir.Path(), "env SDL_AUDIODRIVER=alsa");
    ASSERT_EQ(run.status, 0) << run.output;
    // The ALSA library prints its own errors with this prefix, so finding it would mean they got
    // through beside the app's one message.
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("No audio device opens"), std::string::npos) << run.output;
}
