#pragma once
// AppLinks: the app's own addresses that the settings panel opens: its privacy policy, its terms
// of use and its support mail address. They belong to this app's release, not to the panel's
// layout, so a release changes them here and nowhere else.
namespace shell::AppLinks {

inline constexpr const char* PrivacyUrl = "https://zanth.app/privacy";
inline constexpr const char* TermsUrl = "https://zanth.app/terms";
inline constexpr const char* ContactUrl = "mailto:support@zanth.app";

}  // namespace shell::AppLinks
