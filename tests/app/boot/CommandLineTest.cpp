/*
 * Checks command line parsing against a fixed list of three scenes, then the help text built from
 * the same list. Parsing yields a result that holds either options or an error text, and Ok()
 * tells which. The tests go from accepted input, through help that overrides errors, to a table of
 * refusals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/CommandLine.h"

namespace {

const std::vector<std::string> kScenes = {"Demo", "Intro", "MainMenu"};

app::CommandLineResult Parse(const std::vector<std::string>& args) {
    return app::ParseCommandLine(args, kScenes);
}

TEST(CommandLine, AcceptsEveryFlagWithItsValue) {
    // The frame count is the largest 32-bit signed value, the top of the accepted range, and the
    // upper-case .PNG shows that the extension check ignores case.
    auto result = Parse({"--offscreen", "--frames", "2147483647", "--screenshot", "out/shot.PNG",
                         "--scene", "MainMenu"});
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_FALSE(result.options.help);
    EXPECT_TRUE(result.options.offscreen);
    EXPECT_EQ(result.options.frames, 2147483647);
    EXPECT_EQ(result.options.screenshot, "out/shot.PNG");
    EXPECT_EQ(result.options.scene, "MainMenu");

    auto none = Parse({});
    ASSERT_TRUE(none.Ok());
    EXPECT_FALSE(none.options.offscreen);
    // An absent frame count is nullopt and not 0, while an absent screenshot or scene is an empty
    // string.
    EXPECT_EQ(none.options.frames, std::nullopt);
    EXPECT_EQ(none.options.screenshot, "");
    EXPECT_EQ(none.options.scene, "");
}

TEST(CommandLine, HelpAnywhereWinsOverEverythingElse) {
    // The last case holds a frame count that is refused on its own. With --help after it the parse
    // still succeeds, so an earlier error must not end the search for help.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--frames", "abc", "--help"}}) {
        auto result = Parse(args);
        EXPECT_TRUE(result.Ok());
        EXPECT_TRUE(result.options.help);
    }
}

TEST(CommandLine, RefusesWhatItCannotUseWithALineSayingWhy) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // A following flag such as --offscreen is not taken as a value, but "-3" is, so it gets the
    // range message and not "needs a value". Scene names compare with case, and "--frames=5"
    // counts as one unknown option.
    const std::vector<Case> cases = {
        {{"--frames", "99999999999"},
         "--frames wants a whole number from 1 to 2147483647, not '99999999999'"},
        {{"--frames", "abc"}, "--frames wants a whole number from 1 to 2147483647, not 'abc'"},
        {{"--frames", "0"}, "not '0'"},
        {{"--frames", "-3"}, "not '-3'"},
        {{"--frames", "12x"}, "not '12x'"},
        {{"--frames", ""}, "not ''"},
        {{"--frames", " 5"}, "not ' 5'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--offscreen"}, "--frames needs a value"},
        {{"--offscreen", "--screenshot", "x.jpg"},
         "--screenshot writes PNG only: give a file name ending in .png, not 'x.jpg'"},
        {{"--offscreen", "--screenshot", "png"}, "not 'png'"},
        {{"--offscreen", "--screenshot", "shots/"}, "not 'shots/'"},
        {{"--screenshot", "x.png"}, "--screenshot needs --offscreen"},
        {{"--scene", ""}, "--scene needs a scene name; the scenes are: Demo, Intro, MainMenu"},
        {{"--scene", "Nowhere"}, "no scene named 'Nowhere'; the scenes are: Demo, Intro, MainMenu"},
        {{"--scene", "mainmenu"}, "no scene named 'mainmenu'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--frames=5"}, "unknown option '--frames=5'"},
        {{"MainMenu"}, "unexpected argument 'MainMenu'"},
        {{"--offscreen", "--offscreen"}, "--offscreen is given more than once"},
        {{"--frames", "5", "--frames", "6"}, "--frames is given more than once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        auto result = Parse(c.args);
        EXPECT_FALSE(result.Ok());
        // The expected text may be any part of the error, which lets similar cases name just the
        // quoted value, such as "not '0'".
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(CommandLine, HelpNamesEverySceneTheContentAndThePreferences) {
    const std::string help =
        app::CommandLineHelp(kScenes, "/opt/z/share/zanth", "/home/u/p.sqlite");
    // rfind with position 0 can match only at the start, so this requires the help to begin with
    // the usage text.
    EXPECT_EQ(help.rfind(app::CommandLineUsage(), 0), 0u);
    // The line breaks on both sides require each scene to stand alone on an indented line; a
    // mention inside a sentence would not pass.
    for (const std::string& scene : kScenes)
        EXPECT_NE(help.find("\n  " + scene + "\n"), std::string::npos) << scene;
    EXPECT_NE(help.find("/opt/z/share/zanth"), std::string::npos);
    EXPECT_NE(help.find("/home/u/p.sqlite"), std::string::npos);
    for (const char* variable :
         {"ZANTH_ASSETS", "XDG_DATA_HOME", "HOME", "ZANTH_NATIVE_DIR", "ZANTH_NATIVE_SCRIPT"})
        EXPECT_NE(help.find(variable), std::string::npos) << variable;
}

}  // namespace
