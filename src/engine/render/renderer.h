#pragma once
// Draws a frame: every enabled camera of the open scenes in order of depth, each into its render target or the
// phone's canvas (its clear, its sky and meshes as mesh_pass.h describes, then its drawers), then what is drawn
// straight onto the canvas in logical pixels (the user interface). Subsystems
// that have something to show add drawers. Made by the platform once it has a GL context and handed to the
// engine as a service (`engine.Service<Renderer>()`, null when the run has no renderer, as in most tests).
//
// The canvas is a render target of the screen's logical size (`Screen`) drawn at any pixel size: logical
// pixels are mapped onto it by the projection, so that a larger window stays sharp.

#include <glm/mat4x4.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_device.h"

namespace engine {

class Camera;
class Engine;

class Renderer {
 public:
  explicit Renderer(std::unique_ptr<RenderDevice> device);
  ~Renderer();

  RenderDevice& Device() { return *device_; }
  QuadBatch& Batch() { return batch_; }

  /// Draws what `camera` sees; called for every camera after its clear, with its target bound.
  using CameraDrawer = std::function<void(Camera& camera, QuadBatch& batch)>;
  /// Draws onto the canvas in logical pixels from the bottom left, after every camera; also into the target of a
  /// camera that `drawsInterface`, after what that camera sees, so it may run more than once a frame.
  using CanvasDrawer = std::function<void(QuadBatch& batch)>;
  /// Returns an id for RemoveDrawer. Drawers run in the order added. One `behindScene` runs right after the
  /// camera's clear, before its scene, and the depth it leaves is cleared again: a picture behind everything the
  /// camera sees (the phone's camera picture). Others run after the scene, over it.
  int AddCameraDrawer(CameraDrawer draw, bool behindScene = false);
  int AddCanvasDrawer(CanvasDrawer draw);
  void RemoveDrawer(int id);

  /// Draws the engine's frame into `canvas`, whose logical size is the engine's `Screen`.
  void DrawFrame(Engine& engine, GpuTarget& canvas);
  /// Draws `source` over the bound rectangle, replacing what is there.
  void Blit(GpuTexture& source);

  /// Headless runs draw a frame only when something needs its pixels: this asks for the next one.
  void RequestFrame() { frameRequested_ = true; }
  /// Whether a frame was asked for since the last one drawn.
  bool FrameRequested() const { return frameRequested_; }

  /// What the last DrawFrame cost.
  const RenderStats& LastFrameStats() const { return lastFrame_; }
  /// The colour of a canvas that no camera draws on: a calm sky.
  Color idleBackground{0.72f, 0.85f, 0.95f, 1.0f};

 private:
  struct Drawer {
    int id;
    CameraDrawer camera;
    CanvasDrawer canvas;
    bool behindScene = false;
  };

  std::unique_ptr<RenderDevice> device_;
  QuadBatch batch_;
  std::vector<Drawer> drawers_;
  int nextId_ = 1;
  bool frameRequested_ = false;
  RenderStats lastFrame_;
};

}  // namespace engine
