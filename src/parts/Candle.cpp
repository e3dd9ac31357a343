/*
 * Candle part: once burning it steps its flame frames and broadcasts a flame box over its top each
 * step. That box can light bomb fuses and other wicks, and can cut ropes. A nearby flame, a bullet
 * near its centre or a bomb blast lights it, and nothing here puts it out. Its three goals read
 * litBomb_, cutRope_ and burning.
 */
#include "parts/Candle.h"

#include <cstdlib>

#include "gfx/Surface.h"
#include "parts/Bomb.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

// Raw 13 is about 0.05 of a frame. Frame 0 shows only before lighting; afterwards the frame wraps
// back to 1 when it reaches kCandleFrameCount - 1.
constexpr Fixed kFlameRate = Fixed::FromRaw(13);  // 0.05 per sub-step
const char* const kTargetNames[kCandleTargetCount] = {
    "set fire to a bomb",
    "burn through a rope",
    "burst into flame",
};

}  // namespace

const FrameSetInfo Candle::kFrameSetInfo = {"candle", "candle_0%1d.bmp", "A_candle_0%1d.bmp",
                                            kCandleFrameCount, 0};

FrameSet& Candle::Frames() {
  static FrameSet set;
  return set;
}

Candle::Candle() : share_(Frames()) {
  box = Box(0, 0, 30, 40);
}

bool Candle::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Candle::Contains(int x, int y) const {
  return MaskContains(Frames(), frame.ToInt(), x, y, 0);
}

Box Candle::FlameBox() const {
  // Example: a 30 by 40 candle at (x, y) gives a flame box at (x + 7.5, y - 10), 15 wide and 20
  // high, centred on the top edge.
  return Box(box.x + box.w / 4, box.y - box.h / 4, box.w / 2, box.h / 2);
}

void Candle::ApplyForces(Fixed /*dt*/) {
  if (!burning) return;
  frame += kFlameRate;
  if (frame >= kCandleFrameCount - 1) frame = 1;
  if (!world) return;
  Box flame = FlameBox();
  // A cut adds a new rope to the world: that is how the candle learns that
  // its own flame burnt one through.
  int before = world->Count();
  world->BroadcastEvent(kEventIgniteAndCut, this, &flame);
  for (int i = before; i < world->Count(); ++i) {
    if (world->At(i)->GetKind() == kKindRope) cutRope_ = true;
  }
}

void Candle::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), 0);
}

void Candle::OnEvent(int event, GameObject* other, void* data) {
  // A burning candle ignores further ignition. other != this keeps its own broadcast from
  // counting.
  if (!burning && (event & kEventIgnite) && other != this && data) {
    CatchFlame(*static_cast<const Box*>(data));
  }
  if (!burning && (event & kEventBullet) && other) CatchBullet(*other);
  if (!burning && event == kEventExplosion && other && other != this) CatchExplosion(*other);
}

void Candle::CatchFlame(const Box& flame) {
  // The wick point is truncated to whole units and tested against the flame grown by 3 on each
  // side. Example: a flame at (107.5, 40, 15, 20) covers x 104.5 to 125.5.
  Box grown(flame.x - 3, flame.y - 3, flame.w + 6, flame.h + 6);
  Fixed wickX = Fixed((box.x + box.w / 2).ToInt());
  Fixed wickY = Fixed((box.y + box.h / 4).ToInt());
  if (wickX >= grown.x && wickX <= grown.Right() && wickY >= grown.y && wickY <= grown.Bottom()) {
    burning = true;
  }
}

void Candle::CatchBullet(const GameObject& bullet) {
  Vec2 d = GetCenter() - bullet.GetCenter();
  int dx = std::abs((d.x / 2).ToInt());
  int dy = std::abs((d.y / 2).ToInt());
  // After halving to pixels the bullet must be within 5 across and 10 down, then inside a squared
  // radius of 50. Example: d = (8, 12) gives (4, 6), and 16 + 36 = 52, so it is rejected.
  if (dx > 5 || dy > 10) return;
  if (dx * dx + dy * dy > 50) return;
  burning = true;
}

void Candle::CatchExplosion(const GameObject& bomb) {
  // The blast radius comes from the bomb's width, since the bomb is the first argument.
  if (InsideBlast(bomb, *this)) burning = true;
}

const char* Candle::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kCandleTargetCount, i);
}

bool Candle::IsTargetMet(int i) const {
  switch (i) {
    case kCandleGoalLightBomb:
      return litBomb_;
    case kCandleGoalBurnRope:
      return cutRope_;
    case kCandleGoalBurn:
      return burning;
    default:
      return false;
  }
}

// Burning state and both goal flags follow the base state, so runs that differ only in these hash
// differently.
void Candle::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(burning);
  h.Add(litBomb_);
  h.Add(cutRope_);
}

}  // namespace qv
