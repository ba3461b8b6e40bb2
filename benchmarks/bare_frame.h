#pragma once
// The bare program's frame: one full-screen textured quad drawn into a target of the phone's size on the same GL
// surface as the game, waited for until the driver has drawn it.

#include <memory>

namespace desktop {
class PhoneWindow;
}
namespace engine {
class GpuTarget;
class GpuTexture;
}  // namespace engine

namespace bench {

class BareFrame {
 public:
  explicit BareFrame(desktop::PhoneWindow& window);
  ~BareFrame();
  void Draw();

 private:
  desktop::PhoneWindow& window_;
  std::shared_ptr<engine::GpuTarget> target_;
  std::shared_ptr<engine::GpuTexture> texture_;
};

}  // namespace bench
