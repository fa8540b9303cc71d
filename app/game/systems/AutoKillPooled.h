#pragma once
// AutoKillPooled: gives its object back to its pool Delay seconds after each activation (effects
// carry it, so nothing has to give them back by hand). An object without a pool record stays.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PooledObject;

class AutoKillPooled : public engine::Component {
public:
    // Seconds of game time from activation to the return.
    float Delay = 2;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<PooledObject> pooledObject;
    float accTime = 0;
};

}  // namespace game
