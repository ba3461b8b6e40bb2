#pragma once
// What the graph editor asks of variables and node contents to draw their parameters. None of it has a run-time
// effect; the interfaces exist so that authored types keep their shape.

#include <span>

namespace nelva {

class IContentParameter {
 public:
  virtual ~IContentParameter() = default;
};

class IParameterProvider {
 public:
  virtual ~IParameterProvider() = default;
  /// The parameter descriptors; none by default.
  virtual std::span<IContentParameter* const> Parameters() { return {}; }
  virtual bool GetTypeFromAsset() const { return false; }
};

}  // namespace nelva
