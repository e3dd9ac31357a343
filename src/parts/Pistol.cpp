/*
 * A static pistol that fires once when a rope pull event reaches it. OnEvent starts the firing
 * animation and ApplyForces advances it each sub-step. ApplyForces also creates the bullet through
 * Shoot once the shot frame is passed, then marks the pistol fired at the end. The firing, fired
 * and loaded flags keep each stage to a single run.
 */
#include "parts/Pistol.h"

#include "gfx/Surface.h"
#include "parts/Bullet.h"
#include "physics/RopeEnd.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

constexpr Fixed kFiringRate = Fixed::FromRaw(51);  // 0.2 per sub-step
// The bullet leaves once the animation has passed this frame.
constexpr int kShotFrame = 2;
const char* const kTargetNames[kPistolTargetCount] = {"shoot", "shoot an object"};

}  // namespace

const FrameSetInfo Pistol::kFrameSetInfo = {"pistol", "pis_1_000%1d.bmp", "A_pis_1_000%1d.bmp",
                                            kPistolFrameCount, 0};

FrameSet& Pistol::Frames() {
  static FrameSet set;
  return set;
}

ClassSample& Pistol::Sample() {
  static ClassSample sample;
  return sample;
}

Pistol::Pistol() : share_(Frames()), sample_(Sample()) {
  box = Box(0, 0, 60, 36);
  flags |= kFlagStatic;
  orientationCount = 2;
}

bool Pistol::LoadImages() {
  sample_.Load("Wav\\laser.wav");
  return share_.Load(kFrameSetInfo, &frame);
}

bool Pistol::Contains(int x, int y) const {
  return MaskContains(Frames(), frame.ToInt(), x, y, MirrorFlags());
}

bool Pistol::AttachRope(int hook, RopeEnd* end) {
  return AttachAtOnlyHook(this, hook, end, kRopeModeTie);
}

bool Pistol::GetHookPoint(int hook, Vec2* point) const {
  if (hook != 0 || !point) return false;
  *point = FramePixelToWorld(20, 8, MirrorFlags());
  return true;
}

void Pistol::OnEvent(int event, GameObject* /*other*/, void* /*data*/) {
  // Ignored while firing or after firing, so a second pull neither replays the sound nor restarts
  // the animation.
  if (!(event & kEventRopePull) || firing || fired) return;
  sample_.Play();
  firing = true;
}

void Pistol::ApplyForces(Fixed /*dt*/) {
  if (!firing) {
    frame = 0;
    return;
  }
  // Shoot clears loaded, so only one bullet leaves. With steps of about 0.2, this test first
  // passes on the twelfth sub-step, at a frame of about 2.2.
  if (frame > kShotFrame && loaded) Shoot();
  frame += kFiringRate;
  // Ends on reaching frame 8, the last of the nine, so that frame is never drawn.
  if (frame >= kPistolFrameCount - 1) {
    firing = false;
    fired = true;
    frame = 0;
  }
}

// A full world refuses the bullet; the shot still counts as spent.
void Pistol::Shoot() {
  loaded = false;
  auto bullet = std::make_unique<Bullet>();
  bullet->LoadImages();
  bullet->SetDirection(orientation != 0);
  // Facing orientation 1, the bullet starts at the right edge; otherwise it starts at the left
  // edge.
  Fixed x = orientation == 1 ? box.x + box.w : box.x;
  bullet->SetPosition(x, box.y + kMuzzleDrop);
  if (world) world->Add(std::move(bullet));
}

void Pistol::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), MirrorFlags());
}

const char* Pistol::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kPistolTargetCount, i);
}

void Pistol::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(firing);
  h.Add(fired);
  h.Add(loaded);
}

}  // namespace qv
