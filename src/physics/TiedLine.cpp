/*
 * Gives ropes and belts their shared handling of tied ends: the end list is forwarded for adding,
 * outlining, saving and loading, and lookups scan it by pointer. Releasing clears an end's object
 * but keeps the end. World calls Release and ReleaseAll when an object leaves, and RelinkRopeEnds
 * after a load.
 */
#include "physics/TiedLine.h"

#include "physics/World.h"

namespace qv {

TiedLine::TiedLine(int capacity) : ends_(capacity) {
  flags &= ~kFlagCollidable;
  box = Box(Fixed(), Fixed(), Fixed(4), Fixed(4));
}

TiedLine::~TiedLine() = default;

bool TiedLine::AddEnd(GameObject* object, int hook) {
  return ends_.Add(object, hook);
}

bool TiedLine::IsTiedTo(const GameObject* object) const {
  if (object == nullptr) return false;
  for (int i = 0; i < EndCount(); ++i) {
    if (End(i)->object == object) return true;
  }
  return false;
}

void TiedLine::Release(const GameObject* gone) {
  if (gone == nullptr) return;
  for (int i = 0; i < EndCount(); ++i) {
    if (End(i)->object == gone) End(i)->object = nullptr;
  }
}

void TiedLine::ReleaseAll() {
  for (int i = 0; i < EndCount(); ++i) End(i)->object = nullptr;
}

void TiedLine::DrawOutline(Surface& surface) const {
  ends_.DrawOutline(surface);
}

bool TiedLine::Save(Stream& stream) {
  GameObject::Save(stream);
  ends_.Save(stream);
  return true;
}

bool TiedLine::Load(Stream& stream) {
  bool base = GameObject::Load(stream);
  // ends_.Load runs even after a failed base record, because it is the left operand of the &&.
  return ends_.Load(stream) && base;
}

TiedLine* AsTiedLine(GameObject* o) {
  return dynamic_cast<TiedLine*>(o);
}

const TiedLine* AsTiedLine(const GameObject* o) {
  return dynamic_cast<const TiedLine*>(o);
}

void RelinkRopeEnds(World& world) {
  for (int i = 0; i < world.Count(); ++i) {
    if (TiedLine* line = AsTiedLine(world.At(i))) line->Ends().Relink(world);
  }
}

}  // namespace qv
