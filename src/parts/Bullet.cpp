/*
 * Bullet part: each step ApplyForces broadcasts its box as a bullet-and-cut event, and Integrate
 * then moves it along x only. SetDirection gives it a speed of 20 either way, and nothing in this
 * file changes that speed afterwards.
 */
#include "parts/Bullet.h"

#include "gfx/Surface.h"
#include "physics/World.h"

namespace qv {
namespace {

const char* const kTargetNames[kBulletTargetCount] = {"hit the object"};

}  // namespace

const FrameSetInfo Bullet::kFrameSetInfo = {"pistol", "bullet_%1d.bmp", "A_bullet_%1d.bmp", 1, 0};

FrameSet& Bullet::Frames() {
  static FrameSet set;
  return set;
}

Bullet::Bullet() : share_(Frames()) {
  box = Box(0, 0, 14, 12);
}

bool Bullet::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Bullet::Contains(int x, int y) const {
  return MaskContains(Frames(), 0, x, y, 0);
}

Vec2 Bullet::GetNormal(Fixed px, Fixed py) const {
  Vec2 c = GetCenter();
  Vec2 n(px - c.x, py - c.y);
  Normalize(n);
  return n;
}

void Bullet::SetDirection(bool right) {
  // Example: with dt at kTimeStep (raw 15), one step moves raw 5120 * 15 >> 8 = 300, about 1.17
  // units.
  velocity = Vec2(right ? kBulletSpeed : -kBulletSpeed, 0);
}

void Bullet::ApplyForces(Fixed /*dt*/) {
  if (!world) return;
  // Receivers get a pointer to this copy, valid only during the call, so they cannot move the
  // bullet through it.
  Box own = box;
  world->BroadcastEvent(kEventBulletAndCut, this, &own);
}

// Level flight: forces and the vertical speed play no part.
void Bullet::Integrate(Fixed dt) {
  // The box before the move is kept in prevBox; y never changes.
  prevBox = box;
  box.x += velocity.x * dt;
}

void Bullet::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), 0, 0);
}

const char* Bullet::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kBulletTargetCount, i);
}

}  // namespace qv
