/*
 * Passes the given address unchanged to the platform's open-URL call.
 */
#include "app/shell/settings/ContactUs.h"

#include "engine/platform/android/Application.h"

namespace shell {

void ContactUs::Open(std::string_view url) {
    engine::Application::OpenURL(url);
}

}  // namespace shell
