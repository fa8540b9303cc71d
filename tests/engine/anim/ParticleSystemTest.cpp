/*
 * Runs a ParticleSystem inside a Harness, a set number of frames at a time, and reads its particle
 * list back to check emission, expiry, bursts and playback control. Step(n) advances n frames of
 * 1/60 s, so the expected counts follow from frames, rate and lifetime. The systems start playing
 * when added, so their settings are written after AddComponent but before the first step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Compares addresses without dereferencing ps, so it can still be asked about a system whose
// object has already been destroyed.
bool Listed(const ParticleSystem* ps) {
    const auto& all = ParticleSystem::ActiveSystems();
    return std::find(all.begin(), all.end(), ps) != all.end();
}

TEST(ParticleSystem, EmitsAtItsRateFromWhereItIsAndParticlesExpire) {
    Harness h;
    SceneObject* o = h.Create("sparks");
    o->GetTransform()->SetPosition({3, 4, 0});
    auto* ps = o->AddComponent<ParticleSystem>();  // plays on enable
    ps->emissionRate = 10;
    ps->startLifetime = 0.5f;
    ps->startSpeed = 2;
    ps->spreadAngle = 0;
    EXPECT_TRUE(ps->IsPlaying());
    h.Step(6);  // 0.1 s
    // At 10 a second, 0.1 s makes one particle due. ASSERT stops the test here if the list is
    // empty, since element 0 is read next.
    ASSERT_EQ(ps->ParticleCount(), 1u);
    EXPECT_EQ(ps->Particles()[0].position, Vec3(3, 4, 0)) << "emitted where the object is";
    h.Step();
    EXPECT_NEAR(ps->Particles()[0].position.x, 3, 1e-5);
    EXPECT_NEAR(ps->Particles()[0].position.y, 4 + 2 / 60.0, 1e-5) << "flying straight up";
    h.Step(53);  // 1 s: ten emitted, those older than 0.5 s gone
    // Ten were emitted, at 0.1 to 1.0 s. Those from 0.6 to 1.0 s are left; the one from 0.5 s has
    // just reached its lifetime and is gone.
    EXPECT_EQ(ps->ParticleCount(), 5u);
    for (const Particle& p : ps->Particles()) {
        EXPECT_LT(p.age, 0.5f);
        EXPECT_NEAR(p.alpha, 1 - p.age / 0.5f, 1e-5) << "fading out over the lifetime";
    }
}

TEST(ParticleSystem, ACycleEndsEmissionUnlessLoopingAndBurstsStartEachCycle) {
    struct Case {
        bool looping;
        size_t afterTwoCycles;
    };
    for (Case c : {Case{false, 5}, Case{true, 10}}) {
        SCOPED_TRACE(c.looping);
        Harness h;
        auto* ps = h.Create("fx")->AddComponent<ParticleSystem>();
        ps->duration = 1;
        ps->looping = c.looping;
        // No steady emission and a 10 s lifetime, so the count is simply 5 for each burst fired.
        ps->emissionRate = 0;
        ps->burstCount = 5;
        ps->startLifetime = 10;
        h.Step();
        EXPECT_EQ(ps->ParticleCount(), 5u);
        h.Step(100);  // 1.7 s: into the second cycle
        EXPECT_EQ(ps->ParticleCount(), c.afterTwoCycles);
        EXPECT_EQ(ps->IsEmitting(), c.looping);
        EXPECT_TRUE(ps->IsPlaying()) << "its particles are still out";
    }
}

TEST(ParticleSystem, StopClearAndEnableControlPlayback) {
    Harness h;
    SceneObject* o = h.Create("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->startLifetime = 0.25f;
    h.Step(30);
    EXPECT_GT(ps->ParticleCount(), 0u);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    // 30 frames are 0.5 s, twice the lifetime, so even a particle emitted just before Stop has
    // expired.
    h.Step(30);
    EXPECT_EQ(ps->ParticleCount(), 0u) << "stopped: the particles out expire, none are added";

    ps->Play();
    h.Step(10);
    EXPECT_GT(ps->ParticleCount(), 0u);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0u);

    EXPECT_TRUE(Listed(ps));
    o->SetActive(false);
    EXPECT_FALSE(Listed(ps));
    EXPECT_FALSE(ps->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(Listed(ps));
    EXPECT_TRUE(ps->IsPlaying()) << "plays again on enable";

    // The flag is read at every enable, not just the first, so a system that was playing stays
    // stopped after this off and on.
    ps->playOnAwake = false;
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());
    Destroy(o);
    EXPECT_FALSE(Listed(ps));
}

}  // namespace
