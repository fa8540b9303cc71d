#pragma once
// IScrollToLevel: what the level buttons need of the map's scrolling component on the object
// "ScrollView": bring the button of a level number into view.
namespace shell {

class IScrollToLevel {
public:
    virtual ~IScrollToLevel() = default;
    virtual void ScrollToLevelNumber(int levelNumber) = 0;
};

}  // namespace shell
