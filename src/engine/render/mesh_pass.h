#pragma once
// The 3D part of a camera's picture, drawn after its clear: the sky (clear mode Skybox), then opaque meshes
// nearest first, then blob shadows, transparent meshes and particle effects farthest first. Mesh renderers and
// particle effects whose world bounds lie outside the camera's view are skipped and counted (RenderStats::culled).
//
// A material steers its draw through these float properties (all optional):
//   _Mode         0 opaque, 1 alpha test against _Cutoff, 2 alpha blended, 3 additive
//   _Queue        drawing order, lowest first: 2000 opaque, 2450 alpha test, 3000 blended by default;
//                 from 2500 up, farthest first
//   _Cull         0 both faces, 1 back faces only, 2 front faces only (the default)
//   _ZWrite       1 writes depth (the default unless blended), 0 does not
//   _ColorMask    0 writes no colour (a stencil mask), otherwise all of it
//   _StencilComp  0 no stencil test; 1 never, 2 less, 3 equal, 4 less or equal, 5 greater, 6 not equal,
//                 7 greater or equal, 8 always. 8 draws everywhere; 3 only where the stencil holds _StencilRef
//   _StencilOp    on a drawn pixel: 0 keep, 1 zero, 2 replace with _StencilRef, 3 increment, 4 decrement,
//                 5 invert, 6 increment wrapping, 7 decrement wrapping
//   _StencilRef, _StencilReadMask, _StencilWriteMask   0, 255, 255 by default

#include "engine/render/render_device.h"

namespace engine {

class BlobShadow;
class Camera;
class Engine;
class Material;

void DrawCameraScene(Engine& engine, RenderDevice& device, Camera& camera);
/// Prepares the draw of a blob shadow as things stand now (see RenderDevice::PrepareMeshDraw).
void PrepareBlobShadowDraw(Engine& engine, RenderDevice& device, const BlobShadow& blob);

/// The state a material asks for; null: opaque defaults.
MeshDrawState DrawStateOf(const Material* material);
int RenderQueueOf(const Material* material);

}  // namespace engine
