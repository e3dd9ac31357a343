/*
 * Checks puzzle targets and takes out the free parts. IsTaskSolved is false when any set target is
 * unmet, so an empty world counts as solved. TakeFreeParts locks objects that have targets and
 * removes every unlocked non-field part, tallying them by kind.
 */
#include "puzzle/TaskCheck.h"

#include "physics/World.h"

namespace qv {

bool IsTaskSolved(const World& world) {
  for (int i = 0; i < world.Count(); ++i) {
    const GameObject* o = world.At(i);
    const int count = o->GetTargetCount();
    // Only the first kTargetSlots targets are looked at.
    for (int t = 0; t < count && t < kTargetSlots; ++t) {
      if (o->IsTargetSet(t) && !o->IsTargetMet(t)) return false;
    }
  }
  return true;
}

bool IsFreePart(const GameObject& object) {
  return !object.IsLocked() && !object.IsField() && !object.HasTargets();
}

int TakeFreeParts(World& world, int counts[kKindCount]) {
  if (counts != nullptr) {
    for (int k = 0; k < kKindCount; ++k) counts[k] = 0;
  }
  int taken = 0;
  for (int i = 0; i < world.Count();) {
    GameObject* o = world.At(i);
    // Objects with targets are locked here as well, so they never count as free.
    if (o->HasTargets()) o->SetLocked(true);
    if (!IsFreePart(*o)) {
      ++i;
      continue;
    }
    const int kind = o->GetKind();
    if (counts != nullptr && kind >= 0 && kind < kKindCount) ++counts[kind];
    // i is not advanced, so index i is looked at again after the removal.
    world.RemoveAt(i);
    ++taken;
  }
  return taken;
}

}  // namespace qv
