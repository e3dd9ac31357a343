#pragma once
#include <cstdint>

#include "math/Geometry.h"

namespace qv {

class GameObject;
class RopeEndList;
class World;

// Collects the values of a world's state into one 64-bit digest (FNV-1a over
// the little-endian bytes of each value). Objects are named by their place
// in the world's list, never by address, so equal worlds give equal digests
// on every build and run.
class StateHasher {
 public:
  explicit StateHasher(const World& world) : world_(world) {}

  void Add(std::int32_t value);
  void Add(bool value) { Add(static_cast<std::int32_t>(value ? 1 : 0)); }
  void Add(Fixed value) { Add(value.Raw()); }
  void Add(Vec2 v);
  void Add(const Box& b);
  // The object's index in the world, -1 for none or one outside it.
  void AddObject(const GameObject* object);
  // A rope's or belt's ends in order: mode, object, hook, rest length.
  void Add(const RopeEndList& ends);
  std::uint64_t Value() const { return hash_; }

 private:
  const World& world_;
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// A digest of the simulation state: the object count, then every object's
// kind and its own state (GameObject::HashState) in list order.
std::uint64_t StateHash(const World& world);

}  // namespace qv
