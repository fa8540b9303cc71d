/*
 * Imitates the Java side of a phone with tables of lambdas keyed by class and method name, held in
 * one state that is built on first use. Calls made through AndroidJavaObject are logged on the
 * instance before the handler runs, and the intent code leans on that: putExtra and setData store
 * nothing themselves, and startActivity later reads the log to find the data and extras. Handlers
 * report bad input by throwing AndroidJavaException. Reset refills the same state in place, while
 * the count of live references sits outside it.
 */
#include "engine/platform/android/AndroidBridge.h"

#include <atomic>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/android/Application.h"

namespace engine {
namespace {

struct BridgeState {
    std::map<std::string, AndroidClass, std::less<>> classes;
    std::shared_ptr<AndroidInstance> activity;
    std::vector<StartedIntent> started;
    std::set<std::string, std::less<>> failingActions;
};

// Kept apart from BridgeState so that Reset does not zero it: handles that outlive a Reset still
// release later, and a cleared count would then go negative.
std::atomic<int> liveReferences{0};

void InstallDesktop(BridgeState& s);

// Fills a local object and passes it along, because InstallDesktop calling State() during this
// first initialisation would re-enter the static's own initialiser, which is undefined. The
// handlers it installs may call State(), since they run later.
BridgeState& State() {
    static BridgeState state = [] {
        BridgeState fresh;
        InstallDesktop(fresh);
        return fresh;
    }();
    return state;
}

const std::string* AsText(const AndroidValue& v) {
    return std::get_if<std::string>(&v);
}

// Null for a value of another type as well as for a null object, so callers cannot tell the two
// apart.
std::shared_ptr<AndroidInstance> AsObject(const AndroidValue& v) {
    auto* p = std::get_if<std::shared_ptr<AndroidInstance>>(&v);
    return p ? *p : nullptr;
}

void RequireArgs(std::string_view method, const std::vector<AndroidValue>& args, size_t count) {
    if (args.size() != count)
        throw AndroidJavaException("java.lang.NoSuchMethodError: " + std::string(method) +
                                   " takes " + std::to_string(count) + " arguments");
}

std::string ValueText(const AndroidValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const std::shared_ptr<AndroidInstance>& o) const {
            if (!o) return "null";
            // A URI prints as its text; an object without this field prints as its class name.
            auto it = o->fields.find("uriString");
            return it != o->fields.end() ? ValueText(it->second) : o->className;
        }
    };
    return std::visit(Visitor{}, v);
}

// Reads what an intent carries from the calls made on it.
StartedIntent ReadIntent(const AndroidInstance& intent) {
    StartedIntent out;
    if (!intent.constructorArgs.empty())
        if (const std::string* action = AsText(intent.constructorArgs[0])) out.action = *action;
    // Failed calls are in the log too, so the argument counts are checked again: a putExtra with
    // one argument raised, yet its entry is still here. A key that is not text is skipped, and a
    // key put twice gives two extras.
    for (const AndroidCall& call : intent.calls) {
        if (call.method == "putExtra" && call.args.size() == 2) {
            if (const std::string* key = AsText(call.args[0]))
                out.extras.emplace_back(*key, call.args[1]);
        } else if (call.method == "setData" && call.args.size() == 1) {
            // The last setData wins, and a null one clears the data instead of storing the text
            // "null".
            out.data = std::get_if<std::monostate>(&call.args[0]) ? "" : ValueText(call.args[0]);
        }
    }
    return out;
}

AndroidValue StartActivity(std::vector<AndroidValue>& args) {
    RequireArgs("startActivity", args, 1);
    std::shared_ptr<AndroidInstance> intent = AsObject(args[0]);
    if (!intent)
        throw AndroidJavaException(
            "java.lang.NullPointerException: startActivity of a null intent");
    StartedIntent started = ReadIntent(*intent);
    BridgeState& s = State();
    // Checked before logging and recording, so a refused intent does not appear in StartedIntents.
    if (s.failingActions.count(started.action))
        throw AndroidJavaException(
            "android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" +
            started.action + " }");
    std::string line = "Android intent: " + started.action;
    if (!started.data.empty()) line += " data=" + started.data;
    for (const auto& [key, value] : started.extras) line += " " + key + "=" + ValueText(value);
    Log::Info(line);
    s.started.push_back(std::move(started));
    return std::monostate{};
}

// Clears and rebuilds the state, so references from DefineClass and pointers from FindClass do not
// survive it. An instance held elsewhere does survive, and its later calls look up the new class
// of the same name.
void InstallDesktop(BridgeState& s) {
    s.classes.clear();
    s.started.clear();
    s.failingActions.clear();

    s.activity = std::make_shared<AndroidInstance>();
    s.activity->className = AndroidBridge::ActivityClass;

    AndroidClass& player = s.classes[AndroidBridge::PlayerClass];
    // The same instance as s.activity, so calls made through the static field show up on what
    // CurrentActivity returns.
    player.staticFields["currentActivity"] = s.activity;

    AndroidClass& activity = s.classes[AndroidBridge::ActivityClass];
    activity.methods["getApplicationInfo"] = [](AndroidInstance&, std::vector<AndroidValue>& args) {
        RequireArgs("getApplicationInfo", args, 0);
        auto info = std::make_shared<AndroidInstance>();
        info->className = "android.content.pm.ApplicationInfo";
        info->fields["uid"] = AndroidBridge::DesktopUid;
        info->fields["packageName"] = Application::Identifier();
        return AndroidValue(info);
    };
    activity.methods["getPackageName"] = [](AndroidInstance&, std::vector<AndroidValue>& args) {
        RequireArgs("getPackageName", args, 0);
        return AndroidValue(Application::Identifier());
    };
    activity.methods["startActivity"] = [](AndroidInstance&, std::vector<AndroidValue>& args) {
        return StartActivity(args);
    };
    // Registered without methods: fields are read from the instance, but a method call needs the
    // class to exist, and so reports a missing method instead of a missing class.
    s.classes["android.content.pm.ApplicationInfo"];

    AndroidClass& intent = s.classes[AndroidBridge::IntentClass];
    intent.constructor = [](AndroidInstance& self) {
        if (self.constructorArgs.size() > 1 ||
            (self.constructorArgs.size() == 1 && !AsText(self.constructorArgs[0])))
            throw AndroidJavaException("java.lang.NoSuchMethodError: Intent(String) expected");
    };
    // The builder methods return the intent itself, as on the phone.
    intent.methods["putExtra"] = [](AndroidInstance& self, std::vector<AndroidValue>& args) {
        RequireArgs("putExtra", args, 2);
        return AndroidValue(self.shared_from_this());
    };
    intent.methods["setData"] = [](AndroidInstance& self, std::vector<AndroidValue>& args) {
        RequireArgs("setData", args, 1);
        return AndroidValue(self.shared_from_this());
    };
    intent.methods["getAction"] = [](AndroidInstance& self, std::vector<AndroidValue>& args) {
        RequireArgs("getAction", args, 0);
        // An intent built without an action answers null here, while ReadIntent leaves its action
        // as empty text.
        return self.constructorArgs.empty() ? AndroidValue(std::monostate{})
                                            : self.constructorArgs[0];
    };

    AndroidClass& uri = s.classes[AndroidBridge::UriClass];
    uri.staticMethods["fromParts"] = [](std::vector<AndroidValue>& args) {
        RequireArgs("fromParts", args, 3);
        const std::string* scheme = AsText(args[0]);
        const std::string* part = AsText(args[1]);
        if (!scheme || !part)
            throw AndroidJavaException(
                "java.lang.NullPointerException: fromParts needs a scheme and a part");
        std::string text = *scheme + ":" + *part;
        // Arguments "tel", "123" and null give "tel:123"; with "x" as the third they give
        // "tel:123#x".
        if (const std::string* fragment = AsText(args[2])) text += "#" + *fragment;
        auto instance = std::make_shared<AndroidInstance>();
        instance->className = AndroidBridge::UriClass;
        instance->fields["uriString"] = text;
        return AndroidValue(instance);
    };
    uri.methods["toString"] = [](AndroidInstance& self, std::vector<AndroidValue>& args) {
        RequireArgs("toString", args, 0);
        return self.fields["uriString"];
    };
}

}  // namespace

AndroidClass& AndroidBridge::DefineClass(std::string_view name) {
    BridgeState& s = State();
    auto it = s.classes.find(name);
    // A class already there keeps its methods, so a caller adds to it; inserting into the map
    // leaves references to other classes valid.
    if (it == s.classes.end()) it = s.classes.emplace(std::string(name), AndroidClass{}).first;
    return it->second;
}

AndroidClass* AndroidBridge::FindClass(std::string_view name) {
    BridgeState& s = State();
    auto it = s.classes.find(name);
    return it == s.classes.end() ? nullptr : &it->second;
}

std::shared_ptr<AndroidInstance> AndroidBridge::CurrentActivity() {
    return State().activity;
}

std::vector<StartedIntent> AndroidBridge::StartedIntents() {
    return State().started;
}

void AndroidBridge::FailStartActivity(std::string action) {
    State().failingActions.insert(std::move(action));
}

int AndroidBridge::LiveReferences() {
    return liveReferences.load();
}

void AndroidBridge::Reset() {
    InstallDesktop(State());
}

void AndroidBridge::Retain() {
    ++liveReferences;
}
void AndroidBridge::Release() {
    --liveReferences;
}

}  // namespace engine
