#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Bitmap.h"
#include "tests/engine/storage/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exit = -1;
    std::string out, err;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command in `folder` with none of the variables that point the app at the
// repository, and the preference store kept below `home`.
Outcome RunShell(const std::string& command, const fs::path& folder, const fs::path& home) {
    const fs::path out = home / "out.txt", err = home / "err.txt";
    const std::string line = "cd '" + folder.string() +
                             "' && env -u ZANTH_ASSETS -u ZANTH_NATIVE_DIR" +
                             " -u ZANTH_NATIVE_SCRIPT XDG_DATA_HOME='" + (home / "data").string() +
                             "' " + command + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

// One install per test program: a prefix, a folder to start the app from and a home for its
// preferences, all outside the repository and the build tree.
class InstalledApp : public testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = std::make_unique<TempFolder>();
        home_ = fs::canonical(root_->Path());
        prefix_ = home_ / "prefix";
        elsewhere_ = home_ / "elsewhere";
        fs::create_directories(elsewhere_);
        const std::string install = std::string("'") + ZANTH_CMAKE_COMMAND + "' --install '" +
                                    ZANTH_BINARY_DIR + "' --prefix '" + prefix_.string() + "'";
        installed_ = RunShell(install, elsewhere_, home_);
    }
    static void TearDownTestSuite() { root_.reset(); }
    void SetUp() override { ASSERT_EQ(installed_.exit, 0) << installed_.out << installed_.err; }

    static std::string App() { return "'" + (prefix_ / "bin" / "zanth").string() + "'"; }

    static inline std::unique_ptr<TempFolder> root_;
    static inline fs::path home_, prefix_, elsewhere_;
    static inline Outcome installed_;
};

TEST_F(InstalledApp, HasTheBinaryTheLibraryAndTheContentInTheUsualFolders) {
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "bin" / "zanth"));
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "lib" / "libmediapipe_jni.so"));
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "share" / "zanth" / "signs-list.txt"));
    EXPECT_TRUE(fs::is_directory(prefix_ / "share" / "zanth" / "Levels"));
}

TEST_F(InstalledApp, ReadsItsOwnContentAndKeepsPreferencesInTheUsersDataFolder) {
    Outcome help = RunShell(App() + " --help", elsewhere_, home_);
    ASSERT_EQ(help.exit, 0) << help.err;
    EXPECT_NE(help.out.find("Content:     " + (prefix_ / "share" / "zanth").string() + "\n"),
              std::string::npos)
        << help.out;
    EXPECT_NE(help.out.find("Preferences: " + (home_ / "data" / "zanth" / "prefs.sqlite").string()),
              std::string::npos)
        << help.out;
    for (const char* scene : {"Intro", "MainMenu", "GameScreen", "InteractiveSLRSample"})
        EXPECT_NE(help.out.find("\n  " + std::string(scene) + "\n"), std::string::npos) << scene;
}

TEST_F(InstalledApp, RendersTheMainMenuFromAnotherFolderWithItsOwnLibrary) {
    // The loader reports every library it opens, so the test sees which stand-in was used.
    Outcome run = RunShell("env LD_DEBUG=files " + App() +
                               " --offscreen --scene MainMenu --frames 5 --screenshot x.png",
                           elsewhere_, home_);
    ASSERT_EQ(run.exit, 0) << run.err.substr(0, 4000);
    EXPECT_NE(run.err.find("file=" + (prefix_ / "lib" / "libmediapipe_jni.so").string()),
              std::string::npos);
    // Every sprite, sound and record the scene asks for is in the installed content.
    EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err.substr(0, 4000);

    auto shot = engine::Bitmap::Load((elsewhere_ / "x.png").string());
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->Width(), 720);
    EXPECT_EQ(shot->Height(), 1280);
    // A screen with its content drawn has many colours; a blank one has one or two.
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < shot->Height(); y += 8)
        for (int x = 0; x < shot->Width(); x += 8) {
            auto p = shot->At(x, y);
            colours.insert({p.r, p.g, p.b});
        }
    EXPECT_GT(colours.size(), 20u);
}

TEST_F(InstalledApp, RefusesBadArgumentsWithExitCodeTwo) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--frames 99999999999", "--frames wants a whole number"},
        {"--offscreen --screenshot x.jpg", "--screenshot writes PNG only"},
        {"--scene ''", "--scene needs a scene name; the scenes are: "},
        {"--bogus", "unknown option '--bogus'"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args);
        Outcome run = RunShell(App() + " " + args, elsewhere_, home_);
        EXPECT_EQ(run.exit, 2);
        EXPECT_NE(run.err.find("zanth: " + message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: zanth"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(elsewhere_ / "x.jpg"));
}

}  // namespace
