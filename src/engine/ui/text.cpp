#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// Window pixels per logical pixel: text is laid out in the pixels it will be seen in.
float PixelScale() {
  if (!Engine::Running()) return 1;
  const float scale = Screen::Of(Engine::Current()).pixelScale;
  return scale > 0 ? scale : 1;
}

std::string_view UiLanguage() {
  if (!Engine::Running()) return "en";
  return ui::UiSystem::Of(Engine::Current()).Language();
}

TextAlign HorizontalOf(ui::TextAnchor anchor, bool natural) {
  switch (static_cast<int>(anchor) % 3) {
    case 0: return natural ? TextAlign::Natural : TextAlign::Left;
    case 1: return TextAlign::Center;
    default: return TextAlign::Right;
  }
}

TextVerticalAlign VerticalOf(ui::TextAnchor anchor) {
  switch (static_cast<int>(anchor) / 3) {
    case 0: return TextVerticalAlign::Top;
    case 1: return TextVerticalAlign::Middle;
    default: return TextVerticalAlign::Bottom;
  }
}

int Pixels(float logical, float scale) { return std::max(static_cast<int>(std::lround(logical * scale)), 0); }

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<ui::Graphic>()
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("naturalAlignment", &Text::naturalAlignment)
      .Field("wrap", &Text::wrap)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("maxSize", &Text::maxSize)
      .Field("richText", &Text::richText)
      .Field("upperCase", &Text::upperCase)
      .Field("lineSpacing", &Text::lineSpacing);
}

Text::Text() = default;
Text::~Text() = default;

TextInput Text::Input(Vector2 size, bool bounded) const {
  const float scale = PixelScale();
  TextInput input;
  input.text = text;
  input.richText = richText;
  input.upperCase = upperCase;
  input.font = TextFontOf(font.Get());
  input.bestFit = bestFit && bounded;
  input.size = (bestFit ? maxSize : fontSize) * scale;
  input.minSize = minSize * scale;
  // Only the colour's hue goes into the picture, so that colour tags can replace it; its alpha is the quad's, and
  // so a fade lays out nothing.
  input.color = Color{color.x, color.y, color.z, 1};
  input.width = Pixels(size.x, scale);
  input.height = Pixels(size.y, scale);
  input.align = HorizontalOf(alignment, naturalAlignment);
  input.verticalAlign = VerticalOf(alignment);
  input.wrap = wrap;
  input.lineSpacing = lineSpacing;
  input.language = std::string(UiLanguage());
  return input;
}

void Text::Populate(ui::UiPainter& painter, const Rect& rect) {
  if (text.empty() || rect.width <= 0 || rect.height <= 0) return;
  const TextInput input = Input({rect.width, rect.height}, true);
  if (input.width <= 0 || input.height <= 0) return;
  layout_.Update(input);
  const Image& picture = layout_.Picture();
  if (picture.Empty()) return;
  RenderDevice& device = painter.Device();
  // By rebuild count rather than Update's answer: LinkAt may have laid out since the last draw.
  if (!picture_ || pictureDevice_ != &device || uploadedRebuild_ != layout_.Rebuilds()) {
    picture_ = device.CreateTexture(picture, true);
    pictureDevice_ = &device;
    uploadedRebuild_ = layout_.Rebuilds();
    ++uploads_;
  }
  painter.RectQuad(rect.Min(), rect.Max(), {0, 0}, {1, 1}, Color{1, 1, 1, color.w}, picture_.get(), material.Get());
}

void Text::AddLayoutSizes(ui::LayoutSizes& sizes) const {
  if (text.empty()) return;
  const float scale = PixelScale();
  // Preferred width: the text on as few lines as it was written on. Preferred height: as it wraps at the width
  // the rectangle has now (a fitter that sizes both axes sees them settle over two passes at most).
  unwrapped_.Update(Input({0, 0}, false));
  const TextRect unwrapped = unwrapped_.LogicalExtents();
  float height = std::ceil(unwrapped.height);
  const ui::RectTransform* rect = Transform();
  const float width = rect ? rect->LocalRect().width : 0;
  measuredWidth_ = width;
  if (wrap && width > 0 && Pixels(width, scale) < std::ceil(unwrapped.width)) {
    wrapped_.Update(Input({width, 0}, false));
    height = std::ceil(wrapped_.LogicalExtents().height);
  }
  sizes.preferred = glm::max(sizes.preferred, Vector2{std::ceil(unwrapped.width), height} / scale);
}

void Text::HashLayout(ui::LayoutHash& hash) const {
  hash.Add(text);
  hash.Add(font.Id());
  hash.Add(Vector4{fontSize, minSize, maxSize, lineSpacing});
  hash.Add(Vector4{static_cast<float>(alignment), static_cast<float>(wrap), static_cast<float>(bestFit),
                   static_cast<float>(richText)});
  hash.Add(Vector2{static_cast<float>(upperCase), static_cast<float>(naturalAlignment)});
  hash.Add(UiLanguage());
  hash.Add(PixelScale());
  // Measured at a width other than the one arrangement then gave: the wrapped height is out of date.
  if (!wrap) return;
  const ui::RectTransform* rect = Transform();
  if (rect && measuredWidth_ >= 0 && std::abs(rect->LocalRect().width - measuredWidth_) > 0.5f && Engine::Running())
    ui::UiSystem::Of(Engine::Current()).MeasureAgain();
}

std::string Text::LinkAt(Vector2 screenPoint) {
  const ui::RectTransform* rect = Transform();
  if (!rect || text.empty()) return {};
  const Vector2 size = rect->Size();
  if (size.x <= 0 || size.y <= 0) return {};
  layout_.Update(Input(size, true));
  const Image& picture = layout_.Picture();
  // The picture spans the rectangle, its rows from the top; upright widgets only, as nearly all texts are.
  const Rect screen = rect->ScreenRect();
  if (screen.width <= 0 || screen.height <= 0) return {};
  const Vector2 local{(screenPoint.x - screen.x) / screen.width, (screen.y + screen.height - screenPoint.y) / screen.height};
  if (local.x < 0 || local.y < 0 || local.x > 1 || local.y > 1) return {};
  return layout_.LinkAt({local.x * static_cast<float>(picture.width), local.y * static_cast<float>(picture.height)});
}

}  // namespace engine
