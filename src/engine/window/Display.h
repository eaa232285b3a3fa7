#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Brindlecove::Engine {

class Finger;
struct PendingPage;

/// The window, or a picture that nobody sees. The game is shown in a portrait part of it: a window that is too wide or
/// too tall gets bars.
class Display {
public:
    /// Fills the bars, in the window's own pixels.
    using Surround = void (*)(DrawList& list, Vec2 windowSize, const Rect& game);

    struct Settings {
        std::string title;
        /// Zero for the tallest phone shape that the desktop has room for.
        glm::ivec2 size{};
        bool offscreen = false;
        Sprite icon;
        Surround surround = nullptr;
    };

    /// Throws when there is nothing to draw with.
    explicit Display(const Settings& settings);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The pixels that the game gets of a window of that size.
    static Rect GameArea(Vec2 windowSize);
    Vec2 ScreenSize() const { return GameArea(WindowSize()).Size(); }
    bool IsMinimized() const;

    /// Hands the mouse and the touch screen to the finger. False once the player has closed the window.
    bool Poll(Finger& finger);

    void Draw(const DrawList& list);
    void Present();
    /// Writes what was drawn last. Throws when it cannot.
    void SavePng(const std::filesystem::path& path);

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Vec2 WindowSize() const;
    Vec2 ToScreen(int windowX, int windowY) const;
    SDL_Texture* Page(int index);
    /// Hands over the smaller sizes that are ready.
    void FinishMipmaps();
    /// Draws a list whose origin lies at that corner of the window.
    void Submit(const DrawList& list, Vec2 corner);

    /// Pages on their way: unpacked on threads of their own while the graphics driver starts, and given their smaller
    /// sizes once they are drawn.
    std::vector<std::unique_ptr<PendingPage>> pending;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    /// Nobody waits for a picture that nobody sees, so it is drawn whole from the start.
    bool offscreen;
    /// A picture that nobody sees is drawn into a buffer whose swap does nothing, and does not even hand on what the
    /// frame asked for: that would pile up, undrawn, until the pixels were read. So each frame is finished here.
    void (*finish)() = nullptr;
    Sprite icon;
    Surround surround;
    DrawList bars;
    /// Loaded when first drawn; the renderer owns them.
    std::vector<SDL_Texture*> pages;
    std::vector<DrawList::Vertex> flipped;
    std::vector<int> indices;
};

}  // namespace Brindlecove::Engine
