#pragma once
// A rich-text label: <color>, <b>, <i>, <size> markup, alignment, word wrapping, overflow,
// auto-sizing, a font asset and a font material (face colour, outline, weight). The text is
// drawn into a texture that is kept until the text, its style, the rect width or the drawing
// scale changes, so a still label costs one quad a frame. While the scale moves (a tween) the
// texture is remade only to grow, at once to the scale the label last rested at.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/FontAsset.h"
#include "platform/render/FontMaterial.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace platform::ui {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextOverflow { Overflow, Truncate, Ellipsis };

class Label : public Behaviour<Label, Graphic> {
 public:
  Label();
  Label(const Label& o);

  const std::string& text() const { return text_; }
  void set_text(std::string_view t);
  float fontSize() const { return style_.fontSize; }
  void set_fontSize(float s);
  FontStyle fontStyle() const { return fontStyle_; }
  void set_fontStyle(FontStyle s);
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor a);
  bool richText() const { return style_.richText; }
  void set_richText(bool r);
  bool enableWordWrapping() const { return style_.wrap; }
  void set_enableWordWrapping(bool w);
  float characterSpacing() const { return style_.characterSpacing; }
  void set_characterSpacing(float s);
  float lineSpacing() const { return style_.lineSpacing; }
  void set_lineSpacing(float s);
  TextOverflow overflowMode() const { return overflow_; }
  void set_overflowMode(TextOverflow o) { overflow_ = o, Restyle(); }
  bool enableAutoSizing() const { return autoSize_; }
  void set_enableAutoSizing(bool a) { autoSize_ = a, Restyle(); }
  float fontSizeMin() const { return sizeMin_; }
  void set_fontSizeMin(float s) { sizeMin_ = s, Restyle(); }
  float fontSizeMax() const { return sizeMax_; }
  void set_fontSizeMax(float s) { sizeMax_ = s, Restyle(); }
  // Null = Noto Sans CJK KR.
  const std::shared_ptr<render::FontAsset>& font() const { return style_.font; }
  void set_font(std::shared_ptr<render::FontAsset> f);
  // Null = plain white face without outline.
  const std::shared_ptr<render::FontMaterial>& fontSharedMaterial() const { return material_; }
  void set_fontSharedMaterial(std::shared_ptr<render::FontMaterial> m);

  // Sizes of the text: unwrapped width; height at the rect's width.
  float preferredWidth() const override;
  float preferredHeight() const override;
  // The laid-out text at the rect's width.
  float renderedWidth() const;
  float renderedHeight() const;
  // The lines at the rect's width, in units (reference pixels).
  const render::TextLayout& textLayout() const;
  Vector2 GetPreferredValues() const { return {preferredWidth(), preferredHeight()}; }
  // The size the text would take with this string, unwrapped.
  Vector2 GetPreferredValues(std::string_view text) const;
  // The font size in use (the auto size when auto-sizing).
  float effectiveFontSize() const;
  void ForceMeshUpdate() { Restyle(); }
  // How often the text was drawn into its texture (for tests and benchmarks).
  int rasterCount() const { return rasterCount_; }

  void DrawGraphic(render::Painter& painter, const render::Affine2D& world, const Rect& rect, float alpha) override;
  // Text may overflow its rect.
  bool drawsInsideRect() const override { return false; }

 private:
  void Restyle() { ++styleVersion_; }
  render::TextStyle StyleAt(float size) const;
  void EnsureRuns() const;
  const render::TextLayout& LayoutAt(float width) const;
  float AutoSize(float width, float height) const;
  void EnsureRaster(float scale, float width);
  float RasterScaleFor(float drawScale);
  bool TintsAtDraw() const;
  Color FaceColour() const;

  std::string text_;
  render::TextStyle style_;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  TextOverflow overflow_ = TextOverflow::Overflow;
  bool autoSize_ = false;  // enableAutoSizing
  float sizeMin_ = 18, sizeMax_ = 72;
  std::shared_ptr<render::FontMaterial> material_;

  uint32_t textVersion_ = 1, styleVersion_ = 1;
  // Caches.
  mutable std::vector<render::TextRun> runs_;
  mutable float runsSize_ = 0;
  mutable uint32_t runsText_ = 0, runsStyle_ = 0;
  mutable bool colouredRuns_ = false;  // a run carries its own colour tag
  mutable render::TextLayout layout_;
  mutable float layoutWidth_ = -1, layoutSize_ = 0;
  mutable uint32_t layoutText_ = 0, layoutStyle_ = 0;
  mutable uint32_t layoutSerial_ = 0;
  mutable render::TextLayout unwrapped_;
  mutable uint32_t unwrappedText_ = 0, unwrappedStyle_ = 0;
  mutable float autoSizeFor_[2] = {-1, -1};
  mutable uint32_t autoText_ = 0, autoStyle_ = 0;
  mutable float autoSizeResult_ = 0;
  std::shared_ptr<render::Texture> raster_;
  float rasterScale_ = 0;
  float lastDrawScale_ = 0;
  float restScale_ = 0;  // the last drawing scale that held still
  int rasterCount_ = 0;
  int steadyDraws_ = 0;
  uint32_t rasterLayout_ = 0, rasterMaterial_ = 0;
  const render::FontMaterial* rasterMaterialPtr_ = nullptr;
  Color rasterColor_{-1, -1, -1, -1};
  int rasterPad_ = 0;
};

}  // namespace platform::ui
