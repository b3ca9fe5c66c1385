#include <gtest/gtest.h>

#include <fstream>

#include "support/RunApp.h"

// Night 0 on a fresh profile, seed 7 (the template with the start in the middle room): the script
// only steers the player, up into the corridor, right to the nearest key, and back.
TEST(NightWalkScript, WalkingToTheNearestKeyAndBackDeliversIt) {
    TempFolder dir;
    {
        std::ofstream script(dir / "walk.script");
        script << "wait 1\naxis 0 1\nwait 0.1667\naxis 1 0\nwait 2.75\naxis 0 -1\nwait 0.3\naxis 0 0\nwait 0.2\n"
               << "dump " << (dir / "picked.json") << "\n"
               << "axis 0 1\nwait 0.3\naxis -1 0\nwait 2.75\naxis 0 1\nwait 0.6\naxis 0 0\nwait 0.5\n"
               << "dump " << (dir / "delivered.json") << "\nquit\n";
    }
    auto run = RunApp("--headless --scene GamePlayMenu --seed 7 --data-dir " + dir.Path() + " --script " +
                      (dir / "walk.script"));
    ASSERT_EQ(run.status, 0) << run.output;
    auto picked = ReadJson(dir / "picked.json")["night"];
    ASSERT_EQ(picked["template"], 2);
    int carried = -1;
    for (size_t i = 0; i < picked["keys"].size(); ++i)
        if (picked["keys"][i]["carriedBy"] == 0) carried = int(i);
    ASSERT_GE(carried, 0) << picked["keys"].dump();
    auto delivered = ReadJson(dir / "delivered.json")["night"];
    EXPECT_TRUE(delivered["keys"][size_t(carried)]["delivered"]);
    EXPECT_TRUE(delivered["keys"][size_t(carried)]["carriedBy"].is_null());
    EXPECT_EQ(delivered["delivered"], 1);
    EXPECT_EQ(delivered["objective"], 1);
}
