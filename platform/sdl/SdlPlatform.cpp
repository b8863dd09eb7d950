#if defined(QEL_WITH_SDL)

#include "platform/sdl/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <SDL_image.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {
constexpr int kWindowShort = 540;
constexpr int kWindowLong = 960;

// Phones may suspend the app right after this event, so it is handled inside the event queue's filter.
int SDLCALL appEvents(void*, SDL_Event* e) {
    switch (e->type) {
    case SDL_APP_WILLENTERBACKGROUND: Application::focused = false; break;
    case SDL_APP_DIDENTERFOREGROUND: Application::focused = true; break;
    case SDL_APP_TERMINATING: Application::quitRequested = true; break;
    default: break;
    }
    return 1;
}

bool isInvisibleDriver(const char* driver) {
    return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0;
}

// True when SDL_VIDEODRIVER names `driver`: a deliberate choice, for example to run the window path in a test.
bool asked(const char* driver) {
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (!wanted) return false;
    const std::string list = wanted;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

// The desktop fills its picture in software unless QEL_RENDERER=accelerated asks for the renderer's own triangles
// (faster on a real graphics card; under a software GL the fill costs a fraction). The browser keeps its WebGL.
bool softwareFill() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    const char* wanted = SDL_getenv("QEL_RENDERER");
    if (!wanted || SDL_strcasecmp(wanted, "software") == 0) return true;
    if (SDL_strcasecmp(wanted, "accelerated") != 0)
        Log::warningOnce({"QEL_RENDERER='", wanted, "' is neither software nor accelerated; drawing in software"});
    return SDL_strcasecmp(wanted, "accelerated") != 0;
#endif
}

std::string noDisplay(const std::string& detail) {
    return "no display found (" + detail + "); set DISPLAY or WAYLAND_DISPLAY, or run with --headless";
}

bool keyFor(SDL_Keycode k, Key& out) {
    switch (k) {
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_a: out = Key::A; return true;
    case SDLK_d: out = Key::D; return true;
    case SDLK_w: out = Key::W; return true;
    case SDLK_s: out = Key::S; return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = Key::Escape; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = Key::Enter; return true;
    default: return false;
    }
}
} // namespace

SdlPlatform::~SdlPlatform() {
    frame_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

bool SdlPlatform::init(const SoundSet& sounds, std::string& error) {
    // Phone behaviour has to be settled before the window exists.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = noDisplay(SDL_GetError());
        return false;
    }
    // With no display SDL falls back to drivers that draw nowhere; a window nobody sees is no game.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && isInvisibleDriver(driver) && !asked(driver)) {
        error = noDisplay(std::string("only SDL's ") + driver + " video driver works here");
        return false;
    }
    const char* platform = SDL_GetPlatform();
    desktop_ = std::strcmp(platform, "Android") != 0 && std::strcmp(platform, "iOS") != 0;
    SDL_SetEventFilter(appEvents, nullptr);

    window_ = SDL_CreateWindow("Qel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowShort, kWindowLong,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // A picture filled in software reaches the screen cheapest through SDL's software renderer (one copy into the
    // window's own surface); the loop paces the frames itself.
    const bool fill = softwareFill();
    // SDL would carry the window's surface to the screen through a GL texture; the window system's own copy is
    // cheaper where GL itself runs in software, and no slower elsewhere for one picture a frame.
    if (fill) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!fill) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_) {
        vsync_ = true;
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, Screen::width(), Screen::height());
    if (TTF_Init() != 0) Log::error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    painter_ = std::make_unique<SdlPainter>(renderer_);
    if (fill) frame_ = std::make_unique<SoftwareFrame>(renderer_);
    audio_.open(sounds);
    lastCounter_ = SDL_GetPerformanceCounter();
    nextFrame_ = std::chrono::steady_clock::now();
    return true;
}

Vector2 SdlPlatform::toEngine(float lx, float ly) const {
    // Canvas pixels with the origin at the bottom left; a turned window maps back a quarter turn.
    float h = static_cast<float>(Screen::height());
    if (landscape_) return {ly, lx};
    return {lx, h - ly};
}

int SdlPlatform::fingerFor(SDL_FingerID id, bool create) {
    for (int i = 0; i < 10; ++i)
        if (fingerUsed_[i] && fingers_[i] == id) return i + 1;
    if (!create) return -1;
    for (int i = 0; i < 10; ++i)
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingers_[i] = id;
            return i + 1;
        }
    return -1;
}

bool SdlPlatform::pumpEvents() {
    SDL_Event e;
    bool keepGoing = true;
    // SDL's renderer gives fingers as fractions of the logical picture, letterbox bars left out.
    float lw = static_cast<float>(landscape_ ? Screen::height() : Screen::width());
    float lh = static_cast<float>(landscape_ ? Screen::width() : Screen::height());
    if (cancelDrag_) {
        cancelDrag_ = false;
        Input::fingerUp(0, true);
    }
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: keepGoing = false; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                mouseDown_ = true;
                Input::fingerDown(0, toEngine(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                Input::fingerMove(0, toEngine(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                Input::fingerUp(0);
            }
            break;
        case SDL_FINGERDOWN:
            if (int id = fingerFor(e.tfinger.fingerId, true); id > 0)
                Input::fingerDown(id, toEngine(e.tfinger.x * lw, e.tfinger.y * lh));
            break;
        case SDL_FINGERMOTION:
            if (int id = fingerFor(e.tfinger.fingerId, false); id > 0)
                Input::fingerMove(id, toEngine(e.tfinger.x * lw, e.tfinger.y * lh));
            break;
        case SDL_FINGERUP:
            if (int id = fingerFor(e.tfinger.fingerId, false); id > 0) {
                Input::fingerUp(id);
                fingerUsed_[id - 1] = false;
            }
            break;
        case SDL_KEYDOWN:
            if (Key k; !e.key.repeat && keyFor(e.key.keysym.sym, k)) Input::keyDown(k);
            break;
        case SDL_KEYUP:
            if (Key k; keyFor(e.key.keysym.sym, k)) Input::keyUp(k);
            break;
        case SDL_WINDOWEVENT:
            // A desktop window that loses the focus is away from the player, as a phone app in the background.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Application::focused = false;
                if (mouseDown_) {
                    mouseDown_ = false;
                    Input::fingerUp(0, true);
                }
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Application::focused = true;
            }
            break;
        default: break;
        }
    }
    return keepGoing && !Application::quitRequested;
}

// The window turns about its centre and stays on its display, so a turn never carries it off the screen.
void SdlPlatform::turnWindow(bool landscape) {
#if defined(__EMSCRIPTEN__)
    // The page sizes the canvas to the browser's screen; the picture turns and letterboxes inside it.
    (void)landscape;
#else
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    const int nw = landscape ? kWindowLong : kWindowShort, nh = landscape ? kWindowShort : kWindowLong;
    int nx = x + (w - nw) / 2, ny = y + (h - nh) / 2;
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        nx = std::clamp(nx, usable.x, std::max(usable.x, usable.x + usable.w - nw));
        ny = std::clamp(ny, usable.y, std::max(usable.y, usable.y + usable.h - nh));
    }
    SDL_SetWindowSize(window_, nw, nh);
    SDL_SetWindowPosition(window_, nx, ny);
#endif
}

void SdlPlatform::setLandscape(bool on) {
    if (on == landscape_) return;
    landscape_ = on;
    // The engine keeps its portrait screen; only the window and the picture turn.
    turnWindow(on);
    SDL_RenderSetLogicalSize(renderer_, on ? Screen::height() : Screen::width(), on ? Screen::width() : Screen::height());
    // The drag under a turning window ends; the engine hears of it with the next frame's events, as of any other.
    if (mouseDown_) {
        mouseDown_ = false;
        cancelDrag_ = true;
    }
}

void SdlPlatform::waitForNextFrame() {
#if !defined(__EMSCRIPTEN__)
    // Asleep until the next picture is due, so a waiting game costs no processor time. With vsync the display sets
    // the pace (60, 120 or 144 Hz; the game runs its own frames at 60 between pictures), and the wait only keeps a
    // vsync that does not block from spinning. The deadlines keep their phase from frame to frame; after a frame
    // that overran, the next one is due a whole period later, not at once.
    using Clock = std::chrono::steady_clock;
    const double rate = vsync_ ? kMaxDisplayRate : 60.0;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const Clock::time_point now = Clock::now();
    nextFrame_ += period;
    if (nextFrame_ <= now || nextFrame_ - now > period) {
        nextFrame_ = now;
        return;
    }
    std::this_thread::sleep_until(nextFrame_);
#endif
    // In the browser, the page's animation frames set the pace.
}

bool SdlPlatform::turnsPicture(bool sceneLandscape) {
#if defined(__EMSCRIPTEN__)
    // The page hears of every change of the scene's shape: it asks the phone to turn and shows its card.
    if (sceneLandscape != sceneLandscape_) {
        sceneLandscape_ = sceneLandscape;
        EM_ASM({ if (Module.qelSceneShape) Module.qelSceneShape($0); }, sceneLandscape ? 1 : 0);
    }
    // A phone's page fills its screen whichever way it is held: the picture turns with the canvas's shape, not
    // the scene's, and the page says when the two differ.
    if (Device::handheld) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) return w > h;
    }
#endif
    return desktop_ && sceneLandscape;
}

void SdlPlatform::present() {
    const Camera* cam = Camera::main();
    setLandscape(turnsPicture(cam && cam->rolledToLandscape()));
    scene_.build(list_);
    if (!frame_ || !frame_->draw(list_, landscape_)) {
        frame_.reset();
        painter_->draw(list_, landscape_);
    }
    SDL_RenderPresent(renderer_);
    audio_.update();

    waitForNextFrame();
}

bool SdlPlatform::screenshot(const std::string& path, std::string& error) {
    scene_.build(list_);
    return saveScreenshotPng(list_, path, error, landscape_);
}

float SdlPlatform::frameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    // A stall (dragging the window, a breakpoint) must not turn into a huge step.
    return static_cast<float>(std::clamp(dt, 0.0, 0.1));
}

#endif
