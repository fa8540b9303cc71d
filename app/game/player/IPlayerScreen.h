#pragma once
// IPlayerScreen: the one call the player's bubbles make on the game screen beyond the game
// logic's view of it: closing the level-completed animation once the end-of-level count-down is
// over. The game screen implements it next to IGameScreen.
namespace game {

class IPlayerScreen {
public:
    virtual ~IPlayerScreen() = default;

    virtual void CloseLevelCompletedAnimation() = 0;
};

}  // namespace game
