#pragma once
// LevelMapTemplates: the level map's templates, built in code on a 720 x 1280 reference canvas:
// the level button (160 x 160 face, number labels, three stars hidden), the level popup
// (560 x 340 card with its pointer on top, three stars, the signs label, play and story buttons,
// and a "LevelPopupClose" animation of 0.35 s) and, when none is registered yet, the alert at
// "Popups/AlertPopup".
namespace engine {
class TemplateRegistry;
}

namespace shell {

struct LevelMapTemplates {
    LevelMapTemplates() = delete;

    static constexpr const char* LevelButtonPath = "LevelMap/LevelButton";
    static constexpr const char* LevelPopupPath = "LevelMap/LevelSelectPopup";

    static void Register(engine::TemplateRegistry& registry);
};

}  // namespace shell
