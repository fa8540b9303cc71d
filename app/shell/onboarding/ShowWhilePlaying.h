#pragma once
// ShowWhilePlaying: shows a video page (its canvas group at full alpha) only while its player
// plays, so the pages of a pager can lie on top of one another and only the page playing is seen,
// its caption with it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class VideoPlayer;
}  // namespace engine

namespace shell {

class ShowWhilePlaying : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> player;
    engine::Ref<engine::CanvasGroup> group;

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace shell
