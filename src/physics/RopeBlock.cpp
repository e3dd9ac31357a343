/*
 * A static pulley block whose frames live in one function-local FrameSet shared by every block.
 * LoadImages takes the object's share, and picking and drawing always use frame 0.
 */
#include "physics/RopeBlock.h"

#include "gfx/Surface.h"
#include "physics/RopeEnd.h"

namespace qv {

const FrameSetInfo RopeBlock::kFrameSetInfo = {"block", "b_l_100%02d.bmp", "A_b_l_100%02d.bmp", 5,
                                               0};

FrameSet& RopeBlock::Frames() {
  static FrameSet set;
  return set;
}

RopeBlock::RopeBlock() : share_(Frames()) {
  flags |= kFlagStatic;
  box = Box(Fixed(), Fixed(), Fixed(26), Fixed(30));
}

bool RopeBlock::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool RopeBlock::Contains(int x, int y) const {
  return MaskContains(Frames(), 0, x, y, 0);
}

Vec2 RopeBlock::GetNormal(Fixed px, Fixed py) const {
  // The normal points from the centre toward the given point.
  Vec2 n = Vec2(px, py) - GetCenter();
  NormalizeWide(n);
  return n;
}

void RopeBlock::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), 0, 0);
}

const FrameSet* RopeBlock::GetImages() const {
  return &Frames();
}

bool RopeBlock::AttachRope(int hook, RopeEnd* end) {
  // Pulley mode lets a rope run over the block instead of being tied to it.
  return AttachAtOnlyHook(this, hook, end, kRopeModePulley);
}

bool RopeBlock::GetHookPoint(int hook, Vec2* point) const {
  if (hook != 0) return false;
  *point = GetCenter();
  return true;
}

}  // namespace qv
