/*
 * Folds world state into an FNV-1a digest one value at a time. StateHash walks the objects in list
 * order, and each object adds its own fields through HashState.
 */
#include "physics/StateHash.h"

#include "physics/RopeEnd.h"
#include "physics/World.h"

namespace qv {

void StateHasher::Add(std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value);
  // Bytes go in lowest first, so the digest does not depend on the host's byte order.
  for (int i = 0; i < 4; ++i) {
    hash_ ^= (u >> (8 * i)) & 0xFFu;
    hash_ *= 0x100000001B3ull;
  }
}

void StateHasher::Add(Vec2 v) {
  Add(v.x);
  Add(v.y);
}

void StateHasher::Add(const Box& b) {
  Add(b.x);
  Add(b.y);
  Add(b.w);
  Add(b.h);
}

void StateHasher::AddObject(const GameObject* object) {
  Add(world_.IndexOf(object));
}

void StateHasher::Add(const RopeEndList& ends) {
  Add(ends.Count());
  for (int i = 0; i < ends.Count(); ++i) {
    const RopeEnd& end = *ends.At(i);
    Add(end.mode);
    AddObject(end.object);
    Add(end.hook);
    Add(end.restLength);
  }
}

std::uint64_t StateHash(const World& world) {
  StateHasher h(world);
  h.Add(world.Count());
  for (int i = 0; i < world.Count(); ++i) {
    const GameObject& obj = *world.At(i);
    // The kind goes in before the object's fields.
    h.Add(obj.GetKind());
    obj.HashState(h);
  }
  return h.Value();
}

}  // namespace qv
