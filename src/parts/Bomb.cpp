/*
 * Bomb part and the blast test it shares with Candle. A bomb goes Idle, then Burning, then
 * Exploding. ApplyForces advances the fuse frames while Burning and the explosion frames while
 * Exploding. At the burst frame it plays the sound and broadcasts kEventExplosion, and after the
 * last frame it removes itself. OnEvent moves it on from lever kicks, flames near its fuse,
 * bullets near its centre and other bombs' blasts.
 */
#include "parts/Bomb.h"

#include <cstdlib>

#include "gfx/Surface.h"
#include "parts/Candle.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

// Raw 5 is 5/256 of a frame, so three fuse frames burn in about 154 sub-steps.
constexpr Fixed kFuseRate = Fixed::FromRaw(5);        // 0.02 per sub-step
// Raw 38 passes frames 3 to 13 in 68 sub-steps: 3 + 38n/256 first exceeds 13 at n = 68.
constexpr Fixed kExplosionRate = Fixed::FromRaw(38);  // 0.15 per sub-step
// A neighbour's blast leaves half a fuse.
constexpr Fixed kChainFuse = Fixed::FromRaw(640);
// The explosion frames are larger than the bomb and centre on it.
constexpr int kDrawShift = 24;
const char* const kTargetNames[kBombTargetCount] = {"be exploded"};

}  // namespace

bool InsideBlast(const GameObject& bomb, const GameObject& target) {
  // A 26-wide bomb gives r = 39. The per-axis reject runs before squaring, so the squares are
  // taken only for offsets within r.
  Fixed r = Fixed(1.5 * std::abs(bomb.box.w.ToInt()));
  Vec2 d = bomb.GetCenter() - target.GetCenter();
  if (Fixed(std::abs(d.x.ToInt())) > r || Fixed(std::abs(d.y.ToInt())) > r) return false;
  return d.x * d.x + d.y * d.y < r * r;
}

const FrameSetInfo Bomb::kFrameSetInfo = {"bomb", "bomb_00%02d.bmp", "A_bomb_00%02d.bmp",
                                          kBombFrameCount, 0};

FrameSet& Bomb::Frames() {
  static FrameSet set;
  return set;
}

ClassSample& Bomb::Sample() {
  static ClassSample sample;
  return sample;
}

Bomb::Bomb() : share_(Frames()), sample_(Sample()) {
  box = Box(0, 0, 26, 26);
  orientationCount = 2;
}

bool Bomb::LoadImages() {
  sample_.Load("Wav\\bangbang.wav");
  return share_.Load(kFrameSetInfo, &frame);
}

bool Bomb::Contains(int x, int y) const {
  if (!GameObject::Contains(x, y)) return false;
  // The shape is a circle of radius w/2 around the box centre, tested only after
  // GameObject::Contains accepts the point.
  Fixed r = box.w / 2;
  Fixed dx = box.x + r - Fixed(x);
  Fixed dy = box.y + r - Fixed(y);
  return dx * dx + dy * dy <= r * r;
}

Vec2 Bomb::GetNormal(Fixed px, Fixed py) const {
  Fixed r = box.w / 2;
  Vec2 n(px - (box.x + r), py - (box.y + r));
  Normalize(n);
  return n;
}

Vec2 Bomb::FusePoint() const {
  return FramePixelToWorld(13, 0, orientation == 1 ? kMirrorX : 0);
}

void Bomb::ApplyForces(Fixed /*dt*/) {
  if (state == BombState::Burning)
    Burn();
  else if (state == BombState::Exploding)
    Explode();
}

void Bomb::Burn() {
  frame += kFuseRate;
  // Clamping to exactly 3 lets Explode's equality test fire on its first call.
  if (frame >= kBombBurstFrame) {
    frame = kBombBurstFrame;
    state = BombState::Exploding;
  }
}

void Bomb::Explode() {
  if (frame < kBombBurstFrame) frame = kBombBurstFrame;
  // Only the first Exploding step sees frame exactly 3, so the sound and broadcast happen once. A
  // bullet can start Exploding at frame 0, which the line above lifts to 3.
  if (frame == kBombBurstFrame) {
    sample_.Play();
    if (world) world->BroadcastEvent(kEventExplosion, this, nullptr);
  }
  // While the blast plays, the bomb stops colliding and is held in place.
  flags = (flags & ~kFlagCollidable) | kFlagStatic;
  velocity = Vec2();
  frame += kExplosionRate;
  if (frame > kBombLastFrame) {
    frame = kBombLastFrame;
    Remove();
  }
}

void Bomb::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), orientation == 1 ? kMirrorX : 0,
            Vec2(Fixed(-kDrawShift), Fixed(-kDrawShift)));
}

void Bomb::OnEvent(int event, GameObject* other, void* data) {
  // A lever kick is handled alone and returns, whatever other event bits are set.
  if ((event & kEventLeverKick) && other && other->GetKind() == kKindLever && world &&
      world->BoxesOverlap(*this, *other)) {
    if (data) TakeKick(*other, *static_cast<const Vec2*>(data));
    return;
  }
  if ((event & kEventIgnite) && state == BombState::Idle && data) {
    // A flame too far from the fuse returns here, which also skips the bullet test for combined
    // events.
    if (!CatchFlame(*static_cast<const Box*>(data), other)) return;
  }
  if ((event & kEventBullet) && state != BombState::Exploding && other) CatchBullet(*other);
  // This is an equality test, not a bit test: only a pure explosion event counts.
  if (event == kEventExplosion && other && other != this) CatchExplosion(*other);
}

void Bomb::TakeKick(const GameObject& lever, const Vec2& kick) {
  Vec2 n = lever.GetNormal(box.x + box.w / 2, box.y + box.h / 2);
  // The kick is quartered before Length so its 32-bit squares stay small, then the length is
  // scaled back up. Example: kick (8, 6) becomes (2, 1.5), with length 2.5, times 4 gives 10.
  Fixed s = Length(Vec2(kick.x / 4, kick.y / 4)) * 4;
  velocity = velocity + Vec2(n.x * s, n.y * s);
}

bool Bomb::CatchFlame(const Box& flame, GameObject* source) {
  Vec2 c(flame.x + flame.w / 2, flame.y + flame.h / 2);
  Vec2 f = FusePoint();
  // Example: flame box (100, 50, 15, 20) grows to (94, 44, 27, 32). A fuse at (110, 40) passes the
  // 20-unit screen but lies outside the grown box, so the bomb stays unlit but still returns true.
  if (std::abs((f.x - c.x).ToInt()) > 20 || std::abs((f.y - c.y).ToInt()) > 20) return false;
  Box grown(flame.x - 6, flame.y - 6, flame.w + 12, flame.h + 12);
  Fixed fx = Fixed(f.x.ToInt());
  Fixed fy = Fixed(f.y.ToInt());
  if (fx >= grown.x && fx <= grown.Right() && fy >= grown.y && fy <= grown.Bottom()) {
    state = BombState::Burning;
    // This lets the candle record that it lit a bomb.
    if (source && source->GetKind() == kKindCandle) static_cast<Candle*>(source)->NoteBombLit();
  }
  return true;
}

void Bomb::CatchBullet(GameObject& bullet) {
  Vec2 d = GetCenter() - bullet.GetCenter();
  // Halving turns world units into pixels, as WorldToPixel counts them. Example: d = (40, 10)
  // gives (20, 5), and 400 + 25 > 225, so it is rejected.
  int dx = std::abs((d.x / 2).ToInt());
  int dy = std::abs((d.y / 2).ToInt());
  if (dx > 20 || dy > 20) return;
  if (dx * dx + dy * dy > 225) return;
  state = BombState::Exploding;
  bullet.Remove();
}

void Bomb::CatchExplosion(const GameObject& other) {
  if (state != BombState::Idle || !InsideBlast(other, *this)) return;
  state = BombState::Burning;
  // Starting at 2.5 leaves half a frame, about 26 sub-steps of kFuseRate before the burst.
  frame = kChainFuse;
}

const char* Bomb::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kBombTargetCount, i);
}

void Bomb::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(static_cast<std::int32_t>(state));
  h.Add(frame);
}

}  // namespace qv
