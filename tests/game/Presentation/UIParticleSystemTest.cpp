/*
 * Follows one particle burst from creation through play, pause and fade-out to a forced stop. The
 * frames are counted against the game's time scale, so the same burst must outlive a long pause
 * and still end soon after it.
 */
#include <gtest/gtest.h>

#include "Presentation/Effects/UIParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace GameTool;

class UIParticleSystemTest : public EngineTest {};

TEST_F(UIParticleSystemTest, ABurstWaitsForPlayFliesOutAndFadesAwayInScaledTime) {
    auto canvas = ui::MakeCanvas("Canvas");
    auto burst = UIParticleSystem::MakeBurst(canvas.GetRectTransform(), "Burst", Color::White(), 12);
    Frames(10);
    EXPECT_FALSE(burst->IsAlive()) << "a burst never plays on its own";
    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 12);
    Frames(12);
    EXPECT_EQ(burst->ParticleCount(), 12) << "one burst, no steady stream";
    // Spread holds squared distances, hence the comparison with 40 squared, or 1600.
    float spread = 0;
    for (auto& p : burst->Particles()) spread = std::max(spread, p.position.x * p.position.x + p.position.y * p.position.y);
    EXPECT_GT(spread, 40.f * 40.f) << "the sparks fly out from the centre";
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(burst->ParticleCount(), 12) << "paused with the game";
    Time::SetTimeScale(1);
    // Only 12 + 60 unpaused frames have passed by now, about 1.2 s of scaled time.
    Frames(60);
    EXPECT_FALSE(burst->IsAlive());
    burst->Play();
    burst->Stop(true);
    EXPECT_FALSE(burst->IsAlive());
}
