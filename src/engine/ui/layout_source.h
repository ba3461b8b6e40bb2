#pragma once
// What the layout pass asks of the components on a widget: the sizes it would like (`LayoutSource`: images, texts,
// layout elements) and, for everything that changes layout, the inputs that layout depends on (`HashLayout`), so
// that an unchanged frame can be told apart from a changed one without redoing the layout. Interfaces only; the
// components that implement them are owned by their scene objects.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace engine::ui {

/// The sizes of a widget along x and y, in pixels, as layout groups and fitters read them.
struct LayoutSizes {
  Vector2 min{0};
  Vector2 preferred{0};
  Vector2 flexible{0};  ///< shares of spare room; 0 takes none
};

/// A running digest of layout inputs (FNV-1a over their bytes).
class LayoutHash {
 public:
  void Add(const void* bytes, std::size_t size) {
    const auto* at = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ at[i]) * 1099511628211ull;
  }
  void Add(float number) { Add(&number, sizeof number); }
  void Add(int number) { Add(&number, sizeof number); }
  void Add(bool flag) { Add(static_cast<int>(flag)); }
  void Add(Vector2 vector) { Add(&vector[0], sizeof(float) * 2); }
  void Add(Vector4 vector) { Add(&vector[0], sizeof(float) * 4); }
  void Add(ObjectId id) { Add(&id, sizeof id); }
  void Add(std::string_view text) {
    Add(static_cast<int>(text.size()));
    Add(text.data(), text.size());
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

/// Implemented next to `Component` by everything whose fields change layout (sources, groups, fitters).
class LayoutInput {
 public:
  virtual ~LayoutInput() = default;
  virtual void HashLayout(LayoutHash& hash) const = 0;
};

/// Implemented by what has a size of its own to offer.
class LayoutSource : public LayoutInput {
 public:
  /// Raises `sizes` to what this source needs (sources of one widget are combined by their largest values).
  virtual void AddLayoutSizes(LayoutSizes& sizes) const = 0;
};

}  // namespace engine::ui
