#pragma once
// IBoosterPlayer: the player's side of the turn as the booster buttons see it: whether the
// end-of-level count-down plays, whether the energy bubble is the current bubble, and whether the
// shooter's super aim is already on.
namespace game {

class IBoosterPlayer {
public:
    virtual ~IBoosterPlayer() = default;

    [[nodiscard]] virtual bool IsPlayingEndGameSequence() const = 0;
    [[nodiscard]] virtual bool IsSpecialBubbleActive() const = 0;
    [[nodiscard]] virtual bool IsSuperAimEnabled() const = 0;
};

}  // namespace game
