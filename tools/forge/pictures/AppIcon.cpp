/*
 * Draws the application icon with cairo in a 256-unit design box: a rounded sky tile with a grass
 * floor, a plank ramp on a brick, motion lines, a bomb and a tennis ball. ForgeAppIcons renders it
 * as one PNG for each size in kAppIconSizes under a hicolor-style tree, then as a scalable SVG.
 * ForgeWindowIcon renders it into a Frame and saves it as a bitmap. Each caller scales the context
 * from 256 units to its pixel size before drawing.
 */
#include "AppIcon.h"

#include <cairo-svg.h>

#include <algorithm>
#include <filesystem>

#include "Frame.h"
#include "PartArt.h"
#include "Style.h"

namespace qv::forge {
namespace {

using namespace style;
using namespace style::ink;

// The side of the square design space, in drawing units, for every shape below.
constexpr double kBox = 256;

void Tile(cairo_t* cr, double lw) {
  RoundedRect(cr, 8, 8, kBox - 16, kBox - 16, 44);
  cairo_save(cr);
  // The preserved rounded path is filled with the sky and also clips the grass, so the grass
  // follows the tile's rounded corners.
  cairo_clip_preserve(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 8, 0, kBox - 8);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.55, 0.80, 1.0);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.85, 0.95, 1.0);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);
  // A floor of grass along the bottom.
  cairo_rectangle(cr, 0, 196, kBox, kBox);
  FillLit(cr, kGreen, 0);
  cairo_rectangle(cr, 0, 196, kBox, 10);
  SetColour(cr, kLime);
  cairo_fill(cr);
  cairo_restore(cr);
  // The fill consumed the path and restore dropped the clip, so the outline path is built again.
  RoundedRect(cr, 8, 8, kBox - 16, kBox - 16, 44);
  SetColour(cr, kOutline);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

// The plank the ball rolls down, resting on a brick.
void Ramp(cairo_t* cr, double lw) {
  cairo_rectangle(cr, 38, 164, 44, 34);
  FillLit(cr, kBrick, lw);
  cairo_save(cr);
  cairo_translate(cr, 30, 150);
  // The plank is rotated about (30, 150). The path keeps that shape after restore.
  cairo_rotate(cr, 0.36);
  RoundedRect(cr, 0, 0, 150, 18, 6);
  cairo_restore(cr);
  // The fill and outline use the unrotated matrix, so the line width is not skewed by the
  // rotation.
  FillLit(cr, kWood, lw);
}

// Motion lines behind the ball.
void Swoosh(cairo_t* cr, double lw) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, lw * 1.2);
  SetColour(cr, kWhite, 0.9);
  for (int i = 0; i < 3; ++i) {
    const double y = 92 + i * 18;
    cairo_move_to(cr, 22, y - 8);
    cairo_line_to(cr, 44 - i * 4, y);
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawAppIcon(cairo_t* cr, double sizePixels) {
  // At 16 pixels, each pixel covers 16 units, so lw = max(5, 22.4) = 22.4 units, about 1.4 pixels.
  // At 256 pixels, lw is 5.
  const double unitsPerPixel = kBox / std::max(sizePixels, 1.0);
  // Bolder outlines when small, so they survive the shrinking.
  const double lw = std::max(5.0, 1.4 * unitsPerPixel);
  Tile(cr, lw);
  Ramp(cr, lw);
  Swoosh(cr, lw);
  PlaceArt(cr, Art::kBomb, 118, 86, 124, lw);
  PlaceArt(cr, Art::kTennisBall, 36, 68, 92, lw);
}

bool ForgeAppIcons(const std::string& hicolorRoot, const std::string& appId) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (int size : kAppIconSizes) {
    const std::string dir =
        hicolorRoot + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    // A folder that cannot be made shows up as a failed PNG write.
    fs::create_directories(dir, ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / kBox, size / kBox);
    DrawAppIcon(cr, size);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, (dir + "/" + appId + ".png").c_str()) ==
                    CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    // The loop stops at the first failed size. PNGs already written for earlier sizes remain.
    if (!ok) return false;
  }
  const std::string dir = hicolorRoot + "/scalable/apps";
  fs::create_directories(dir, ec);
  cairo_surface_t* svg = cairo_svg_surface_create((dir + "/" + appId + ".svg").c_str(), kBox, kBox);
  cairo_svg_surface_restrict_to_version(svg, CAIRO_SVG_VERSION_1_1);
  cairo_svg_surface_set_document_unit(svg, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(svg);
  // The SVG is drawn at the 256-unit size, so its outlines use the minimum width of 5.
  DrawAppIcon(cr, kBox);
  cairo_destroy(cr);
  // Finishing flushes the SVG file, so the status checked afterwards covers the whole write.
  cairo_surface_finish(svg);
  const bool ok = cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(svg);
  return ok;
}

bool ForgeWindowIcon(const std::string& imagesRoot) {
  Frame frame(kWindowIconPixels, kWindowIconPixels);
  cairo_scale(frame.Cr(), kWindowIconPixels / kBox, kWindowIconPixels / kBox);
  DrawAppIcon(frame.Cr(), kWindowIconPixels);
  // The tree's rule for companions holds here too: no faint fringe.
  return frame.Save(imagesRoot, "Z_System\\AppIcon.bmp");
}

}  // namespace qv::forge
