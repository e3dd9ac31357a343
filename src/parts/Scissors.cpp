/*
 * Static scissors that start closing on the first contact and then keep closing by themselves.
 * Once closed, they broadcast a cut event carrying their blade half, one time only.
 */
#include "parts/Scissors.h"

#include "gfx/Surface.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

constexpr Fixed kClosingRate = Fixed(0.4);
constexpr int kClosed = 3;
const char* const kTargetNames[kScissorsTargetCount] = {"cut the Rope"};

}  // namespace

const FrameSetInfo Scissors::kFrameSetInfo = {"scissors", "m_n1_000%1d.bmp", "A_m_n1_000%1d.bmp",
                                              kScissorsFrameCount, 0};

FrameSet& Scissors::Frames() {
  static FrameSet set;
  return set;
}

Scissors::Scissors() : share_(Frames()) {
  box = Box(0, 0, 56, 32);
  flags |= kFlagStatic;
  orientationCount = 2;
}

bool Scissors::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Scissors::Contains(int x, int y) const {
  return MaskContains(Frames(), frame.ToInt(), x, y, MirrorFlags());
}

Box Scissors::CutBox() const {
  // Half the width: a 56-wide box gives a 28-wide blade at x + 28, or at x when turned.
  Box cut(box.x + box.w / 2, box.y, box.w / 2, box.h);
  if (orientation == 1) cut.x = box.x;
  return cut;
}

void Scissors::OnEvent(int event, GameObject* /*other*/, void* /*data*/) {
  // Each contact adds a step, so progress becomes positive and ApplyForces takes over.
  if ((event & kEventContact) && !done) progress += kClosingRate;
}

void Scissors::ApplyForces(Fixed /*dt*/) {
  if (done) return;
  if (progress > 0) {
    progress += kClosingRate;
    frame = progress;
  }
  // From one contact at 0.4, seven sub-steps adding 0.4 each reach 3.2, which is clamped to the
  // closed frame 3.
  if (progress < kClosed) return;
  progress = kClosed;
  frame = kClosed;
  done = true;
  Box cut = CutBox();
  // The cut box is a local variable, so receivers get a pointer that is valid only during this
  // call.
  if (world) world->BroadcastEvent(kEventCut, this, &cut);
}

void Scissors::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), MirrorFlags());
}

const char* Scissors::GetTargetName(int i) const {
  return TargetNameOf(kTargetNames, kScissorsTargetCount, i);
}

void Scissors::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(progress);
  h.Add(done);
}

}  // namespace qv
