#pragma once
#include <cairo.h>

#include <string>

namespace qv::forge {

// The program's icon: a tennis ball rolling down a plank toward a lit bomb,
// on a rounded tile of sky and grass. Drawn in a 256-unit box; sizePixels is
// the size it will be shown at, so outlines stay a pixel wide or more.
void DrawAppIcon(cairo_t* cr, double sizePixels);

// The pixel sizes of the hicolor theme written as PNG.
constexpr int kAppIconSizes[] = {32, 48, 64, 128, 256};
// The window's own icon in the images folder (Z_System\AppIcon.bmp).
constexpr int kWindowIconPixels = 64;

// Writes hicolorRoot/NxN/apps/<appId>.png for each size and
// hicolorRoot/scalable/apps/<appId>.svg.
bool ForgeAppIcons(const std::string& hicolorRoot, const std::string& appId);
// Writes Z_System\AppIcon.bmp and its alpha companion under imagesRoot.
bool ForgeWindowIcon(const std::string& imagesRoot);

}  // namespace qv::forge
