/*
 * Paints a board widget's flat panel into the back buffer: the dialog texture tiled over its rect,
 * else plain grey, then a dark one-pixel frame drawn last over the edge.
 */
#include "game/board/FlatPanel.h"

#include "gfx/Surface.h"
#include "ui/Bevel.h"
#include "ui/Screen.h"
#include "ui/UiResources.h"

namespace qv {
namespace {

constexpr std::uint8_t kFaceGrey = 167;
constexpr std::uint8_t kFrameGrey = 50;

}  // namespace

void DrawFlatPanel(const Screen& widget) {
  Surface* target = BackBuffer();
  if (target == nullptr) return;
  const Box r = widget.GetRect();
  const int x = r.x.ToInt(), y = r.y.ToInt(), w = r.w.ToInt(), h = r.h.ToInt();
  const Surface* texture = DialogTexture();
  // Transparent widgets blend the grey at their opacity; without a texture the grey is opaque.
  if (widget.IsTransparent() || texture == nullptr) {
    target->FillRectAlpha(x, y, w, h, kFaceGrey, kFaceGrey, kFaceGrey,
                          widget.IsTransparent() ? widget.Opacity() : 255);
  } else {
    for (const PanelTile& t : PanelTiles(x, y, w, h, texture->Width(), texture->Height()))
      texture->DrawTo(*target, t.x, t.y, t.maxWidth, t.maxHeight, 0);
  }
  target->DrawRect(x, y, w, h, kFrameGrey, kFrameGrey, kFrameGrey);
}

}  // namespace qv
