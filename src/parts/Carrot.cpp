/*
 * Gives the carrot one shared picture, plus a mask test and drawing that mirror that picture when
 * orientation is 1. All its behaviour is in OnEvent: a contact from an object that is really a
 * Rabbit starts that rabbit eating this carrot, stops the rabbit and marks the carrot removed, and
 * removed is also what its only goal reports.
 */
#include "parts/Carrot.h"

#include "gfx/Surface.h"
#include "parts/Rabbit.h"

namespace qv {
namespace {

const char* const kCarrotTargets[] = {"be eaten with a Rabbit"};

}  // namespace

// One picture, whose name holds no number.
const FrameSetInfo Carrot::kFrameSetInfo = {"carrot", "m_c_.bmp", "A_m_c_.bmp", 1, 0};

FrameSet& Carrot::Frames() {
  static FrameSet set;
  return set;
}

Carrot::Carrot() : share_(Frames()) {
  orientationCount = 2;
  box = Box(Fixed(), Fixed(), Fixed(20), Fixed(8));
}

bool Carrot::LoadImages() {
  return share_.Load(kFrameSetInfo, &frame);
}

bool Carrot::Contains(int x, int y) const {
  return MaskContains(Frames(), 0, x, y, orientation == 1 ? kMirrorX : 0);
}

void Carrot::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), 0, orientation == 1 ? kMirrorX : 0);
}

void Carrot::OnEvent(int event, GameObject* other, void* /*data*/) {
  // The kind number is checked before the cast, so any contact from a non-rabbit kind returns at
  // once; a matching kind that fails the cast is ignored too.
  if ((event & kEventContact) == 0 || other == nullptr || other->GetKind() != kKindRabbit) return;
  auto* rabbit = dynamic_cast<Rabbit*>(other);
  if (rabbit == nullptr) return;
  rabbit->StartEating(true, this);
  rabbit->SetVelocity(Vec2());
  removed = true;
}

const char* Carrot::GetTargetName(int i) const {
  return TargetNameOf(kCarrotTargets, 1, i);
}

}  // namespace qv
