#pragma once
// A data asset: created from authored content exactly once per run, owned by the engine, found by its name.
// Its name is the identifier that saved data, preference keys, logs and the sound engine use.

#include "engine/core/object.h"

namespace engine {

class ReadContext;

class Asset : public Object {
 public:
  /// Called right after its fields are read from content, before references are resolved: a check that spans
  /// several fields fails here through `context`, with file and line.
  virtual void OnRead(ReadContext& /*context*/) {}
  /// Called once every asset has been read and linked, before any component wakes: an asset that keeps
  /// run-time state resets it here. Also called for an asset created at run time.
  virtual void OnEnabled() {}
  /// Called when the engine shuts down, newest asset first, once the scenes' objects are destroyed (their destroy
  /// hooks may still use assets) and before any asset is freed.
  virtual void OnDisabled() {}
  /// Does now what its first use would do (reading and decoding its file, sending it to the GPU), so that a scene
  /// being loaded can spread that work over the frames before it shows. Using it later does not do it again.
  virtual void Prepare() {}
};

}  // namespace engine
