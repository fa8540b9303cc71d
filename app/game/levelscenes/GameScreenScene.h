#pragma once
// GameScreenScene: the builder of the scene "GameScreen", where a level is played. It holds the
// main camera, the level's background, the side walls, the pools, the factory, the game logic and
// the board scroll, the game screen, the launcher with the player's bubbles, the aim (tap router,
// shooter, aim buttons under "GameCanvas", magnifier), the head-up display with its header buttons
// and booster bar, the combo banner, the lives and coins overlay, the sound system with the
// background music, and the recognition engine a signing level switches on. Every reference is
// set here; the components find nothing by themselves but the names the game relies on
// ("GameScreen", "GameCanvas", "Wall", "Wall (1)").
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

struct GameScreenScene {
    GameScreenScene() = delete;

    static constexpr const char* TopLinePath = "Game/TopLine";
    static constexpr const char* LevelCompletedBannerPath = "Game/LevelCompletedBanner";
    static constexpr const char* AimDotPath = "Game/AimDot";
    // Copies each floating-score pool makes when the screen starts.
    static constexpr int ScoreTextPoolSize = 8;

    // Registers the scene's templates, the popups it opens and the scene "GameScreen".
    static void Register(engine::Engine& engine);
    // Builds the scene (the templates must be registered).
    static void Build(engine::Scene& scene);
};

}  // namespace game
