#pragma once
// OnboardingScene: the builder of the scene "Onboarding", the first-run pager over the meadow. Its
// four pages, side by side on a horizontal scroll view driven by the OnboardingController: a
// welcome; how to play, a how-to-play pager of the regular levels' clips that continues to level
// 1's practice; how to sign, one of the signing levels' clips that continues to level 2's; and a
// last page with the two exits, level 1's practice and the main menu. Round buttons at the bottom
// turn the pages; "Skip" at the top goes to the main menu.
#include <array>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {

struct OnboardingScene {
    OnboardingScene() = delete;

    static constexpr int PageCount = 4;
    // The clips of the two how-to-play pagers and the line under each, page by page.
    static constexpr std::array<const char*, 3> RegularClips = {
        "HowToPlay/Regular/0", "HowToPlay/Regular/1", "HowToPlay/Regular/2"};
    static constexpr std::array<const char*, 3> RegularCaptions = {
        "Drag on the board to aim, then let go to shoot.",
        "Hit three or more bubbles of one colour to pop them.",
        "Reach every goal of the level to win!"};
    static constexpr std::array<const char*, 4> SigningClips = {
        "HowToPlay/Signing/0", "HowToPlay/Signing/1", "HowToPlay/Signing/2", "HowToPlay/Signing/3"};
    static constexpr std::array<const char*, 4> SigningCaptions = {
        "Drag on the board to aim.", "Sign the word of the colour you want to the camera.",
        "Let go: the bubble of your sign is shot.", "Pop groups of three and win!"};

    // Registers the scene "Onboarding" with the engine.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace shell
