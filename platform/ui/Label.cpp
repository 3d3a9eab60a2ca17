/*
 * Turns a string into a laid-out block, renders that block into a texture and draws it as one
 * quad. The work runs in stages: text is parsed into runs, runs are built into a layout, and the
 * layout is rasterised. Each stage remembers the versions, sizes or colours it was made from and
 * is redone only when they differ. Drawing must therefore ask for the layout first, since the
 * raster step uses whatever layout and font size were built last.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

namespace {

constexpr float kRescaleRatio = 1.25f;
constexpr int kSteadyDraws = 3;  // draws at one scale before the texture is remade for it

// Anchors count row by row in threes: the remainder gives the column and the quotient the row, so
// value 5 is column 2, row 1. The order of these enums must stay in step.
render::HorizontalAlignment Horizontal(TextAnchor a) {
  return static_cast<render::HorizontalAlignment>(static_cast<int>(a) % 3);
}

render::VerticalAlignment Vertical(TextAnchor a) { return static_cast<render::VerticalAlignment>(static_cast<int>(a) / 3); }

// Rects that merely touch count as outside, since they share no area.
bool Outside(const Rect& a, const Rect& b) {
  return a.x + a.width <= b.x || a.y + a.height <= b.y || a.x >= b.x + b.width || a.y >= b.y + b.height;
}

}  // namespace

Label::Label() { raster_ = render::Texture::Create(1, 1); }

// The copy gets a texture of its own; sharing one would let each label draw over the other's text.
Label::Label(const Label& o)
    : Behaviour(o), text_(o.text_), style_(o.style_), fontStyle_(o.fontStyle_), alignment_(o.alignment_),
      overflow_(o.overflow_), autoSize_(o.autoSize_), sizeMin_(o.sizeMin_), sizeMax_(o.sizeMax_), material_(o.material_) {
  raster_ = render::Texture::Create(1, 1);
}

void Label::set_text(std::string_view t) {
  // Setting the same text again leaves the version alone, so no cache is rebuilt.
  if (t == text_) return;
  text_.assign(t);  // keeps the buffer of the last text
  ++textVersion_;
}

void Label::set_fontSize(float s) {
  if (s == style_.fontSize) return;
  style_.fontSize = s;
  Restyle();
}

void Label::set_fontStyle(FontStyle s) {
  if (s == fontStyle_) return;
  fontStyle_ = s;
  Restyle();
}

void Label::set_alignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  Restyle();
}

void Label::set_richText(bool r) {
  if (r == style_.richText) return;
  style_.richText = r;
  Restyle();
}

void Label::set_enableWordWrapping(bool w) {
  if (w == style_.wrap) return;
  style_.wrap = w;
  Restyle();
}

void Label::set_characterSpacing(float s) {
  style_.characterSpacing = s;
  Restyle();
}

void Label::set_lineSpacing(float s) {
  style_.lineSpacing = s;
  Restyle();
}

void Label::set_font(std::shared_ptr<render::FontAsset> f) {
  style_.font = std::move(f);
  Restyle();
}

void Label::set_fontSharedMaterial(std::shared_ptr<render::FontMaterial> m) {
  material_ = std::move(m);
  Restyle();
}

// Gives the stored style at another size, with weight, slant and alignment worked out afresh.
// Either the font style or the material can make the text bold.
render::TextStyle Label::StyleAt(float size) const {
  render::TextStyle s = style_;
  s.fontSize = size;
  s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic || (material_ && material_->bold());
  s.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
  s.horizontal = Horizontal(alignment_);
  s.vertical = Vertical(alignment_);
  return s;
}

void Label::EnsureRuns() const {
  if (runsText_ == textVersion_ && runsStyle_ == styleVersion_) return;
  render::RichText::Parse(text_, style_.richText, style_.fontSize, runs_);
  // Remembered for TintsAtDraw, which must know whether any run brings its own colour.
  colouredRuns_ = std::any_of(runs_.begin(), runs_.end(), [](const render::TextRun& r) { return r.color.has_value(); });
  runsText_ = textVersion_;
  runsStyle_ = styleVersion_;
}

// Finds the largest whole font size that fits by halving the range, which assumes that smaller
// text fits whenever larger text does. From 10 to 40 with 18 as the answer it tries 25, 17, 21, 19
// and 18. If nothing fits, the result is the minimum, rounded down.
float Label::AutoSize(float width, float height) const {
  if (autoText_ == textVersion_ && autoStyle_ == styleVersion_ && autoSizeFor_[0] == width && autoSizeFor_[1] == height)
    return autoSizeResult_;
  EnsureRuns();
  render::TextLayout probe;
  auto fits = [&](float size) {
    probe.Build(runs_, StyleAt(size), style_.wrap ? width : 0);
    // The small slack keeps rounding from rejecting text that fits exactly.
    return probe.height() <= height + 0.01f && probe.width() <= width + 0.01f;
  };
  int lo = static_cast<int>(std::floor(sizeMin_)), hi = static_cast<int>(std::floor(sizeMax_));
  int best = lo;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (fits(static_cast<float>(mid))) best = mid, lo = mid + 1;
    else hi = mid - 1;
  }
  autoText_ = textVersion_, autoStyle_ = styleVersion_;
  autoSizeFor_[0] = width, autoSizeFor_[1] = height;
  autoSizeResult_ = static_cast<float>(best);
  return autoSizeResult_;
}

float Label::effectiveFontSize() const {
  if (!autoSize_) return style_.fontSize;
  const Rect r = rectTransform()->rect();
  return AutoSize(r.width, r.height);
}

// Returns the shared layout, so a later call with another width changes what an earlier reference
// shows. The serial grows with each rebuild, which is how EnsureRaster learns that its texture is
// out of date.
const render::TextLayout& Label::LayoutAt(float width) const {
  const float size = effectiveFontSize();
  if (layoutText_ != textVersion_ || layoutStyle_ != styleVersion_ || layoutWidth_ != width || layoutSize_ != size) {
    EnsureRuns();
    layout_.Build(runs_, StyleAt(size), style_.wrap ? width : 0);
    layoutText_ = textVersion_, layoutStyle_ = styleVersion_;
    layoutWidth_ = width, layoutSize_ = size;
    ++layoutSerial_;
  }
  return layout_;
}

// Measured without wrapping and at the set font size, even with auto size on, so the answer
// doesn't depend on the current rect. It has its own cache so that measuring doesn't discard the
// layout used for drawing.
float Label::preferredWidth() const {
  if (unwrappedText_ != textVersion_ || unwrappedStyle_ != styleVersion_) {
    EnsureRuns();
    unwrapped_.Build(runs_, StyleAt(style_.fontSize), 0);
    unwrappedText_ = textVersion_, unwrappedStyle_ = styleVersion_;
  }
  return unwrapped_.width();
}

// With wrapping on, the height follows from the current width, so the width must be settled before
// this is read.
float Label::preferredHeight() const { return LayoutAt(rectTransform()->rect().width).height(); }

float Label::renderedWidth() const { return LayoutAt(rectTransform()->rect().width).width(); }
float Label::renderedHeight() const { return LayoutAt(rectTransform()->rect().width).height(); }
const render::TextLayout& Label::textLayout() const { return LayoutAt(rectTransform()->rect().width); }

// Measures a foreign text with local buffers, leaving the label's own caches untouched.
Vector2 Label::GetPreferredValues(std::string_view text) const {
  std::vector<render::TextRun> runs;
  render::RichText::Parse(text, style_.richText, style_.fontSize, runs);
  render::TextLayout layout;
  layout.Build(runs, StyleAt(style_.fontSize), 0);
  return {layout.width(), layout.height()};
}

// Text of one colour without an outline is drawn white and tinted at draw, so a colour change
// (a button's tint moving) keeps the texture.
bool Label::TintsAtDraw() const {
  EnsureRuns();
  // A tint multiplies the whole texture, so it would also stain runs with their own colour or an
  // outline.
  return !colouredRuns_ && (!material_ || material_->outlineWidth() <= 0);
}

Color Label::FaceColour() const {
  Color base = color() * stateTint();
  if (material_) base = base * material_->faceColor();
  return base;
}

void Label::EnsureRaster(float scale, float width) {
  Color base = TintsAtDraw() ? Color::White() : FaceColour();
  // Opacity is left out of the texture and applied at draw, so fading a label doesn't render it
  // again.
  base.a = 1;
  const uint32_t matVersion = material_ ? material_->version() : 0;
  // The rect width needs no test here, because a new width already gives a new layout serial. The
  // material is compared by pointer and by version, as two materials may share a version number.
  if (rasterLayout_ == layoutSerial_ && rasterScale_ == scale && rasterMaterialPtr_ == material_.get() &&
      rasterMaterial_ == matVersion && rasterColor_ == base)
    return;
  render::TextPaint paint;
  paint.color = base;
  if (material_) {
    paint.outlineColor = material_->outlineColor();
    paint.outlineWidth = material_->outlineWidth();
  }
  ++rasterCount_;
  rasterPad_ = render::TextRasterizer::Render(layout_, runs_, StyleAt(layoutSize_), paint, scale, width, *raster_);
  rasterLayout_ = layoutSerial_;
  rasterScale_ = scale;
  rasterMaterialPtr_ = material_.get();
  rasterMaterial_ = matVersion;
  rasterColor_ = base;
}

// Settled text is drawn 1:1. A moving scale (scale tweens) keeps the texture while it shrinks or
// grows a little; past that the texture is made for the larger of this scale and the last resting
// one, so a pop-in back to its usual size costs one texture, and a shrink-out none.
float Label::RasterScaleFor(float drawScale) {
  // The first draw at a new scale counts as 0, so the fourth draw in a row at that scale reaches
  // the limit and becomes the resting scale.
  steadyDraws_ = drawScale == lastDrawScale_ ? steadyDraws_ + 1 : 0;
  lastDrawScale_ = drawScale;
  if (steadyDraws_ >= kSteadyDraws) {
    restScale_ = drawScale;
    return drawScale;
  }
  // With a texture made at 1.0, a scale of 1.2 keeps it and 1.3 replaces it. A scale of zero or
  // less means that no texture has been made yet.
  if (rasterScale_ <= 0 || drawScale / rasterScale_ > kRescaleRatio) return std::max(drawScale, restScale_);
  return rasterScale_;
}

void Label::DrawGraphic(render::Painter& painter, const render::Affine2D& world, const Rect& r, float alpha) {
  if (text_.empty()) return;
  const render::TextLayout& layout = LayoutAt(r.width);
  const render::Affine2D toTarget = painter.view() * world;
  // The root of the determinant is the mean scale: doubling both axes gives 4 and so 2. The
  // absolute value allows for mirrored transforms.
  const float s = std::sqrt(std::fabs(toTarget.Determinant()));
  // Text shrunk to almost nothing is skipped, which also keeps the divisions by scale below away
  // from zero.
  if (s <= 1e-4f) return;

  const float blockW = std::max(r.width, layout.width()), h = layout.height();
  const float ax = static_cast<int>(alignment_) % 3 * 0.5f;
  // Text wider than the rect hangs over according to its alignment: 140 in a centred rect of 100
  // starts 20 to the left of it.
  const float left = r.x + (r.width - blockW) * ax;
  float top = r.y + r.height;
  if (Vertical(alignment_) == render::VerticalAlignment::Middle)
    top = r.y + r.height / 2 + h / 2;
  else if (Vertical(alignment_) == render::VerticalAlignment::Bottom)
    top = r.y + h;
  // Text outside the target (another camera's view) is neither drawn nor made into a texture.
  if (Outside(toTarget.Bounds({left - h, top - 2 * h, blockW + 2 * h, 3 * h}), painter.clipRect())) return;

  // Reached only by visible text, so draws that were skipped above don't count towards a steady
  // scale.
  const float scale = RasterScaleFor(s);
  EnsureRaster(scale, r.width);
  // The texture and its padding are measured in pixels; dividing by the scale brings them back to
  // canvas units, so 4 pixels at scale 2 become 2 units.
  const float pad = rasterPad_ / scale;
  const float tw = raster_->width() / scale, th = raster_->height() / scale;
  // The padding lies outside the text block, so the quad's top edge is raised by it, and y is then
  // the bottom edge.
  const Rect quad{left - pad, top + pad - th, tw, th};
  const Color face = FaceColour();
  Color tint = TintsAtDraw() ? face : Color::White();
  // The opacity is set here in both cases, since the texture was made with an opaque base colour.
  tint.a = face.a * alpha;
  const bool clip = overflow_ != TextOverflow::Overflow;
  if (clip) painter.PushClip(r, world);
  painter.DrawTexture(*raster_, quad, world, tint);
  if (clip) painter.PopClip();
}

}  // namespace platform::ui
