/*
 * Implements a static lens that a light event can light once; nothing here unlights it. OnEvent
 * tests the light source's front edge against CatchBox and records which side the beam came from.
 * ApplyForces then broadcasts an ignite-and-cut event carrying HotBox every call, and Draw adds
 * the spot picture on that side.
 */
#include "parts/Magnifier.h"

#include "gfx/Surface.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

// Where the spot lies and is drawn relative to the lens.
constexpr int kSpotLeftShift = -18;
constexpr int kSpotRightShift = 10;
constexpr int kHotDrop = 12;
constexpr int kSpotDrawDrop = 8;

}  // namespace

const FrameSetInfo Magnifier::kFrameSetInfo = {"magnifier", "magnifier_%1d.bmp",
                                               "A_magnifier_%1d.bmp", kMagnifierFrameCount, 2};

FrameSet& Magnifier::Frames() {
  static FrameSet set;
  return set;
}

Magnifier::Magnifier() : share_(Frames()) {
  box = Box(0, 0, 24, 64);
  flags |= kFlagStatic;
}

bool Magnifier::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Magnifier::Contains(int x, int y) const {
  return MaskContains(Frames(), kMagnifierLensFrame, x, y, 0);
}

Box Magnifier::CatchBox() const {
  // Example: a lens at x 100, y 50, w 24 catches from x 80 across 64 units and from y 60 down 24
  // units.
  return Box(box.x - 20, box.y + 10, box.w + 40, 24);
}

Box Magnifier::HotBox() const {
  const Surface* spot = Frames().Frame(kMagnifierSpotFrame);
  int width = spot ? spot->Width() : 0;
  int height = spot ? spot->Height() : 0;
  Box hot = box;
  // The spot picture's pixel size is doubled to world units, and 8 is taken off the height.
  hot.w = Fixed(2 * width);
  hot.h = Fixed(2 * height - 8);
  hot.x += beamLeft ? kSpotLeftShift : kSpotRightShift;
  hot.y += kHotDrop;
  return hot;
}

void Magnifier::OnEvent(int event, GameObject* other, void* /*data*/) {
  if (!(event & kEventLight) || lit || !other) return;
  Box light = other->GetBox();
  int facing = other->GetOrientation();
  Fixed px = light.x;
  Fixed py = light.y + light.h / 2;
  // Facing 1 uses the source's right edge and facing 0 its left, taken at half the source's
  // height; both are truncated to whole units before the test.
  if (facing == 1) px += light.w;
  Fixed ix = Fixed(px.ToInt());
  Fixed iy = Fixed(py.ToInt());
  Box c = CatchBox();
  if (ix >= c.x && ix <= c.Right() && iy >= c.y && iy <= c.Bottom()) {
    lit = true;
    // Facing 0 gives beamLeft 1 and facing 1 gives 0; this choice later shifts the hot spot and
    // mirrors its picture.
    beamLeft = 1 - facing;
  }
}

void Magnifier::ApplyForces(Fixed /*dt*/) {
  if (!lit || !world) return;
  Box hot = HotBox();
  world->BroadcastEvent(kEventIgniteAndCut, this, &hot);
}

void Magnifier::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), kMagnifierLensFrame, 0);
  if (!lit) return;
  const Vec2 spot(Fixed(beamLeft ? kSpotLeftShift : kSpotRightShift), Fixed(kSpotDrawDrop));
  DrawFrame(surface, Frames(), kMagnifierSpotFrame, beamLeft ? kMirrorX : 0, spot);
}

void Magnifier::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(lit);
  h.Add(beamLeft);
}

}  // namespace qv
