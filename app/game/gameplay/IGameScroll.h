#pragma once
// IGameScroll: the board scroll the game logic requests after each resolution. A request replaces
// a pending one and releases the input lock when its moves end.
namespace game {

class IGameScroll {
public:
    virtual ~IGameScroll() = default;
    virtual void PerformScroll() = 0;
};

}  // namespace game
