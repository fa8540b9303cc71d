#pragma once
// IComboPopup: the combo banner's component; the game logic picks its picture for the number of
// bubbles in one resolution, then switches the banner's object on.
namespace game {

class IComboPopup {
public:
    virtual ~IComboPopup() = default;
    virtual void ShowComboPopup(int comboCount) = 0;
};

}  // namespace game
