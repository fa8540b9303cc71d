#pragma once
// SceneNames: the name of every scene of the app, as registered with the scene manager. Every
// caller names a scene through these, so a renamed scene is renamed in one place.
namespace shell::SceneNames {

// The first scene of the build; it plays the intro and moves on to the landing screen.
inline constexpr const char* Intro = "Intro";
inline constexpr const char* LandingScreen = "LandingScreen";
inline constexpr const char* Onboarding = "Onboarding";
// Holds the navigation bar; the tab scenes below are loaded additively beside it.
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* LevelSelect = "LevelSelect";
inline constexpr const char* Dictionary = "Dictionary";
inline constexpr const char* Stories = "Stories";
inline constexpr const char* Quiz = "Quiz";
// The review of the level in "last_selected_level", shown before the game.
inline constexpr const char* LevelPractice = "LevelPractice";
inline constexpr const char* GameScreen = "GameScreen";
inline constexpr const char* StoryPlayer = "StoryPlayer";
// The quick-start pages, opened from the settings panel.
inline constexpr const char* QuickStart = "QuickStart";

}  // namespace shell::SceneNames
