/*
 * Wraps a cairo image surface and its context as the drawing surface for the art. Callers build up
 * a path in the canvas's own units, then a fill or stroke sends it through Apply, which can also
 * paint it one period to either side. The number of pixels is fixed in the constructor from a
 * scale held per thread, which ArtScale sets and puts back. Finish comes last and turns cairo's
 * premultiplied pixels into straight alpha.
 */
#include "content/art/Canvas.h"

#include <cairo/cairo.h>

#include <algorithm>
#include <cmath>

namespace bb::art {

Color Shade(Color c, float amount) {
  if (amount >= 0) return Mix(c, Color{1, 1, 1, c.a}, amount);
  return Mix(c, Color{0, 0, 0, c.a}, -amount);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Keeps cairo's types out of the header. The Canvas owns both pointers and releases them in its
// destructor.
struct Canvas::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

namespace {

void SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// One value per thread, so pictures drawn at the same time on different threads can have different
// scales.
thread_local float artScale = 1;

// Rounds to the nearest pixel: 256 at scale 0.3 is 76.8 and becomes 77. The lower bound of 1 keeps
// a tiny picture from vanishing.
int Scaled(int size) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * artScale))); }

}  // namespace

// The old scale is saved before the new one is set, so scopes can nest. An inner scale replaces
// the outer one and doesn't multiply with it. Zero, negative, infinite and NaN scales count as 1.
ArtScale::ArtScale(float scale) : previous_(artScale) {
  artScale = std::isfinite(scale) && scale > 0 ? scale : 1.0f;
}
ArtScale::~ArtScale() { artScale = previous_; }

// The members are initialised in the order of their declaration, so Scaled sees sizes already
// raised to at least 1. A 100 x 33 canvas at scale 0.5 gets 50 x 17 pixels, and its vertical
// factor is then 17/33 rather than 0.5.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixelWidth_(Scaled(width_)),
      pixelHeight_(Scaled(height_)),
      impl_(std::make_unique<Impl>()) {
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_);
  impl_->cr = cairo_create(impl_->surface);
  // Each axis maps the canvas's own size onto whole pixels exactly, so a
  // picture that fills its canvas stays opaque to the edge.
  if (pixelWidth_ != width_ || pixelHeight_ != height_)
    cairo_scale(impl_->cr, static_cast<double>(pixelWidth_) / width_, static_cast<double>(pixelHeight_) / height_);
  cairo_set_line_join(impl_->cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->surface);
}

void Canvas::NewPath() { cairo_new_path(impl_->cr); }
void Canvas::MoveTo(float x, float y) { cairo_move_to(impl_->cr, x, y); }
void Canvas::LineTo(float x, float y) { cairo_line_to(impl_->cr, x, y); }
void Canvas::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
  cairo_curve_to(impl_->cr, x1, y1, x2, y2, x3, y3);
}
void Canvas::ClosePath() { cairo_close_path(impl_->cr); }

// If the path has a current point, cairo joins it to the start of the arc with a straight line.
// Angles grow clockwise on screen because y points down; ArcBack runs the other way.
void Canvas::Arc(float cx, float cy, float r, float fromDeg, float toDeg) {
  cairo_arc(impl_->cr, cx, cy, r, fromDeg * kDeg2Rad, toDeg * kDeg2Rad);
}

void Canvas::ArcBack(float cx, float cy, float r, float fromDeg, float toDeg) {
  cairo_arc_negative(impl_->cr, cx, cy, r, fromDeg * kDeg2Rad, toDeg * kDeg2Rad);
}

void Canvas::Circle(float cx, float cy, float r) {
  // Without a new sub-path, a line would run from the end of the previous shape to this circle.
  cairo_new_sub_path(impl_->cr);
  cairo_arc(impl_->cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(impl_->cr);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry) {
  // Scaling by zero would put the cairo context into an error state, and nothing drawn after it
  // would appear.
  if (rx <= 0 || ry <= 0) return;
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The transform is undone before painting, while the path keeps its stretched form. A later
  // stroke therefore has the same width all round the ellipse.
  cairo_restore(cr);
}

void Canvas::Rect(float x, float y, float w, float h) { cairo_rectangle(impl_->cr, x, y, w, h); }

void Canvas::RoundRect(float x, float y, float w, float h, float r) {
  // Limits the radius to half the shorter side: a 100 x 44 box asked for radius 30 gets 22 and
  // rounded ends. Cairo adds the straight sides between the four arcs.
  r = std::min({r, w / 2, h / 2});
  cairo_t* cr = impl_->cr;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Canvas::Polygon(const std::vector<Vec2>& points) {
  if (points.empty()) return;
  cairo_new_sub_path(impl_->cr);
  cairo_move_to(impl_->cr, points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(impl_->cr, points[i].x, points[i].y);
  cairo_close_path(impl_->cr);
}

// Each corner is cut back by its radius along both edges and joined with a smooth curve.
void Canvas::RoundedPolygon(const std::vector<Corner>& corners) {
  const std::size_t n = corners.size();
  if (n < 3) return;
  // Gives the point dist away from a corner along one edge, but at most halfway, so the roundings
  // at both ends of an edge can't overlap: on an edge 10 long, a radius of 8 reaches only 5. Two
  // corners at the same place give the corner itself, which avoids dividing by zero.
  auto along = [](const Corner& from, const Corner& to, float dist) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return Vec2{from.x, from.y};
    const float t = std::min(dist / len, 0.5f);
    return Vec2{from.x + dx * t, from.y + dy * t};
  };
  cairo_t* cr = impl_->cr;
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    // n is added before subtracting because the index is unsigned: for i = 0 and n = 3 this gives
    // 2 instead of wrapping round.
    const Corner& prev = corners[(i + n - 1) % n];
    const Corner& c = corners[i];
    const Corner& next = corners[(i + 1) % n];
    const Vec2 a = along(c, prev, c.r);
    const Vec2 b = along(c, next, c.r);
    // From the second corner on, this line is the straight edge from the end of the previous
    // rounding. Closing the path adds the last edge.
    if (i == 0) cairo_move_to(cr, a.x, a.y); else cairo_line_to(cr, a.x, a.y);
    // Control points two thirds of the way to the corner approximate a circular arc.
    const float k = 0.64f;
    cairo_curve_to(cr, a.x + (c.x - a.x) * k, a.y + (c.y - a.y) * k, b.x + (c.x - b.x) * k,
                   b.y + (c.y - b.y) * k, b.x, b.y);
  }
  cairo_close_path(cr);
}

void Canvas::StarShape(float cx, float cy, float outer, float inner, int points, float rotationDeg) {
  if (points < 2) return;
  cairo_t* cr = impl_->cr;
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    // Tips and notches alternate at steps of 180 / points degrees, 36 for a five-pointed star. The
    // default rotation of -90 puts the first tip at the top.
    const float a = (rotationDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
    const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void Canvas::Heart(float cx, float cy, float size) {
  cairo_t* cr = impl_->cr;
  const float s = size;
  cairo_new_sub_path(cr);
  // Starts at the bottom tip, climbs the left side to the notch at cy - 0.2 * size and returns by
  // mirrored curves, so a change to one half needs the same change in the other.
  cairo_move_to(cr, cx, cy + 0.45f * s);
  cairo_curve_to(cr, cx - 0.55f * s, cy + 0.05f * s, cx - 0.55f * s, cy - 0.45f * s, cx - 0.25f * s, cy - 0.45f * s);
  cairo_curve_to(cr, cx - 0.1f * s, cy - 0.45f * s, cx, cy - 0.33f * s, cx, cy - 0.2f * s);
  cairo_curve_to(cr, cx, cy - 0.33f * s, cx + 0.1f * s, cy - 0.45f * s, cx + 0.25f * s, cy - 0.45f * s);
  cairo_curve_to(cr, cx + 0.55f * s, cy - 0.45f * s, cx + 0.55f * s, cy + 0.05f * s, cx, cy + 0.45f * s);
  cairo_close_path(cr);
}

namespace {

// Paints the current path (paint must keep it), also one period either side when repeating,
// then drops the path unless keep.
template <typename PaintFn>
void Apply(cairo_t* cr, float repeatX, const PaintFn& paint, bool keep) {
  // Cairo's save and restore don't cover the path, so it is copied first and put back after the
  // shifted passes. Each pass paints with the shift in force, which moves gradients along with
  // their shape. The copy has to be destroyed here.
  if (repeatX > 0) {
    cairo_path_t* path = cairo_copy_path(cr);
    for (const float dx : {-repeatX, repeatX}) {
      cairo_save(cr);
      cairo_new_path(cr);
      cairo_translate(cr, dx, 0);
      cairo_append_path(cr, path);
      paint(cr);
      cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
  }
  paint(cr);
  if (!keep) cairo_new_path(cr);
}

}  // namespace

void Canvas::Fill(Color c) { FillKeep(c); NewPath(); }

void Canvas::FillKeep(Color c) {
  // The colour is set inside the paint function because the restore after a shifted pass also
  // brings back the earlier source.
  Apply(impl_->cr, repeatX_, [c](cairo_t* cr) { SetColor(cr, c); cairo_fill_preserve(cr); }, true);
}

void Canvas::Stroke(Color c, float width) { StrokeKeep(c, width); NewPath(); }

void Canvas::StrokeKeep(Color c, float width) {
  Apply(impl_->cr, repeatX_, [c, width](cairo_t* cr) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
  }, true);
}

void Canvas::FillOutlined(Color fill, float lineWidth, Color line) {
  // The line goes on top of the fill and is centred on the edge, so a width of 4 covers 2 pixels
  // of the filled area.
  FillKeep(fill);
  Stroke(line, lineWidth);
}

void Canvas::FillLinear(float x0, float y0, float x1, float y1, Color c0, Color c1, bool keep) {
  Apply(impl_->cr, repeatX_, [=](cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, c0.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, c1.a);
    // Cairo fixes a pattern to the transform in force at this call, so the pattern has to be set
    // anew in each pass. The context holds its own reference, which allows the destroy below.
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  }, keep);
}

void Canvas::FillRadial(float cx, float cy, float r, Color inner, Color outer, bool keep) {
  Apply(impl_->cr, repeatX_, [=](cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.01f));
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  }, keep);
}

void Canvas::Paint(Color c) {
  // Covers the whole clip area, ignoring both the path and the repeat period.
  SetColor(impl_->cr, c);
  cairo_paint(impl_->cr);
}

void Canvas::DashedStroke(Color c, float width, float on, float off) {
  const double dashes[2] = {on, off};
  // The dash pattern stays in the context, so it is switched off again after the stroke. Round
  // caps lengthen each dash by half the width at both ends: on 10, off 6 at width 4 looks like 14
  // and 2.
  cairo_set_dash(impl_->cr, dashes, 2, 0);
  Stroke(c, width);
  cairo_set_dash(impl_->cr, nullptr, 0, 0);
}

// Transform, clip and line settings are saved, but not the path or the repeat period. Clip can
// only narrow the area, so widening it again takes a Restore to an earlier Save.
void Canvas::Save() { cairo_save(impl_->cr); }
void Canvas::Restore() { cairo_restore(impl_->cr); }
void Canvas::Clip() { cairo_clip(impl_->cr); }
void Canvas::Translate(float x, float y) { cairo_translate(impl_->cr, x, y); }
void Canvas::Rotate(float degrees) { cairo_rotate(impl_->cr, degrees * kDeg2Rad); }
void Canvas::Scale(float sx, float sy) { cairo_scale(impl_->cr, sx, sy); }

Picture Canvas::Finish() {
  // Cairo may still hold drawing back; it must reach the memory before the pixels are read
  // directly.
  cairo_surface_flush(impl_->surface);
  Picture pic;
  pic.width = pixelWidth_;
  pic.height = pixelHeight_;
  if (pixelWidth_ != width_ || pixelHeight_ != height_) {
    pic.logicalWidth = width_;
    pic.logicalHeight = height_;
  }
  pic.pixels.resize(static_cast<std::size_t>(pixelWidth_) * static_cast<std::size_t>(pixelHeight_));
  const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  if (data == nullptr) return pic;
  for (int y = 0; y < pixelHeight_; ++y) {
    // Rows are found by cairo's stride, which is in bytes and need not equal the width times four.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < pixelWidth_; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t out = 0;
      if (a == 255) {
        out = p;
      } else if (a > 0) {
        // Undo cairo's premultiplied alpha, rounding to nearest.
        auto un = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
        // For alpha 128, a stored 64 becomes (64 * 255 + 64) / 128 = 128. The cap at 255 stops
        // rounding from spilling into the next channel. Pixels with alpha 0 stay 0, as their
        // colour can't be recovered.
        out = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
      }
      pic.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelWidth_) + static_cast<std::size_t>(x)] = out;
    }
  }
  return pic;
}

}  // namespace bb::art
