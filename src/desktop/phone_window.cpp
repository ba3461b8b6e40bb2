#include "desktop/phone_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gles_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace desktop {
namespace {

/// Keeps the loaded Mesa drivers in memory to the end of the process. Unloading one leaks a little memory
/// inside it, which the leak checker reports against the program; a driver kept loaded costs nothing.
void KeepGlDriversLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace

struct PhoneWindow::State {
  Settings settings;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
  std::shared_ptr<engine::GpuTarget> canvas;      ///< at the window's fit
  std::shared_ptr<engine::GpuTarget> screenshot;  ///< at the logical size
  std::function<void(const SDL_Event&)> listener;
  bool drawn = false;  ///< a frame was drawn since the last Present
  bool minimised = false;

  ~State() {
    // The renderer's GL objects go while their context still exists.
    canvas.reset();
    screenshot.reset();
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Drawable(int& width, int& height) const {
    if (settings.headless) {
      width = settings.width;
      height = settings.height;
    } else {
      SDL_GL_GetDrawableSize(window, &width, &height);
    }
  }
};

PhoneWindow::PhoneWindow(const Settings& settings) : state_(std::make_unique<State>()) {
  state_->settings = settings;
  // The offscreen driver gives a GL context through EGL with no display at all. Its window framebuffer
  // never resizes, which does not matter: the game draws into its own.
  if (settings.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw GraphicsUnavailable(std::string("the video system does not start: ") + SDL_GetError());
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // With no display SDL falls back on drivers that show nothing; a window nobody can see is no window.
  if (!settings.headless && (driver == "offscreen" || driver == "dummy")) {
    throw GraphicsUnavailable("there is no display to show a window on (--headless runs without one)");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Depth lives in the canvas; the window's framebuffer is only ever blitted into.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.headless) flags |= SDL_WINDOW_HIDDEN;
  state_->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                    settings.height, flags);
  if (!state_->window) throw GraphicsUnavailable(std::string("the window cannot be made: ") + SDL_GetError());
  state_->context = SDL_GL_CreateContext(state_->window);
  if (!state_->context) throw GraphicsUnavailable(std::string("no context: ") + SDL_GetError());
  KeepGlDriversLoaded();
  // The frame loop keeps time itself; waiting for the display's refresh as well would halve the rate.
  SDL_GL_SetSwapInterval(0);
  std::string error;
  std::unique_ptr<engine::RenderDevice> device = engine::CreateGlesDevice(error);
  if (!device) throw GraphicsUnavailable(error);
  engine::Log::Info("drawing with OpenGL ES: {} ({} driver)", device->Description(), SDL_GetCurrentVideoDriver());
  state_->renderer = std::make_unique<engine::Renderer>(std::move(device));
}

PhoneWindow::~PhoneWindow() = default;

engine::Renderer& PhoneWindow::Renderer() { return *state_->renderer; }
bool PhoneWindow::Headless() const { return state_->settings.headless; }

void PhoneWindow::Attach(engine::Engine& engine) {
  engine::Screen& screen = engine::Screen::Of(engine);
  screen.width = state_->settings.width;
  screen.height = state_->settings.height;
  engine.SetService<engine::Renderer>(state_->renderer.get());
  engine.SetDrawer([this] {
    if (state_->minimised) return;
    if (!state_->settings.headless || state_->renderer->FrameRequested()) DrawCanvas();
  });
}

void PhoneWindow::SetEventListener(std::function<void(const SDL_Event&)> listener) { state_->listener = std::move(listener); }

void PhoneWindow::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    engine::Engine* engine = engine::Engine::Running() ? &engine::Engine::Current() : nullptr;
    if (event.type == SDL_QUIT && engine) engine->RequestQuit();
    if (event.type == SDL_WINDOWEVENT && engine) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine->NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine->NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (!state_->minimised) engine->NotifyPause(true);
          state_->minimised = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
          // Restoring also follows un-maximising, which was no pause.
          if (state_->minimised) engine->NotifyPause(false);
          state_->minimised = false;
          break;
        default: break;
      }
    }
    if (state_->listener) state_->listener(event);
  }
}

Letterbox PhoneWindow::Fit() const {
  int width = 0, height = 0;
  state_->Drawable(width, height);
  return FitLetterbox(state_->settings.width, state_->settings.height, width, height);
}

engine::Vector2 PhoneWindow::MouseToLogical(int x, int y) const {
  int drawableWidth = 0, drawableHeight = 0;
  state_->Drawable(drawableWidth, drawableHeight);
  int windowWidth = drawableWidth, windowHeight = drawableHeight;
  if (!state_->settings.headless) SDL_GetWindowSize(state_->window, &windowWidth, &windowHeight);
  const float ratio = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
  return WindowToLogical(Fit(), drawableHeight, {static_cast<float>(x), static_cast<float>(y)}, ratio);
}

void PhoneWindow::DrawCanvas() {
  if (!engine::Engine::Running()) return;
  const Letterbox box = Fit();
  if (box.width <= 0 || box.height <= 0) return;  // minimised to nothing
  engine::RenderDevice& device = state_->renderer->Device();
  if (!state_->canvas || state_->canvas->Width() != box.width || state_->canvas->Height() != box.height) {
    state_->canvas = device.CreateTarget(box.width, box.height, true);
  }
  engine::Screen::Of(engine::Engine::Current()).pixelScale = box.scale;
  state_->renderer->DrawFrame(engine::Engine::Current(), *state_->canvas);
  state_->drawn = true;
}

void PhoneWindow::Present() {
  if (state_->settings.headless || !state_->drawn || !state_->canvas) return;
  state_->drawn = false;
  int width = 0, height = 0;
  state_->Drawable(width, height);
  engine::RenderDevice& device = state_->renderer->Device();
  device.SetDefaultTargetSize(width, height);
  device.BindTarget(nullptr);
  const engine::Color bars{0, 0, 0, 1};
  device.Clear(&bars, false);
  const Letterbox box = Fit();
  device.BindTarget(nullptr, box.x, box.y, box.width, box.height);
  state_->renderer->Blit(state_->canvas->Color());
  SDL_GL_SwapWindow(state_->window);
}

engine::Image PhoneWindow::Screenshot() {
  engine::RenderDevice& device = state_->renderer->Device();
  if (!state_->screenshot) state_->screenshot = device.CreateTarget(state_->settings.width, state_->settings.height, true);
  if (engine::Engine::Running()) {
    state_->renderer->DrawFrame(engine::Engine::Current(), *state_->screenshot);
  } else {
    device.BindTarget(state_->screenshot.get());
    device.Clear(&state_->renderer->idleBackground, true);
  }
  return device.ReadPixels(*state_->screenshot);
}

}  // namespace desktop
