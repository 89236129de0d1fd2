/*
 * Runs particle systems for set stretches of engine time and checks how many particles are alive,
 * where they lie and what a camera sees of them. Each test builds its system on a fresh node
 * through one helper, lets the engine advance it, then reads the live list or a captured picture.
 * The durations are chosen against the settings, so changing one usually means working out the
 * expected counts again.
 */
#include "engine/Render/ParticleSystem.h"

#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "tests/engine/Render/TestArt.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Particles : public EngineTest {
protected:
    static ParticleSystem& Make(const ParticleSettings& settings) {
        return Node::Create().Add<ParticleSystem>(settings);
    }
};

TEST_F(Particles, ABurstComesOnceForEachPlayAndLeavesTheGamesRandomnessAlone) {
    const RandomStream before = Random::stream();
    // The lifetime of 0.5 s fixes the counts: 0.6 s after the first play its five have expired and
    // the second five are 0.3 s old, so 5 are alive and not 10.
    ParticleSystem& sparks = Make({.duration = 0.1f, .burst = 5, .speed = {1, 2}, .lifetime = {0.5f}});
    sparks.Play();
    RunSeconds(0.3f);
    EXPECT_THAT(sparks.particles(), SizeIs(5));
    sparks.Play();
    RunSeconds(0.3f);
    EXPECT_THAT(sparks.particles(), SizeIs(5));
    sparks.node().SetActive(false);
    EXPECT_THAT(sparks.particles(), IsEmpty());
    sparks.node().SetActive(true);
    RunFrames();
    EXPECT_THAT(sparks.particles(), SizeIs(5));
    EXPECT_EQ(Random::stream(), before);
}

TEST_F(Particles, ARateRunsOnlyWhilePlayingAndEmitting) {
    ParticleSystem& dust = Make({.looping = true, .duration = 0.3f, .ratePerSecond = 10, .lifetime = {9}});
    // 1.05 s at 10 a second is 10.5, so ten whole particles; the later 0.2 s brings the total to
    // 12.5, so twelve. None expire, as the lifetime of 9 s outlasts the test.
    RunSeconds(1.05f);
    EXPECT_THAT(dust.particles(), SizeIs(10));
    dust.setEmissionEnabled(false);
    RunSeconds(1);
    dust.setEmissionEnabled(true);
    RunSeconds(0.2f);
    dust.Stop();
    RunSeconds(1);
    EXPECT_THAT(dust.particles(), SizeIs(12));
}

TEST_F(Particles, ATrailIsLaidEvenlyAlongThePathAndStaysBehind) {
    ParticleSystem& trail = Make({.looping = true, .ratePerUnit = 4, .space = ParticleSpace::World});
    // The first position only sets where the path begins. From 10 to 11.1 at 4 per unit there is
    // one every 0.25, at 10.25, 10.5, 10.75 and 11, whatever the frame boundaries.
    for (const float x : {10.0f, 10.6f, 11.1f}) {
        trail.node().setLocalX(x);
        RunFrames();
    }
    ASSERT_THAT(trail.particles(), SizeIs(4));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(trail.particles()[i].position.x, 10.25f + i * 0.25f, 1e-4f);
}

TEST_F(Particles, LocalOnesFollowTheirNodeAndChangeColourOverLife) {
    Camera& camera = Node::Create().Add<Camera>(0.005f);
    ParticleSystem& glow = Make({.burst = 1, .lifetime = {1}});
    glow.setColorOverLifetime(Gradient::Between(Red, Green, 1, 0));
    RunFrames();
    EXPECT_EQ(Spell(Renderer::current().Capture(camera, {3, 1})), "x#x");
    glow.node().setLocalX(0.01f);
    RunSeconds(0.5f);
    // Half way through life the colour is half red, half green at alpha 0.5; over black that
    // leaves 0.25 of each. The node's move of 0.01 is one pixel here, hence column 2.
    const Color halfway = ToColor(Renderer::current().Capture(camera, {3, 1}).At(2, 0));
    EXPECT_NEAR(halfway.r, 0.25f, 0.02f);
    EXPECT_NEAR(halfway.g, 0.25f, 0.02f);
}

} // namespace
} // namespace quillrun
