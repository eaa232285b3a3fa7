#include "gameplay/effects/TextCrowd.h"

#include "support/WorldTest.h"

namespace Brindlecove::Gameplay {
namespace {

class TextCrowdTest : public WorldTest {
protected:
    static constexpr Vec2 kSize{1, 0.5f};

    /// Where a text that pops up there is shown.
    Rect Pop(Vec2 at, float rise = 0) { return Rect::Around(at + crowd.MakeRoom(at, kSize, rise), kSize); }

    TextCrowd crowd;
};

// Numbers of one blow pop up at one place: each steps aside from those still shown, sideways before up, and a number
// far off moves nobody.
TEST_F(TextCrowdTest, TextsThatPopUpTogetherKeepApart) {
    EXPECT_EQ(Pop({40, 0}), Rect::Around({40, 0}, kSize));
    std::vector<Rect> shown;
    for (int i = 0; i < 10; ++i) {
        const Rect room = Pop({0, 0});
        for (const Rect& other : shown) EXPECT_TRUE(room.Intersection(other).IsEmpty()) << "text " << i;
        shown.push_back(room);
    }
    EXPECT_EQ(shown[0], Rect::Around({0, 0}, kSize));
    EXPECT_EQ(shown[1].Center().y, 0);
    EXPECT_GT(shown[3].Center().y, 0);

    // A text rises after it pops, so the way up is kept clear too.
    EXPECT_EQ(Pop({20, 0}, 2), Rect::Around({20, 0}, kSize));
    EXPECT_NE(Pop({20, 1.5f}).Center().x, 20);

    // Once they have faded, the place is free again.
    RunSeconds(1);
    EXPECT_EQ(Pop({0, 0}), Rect::Around({0, 0}, kSize));
}

}  // namespace
}  // namespace Brindlecove::Gameplay
