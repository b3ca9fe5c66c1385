/*
 * Runs the whole desktop application in process from command-line text, then checks the exit
 * status, the captured log and the PNG it leaves behind. The options come out of the real parser,
 * so a flag that no longer parses fails here as well. Runs work on a temporary data folder and
 * stop after a few frames.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

// Splits on whitespace, so a path containing a space would arrive as two arguments. A parse error
// is recorded as a failure, but the options are still returned and the caller goes on.
app::AppOptions Headless(const std::string& args) {
    std::vector<std::string> list;
    std::istringstream in(args);
    for (std::string a; in >> a;) list.push_back(a);
    auto parsed = app::CommandLine::Parse(list);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    return parsed.options;
}
}  // namespace

TEST(Screenshot, HeadlessRunWritesTheSplashSceneAsA540By960Png) {
    engine::Log::SetEcho(false);
    TempFolder dir;
    auto file = (dir / "shot.png");
    auto options = Headless("--headless --frames 5 --data-dir " + dir.Path() + " --screenshot " + file);
    ASSERT_EQ(app::DesktopApp::Run(options), 0);
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // The corner shows the splash's night-sky background.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // RGBA32 has red first in memory on either byte order, so bytes 0 to 2 are R, G and B.
    const Uint8* corner = static_cast<Uint8*>(rgba->pixels);
    EXPECT_EQ((std::vector<int>{corner[0], corner[1], corner[2]}), (std::vector<int>{20, 24, 38}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST(Screenshot, AnUnwritableFileFailsTheRunAMissingFolderIsRefusedAtStartAndAnEmptyNameIsRefused) {
    engine::Log::SetEcho(false);
    TempFolder dir;
    // The folder exists, so the run starts; the file cannot be written over a folder at exit.
    std::filesystem::create_directories(dir / "taken");
    auto options = Headless("--headless --frames 1 --data-dir " + dir.Path() + " --screenshot " + (dir / "taken"));
    engine::LogCapture log;
    EXPECT_EQ(app::DesktopApp::Run(options), 1);
    EXPECT_TRUE(log.Contains("Cannot write the screenshot"));

    // The capture spans both runs; without this, lines of the first run would count in the check
    // below.
    log.Clear();
    auto missing = Headless("--headless --frames 1 --data-dir " + dir.Path() + " --screenshot " +
                            (dir / "no/such/folder/shot.png"));
    EXPECT_EQ(app::DesktopApp::Run(missing), 2);
    EXPECT_FALSE(log.Contains("Scene loaded")) << "refused before anything ran";

    auto empty = app::CommandLine::Parse({"--screenshot", ""});
    EXPECT_FALSE(empty.ok);
    EXPECT_NE(empty.error.find("--screenshot"), std::string::npos);
}
