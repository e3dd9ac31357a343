/*
 * Implements the ostrich's fright. OnEvent sets onGrass on a touch from a ground object, and sets
 * scared on a touch from a ball, bucket or another ostrich. ApplyForces also scares it when a
 * movable man-kind object sits level with it, and turns it to face away. While scared it plays one
 * frame per call: on grass it stops at the head-hidden frame, and elsewhere it runs to frame 38
 * and calms back to frame 0. startedCage is set only by NoteCageStarted.
 */
#include "parts/Ostrich.h"

#include "gfx/Surface.h"
#include "physics/StateHash.h"
#include "physics/World.h"

namespace qv {
namespace {

constexpr int kOstrichFrameCount = 39;
const char* const kOstrichTargets[] = {"start up the Squirre Cage", "hide its head"};

}  // namespace

const FrameSetInfo Ostrich::kFrameSetInfo = {"ostrich\\2", "ostr_2_00%02d.bmp",
                                             "A_ostr_2_00%02d.bmp", kOstrichFrameCount, 0};

FrameSet& Ostrich::Frames() {
  static FrameSet set;
  return set;
}

Ostrich::Ostrich() : share_(Frames()) {
  orientationCount = 2;
  box = Box(Fixed(), Fixed(), Fixed(70), Fixed(70));
}

bool Ostrich::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Ostrich::Contains(int x, int y) const {
  return MaskContains(Frames(), frame.ToInt(), x, y, orientation == 1 ? kMirrorX : 0);
}

void Ostrich::ApplyForces(Fixed /*dt*/) {
  bool seen = false;
  int facing = 0;
  for (int i = 0; world != nullptr && i < world->Count(); ++i) {
    GameObject* o = world->At(i);
    if (o == nullptr || o->IsStatic() || o->IsField() || o->GetKind() != kKindMan) continue;
    Fixed c = o->box.y + o->box.h / 2;
    // Only a man whose vertical centre lies within the ostrich's height counts, however far away
    // it is sideways; with several such men, the last one in world order sets the facing.
    if (c < box.y || c > box.y + box.h) continue;
    // Turn the back to it.
    facing = box.x >= o->box.x ? 1 : 0;
    seen = true;
  }
  if (seen) {
    SetOrientation(facing);
    scared = true;
  }
  // An ostrich that is not scared is held at frame 0 on every call.
  if (!scared) {
    frame = Fixed();
  } else if (onGrass) {
    frame += 1;
    if (frame >= kOstrichHeadHidden) frame = Fixed(kOstrichHeadHidden);
  } else {
    frame += 1;
    // Example: off grass, starting at 0, the frame reaches 38 after 38 calls; in that same call
    // scared clears and the frame returns to 0.
    if (frame >= kOstrichFrameCount - 1) {
      scared = false;
      frame = Fixed();
    }
  }
}

void Ostrich::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), orientation == 1 ? kMirrorX : 0);
}

void Ostrich::OnEvent(int event, GameObject* other, void* /*data*/) {
  if ((event & kEventContact) == 0 || other == nullptr) return;
  const int kind = other->GetKind();
  if (kind == kKindGround) onGrass = true;
  if (kind == kKindTennisBall || kind == kKindFootball || kind == kKindBucket ||
      kind == kKindOstrich) {
    scared = true;
  }
}

const char* Ostrich::GetTargetName(int i) const {
  return TargetNameOf(kOstrichTargets, 2, i);
}

bool Ostrich::IsTargetMet(int i) const {
  if (i == kOstrichGoalStartCage) return startedCage;
  // This goal needs all three at once: still scared, having touched ground, and exactly frame 19.
  if (i == kOstrichGoalHideHead) return scared && onGrass && frame == kOstrichHeadHidden;
  return false;
}

void Ostrich::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(scared);
  h.Add(onGrass);
  h.Add(startedCage);
}

}  // namespace qv
