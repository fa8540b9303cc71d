#pragma once
// IScoreText: the floating score label's component, shown where a bubble pops.
namespace game {

class IScoreText {
public:
    virtual ~IScoreText() = default;
    virtual void Initialize(int score) = 0;
};

}  // namespace game
