/*
 * Keeps track of what the board holds or points at. held_ is either an object in the world or a
 * freshly made part that newPart_ owns until World::Add takes it. hovered_ is the object under the
 * cursor when nothing is held. These methods pick up, place, settle and delete objects, and put
 * newly made parts that are dropped back in the bin. Whenever an object leaves, ForgetObject
 * clears every pointer the board keeps to it.
 */
#include "game/GameApp.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardScreen.h"
#include "parts/ObjectFactory.h"
#include "physics/GameObject.h"
#include "physics/LoopRope.h"
#include "physics/Rope.h"
#include "physics/TiedLine.h"
#include "physics/World.h"

namespace qv {
bool BoardScreen::InWorld(const GameObject* object) const {
  return object != nullptr && GetWorld().IndexOf(object) >= 0;
}

bool BoardScreen::IsTie(const GameObject* object) const {
  return AsTiedLine(object) != nullptr;
}

bool BoardScreen::IsFinishedTie(const GameObject* object) const {
  // A rope is finished once its last end is tied, and a belt once it is complete; any other object
  // never counts as a finished tie.
  if (const auto* rope = dynamic_cast<const Rope*>(object)) return rope->LastEndIsTie();
  if (const auto* belt = dynamic_cast<const LoopRope*>(object)) return belt->IsComplete();
  return false;
}

GameObject* BoardScreen::Target() const {
  return held_ != nullptr ? held_ : hovered_;
}

// Fields have no body to pick, and parts that left the run are not drawn.
GameObject* BoardScreen::ObjectAt(int x, int y) const {
  const int wx = 2 * x, wy = 2 * y;
  // The held object is tested first, because a new part is not yet in the world.
  if (held_ != nullptr && held_->Contains(wx, wy)) return held_;
  const World& world = GetWorld();
  for (int i = 0; i < world.Count(); ++i) {
    GameObject* object = world.At(i);
    if (object->IsField() || object->IsRemoved() || !object->Contains(wx, wy)) continue;
    // The search stops at the first object hit, so in play mode a locked object also hides any
    // unlocked one beneath it.
    if (mode_ == kBoardPlay && object->IsLocked()) return nullptr;
    return object;
  }
  return nullptr;
}

bool BoardScreen::HeldOverlaps() const {
  if (held_ == nullptr || !held_->IsCollidable()) return false;
  const World& world = GetWorld();
  for (int i = 0; i < world.Count(); ++i) {
    const GameObject* other = world.At(i);
    if (other == held_ || !other->IsCollidable()) continue;
    Vec2 point;
    // The cheaper box test runs first; only boxes that meet are checked for a contact point.
    if (world.BoxesOverlap(*held_, *other) && world.FindContactPoint(*held_, *other, &point)) {
      return true;
    }
  }
  return false;
}

void BoardScreen::Hold(GameObject* object) {
  held_ = object;
  // Clearing the hover makes Target() resolve to the held object.
  hovered_ = nullptr;
}

void BoardScreen::PickUp(GameObject* object) {
  Hold(object);
  TakeGrab(*object);
  // The grab offset is taken before the cursor moves. A finished tie leaves the cursor in place;
  // anything else sends it to the box's top-left pixel.
  if (IsFinishedTie(object)) return;
  const Box box = object->GetBox();
  SetCursor(ToPixels(box.x), ToPixels(box.y));
}

void BoardScreen::PlaceHeld() {
  if (held_ == nullptr) return;
  if (IsTie(held_)) {
    // A tie is built one end at a time instead of being dropped.
    TieStep();
    return;
  }
  // An overlapping object stays held, and nothing changes.
  if (HeldOverlaps()) return;
  if (newPart_ && !AddHeldToWorld()) return;
  const PixelRect r = PixelRectOf(*held_);
  // After placing, the cursor moves to the centre of the placed object.
  SetCursor(r.x + r.w / 2, r.y + r.h / 2);
  held_ = nullptr;
}

GameObject* BoardScreen::SettleHeld() {
  GameObject* kept = held_;
  // A held object that is already in the world is simply let go, even where it overlaps. Only a
  // new part is added, or discarded when it is an unfinished tie or overlaps something.
  if (newPart_) {
    const bool unfinished = IsTie(held_) && !IsFinishedTie(held_);
    if (unfinished || HeldOverlaps()) {
      DiscardNewPart();
      kept = nullptr;
    } else if (!AddHeldToWorld()) {
      kept = nullptr;
    }
  }
  held_ = nullptr;
  hovered_ = nullptr;
  return kept;
}

// A full world refuses the part, which is then gone.
bool BoardScreen::AddHeldToWorld() {
  // The pointer and the kind are read before the move, because newPart_ is empty afterwards.
  GameObject* part = newPart_.get();
  const int kind = part->GetKind();
  World& world = GetWorld();
  if (!world.Add(std::move(newPart_))) {
    ForgetObject(part);
    ReturnToBin(kind);
    return false;
  }
  // The part is told the index it got in the world.
  part->OnPlaced(world.IndexOf(part));
  return true;
}

void BoardScreen::DiscardNewPart() {
  // The kind is read before the reset frees the part.
  const int kind = newPart_->GetKind();
  ForgetObject(newPart_.get());
  newPart_.reset();
  ReturnToBin(kind);
}

void BoardScreen::TakeNewPart(int kind) {
  // Any new part still held is added or discarded first.
  SettleHeld();
  std::unique_ptr<GameObject> part = ObjectFactory().Create(kind);
  if (part == nullptr) return;
  part->LoadImages();
  part->SetPosition(Fixed(2 * cursorX_), Fixed(2 * cursorY_));
  newPart_ = std::move(part);
  // held_ points into newPart_, which keeps owning the part until it is added.
  held_ = newPart_.get();
}

void BoardScreen::DeleteObject(GameObject* object) {
  if (object == nullptr) return;
  if (object == newPart_.get()) {
    // An unplaced part is freed without going back to the bin.
    ForgetObject(object);
    newPart_.reset();
  } else if (InWorld(object)) {
    // The ties go first, so no rope or belt is left pointing at the removed object.
    RemoveTiedTo(object);
    ForgetObject(object);
    GetWorld().Remove(object);
  }
  held_ = nullptr;
  hovered_ = nullptr;
}

void BoardScreen::RemoveTiedTo(const GameObject* object) {
  // A new rope or belt being built that is tied to the object is dropped as well.
  if (const TiedLine* line = AsTiedLine(newPart_.get()); line && line->IsTiedTo(object)) {
    DiscardNewPart();
  }
  World& world = GetWorld();
  // The loop walks backwards, so RemoveAt does not shift indices that are still to be visited.
  for (int i = world.Count() - 1; i >= 0; --i) {
    GameObject* tie = world.At(i);
    const TiedLine* line = AsTiedLine(tie);
    if (line == nullptr || !line->IsTiedTo(object)) continue;
    ReturnToBin(tie->GetKind());
    ForgetObject(tie);
    world.RemoveAt(i);
  }
}

}  // namespace qv
