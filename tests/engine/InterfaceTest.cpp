/*
 * Drives canvases, widgets and the drawn field with a simulated finger, and checks which control
 * was clicked and which quads came out in what order. Touches go through the shared Finger, with
 * world frames run between press, move and release so that the interface can react. Clicks gather
 * in one string, in the order they happen. Drawing is checked through the Stage's draw list, where
 * sprites are told apart by a number put in their red channel and read back from the vertices.
 */
#include "engine/input/Finger.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Widgets.h"
#include "support/WorldTest.h"

namespace Brindlecove {
namespace {

using testing::ElementsAre;

/// Canvases, lists, buttons and text, from the engine's own parts.
class InterfaceTest : public WorldTest {
protected:
    // The touch lasts over seven frames: one after the press, one after each of five moves and one
    // after the release. The moves go in fifths of the way, and the last lands exactly on the
    // target. With both ends equal it is a tap.
    void Swipe(Vec2 from, Vec2 to) {
        Finger::Get().Press(from);
        RunFrames();
        for (int step = 1; step <= 5; ++step) {
            Finger::Get().Move(glm::mix(from, to, step / 5.f));
            RunFrames();
        }
        Finger::Get().Release();
        RunFrames();
    }
    void Tap(const SceneObject& object) { Swipe(object.Position(), object.Position()); }

    static SceneObject& Sheet(SceneObject& parent, std::string name, int order) {
        // A sheet below another canvas fills its parent; one without a canvas above it gets the
        // default place.
        SceneObject& sheet = parent.AddChild(std::move(name), parent.GetAbove<Canvas>() ? Place::Fill() : Place{});
        sheet.Add<Canvas>(order);
        return sheet;
    }

    /// One line with an outline, which draws each letter twice.
    static Label& Text(SceneObject& parent, std::string text, const Place& place, float size) {
        Label& label = parent.AddChild("Text", place).Add<Label>(std::move(text));
        label.style = {.size = size, .minSize = 48};
        label.outline = {0, 0, 0, 1};
        return label;
    }

    Button& AddButton(SceneObject& parent, const std::string& name) {
        Button& button = parent.AddChild(name, Place::Sized({600, 300})).Add<Button>();
        button.Object().Add<Image>("ui/button-gold");
        Text(button.Object(), name, Place::Fill(), 126);
        // The name is captured by value, since the handler is called long after this function has
        // returned.
        button.OnClick.Subscribe(button, [this, name] { clicks += name; });
        return button;
    }

    SceneObject& sheet = Sheet(scene, "Sheet", 0);
    std::string clicks;
};

struct Handle : Component {
    // Both entries end in a space, so one full touch reads "press release ".
    std::string touches;
    void OnPress() override { touches += "press "; }
    void OnRelease() override { touches += "release "; }
};

TEST_F(InterfaceTest, TheTopmostControlTakesATouchAndTheFieldGetsTheRest) {
    scene.AddChild("Camera").Add<Camera>();
    SceneObject& figure = scene.AddChild("Figure");
    figure.Add<BoxCollider>().Touchable();
    const Handle& handle = figure.Add<Handle>();
    SceneObject& lifted = Sheet(sheet, "Lifted", 1);
    Button& top = AddButton(lifted, "top");
    Button& bottom = AddButton(sheet, "bottom");

    Tap(top.Object());
    top.interactable = false;  // It still covers what is behind.
    Tap(top.Object());
    // Now the disabled button lets the touch through, and this third tap reaches the button below
    // it.
    lifted.Add<FadeGroup>().blocksTouch = false;
    Tap(top.Object());
    // A press that is let go away from the button is no click, so "bottom" is counted once, from
    // the tap before.
    Swipe(bottom.Object().Position(), {0, 0});
    EXPECT_EQ(clicks, "topbottom");
    EXPECT_EQ(handle.touches, "");

    // With this button gone and the other one letting touches through, nothing on the sheet takes
    // the tap and the figure in the field gets it.
    bottom.Object().SetActive(false);
    Tap(bottom.Object());
    EXPECT_EQ(handle.touches, "press release ");
}

TEST_F(InterfaceTest, AListScrollsByDragAndWheelWithoutTappingAndHidesWhatIsOutside) {
    SceneObject& window = sheet.AddChild("List", Place::Sized({800, 1000}));
    window.Add<Clipper>();
    ScrollView& view = window.Add<ScrollView>();
    auto& layout = window.AddChild("Layout", Place::TopBand(0, 0).Pivot({0.5f, 1})).Add<Layout>(Layout::Kind::Column);
    layout.fitsContent = true;
    SceneObject& content = layout.Object();
    view.content = content;
    for (int i = 0; i < 100; ++i) AddButton(content, std::to_string(i));
    RunFrames();
    // A hundred buttons of 300 make 30000; less the window's 1000, that leaves 29000 to scroll.
    EXPECT_EQ(view.MaxOffset(), 29000);
    // The numbers 0 to 99 have 190 digits, each drawn twice for its outline. Without leaving out
    // what is outside the window, the text alone would take 380 quads.
    EXPECT_LT(world.Use<Stage>().Draw().QuadCount(), 80u);
    // The sixth button begins 1500 down, below the window's 1000, so this tap must click nothing.
    // The empty string checked further down covers it.
    Tap(*content.Children()[5]);

    const Vec2 start = content.Children()[2]->Position();
    Swipe(start, start + Vec2{0, 100});
    const float released = view.Offset();
    RunSeconds(3);
    EXPECT_GT(released, 300);
    // The list glides on by itself after the release. The drag began on a button, yet no click may
    // come of it.
    EXPECT_GT(view.Offset(), released + 100);
    EXPECT_EQ(clicks, "");

    Finger::Get().Wheel(50);
    RunSeconds(1);
    // The wheel overshoots the top by far, and the offset stops at exactly 0. The second button is
    // then in view again and can be tapped.
    EXPECT_EQ(view.Offset(), 0);
    Tap(*content.Children()[1]);
    EXPECT_EQ(clicks, "1");
}

// A popup that grows as it opens moves its buttons under a finger that holds still: the tap is still theirs, unless
// another control or another sheet has come to lie under the finger.
TEST_F(InterfaceTest, AButtonThatMovesUnderAStillFingerIsTappedUnlessAnotherTakesItsPlace) {
    // Both buttons are 600 by 300 and the finger holds at the first one's centre. A shift of 400
    // is more than half its height, 150, so it no longer lies under the finger at the release.
    Button& growing = AddButton(sheet, "growing");
    Button& other = AddButton(sheet, "other");
    SceneObject& cover = Sheet(sheet, "Cover", 1);
    // The shade fills a sheet of higher order, so once active it lies over both buttons.
    cover.AddChild("Shade", Place::Fill()).Add<Image>("ui/white").blocksTouch = true;
    const struct {
        Vec2 growingTo, otherTo;
        bool covered;
        const char* clicked;
    } cases[] = {
        {{0, 400}, {0, 1000}, false, "growing"},
        {{0, 400}, {0, 0}, false, ""},
        {{0, 400}, {0, 1000}, true, ""},
    };
    for (const auto& [growingTo, otherTo, covered, clicked] : cases) {
        // Each case starts from the same layout, since the one before has moved the buttons and
        // may have left the cover on.
        growing.Object().SetLocalPosition({});
        other.Object().SetLocalPosition({0, 1000});
        cover.SetActive(false);
        RunFrames();
        clicks.clear();
        Finger::Get().Press(growing.Object().Position());
        RunFrames();
        growing.Object().SetLocalPosition(growingTo);
        other.Object().SetLocalPosition(otherTo);
        cover.SetActive(covered);
        // The new places must have been seen by a frame before the finger lifts, or the release
        // would be judged by the old ones.
        RunFrames();
        Finger::Get().Release();
        RunFrames();
        EXPECT_EQ(clicks, clicked) << "moved to " << growingTo.y << ", the other to " << otherTo.y << ", covered "
                                   << covered;
    }
}

TEST_F(InterfaceTest, TextShrinksAndWrapsUntilItFitsOrSaysThatItDoesNot) {
    Label& label = Text(sheet, "The <color=#E74C3C>Monkey</color> King’s buddies…", Place::Sized({500, 400}), 100);
    // The color tags are not part of the plain text.
    EXPECT_EQ(label.PlainText(), "The Monkey King’s buddies…");
    EXPECT_FALSE(label.Fits());
    // On one line the text is too wide for 500 even at its smallest size, 48; with wrapping it can
    // use the height too.
    label.style.wrap = true;
    EXPECT_TRUE(label.Fits());
    EXPECT_GT(label.TextSize().y, 200);
    // The four words have 3, 6, 6 and 8 characters, 23 in all. Spaces give no quads, and the
    // outline doubles the rest to 46.
    EXPECT_EQ(world.Use<Stage>().Draw().QuadCount(), 2 * 23u);

    label.SetText("孫");
    // A single character has ample room here, so Fits must answer for more than the space taken.
    EXPECT_FALSE(label.Fits());
}

TEST_F(InterfaceTest, TheFieldIsDrawnInOrderInOneBatchAndAnUnknownSpriteIsNamed) {
    scene.AddChild("Camera").Add<Camera>();
    // By layer, then by order, below zero as well as above.
    const std::pair<int, int> layersAndOrders[] = {{0, 3}, {1, -5}, {0, -1}, {-1, 100}, {0, 0}};
    for (std::size_t i = 0; i < std::size(layersAndOrders); ++i) {
        auto& renderer = scene.AddChild("Star").Add<SpriteRenderer>("fx/star");
        std::tie(renderer.sortingLayer, renderer.sortingOrder) = layersAndOrders[i];
        // The index travels in the red channel as a 255th, so the vertices tell which sprite they
        // belong to.
        renderer.color.r = static_cast<float>(i) / 255.f;
    }
    const DrawList& list = world.Use<Stage>().Draw();
    ASSERT_EQ(list.Batches().size(), 1u);
    std::vector<int> drawn;
    // A quad has four vertices of the same color, so one of every four is enough.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) drawn.push_back(list.Vertices()[i].paint.rgba[0]);
    // Layer -1 comes first in spite of its order of 100, then layer 0 by -1, 0 and 3, then layer 1
    // in spite of its -5.
    EXPECT_THAT(drawn, ElementsAre(3, 2, 4, 0, 1));

    sheet.AddChild("Unicorn").Add<Image>("icon/unicorn");
    // An unknown sprite is reported in the log, once, and does not throw.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("icon/unicorn")));
}

// The field keeps its order from frame to frame, and must notice what changes it: a depth above a sprite, a sprite
// that comes or goes, and a carrier that starts moving in steps.
TEST_F(InterfaceTest, TheFieldFollowsDepthsAndCarriersThatChangeBetweenFrames) {
    scene.AddChild("Camera").Add<Camera>();
    std::vector<SceneObject*> carriers;
    for (int i = 0; i < 3; ++i) {
        carriers.push_back(&scene.AddChild("Carrier"));
        auto& star = carriers.back()->AddChild("Star").Add<SpriteRenderer>("fx/star");
        star.color.r = i / 255.f;
    }
    const auto drawn = [&] {
        std::vector<int> order;
        const auto& vertices = world.Use<Stage>().Draw().Vertices();
        for (std::size_t i = 0; i < vertices.size(); i += 4) order.push_back(vertices[i].paint.rgba[0]);
        return order;
    };
    // With nothing else to tell them apart, the stars are drawn in the order they were added.
    EXPECT_THAT(drawn(), ElementsAre(0, 1, 2));
    carriers[0]->SetDepth(-1);
    carriers[2]->SetDepth(1);
    // Greater depth is drawn earlier, and so further back. A carrier's depth counts for the star
    // below it.
    EXPECT_THAT(drawn(), ElementsAre(2, 1, 0));
    carriers[1]->Children().front()->SetDepth(2);
    EXPECT_THAT(drawn(), ElementsAre(1, 2, 0));
    carriers[2]->SetActive(false);
    EXPECT_THAT(drawn(), ElementsAre(1, 0));
    carriers[2]->SetActive(true);
    // A star that comes back takes its place by depth again, between 1 and 0, not at the end.
    EXPECT_THAT(drawn(), ElementsAre(1, 2, 0));

    // A star carried by a mover is drawn where the mover is drawn, between its steps.
    SceneObject& mover = *carriers[0];
    struct Walker : Component {
        void OnPhysicsStep() override { Object().Translate({0.3f, 0}); }
    };
    mover.Add<Walker>();
    RunFrames(2);
    mover.DrawBetweenSteps();
    SceneObject& marker = scene.AddChild("Marker");
    marker.Add<SpriteRenderer>("fx/star").color.r = 9 / 255.f;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        // The marker has no carrier and is put where the mover says it is drawn, so it shows where
        // the mover's star should be.
        marker.SetPosition(mover.DrawnPosition());
        const auto& vertices = world.Use<Stage>().Draw().Vertices();
        // Finds the first vertex of the star with this red. Both stars use the same sprite, so the
        // same corner is compared.
        const auto at = [&](int red) {
            return std::ranges::find(vertices, red, [](const auto& vertex) { return vertex.paint.rgba[0]; })->position;
        };
        EXPECT_NEAR(at(0).x, at(9).x, 1e-3f);
        // Were the offset zero, the two stars would agree even if nothing were drawn between
        // steps.
        EXPECT_NE(mover.DrawOffset(), Vec2{});
    }
}

// The field draws as it goes while all stands in order. What it has drawn when it finds one out of order is taken
// back, to the quad, also inside a group that is drawn after others, and all is drawn once in the new order.
TEST_F(InterfaceTest, AFieldThatFallsOutOfOrderIsDrawnOnceInItsNewOrder) {
    scene.AddChild("Camera").Add<Camera>();
    const auto star = [](SceneObject& parent, int red, int order) -> SpriteRenderer& {
        auto& renderer = parent.AddChild("Star").Add<SpriteRenderer>("fx/star");
        renderer.color.r = static_cast<float>(red) / 255.f;
        renderer.sortingOrder = order;
        return renderer;
    };
    star(scene, 1, 0);
    SceneObject& group = scene.AddChild("Group");
    // Among its surroundings the group counts as one thing of order 1, between the loose stars at
    // 0 and 2. The orders of its members matter only inside it.
    group.Add<SortingGroup>().sortingOrder = 1;
    SpriteRenderer* const members[] = {&star(group, 2, 0), &star(group, 3, 1), &star(group, 4, 2)};
    SpriteRenderer& last = star(scene, 5, 2);
    const auto drawn = [&] {
        const DrawList& list = world.Use<Stage>().Draw();
        // One batch must hold the whole count of quads, so nothing may remain of what was drawn
        // before the order was found wrong.
        EXPECT_THAT(list.Batches(), ElementsAre(testing::Field(&DrawList::Batch::quads, list.QuadCount())));
        std::vector<int> order;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) order.push_back(list.Vertices()[i].paint.rgba[0]);
        return order;
    };
    EXPECT_THAT(drawn(), ElementsAre(1, 2, 3, 4, 5));
    members[1]->sortingOrder = 5;
    // Order 5 puts star 3 last in its group, but not past star 5, whose order of 2 is compared
    // with the group's 1.
    EXPECT_THAT(drawn(), ElementsAre(1, 2, 4, 3, 5));
    last.sortingOrder = -1;
    members[0]->sortingOrder = 9;
    // Two changes at once: the last star moves to the front of the list, and the group's orders of
    // 9, 5 and 2 turn it around.
    EXPECT_THAT(drawn(), ElementsAre(5, 1, 4, 3, 2));
    // Drawn again with nothing changed, the new order must hold.
    EXPECT_THAT(drawn(), ElementsAre(5, 1, 4, 3, 2));
}

}  // namespace
}  // namespace Brindlecove
