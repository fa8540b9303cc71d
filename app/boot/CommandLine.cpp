/*
 * Turns the program's arguments into a CommandLineResult and builds the usage and help texts.
 * ParseCommandLine first looks for a help request among the raw arguments and, finding none, hands
 * over to a Reader made for that single call. The Reader walks the list with one shared index,
 * which a flag's value also advances, and gathers options and error in one result. The first error
 * stops the walk, so the options may then be only partly filled and Ok() has to be checked before
 * they are used.
 */
#include "app/boot/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <set>

namespace app {
namespace {

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string SceneList(const std::vector<std::string>& scenes) {
    std::string list;
    for (const std::string& name : scenes) list += (list.empty() ? "" : ", ") + name;
    return list;
}

bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Reads the arguments one at a time; the first refusal ends the reading.
class Reader {
public:
    // Both lists are held by reference, so they must outlive the Reader; ParseCommandLine makes
    // and uses it within one expression.
    Reader(const std::vector<std::string>& args, const std::vector<std::string>& scenes)
        : args_(args), scenes_(scenes) {}

    CommandLineResult Read() {
        for (index_ = 0; index_ < args_.size() && result_.Ok(); ++index_) ReadOne(args_[index_]);
        // This check waits until the loop is done so that --screenshot may come before --offscreen
        // on the command line.
        if (result_.Ok() && !result_.options.screenshot.empty() && !result_.options.offscreen)
            Fail("--screenshot needs --offscreen: a window saves no screenshot");
        return result_;
    }

private:
    void ReadOne(const std::string& arg) {
        if (!arg.starts_with("-")) return Fail("unexpected argument " + Quoted(arg));
        // Flags are recorded here as they are met, while values bypass this set because Value()
        // consumes them. A repeated flag is therefore refused even when its value is the same both
        // times.
        if (!seen_.insert(arg).second) return Fail(arg + " is given more than once");
        if (arg == "--offscreen") {
            result_.options.offscreen = true;
        } else if (arg == "--frames") {
            if (auto value = Value(arg)) ReadFrames(*value);
        } else if (arg == "--screenshot") {
            if (auto value = Value(arg)) ReadScreenshot(*value);
        } else if (arg == "--scene") {
            if (auto value = Value(arg)) ReadScene(*value);
        } else {
            Fail("unknown option " + Quoted(arg));
        }
    }

    // The value after a flag; a missing one, or another option in its place, is refused.
    std::optional<std::string> Value(const std::string& flag) {
        // Only a leading "--" marks the next argument as an option. A value such as "-5" gets
        // through and is judged by the flag's own reader, which for --frames refuses it as below
        // 1.
        if (index_ + 1 >= args_.size() || args_[index_ + 1].starts_with("--")) {
            Fail(flag + " needs a value");
            return std::nullopt;
        }
        // Advancing the shared index makes the loop in Read() step over the value; otherwise it
        // would be read again as an argument of its own.
        return args_[++index_];
    }

    void ReadFrames(const std::string& value) {
        int frames = 0;
        const char* end = value.data() + value.size();
        auto [stop, error] = std::from_chars(value.data(), end, frames);
        // Each condition catches a different input: "abc" and numbers too large for int set the
        // error, "12x" stops before the end, and "0" parses but is below 1. "10" passes all of
        // them.
        if (value.empty() || error != std::errc() || stop != end || frames < 1)
            return Fail("--frames wants a whole number from 1 to " +
                        std::to_string(std::numeric_limits<int>::max()) + ", not " + Quoted(value));
        result_.options.frames = frames;
    }

    void ReadScreenshot(const std::string& value) {
        // The extension is compared in lower case, so "shot.PNG" is accepted. A bare ".png" is
        // refused, because the path library treats it as a file name without an extension.
        if (Lowercase(std::filesystem::path(value).extension().string()) != ".png")
            return Fail("--screenshot writes PNG only: give a file name ending in .png, not " +
                        Quoted(value));
        result_.options.screenshot = value;
    }

    void ReadScene(const std::string& value) {
        // The match is exact, including case. The refusal lists the scene names so that the user
        // can correct the argument at once.
        if (std::find(scenes_.begin(), scenes_.end(), value) == scenes_.end())
            return Fail((value.empty() ? std::string("--scene needs a scene name")
                                       : "no scene named " + Quoted(value)) +
                        "; the scenes are: " + SceneList(scenes_));
        result_.options.scene = value;
    }

    void Fail(std::string error) { result_.error = std::move(error); }

    const std::vector<std::string>& args_;
    const std::vector<std::string>& scenes_;
    size_t index_ = 0;
    std::set<std::string> seen_;
    CommandLineResult result_;
};

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<std::string>& scenes) {
    // The search covers values as well as flags, so "--scene --help" asks for help instead of
    // failing on a missing value.
    if (std::any_of(args.begin(), args.end(), IsHelp)) {
        CommandLineResult result;
        result.options.help = true;
        return result;
    }
    return Reader(args, scenes).Read();
}

std::string CommandLineUsage() {
    return "usage: zanth [--offscreen] [--frames N] [--screenshot FILE.png] [--scene NAME] "
           "[--help]\n";
}

std::string CommandLineHelp(const std::vector<std::string>& scenes, const std::string& assetsFolder,
                            const std::string& preferencesFile) {
    std::string text = CommandLineUsage();
    text +=
        "\n"
        "Starts the app in a window, or without a display with --offscreen.\n"
        "\n"
        "  --offscreen          render without a display at a fixed step of 1/60 s\n"
        "  --frames N           run N frames (1 to " +
        std::to_string(std::numeric_limits<int>::max()) +
        "); offscreen runs 60 unless told\n"
        "  --screenshot FILE    with --offscreen, write the last frame to FILE as PNG\n"
        "  --scene NAME         open this scene in place of the intro\n"
        "  --help, -h           print this text\n"
        "\n"
        "Scenes:\n";
    for (const std::string& name : scenes) text += "  " + name + "\n";
    text +=
        "\n"
        "Content:     " +
        assetsFolder +
        "\n"
        "Preferences: " +
        preferencesFile +
        "\n"
        "\n"
        "Environment:\n"
        "  ZANTH_ASSETS         the content folder, in place of the one found beside the app\n"
        "  XDG_DATA_HOME, HOME  where the preference store lives: $XDG_DATA_HOME/zanth, else\n"
        "                       $HOME/.local/share/zanth\n"
        "  ZANTH_NATIVE_DIR     the only folder the recognition library is loaded from\n"
        "  ZANTH_NATIVE_SCRIPT  a file of recognition answers the stand-in library gives in turn\n";
    return text;
}

}  // namespace app
