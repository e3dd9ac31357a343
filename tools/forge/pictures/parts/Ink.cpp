/*
 * Cairo drawing helpers for the part sprites. Colours are 0..255 Rgb triples scaled to cairo's
 * 0..1 when set. Shapes add sub-paths, and FillLit or FillRound fill that path with a top-left
 * gradient but keep it. Ink then strokes the same path in the outline colour and clears it.
 */
#include "parts/Ink.h"

#include "parts/PartTable.h"
#include "physics/PartConventions.h"

namespace qv::forge {

// Per-channel linear blend: Lighter(kRed, 0.35) gives red 226 + (255 - 226) * 0.35 = 236.15.
Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

static void AddStop(cairo_pattern_t* p, double at, Rgb c) {
  cairo_pattern_add_color_stop_rgb(p, at, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

void FillLit(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0.0, Lighter(base, 0.35));
  AddStop(p, 0.45, base);
  AddStop(p, 1.0, Darker(base, 0.3));
  cairo_set_source(cr, p);
  // Preserve keeps the path for a following Ink; the context holds its own reference to the
  // pattern, so it can be destroyed right after.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillRound(cairo_t* cr, Rgb base, double cx, double cy, double r) {
  // With r 10 the bright spot sits at (cx - 4, cy - 4.5) and the glow reaches radius 10.5.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.05);
  AddStop(p, 0.0, Lighter(base, 0.45));
  AddStop(p, 0.5, base);
  AddStop(p, 1.0, Darker(base, 0.35));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void Ink(cairo_t* cr, double width) {
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void FillInk(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double width) {
  FillLit(cr, base, x0, y0, x1, y1);
  Ink(cr, width);
}

void Glint(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  Ellipse(cr, cx, cy, rx, ry);
  SetColour(cr, kWhite, alpha);
  cairo_fill(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  // Corners run clockwise from the top right, and cairo joins the arcs with straight sides; r must
  // not exceed half of w or h.
  cairo_arc(cr, x + w - r, y + r, r, -1.5707963, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, 1.5707963);
  cairo_arc(cr, x + r, y + h - r, r, 1.5707963, 3.1415927);
  cairo_arc(cr, x + r, y + r, r, 3.1415927, 4.712389);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  // A unit circle under translate and scale becomes the ellipse; the restore drops the transform
  // but not the path already added, so later line widths stay unscaled.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_restore(cr);
}

bool SavePartFrame(const Frame& frame, const std::string& root, int kind, int i) {
  const PartKindInfo* part = FindPartKind(kind);
  if (part == nullptr || part->frames == nullptr || i < 0 || i >= part->frames->count) {
    return false;
  }
  const FrameSetInfo& set = *part->frames;
  return frame.Save(root, set.PictureName(i).Text(), true, 32, set.AlphaName(i).Text());
}

}  // namespace qv::forge
