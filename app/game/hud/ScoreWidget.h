#pragma once
// ScoreWidget: the score bar. It shows the score, fills its bar in whole percent of the three-star
// score, lights each star once as its threshold is reached (with its animation, particles and
// sound) and shows the selected level's number. Fill sets the thresholds and clears the stars at
// every level set-up; a lit star stays lit until the next Fill.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class ScoreStarWidget;

class ScoreWidget : public engine::Component {
public:
    engine::Ref<engine::Label> scoreText;
    engine::Ref<engine::Image> progressBarImage;
    engine::Ref<ScoreStarWidget> star1Image;
    engine::Ref<ScoreStarWidget> star2Image;
    engine::Ref<ScoreStarWidget> star3Image;
    engine::Ref<engine::ParticleSystem> star1Particles;
    engine::Ref<engine::ParticleSystem> star2Particles;
    engine::Ref<engine::ParticleSystem> star3Particles;
    engine::Ref<engine::Label> levelText;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
    bool star1Achieved = false;
    bool star2Achieved = false;
    bool star3Achieved = false;

    // Level set-up and restart: the thresholds, an empty bar and three unlit stars.
    void Fill(int score1, int score2, int score3);
    void UpdateProgressBar(int score);
    // value x 100 / star3 in whole percent; 0 while the three-star threshold is not positive.
    [[nodiscard]] int GetProgressValue(int value) const;

protected:
    void Start() override;

private:
    struct StarSlot {
        int* threshold;
        bool* achieved;
        engine::Ref<ScoreStarWidget>* image;
        engine::Ref<engine::ParticleSystem>* particles;
    };
    [[nodiscard]] std::array<StarSlot, 3> Stars();
};

}  // namespace game
