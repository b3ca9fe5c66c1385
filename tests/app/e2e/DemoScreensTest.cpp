/*
 * Runs scripts against the demo scene and judges them from outside the process: by the popup and
 * menu lists in state dumps, by screenshots compared byte for byte, and by the exit status.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunApp.h"

namespace {
std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(DemoScreens, APopupOpensOverTheMenuAndTheBackKeyClosesIt) {
    TempFolder dir;
    {
        std::ofstream script(dir / "demo.script");
        // The first screenshot comes 0.08 s after the click, while the popup is still opening; the
        // second comes 0.5 s later, once it has settled.
        script << "wait 0.5\n"
               << "click OpenPopup\n"
               << "wait 0.08\n"
               << "screenshot " << (dir / "mid.png") << "\n"
               << "wait 0.5\n"
               << "screenshot " << (dir / "open.png") << "\n"
               << "dump " << (dir / "open.json") << "\n"
               << "key Escape tap\n"
               << "wait 0.6\n"
               << "dump " << (dir / "closed.json") << "\n"
               << "quit\n";
    }
    auto run = RunApp("--headless --scene DemoScene --data-dir " + dir.Path() + " --script " + (dir / "demo.script"));
    ASSERT_EQ(run.status, 0) << run.output;
    auto open = ReadJson(dir / "open.json");
    auto closed = ReadJson(dir / "closed.json");
    EXPECT_EQ(open["screens"]["Popup"], nlohmann::json::array({"DemoPopup"}));
    EXPECT_EQ(closed["screens"]["Popup"], nlohmann::json::array());
    EXPECT_EQ(closed["screens"]["Menu"], nlohmann::json::array({"DemoMenu"}));
    std::string mid = ReadBytes(dir / "mid.png"), full = ReadBytes(dir / "open.png");
    // A missing file reads as an empty string, which would differ from the other image and pass
    // the comparison below for the wrong reason.
    ASSERT_FALSE(mid.empty());
    ASSERT_FALSE(full.empty());
    EXPECT_NE(mid, full) << "mid-open and open look different";
}

TEST(DemoScreens, AClickOnNothingFailsTheScriptWithStatusThree) {
    TempFolder dir;
    {
        std::ofstream script(dir / "bad.script");
        script << "wait 0.2\nclick NoSuchButton\nquit\n";
    }
    auto run = RunApp("--headless --scene DemoScene --data-dir " + dir.Path() + " --script " + (dir / "bad.script"));
    // The script loads, and the click fails only while running, hence 3 and not the 2 of a refused
    // option.
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.output.find("NoSuchButton"), std::string::npos);
}
