/*
 * Holds a key down through a script and compares the marker's position in two state dumps, one
 * taken before the press and one after the release.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/RunApp.h"

TEST(ControlsDemo, HoldingTheRightArrowForASecondMovesTheMarkerRight) {
    TempFolder dir;
    {
        // The inner scope closes the stream, so the whole script is on disk before the app reads
        // it.
        std::ofstream script(dir / "hold.script");
        script << "wait 0.2\ndump " << (dir / "before.json") << "\nkey RightArrow down\nwait 1\nkey RightArrow up\n"
               << "wait 0.2\ndump " << (dir / "after.json") << "\nquit\n";
    }
    auto run = RunApp("--headless --scene ControlsDemoScene --data-dir " + dir.Path() + " --script " +
                      (dir / "hold.script"));
    ASSERT_EQ(run.status, 0) << run.output;
    double before = ReadJson(dir / "before.json")["marker"]["x"].get<double>();
    auto after = ReadJson(dir / "after.json")["marker"];
    EXPECT_NEAR(after["x"].get<double>() - before, 4.0, 0.2) << "one second at full speed";
    EXPECT_NEAR(after["y"].get<double>(), 0.0, 1e-6);
}
