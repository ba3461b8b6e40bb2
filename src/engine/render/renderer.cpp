#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_pass.h"
#include "engine/render/render_target.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace engine {

Renderer::Renderer(std::unique_ptr<RenderDevice> device) : device_(std::move(device)), batch_(*device_) {}

Renderer::~Renderer() = default;

int Renderer::AddCameraDrawer(CameraDrawer draw, bool behindScene) {
  drawers_.push_back({nextId_, std::move(draw), nullptr, behindScene});
  return nextId_++;
}

int Renderer::AddCanvasDrawer(CanvasDrawer draw) {
  drawers_.push_back({nextId_, nullptr, std::move(draw)});
  return nextId_++;
}

void Renderer::RemoveDrawer(int id) {
  std::erase_if(drawers_, [id](const Drawer& drawer) { return drawer.id == id; });
}

void Renderer::DrawFrame(Engine& engine, GpuTarget& canvas) {
  frameRequested_ = false;
  device_->ResetStats();
  const Screen& screen = Screen::Of(engine);

  std::vector<Camera*> cameras = engine.FindAll<Camera>();
  std::erase_if(cameras, [](Camera* camera) { return !camera->IsActiveAndEnabled(); });
  // Stable, so that cameras of equal depth draw in hierarchy order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  // A drawer may remove itself or others while it runs.
  const std::vector<Drawer> drawers = drawers_;

  const glm::mat4 logical = glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f, static_cast<float>(screen.height));
  auto drawCanvas = [&] {
    for (const Drawer& drawer : drawers) {
      if (!drawer.canvas) continue;
      batch_.Begin(logical);
      drawer.canvas(batch_);
      batch_.End();
    }
  };

  bool canvasCleared = false;
  for (Camera* camera : cameras) {
    RenderTarget* target = camera->targetTexture.Get();
    device_->BindTarget(target ? &target->Gpu(*device_) : &canvas);
    const bool clearsColor = camera->clearMode == ClearMode::Color || camera->clearMode == ClearMode::Skybox;
    if (!target && !canvasCleared && !clearsColor) {
      // The canvas is not kept between frames: the first camera on it starts from a clean slate.
      device_->Clear(&idleBackground, true);
    }
    if (clearsColor) {
      device_->Clear(&camera->backgroundColor, true);
    } else if (camera->clearMode == ClearMode::DepthOnly) {
      device_->Clear(nullptr, true);
    }
    if (!target) canvasCleared = true;
    const auto drawCameraDrawers = [&](bool behindScene) {
      bool drew = false;
      for (const Drawer& drawer : drawers) {
        if (!drawer.camera || drawer.behindScene != behindScene) continue;
        batch_.Begin(camera->ProjectionMatrix() * camera->ViewMatrix());
        drawer.camera(*camera, batch_);
        batch_.End();
        drew = true;
      }
      return drew;
    };
    if (drawCameraDrawers(true)) device_->Clear(nullptr, true);
    DrawCameraScene(engine, *device_, *camera);
    drawCameraDrawers(false);
    // Its target's size need not be the screen's: the logical projection fills it all the same. On the canvas
    // the interface comes at the end anyway, over every camera.
    if (target && camera->drawsInterface) drawCanvas();
  }

  device_->BindTarget(&canvas);
  if (!canvasCleared) device_->Clear(&idleBackground, true);
  drawCanvas();
  lastFrame_ = device_->Stats();
}

void Renderer::Blit(GpuTexture& source) {
  static constexpr Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  batch_.Begin(glm::ortho(0.0f, 1.0f, 0.0f, 1.0f));
  batch_.Add(corners, corners, Color{1}, &source, nullptr, BlendMode::Opaque);
  batch_.End();
}

}  // namespace engine
