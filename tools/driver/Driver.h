#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"

namespace Brindlecove::Engine {
class Control;
class Display;
}  // namespace Brindlecove::Engine

namespace Brindlecove::Tools {

/// The whole game with no window, on a virtual clock. Its only way into the game is a finger. Positions are the
/// window's pixels from the top left, and a command that cannot be carried out throws.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    struct ControlInfo {
        std::string name;
        Rect rect;
        bool enabled, reachable;
    };
    struct LabelInfo {
        std::string name, text;
        Rect rect;
        bool fits;
    };
    struct UnitInfo {
        std::string name;
        int side;
        Vec2 position;
        float health, maxHealth;
    };
    struct ShotInfo {
        std::size_t drawCalls, quads;
    };

    explicit Driver(App::Options options);
    ~Driver();

    /// One frame, as the game's own loop runs it.
    void RunFrame();
    // Each of these is answered once what the game has saved is on the disk, so that whoever drives it can read the
    // files; a frame of the game never waits for that.
    void Wait(float seconds);
    /// Runs frames until the condition holds, and answers whether it did in time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = 60);
    void Until(const std::string& control, float seconds = 60);

    void Tap(const std::string& control);
    void Tap(Vec2 pixel);
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release();
    void Wheel(float notches);
    /// Presses, moves there in ten frames, holds still so that nothing is flung, and releases.
    void Drag(Vec2 from, Vec2 to);

    /// Whether it is enabled and a touch at the middle of its visible part would land on it.
    bool IsReachable(const std::string& control) const;
    std::vector<ControlInfo> Controls() const;
    /// A label is named after the nearest object at or above it that has a name of the form `Screen.Thing`.
    std::vector<LabelInfo> Labels() const;
    /// All that is alive and can be hit, in world units.
    std::vector<UnitInfo> Units() const;
    /// The pixel at which a point of the field is seen.
    Vec2 PixelOf(Vec2 worldPoint) const;

    ShotInfo Shot(const std::filesystem::path& png);
    void SetDrawing(bool everyFrame) { drawing = everyFrame; }
    void MoveCalendar(double seconds);
    void SetNetwork(bool reachable);

    const App::Game& Game() const { return game; }

private:
    void Settle();
    Control* FindReachable(const std::string& name) const;
    ShotInfo Draw();
    /// From the window's pixels to the game's, or back.
    Vec2 ToGame(Vec2 pixel) const;
    Rect ToWindow(const Rect& rect) const;

    glm::ivec2 window;
    Rect gameArea;
    App::Game game;
    std::unique_ptr<Display> display;
    bool drawing = false;
};

}  // namespace Brindlecove::Tools
