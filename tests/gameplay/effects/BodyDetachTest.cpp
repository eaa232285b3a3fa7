/*
 * Fells a foe and follows each of its pieces frame by frame until they are half faded, then waits
 * for them to go back to the pool. Every frame updates a Flight record per piece, and the claims
 * about height, bounces and turning are checked on those records afterwards. The records, the last
 * positions and the falling flags run parallel to the list of pieces, so one index serves them
 * all.
 */
#include "gameplay/effects/BodyDetach.h"

#include "support/FightTest.h"

// The pieces of a fallen foe: flung up, down onto the ground, bouncing, then fading away.

namespace Brindlecove::Testing {
namespace {

using namespace Gameplay;

struct Flight {
    // The heights start far beyond any real one, so the first frame that is measured replaces
    // them.
    float highest = -1e9f, lowestAfterLanding = 1e9f, turned = 0;
    int bounces = 0;
};

TEST_F(FightTest, AFallenFoesPiecesBounceOnTheGroundAndFade) {
    Begin();
    Enemy& ghoul = Send("Ghoul", 6);
    ghoul.hitableObject->Dead();
    const std::vector<Ref<BodyDetach>> pieces = World::Get().FindAll<BodyDetach>();
    ASSERT_FALSE(pieces.empty());

    std::vector<Flight> flights(pieces.size());
    std::vector<float> lastY, lastAngle;
    std::vector<bool> falling(pieces.size(), false);
    for (const auto& piece : pieces) {
        lastY.push_back(piece->Object().Position().y);
        lastAngle.push_back(piece->Object().Angle());
    }
    const BodyDetach& first = *pieces.front();
    // Heights count as landed only after 0.45 s, which keeps the start of the flight out of the
    // lowest one. The timing of all pieces is read from the first.
    const float landed = 0.45f, halfFaded = first.duration + first.fadeDuration / 2;
    for (float seconds = 0; seconds < halfFaded; seconds += Tools::Driver::kFrameSeconds) {
        driver->RunFrame();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const SceneObject& object = pieces[i]->Object();
            const float y = object.Position().y;
            Flight& flight = flights[i];
            flight.highest = std::max(flight.highest, y);
            if (seconds > landed) flight.lowestAfterLanding = std::min(flight.lowestAfterLanding, y);
            flight.turned += std::abs(object.Angle() - lastAngle[i]);
            // Frames without movement are passed over, so a piece that pauses at the ground is
            // still known to have been falling. A bounce is a turn from falling to rising less
            // than 0.5 above the ground.
            if (y != lastY[i]) {
                if (falling[i] && y > lastY[i] && y < kGroundY + 0.5f) ++flight.bounces;
                falling[i] = y < lastY[i];
            }
            lastY[i] = y;
            lastAngle[i] = object.Angle();
            // Stops a little short of the fade, so a frame's difference in timing does not matter.
            if (seconds < first.duration - 0.05f) {
                EXPECT_EQ(pieces[i]->spriteRenderer->Alpha(), 1) << "whole until it fades";
            }
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Flight& flight = flights[i];
        SCOPED_TRACE(pieces[i]->spriteRenderer->GetSprite().Name());
        EXPECT_GT(flight.highest, kGroundY + 0.5f) << "flung up";
        EXPECT_GT(flight.lowestAfterLanding, kGroundY) << "held by the ground";
        EXPECT_LT(flight.lowestAfterLanding, kGroundY + 0.3f) << "down on it";
        EXPECT_GE(flight.bounces, 1);
        EXPECT_GT(flight.turned, 90) << "tumbling";
    }

    for (const auto& piece : pieces) EXPECT_LT(piece->spriteRenderer->Alpha(), 1) << "fading";
    // Half of the fade is already over, so a whole one is more than enough.
    driver->Wait(first.fadeDuration);
    for (const auto& piece : pieces) EXPECT_FALSE(piece->Object().IsActive()) << "back in the pool";
}

}  // namespace
}  // namespace Brindlecove::Testing
