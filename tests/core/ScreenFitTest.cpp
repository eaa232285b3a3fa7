/*
 * Checks how the canvas, the safe area and the kit's sheets answer to screens of different shapes.
 * The tests set a screen size, or a safe area within it, run frames so that the layout follows,
 * and compare the resulting anchors or sizes.
 */
#include "core/CanvasScalerAutoX.h"
#include "scenes/kit/Kit.h"
#include "support/WorldTest.h"
#include "ui/common/SafeArea.h"

namespace Brindlecove {
namespace {

using ScreenFitTest = WorldTest;

TEST_F(ScreenFitTest, OnlySquatScreensGetAWiderCanvas) {
    const std::pair<Vec2, float> cases[] = {
        {{768, 1024}, 3066.25f}, {{1000, 1600}, 2656.875f}, {{1920, 1080}, 3230}, {{1080, 2340}, 1920}};
    for (const auto& [screen, width] : cases)
        EXPECT_NEAR(Core::CanvasScalerAutoX().ReferenceWidth(screen), width, 0.01);
}

TEST_F(ScreenFitTest, ALateNotchIsAvoidedAndTheBottomOnlyWhenAskedFor) {
    SceneObject& panel = scene.AddChild("Panel", Place::Fill());
    auto& safeArea = panel.Add<UI::SafeArea>();
    const auto anchors = [&] {
        RunFrames();
        return Rect{panel.GetPlace().anchorMin, panel.GetPlace().anchorMax};
    };
    // The safe area spans y 100 to 600 of 800, so the top anchor is 600/800 = 0.75 and the bottom,
    // once asked for, 100/800 = 0.125.
    world.screen = {{400, 800}, {{0, 100}, {400, 600}}};
    EXPECT_EQ(anchors(), (Rect{{0, 0}, {1, 0.75f}}));
    safeArea.setBottom = true;
    EXPECT_EQ(anchors(), (Rect{{0, 0.125f}, {1, 0.75f}}));
    safeArea.enableSafeArea = false;
    EXPECT_EQ(anchors(), (Rect{{0, 0}, {1, 1}}));
}

TEST_F(ScreenFitTest, ASheetWidensOnTabletsAndItsColumnKeepsClearOfANotch) {
    SceneObject& sheet = Kit::Sheet(scene, "Sheet", 0);
    const std::pair<Vec2, float> cases[] = {{{1080, 2340}, 1920}, {{768, 1024}, 3066.25f}, {{1000, 1600}, 2656.875f}};
    for (const auto& [screen, width] : cases) {
        world.screen = {screen};
        RunFrames();
        EXPECT_NEAR(sheet.Size().x, width, 0.01f);
    }

    const SceneObject& column = Kit::SafeColumn(sheet);
    // Builds on the last case above, whose screen is 1000 by 1600. The column stops at the notch's
    // edge at 1500 but still reaches down to 0, although the safe area begins at 50.
    world.screen.safeArea = {{0, 50}, {1000, 1500}};
    RunFrames();
    EXPECT_NEAR(column.WorldRect().max.y, 1500, 0.01f);
    EXPECT_NEAR(column.WorldRect().min.y, 0, 0.01f);
}

}  // namespace
}  // namespace Brindlecove
