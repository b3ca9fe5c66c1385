/*
 * Checks the command line parser from argument list to options, error text and usage text. Each
 * test calls CommandLine::Parse() afresh, so no state passes between cases. Accepted input is
 * judged by the option values, refused input by ok being false and by a fragment of the error. The
 * later tests cover the defaults of the ads mode and the automatic player.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::CommandLine;

TEST(CommandLineTest, ParsesEveryOption) {
    // Mixes both spellings of a value, "--seed 42" as two arguments and "--frames=10" as one.
    auto r = CommandLine::Parse({"--headless", "--data-dir", "D", "--seed", "42", "--seconds", "2.5", "--frames=10",
                                 "--scene", "HomeScene", "--dump-state", "out.json", "--device-id", "X", "--audio",
                                 "--verbose", "--ads", "asked"});
    // Stops the test on a failed parse, before the optional values below are dereferenced.
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "D");
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(*r.options.frames, 10);
    EXPECT_EQ(r.options.scene, "HomeScene");
    EXPECT_EQ(r.options.dumpState, "out.json");
    EXPECT_EQ(r.options.deviceId, "X");
    EXPECT_TRUE(r.options.audio);
    EXPECT_TRUE(r.options.verbose);
    // A headless run defaults to nofill, so "asked" here shows that the option was read.
    EXPECT_EQ(r.options.AdsMode(), "asked");
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).options.audio);
    EXPECT_FALSE(CommandLine::Parse({"--headless"}).options.verbose);
    EXPECT_TRUE(CommandLine::Parse({"-h"}).options.help);
    EXPECT_NE(CommandLine::Usage().find("--help, -h"), std::string::npos);
}

// The fragment is searched for within the message, so wording around it may change; cases that
// give only the option's name leave the reason open.
TEST(CommandLineTest, BadInputNamesTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // Includes values a lenient number parser would let through: "12x" starts with a valid 12, and
    // C's strtod accepts "nan".
    const Case cases[] = {
        {{"--nope"}, "unknown option --nope"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "-2"}, "--seconds"},
        {{"--frames"}, "--frames needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--device-id", ""}, "--device-id"},
        {{"--verbose=1"}, "--verbose takes no value"},
        {{"--ads", "some"}, "--ads must be fill, nofill, decline or asked, got 'some'"},
        {{"--autoplay", "yes"}, "--autoplay must be on, off or nosteer, got 'yes'"},
        {{"--autoplay"}, "--autoplay needs a value"},
    };
    for (auto& c : cases) {
        auto r = CommandLine::Parse(c.args);
        // EXPECT rather than ASSERT lets the remaining cases run; the first argument tells which
        // one failed.
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

// The window's player sees the ads they ask for; a headless run none; --ads says otherwise.
TEST(CommandLineTest, TheAdsModeDefaultsToAskedInTheWindowAndNofillHeadless) {
    struct Case {
        std::vector<std::string> args;
        std::string mode;
    };
    // The last two rows pair --headless with an explicit mode, which must win over the headless
    // default.
    const Case cases[] = {
        {{}, "asked"},
        {{"--headless"}, "nofill"},
        {{"--ads", "fill"}, "fill"},
        {{"--headless", "--ads=fill"}, "fill"},
        {{"--headless", "--ads", "asked"}, "asked"},
    };
    for (auto& c : cases) {
        auto r = CommandLine::Parse(c.args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.options.AdsMode(), c.mode) << testing::PrintToString(c.args);
    }
    EXPECT_NE(CommandLine::Usage().find("--verbose"), std::string::npos);
}

// The automatic player is asked for by name; without the option there is none.
TEST(CommandLineTest, TheAutomaticPlayerIsOnOffOrWithoutSteering) {
    // No option gives an empty string, which stays distinct from an explicit "off".
    EXPECT_EQ(CommandLine::Parse({"--headless"}).options.autoplay, "");
    for (const char* mode : {"on", "off", "nosteer"}) {
        auto r = CommandLine::Parse({"--headless", "--autoplay", mode});
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.options.autoplay, mode);
    }
    EXPECT_EQ(CommandLine::Parse({"--autoplay=nosteer"}).options.autoplay, "nosteer");
    // The match includes the two spaces after the option name, so realigning the usage text would
    // fail here.
    EXPECT_NE(CommandLine::Usage().find("--autoplay  on|off|nosteer"), std::string::npos) << CommandLine::Usage();
}
