#pragma once
// IGameUi: the head-up display's score, given the new total each time points are added.
namespace game {

class IGameUi {
public:
    virtual ~IGameUi() = default;
    virtual void UpdateScore(int score) = 0;
};

}  // namespace game
