#include "engine/platform/android/Application.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ApplicationState {
    std::string version = Application::DefaultVersion;
    std::string identifier = Application::DefaultIdentifier;
    std::vector<std::string> openedUrls;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

std::string Application::Version() {
    return State().version;
}
std::string Application::Identifier() {
    return State().identifier;
}

void Application::SetVersion(std::string version) {
    State().version = version.empty() ? DefaultVersion : std::move(version);
}

void Application::SetIdentifier(std::string identifier) {
    State().identifier = identifier.empty() ? DefaultIdentifier : std::move(identifier);
}

void Application::OpenURL(std::string_view url) {
    State().openedUrls.emplace_back(url);
    Log::Info("Open URL: " + std::string(url));
}

std::vector<std::string> Application::OpenedUrls() {
    return State().openedUrls;
}

void Application::Reset() {
    State() = ApplicationState{};
}

}  // namespace engine
