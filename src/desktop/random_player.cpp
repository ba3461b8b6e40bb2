#include "desktop/random_player.h"

#include <fmt/core.h>

#include <array>
#include <random>

namespace desktop {
namespace {

// The menu, and the buttons that lead a player on to it: the phone's allow, the permission explanation's and the
// parents' warning's OK, the splash's play and the choice's OK.
constexpr const char* kMenu = "\"MenuWindow (Trelvix.WindowManager.WindowIDAsset)/Globe\"";
constexpr std::array kWayOn = {"SystemDialog/Panel/Allow", "Ok", "Play", "Confirm"};

constexpr std::array kKeys = {"forward", "backward", "left", "right", "turn-left", "turn-right", "turn-up", "turn-down"};

class Hands {
 public:
  Hands(std::uint64_t seed, int width, int height) : random_(seed), width_(width), height_(height) {}

  /// One input, as a line of the script.
  std::string Input() {
    const int kind = Between(0, 99);
    if (kind < 40) return fmt::format("tap-at {} {}", X(), Y());
    if (kind < 46) {
      const int x = X(), y = Y();
      return fmt::format("tap-at {} {}\ntap-at {} {}", x, y, x, y);
    }
    if (kind < 56) {
      return fmt::format("drag-at {} {} {} {} {:.2f}", X(), Y(), Between(-width_ / 2, width_ / 2),
                         Between(-height_ / 3, height_ / 3), Seconds(0.1, 0.8));
    }
    if (kind < 60) return fmt::format("pinch {:.1f}", Seconds(-4, 4));
    if (kind < 63) return fmt::format("twist {}", Between(-60, 60));
    if (kind < 70) return "back";
    if (kind < 73) return fmt::format("pause\nwait {:.2f}\nresume", Seconds(0, 1));
    if (kind < 75) return "focus-lost\nfocus-gained";
    if (kind < 86) return fmt::format("key {} {:.2f}", kKeys[Between(0, kKeys.size() - 1)], Seconds(0.1, 1.2));
    if (kind < 99) return fmt::format("wait {:.2f}", Seconds(0, 1.5));
    return "restart";
  }

 private:
  int Between(long low, long high) { return static_cast<int>(std::uniform_int_distribution<long>(low, high)(random_)); }
  double Seconds(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  int X() { return Between(1, width_ - 2); }
  int Y() { return Between(1, height_ - 2); }

  std::mt19937_64 random_;
  int width_, height_;
};

std::string Reach() {
  // The phone is pointed at the floor first, which the menu needs to have been found.
  std::string line = fmt::format("key turn-down 2\nreach {}", kMenu);
  for (const char* button : kWayOn) line += fmt::format(" {}", button);
  return line + "\n";
}

}  // namespace

std::string RandomPlayerScript(std::uint64_t seed, long inputs, int width, int height) {
  Hands hands(seed, width, height);
  std::string script = fmt::format(
      "# A child's hands, seed {}: {} inputs, then the menu, reached as a player would.\n"
      "# A child who left the game launches it again.\nrelaunch-after-quit\n",
      seed, inputs);
  for (long i = 0; i < inputs; ++i) script += hands.Input() + "\n";
  script += Reach();
  // Launched again, the game reads what it saved and gets to the menu once more.
  script += "restart\n" + Reach();
  return script;
}

}  // namespace desktop
