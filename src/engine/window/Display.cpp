/*
 * Opens the window, turns atlas pages into textures and sends draw lists to SDL. The constructor
 * starts one unpacking task per page, and a page becomes a texture when a batch first asks for it.
 * Its smaller sizes follow in a later Draw, or at once when offscreen. Draw clears the window,
 * then passes the surround and the game through Submit, which flips y from upwards to SDL's
 * downwards; ToScreen flips it back for the finger. Present then shows the result.
 */
#include "engine/window/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <dlfcn.h>
#include <link.h>

#include <future>

#include "engine/Assets.h"
#include "engine/input/Finger.h"
#include "engine/render/Atlas.h"

namespace Brindlecove::Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// One of a page's smaller sizes, for drawing it small.
struct Level {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

}  // namespace

struct PendingPage {
    std::future<Surface> unpacking;
    /// The whole page, for as long as its smaller sizes are being made from it.
    Surface pixels{nullptr, SDL_FreeSurface};
    // Declared after the pixels, so it is destroyed before them. The future of an async task waits
    // for it on destruction, so the task never reads a freed page.
    std::future<std::vector<Level>> halving;
};

namespace {

constexpr float kPhoneAspect = 9 / 19.5f, kNarrowestAspect = 0.4f, kWidestAspect = 0.75f;

// Passes a good result through, and turns a null, zero or false one into an exception that carries
// SDL's last error.
template <class T>
T Require(T result, std::string_view what) {
    if (!result) throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
    return result;
}

glm::ivec2 DefaultSize() {
    // These values stand if SDL leaves the rectangle untouched. They give a height of 993.6 and a
    // width of 458.6, so a window of 459x994.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height = std::min(1170.f, desktop.h * 0.92f);
    return glm::round(Vec2{height * kPhoneAspect, height});
}

/// Half the size, every pixel the mean of four. An odd last row or column is taken twice.
Level Halve(const std::uint8_t* bytes, int width, int height, int pitch) {
    // A side of 5 becomes 2 and a side of 1 stays 1, which are the sizes that OpenGL expects of
    // the next level. The clamps below keep a side of 1 from being read past its end.
    Level half{.width = std::max(1, width / 2), .height = std::max(1, height / 2)};
    half.bytes.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = bytes + std::min(2 * y, height - 1) * pitch;
        const std::uint8_t* bottom = bytes + std::min(2 * y + 1, height - 1) * pitch;
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, width - 1) * 4, right = std::min(2 * x + 1, width - 1) * 4;
            // The 2 added before dividing rounds to nearest: 1, 1, 0 and 0 give 1 where plain
            // division would give 0.
            for (int channel = 0; channel < 4; ++channel, ++out)
                *out = static_cast<std::uint8_t>((top[left + channel] + top[right + channel] + bottom[left + channel] +
                                                  bottom[right + channel] + 2) /
                                                 4);
        }
    }
    return half;
}

/// SDL knows nothing of mipmaps, and without them small figures shimmer. Graphics drivers can make them, but a software
/// one takes longer over a page than the rest of the start does, so they are made beside the unpacking.
void AddMipmaps(SDL_Texture* texture, const std::vector<Level>& levels) {
    const auto image =
        reinterpret_cast<void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>(
            SDL_GL_GetProcAddress("glTexImage2D"));
    const auto store = reinterpret_cast<void (*)(GLenum, GLint)>(SDL_GL_GetProcAddress("glPixelStorei"));
    const auto set = reinterpret_cast<void (*)(GLenum, GLenum, GLfloat)>(SDL_GL_GetProcAddress("glTexParameterf"));
    // Without these functions or the binding the texture stays as it is, usable at its full size.
    // Once bound, it is what the calls below act on, until it is unbound.
    if (!image || !store || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    store(GL_UNPACK_ROW_LENGTH, 0);  // SDL leaves it set to the last picture that it handed over.
    store(GL_UNPACK_ALIGNMENT, 4);
    // Counting starts at 1, as level 0 is the page that SDL has already uploaded. The maximum
    // level set afterwards tells OpenGL that the chain ends here; it would otherwise treat the
    // texture as incomplete, because the levels do not go down to 1x1.
    for (int level = 1; const Level& picture : levels)
        image(GL_TEXTURE_2D, level++, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
              picture.bytes.data());
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(levels.size()));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.3f);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

void SetIcon(SDL_Window* window, SDL_Surface& page, const Rect& uv) {
    const Vec2 pageSize{page.w, page.h};
    // The picture's upper edge is at uv.max.y, and rows are counted from the top of the page, so
    // that is where the copy starts. The height comes out negative, hence the abs.
    const glm::ivec2 corner = glm::round(Vec2{uv.min.x, uv.max.y} * pageSize), size = glm::abs(uv.Size() * pageSize);
    auto* pixels = static_cast<std::uint8_t*>(page.pixels) + corner.y * page.pitch + corner.x * 4;
    // This surface only borrows the page's pixels, with the page's pitch to step over the rest of
    // each row. The page must outlive it.
    const Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, page.pitch, page.format->format),
                       SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

std::vector<std::unique_ptr<PendingPage>> UnpackPages() {
    IMG_Init(IMG_INIT_PNG);  // Before the threads, which would race to do it.
    std::vector<std::unique_ptr<PendingPage>> pages;
    for (const Atlas::Page& page : Atlas::Get().pages) {
        // The path is captured by value, so the task refers to nothing here. An exception thrown
        // in it is kept in the future, and comes out in Page.
        const auto unpack = [path = AssetPath(page.file)] {
            Surface pixels(Require(IMG_Load(path.c_str()), "Missing asset"), SDL_FreeSurface);
            // The smaller sizes go to OpenGL as bytes in this order.
            if (pixels->format->format != SDL_PIXELFORMAT_RGBA32)
                pixels.reset(Require(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0), "No memory"));
            return pixels;
        };
        pages.push_back(std::make_unique<PendingPage>(PendingPage{std::async(std::launch::async, unpack)}));
    }
    return pages;
}

/// Each half the one before.
std::vector<Level> Shrink(const SDL_Surface& page, int count) {
    std::vector<Level> levels;
    const auto* bytes = static_cast<const std::uint8_t*>(page.pixels);
    int width = page.w, height = page.h, pitch = page.pitch;
    for (int level = 0; level < count; ++level) {
        const Level& half = levels.emplace_back(Halve(bytes, width, height, pitch));
        // This pointer survives the vector's growth: a Level is moved then, and its bytes keep
        // their place on the heap. The reference does not survive it, so width and height are
        // copied out before the next round.
        bytes = half.bytes.data();
        width = half.width;
        height = half.height;
        pitch = width * 4;
    }
    return levels;
}

/// The graphics driver keeps some memory to the end on purpose, and is unloaded when the display closes. A leak check
/// at the exit would then hold that memory against the game, under addresses that it can no longer name, so every
/// library that is loaded once the display is open stays loaded.
void KeepLibrariesLoaded() {
    std::vector<std::string> loaded;
    // The names are gathered first and the libraries opened afterwards, so that the loader's list
    // is not changed while it is being walked. Returning 0 carries on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &loaded);
    // The main program is listed under an empty name and is skipped. RTLD_NOLOAD loads nothing
    // new, and RTLD_NODELETE pins what is there.
    for (const std::string& library : loaded)
        if (!library.empty()) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// SDL counts from the top.
SDL_Rect FromTop(const Rect& rect, float height) {
    // The edges are rounded, not the size, so two rectangles that share an edge still meet without
    // a gap. In a height of 100, a rectangle from 20 to 50 starts 50 from the top and is 30 high.
    const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
    return {min.x, static_cast<int>(height) - max.y, max.x - min.x, max.y - min.y};
}

}  // namespace

Display::Video::Video(bool offscreen) {
    // The driver is chosen during initialisation, so its hint has to come first. The override
    // priority puts it above an environment variable.
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "Cannot open the display");
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display::Display(const Settings& settings)
    : pending(UnpackPages()),
      video(settings.offscreen),
      window(nullptr, SDL_DestroyWindow),
      renderer(nullptr, SDL_DestroyRenderer),
      offscreen(settings.offscreen),
      icon(settings.icon.Checked()),
      surround(settings.surround),
      pages(Atlas::Get().pages.size()) {
    // With no desktop SDL falls back to drawing for nobody, and the game would seem to hang.
    if (!settings.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        throw std::runtime_error("Cannot open a window: there is no display");

    // The pages are already being unpacked on their threads while the window and the renderer are
    // opened here.
    const glm::ivec2 size = settings.size.x > 0 ? settings.size : DefaultSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(Require(
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
        "Cannot open a window"));
    SDL_SetWindowMinimumSize(window.get(), 100, 100);
    // Offscreen there is no screen to wait for, so frames are not held to a refresh rate.
    const Uint32 pacing = settings.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
    renderer.reset(Require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | pacing), "Cannot draw"));
    KeepLibrariesLoaded();
    if (settings.offscreen) finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

Display::~Display() = default;

Rect Display::GameArea(Vec2 windowSize) {
    // A window wider than 0.75 of its height gets bars at the sides: 1920x1080 gives 810x1080 at
    // (555, 0). One narrower than 0.4 gets them above and below: 400x1200 gives 400x1000 at (0,
    // 100).
    const Vec2 size =
        glm::round(glm::min(windowSize, Vec2{windowSize.y * kWidestAspect, windowSize.x / kNarrowestAspect}));
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    // At least 4 pixels a side, so that the game area never rounds away to nothing.
    return glm::max(size, 4);
}

bool Display::IsMinimized() const {
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vec2 Display::ToScreen(int windowX, int windowY) const {
    glm::ivec2 points;  // Fewer than pixels on a dense display.
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    // For a window of 960x540 points and 1920x1080 pixels, a click at (480, 135) is at the
    // fractions (0.5, 0.75), so pixel (960, 810), and (405, 810) in the game. Over the bars the
    // result lies outside the game's area, and can be negative.
    return Vec2{windowX, points.y - windowY} / Vec2{points} * WindowSize() - GameArea(WindowSize()).min;
}

bool Display::Poll(Finger& finger) {
    // SDL reports the first finger on a touch screen as the mouse.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Returns at once, with any later events left in the queue.
            case SDL_QUIT: return false;
            case SDL_MOUSEMOTION: finger.Move(ToScreen(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEWHEEL: finger.Wheel(event.wheel.preciseY); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) finger.Press(ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) finger.Release();
                break;
        }
    }
    return true;
}

SDL_Texture* Display::Page(int index) {
    // A future gives up its result only once, so a page that has a texture must not get past this
    // line.
    if (pages[index]) return pages[index];
    PendingPage& page = *pending[index];
    // Waits if the page is still being unpacked, and throws here if its file could not be read.
    page.pixels = page.unpacking.get();
    if (icon && icon->picture.page == index) SetIcon(window.get(), *page.pixels, icon->picture.uv);

    SDL_Texture* texture =
        Require(SDL_CreateTextureFromSurface(renderer.get(), page.pixels.get()), "Cannot load the atlas");
    // The colours are taken as already multiplied by their alpha, so the source is added whole and
    // only what lies beneath is scaled, by one minus that alpha.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture, premultiplied);

    pages[index] = texture;
    if (!Atlas::Get().pages[index].mipmaps) {
        page.pixels.reset();
    } else if (offscreen) {
        // Done on the spot, so that an offscreen picture does not depend on how soon a thread
        // finishes.
        AddMipmaps(texture, Shrink(*page.pixels, 2));
        page.pixels.reset();
    } else {
        // Meanwhile small figures are drawn from the whole page: a few frames of shimmer, for a first frame sooner.
        page.halving = std::async(std::launch::async, Shrink, std::cref(*page.pixels), 2);
    }
    return texture;
}

void Display::FinishMipmaps() {
    for (std::size_t index = 0; index < pages.size(); ++index) {
        PendingPage& page = *pending[index];
        // Asks without waiting, so a frame is never held up. The future is not valid for a page
        // that has not been asked for, needs no smaller sizes, or has been dealt with, so each
        // page is uploaded once.
        if (!page.halving.valid() || page.halving.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        AddMipmaps(pages[index], page.halving.get());
        // Only after get, when the task has stopped reading these pixels.
        page.pixels.reset();
    }
}

void Display::Draw(const DrawList& list) {
    FinishMipmaps();
    SDL_Renderer* const target = renderer.get();
    const auto [red, green, blue, alpha] = Paint(list.background).rgba;
    // Submit leaves the last batch's clip set, so the previous frame's is dropped here.
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, red, green, blue, alpha);
    SDL_RenderClear(target);

    const Vec2 size = WindowSize();
    const Rect game = GameArea(size);
    // Drawn before the game, and only when the window's shape leaves something around it.
    if (surround && game.Size() != size) {
        bars.Begin(size);
        surround(bars, size, game);
        Submit(bars, {});
    }
    Submit(list, game.min);
}

void Display::Submit(const DrawList& list, Vec2 corner) {
    SDL_Renderer* const target = renderer.get();
    const Vec2 size = WindowSize();

    // The list is const and may be drawn again, so the flip is done in a copy, whose storage is
    // kept between calls.
    flipped = list.Vertices();
    for (auto& vertex : flipped)
        vertex.position = {corner.x + vertex.position.x, size.y - corner.y - vertex.position.y};
    // The indices follow one pattern for all quads, so they are kept and only ever extended. With
    // 12 of them, two quads are covered and the next starts at vertex 8.
    for (int first = static_cast<int>(indices.size() / 6 * 4); first < std::ssize(flipped); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    const DrawList::Vertex* vertices = flipped.data();
    for (const auto& [page, clip, quads] : list.Batches()) {
        constexpr int kStride = sizeof(DrawList::Vertex);
        const SDL_Rect scissor = FromTop({corner + clip.min, corner + clip.max}, size.y);
        SDL_RenderSetClipRect(target, &scissor);
        SDL_RenderGeometryRaw(target, Page(page), &vertices->position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&vertices->paint), kStride, &vertices->uv.x, kStride,
                              static_cast<int>(quads * 4), indices.data(), static_cast<int>(quads * 6), sizeof(int));
        // Each batch uses the indices from 0 again, so the vertex pointer moves on instead.
        // Batches must therefore come in the order of their vertices.
        vertices += quads * 4;
    }
}

void Display::Present() {
    SDL_RenderPresent(renderer.get());
    // Set only offscreen, where it makes the call wait until the driver has completed the drawing.
    if (finish) finish();
}

void Display::SavePng(const std::filesystem::path& path) {
    // Reads back what the renderer holds, which SDL does not promise to keep after Present. The
    // file is written only if the reading worked, and a failure of either throws.
    const glm::ivec2 size = WindowSize();
    const Surface picture(
        Require(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), "No memory"),
        SDL_FreeSurface);
    Require(
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
            IMG_SavePNG(picture.get(), path.c_str()) == 0,
        "Cannot write " + path.string());
}

}  // namespace Brindlecove::Engine
