#include "game/GameApp.h"
#include "game/Placement.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "physics/GameObject.h"
#include "physics/LoopRope.h"
#include "physics/Rope.h"
#include "physics/TiedLine.h"
#include "physics/World.h"

namespace qv {
namespace {

// The mode the end's own object gives its hook now, as the game asks it.
int EndMode(const RopeEnd& end) {
  return end.object != nullptr ? HookMode(HookRef{end.object, end.hook}) : kRopeModeNone;
}

bool IsBelt(const GameObject* object) {
  return dynamic_cast<const LoopRope*>(object) != nullptr;
}

}  // namespace

void BoardScreen::TieStep() {
  if (auto* rope = dynamic_cast<Rope*>(held_)) RopeStep(*rope);
  if (auto* belt = dynamic_cast<LoopRope*>(held_)) BeltStep(*belt);
}

// One end per step, and never an end that would leave the rope unusable: a
// rope starts at a tie point, passes over pulleys and ends at the tie point
// of another object than the one it started from.
void BoardScreen::RopeStep(Rope& rope) {
  GameObject* object = nullptr;
  int hook = 0;
  if (!NextTieHook(rope.LastEndIsTie(), &object, &hook)) return;
  const bool finishes = rope.EndCount() > 0 && HookMode(HookRef{object, hook}) == kRopeModeTie;
  if (rope.AddEnd(object, hook) && finishes) FinishTie();
}

void BoardScreen::BeltStep(LoopRope& belt) {
  GameObject* object = nullptr;
  int hook = 0;
  if (!NextTieHook(belt.IsComplete(), &object, &hook)) return;
  if (belt.AddEnd(object, hook) && belt.IsComplete()) FinishTie();
}

// What the rope and belt steps share: a finished line is let go (a new one
// goes into the world first); an open one takes the hook under the cursor
// when it is within reach.
bool BoardScreen::NextTieHook(bool finished, GameObject** object, int* hook) {
  if (finished) {
    if (newPart_) {
      FinishTie();
    } else {
      held_ = nullptr;
    }
    return false;
  }
  if (TieIsOpen() && !TieInReach()) return false;
  return FindHookUnderCursor(object, hook);
}

void BoardScreen::FinishTie() {
  GameObject* tie = held_;
  if (newPart_ && !AddHeldToWorld()) return;
  tie->OnPlaced(GetWorld().IndexOf(tie));
  held_ = nullptr;
}

bool BoardScreen::TieIsOpen() const {
  const TiedLine* line = AsTiedLine(held_);
  if (line == nullptr || line->EndCount() == 0) return false;
  if (IsBelt(held_)) return line->EndCount() == 1;
  return line->EndCount() == 1 || EndMode(*line->End(line->EndCount() - 1)) % 2 == 0;
}

// An end whose object is gone has no point to reach from.
bool BoardScreen::TieInReach() const {
  const TiedLine* line = AsTiedLine(held_);
  if (line == nullptr || line->EndCount() == 0) return true;
  const RopeEnd& last = *line->End(line->EndCount() - 1);
  int hx = 0, hy = 0;
  if (last.object == nullptr || !HookPixel(HookRef{last.object, last.hook}, &hx, &hy)) return false;
  return WithinReach(cursorX_ - hx, cursorY_ - hy, IsBelt(held_) ? kBeltReach : kRopeReach);
}

bool BoardScreen::TieTakes(const GameObject& object, int hook, int mode) const {
  const TiedLine* line = AsTiedLine(held_);
  if (line == nullptr || line->Ends().IsFull()) return false;
  const RopeEnd* first = line->End(0);
  const RopeEnd* last = line->End(line->EndCount() - 1);
  if (IsBelt(held_)) {
    return mode == kRopeModeWheel && (first == nullptr || first->object != &object);
  }
  if (mode == kRopeModeTie) return first == nullptr || first->object != &object;
  // Over a pulley, but not twice running over the same one.
  return mode == kRopeModePulley && first != nullptr &&
         !(last->object == &object && last->hook == hook);
}

bool BoardScreen::FindHookUnderCursor(GameObject** found, int* foundHook) const {
  const World& world = GetWorld();
  for (int i = 0; i < world.Count(); ++i) {
    GameObject* object = world.At(i);
    if (object == held_ || object->IsRemoved()) continue;
    for (int hook = 0; hook < object->GetHookCount(); ++hook) {
      int hx = 0, hy = 0;
      if (!HookPixel(HookRef{object, hook}, &hx, &hy) || !OnHook(cursorX_, cursorY_, hx, hy))
        continue;
      if (!TieTakes(*object, hook, HookMode(HookRef{object, hook}))) continue;
      *found = object;
      *foundHook = hook;
      return true;
    }
  }
  return false;
}

}  // namespace qv
