/*
 * Implements a static 60 by 32 lamp that a contact near the middle of its width switches on;
 * nothing here switches it off. While on, it broadcasts a light event every ApplyForces call and
 * passes itself as the data, so receivers can read its box and orientation. AdvanceFrame then
 * shows the on picture, and Draw adds the beam picture beside one end.
 */
#include "parts/Flashlight.h"

#include "gfx/Surface.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

// Only a blow between these fractions of the width reaches the switch.
constexpr Fixed kSwitchFrom = Fixed(0.25);
constexpr Fixed kSwitchTo = Fixed(0.75);

}  // namespace

const FrameSetInfo Flashlight::kFrameSetInfo = {"flashlight", "flashlight%1d.bmp",
                                                "A_flashlight%1d.bmp", kFlashlightFrameCount, 0};

FrameSet& Flashlight::Frames() {
  static FrameSet set;
  return set;
}

Flashlight::Flashlight() : share_(Frames()) {
  box = Box(0, 0, 60, 32);
  flags |= kFlagStatic;
  orientationCount = 2;
}

bool Flashlight::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Flashlight::Contains(int x, int y) const {
  return MaskContains(Frames(), frame.ToInt(), x, y, MirrorFlags());
}

void Flashlight::OnEvent(int event, GameObject* /*other*/, void* data) {
  if (!(event & kEventContact) || !data) return;
  Fixed px = static_cast<const Vec2*>(data)->x;
  // Both bounds are strict. Example: box.x 0 and w 60 accept only 15 < px < 45.
  if (box.x + kSwitchFrom * box.w < px && px < box.x + kSwitchTo * box.w) on = true;
}

void Flashlight::ApplyForces(Fixed /*dt*/) {
  if (on && world) world->BroadcastEvent(kEventLight, this, this);
}

void Flashlight::AdvanceFrame() {
  frame = on ? kFlashlightOnFrame : kFlashlightOffFrame;
}

void Flashlight::Draw(Surface& surface) const {
  // Positions are halved to get pixels, so the box is kept at twice pixel scale; when the pixel
  // box misses the screen, neither the lamp nor the beam is drawn.
  Box pixels(box.x / 2, box.y / 2, box.w / 2, box.h / 2);
  Box screen(0, 0, surface.Width(), surface.Height());
  Box meet;
  if (!IntersectBoxes(pixels, screen, &meet)) return;
  DrawFrame(surface, Frames(), frame.ToInt(), MirrorFlags());
  const Surface* beam = Frames().Frame(kFlashlightBeamFrame);
  if (!on || !beam) return;
  int px = pixels.x.ToInt();
  int py = pixels.y.ToInt();
  int pw = pixels.w.ToInt();
  // Orientation 0 puts the beam to the left, with its rightmost column on the lamp's left edge.
  // Orientation 1 mirrors it and starts it two pixels inside the right edge. Both start 4 pixels
  // above the top.
  if (orientation == 0) {
    beam->DrawTo(surface, px - (beam->Width() - 1), py - 4, beam->Width(), beam->Height(), 0);
  } else {
    beam->DrawTo(surface, px + pw - 2, py - 4, beam->Width(), beam->Height(), kMirrorX);
  }
}

void Flashlight::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(on);
}

}  // namespace qv
