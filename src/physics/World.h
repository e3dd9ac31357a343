#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Display.h"
#include "physics/GameObject.h"

namespace qv {

class Surface;

constexpr int kWorldCapacity = 100;
// Fixed places of the force fields in every world.
constexpr int kGravityFieldIndex = 0;
constexpr int kDragFieldIndex = 1;
constexpr int kSupportFieldIndex = 2;
constexpr int kFieldCount = 3;
constexpr int kSubSteps = 3;

// The objects of one puzzle and the scratch tables of the contact solver,
// all sized for kWorldCapacity at construction so a step never allocates.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  int Count() const { return count_; }
  // Object i; null outside 0..Count()-1.
  GameObject* At(int i) const;
  // Appends and takes ownership. Refuses (false, the object is destroyed)
  // a null object or one more than kWorldCapacity.
  bool Add(std::unique_ptr<GameObject> obj);
  bool IsFull() const { return count_ >= kWorldCapacity; }
  // Deletes object i and closes the gap, released as by TakeOut; other
  // indices do nothing.
  void RemoveAt(int i);
  void Remove(GameObject* obj);
  // Hands object i to the caller and closes the gap; null outside
  // 0..Count()-1. Every rope and belt end on it lets go (the rope stays, its
  // end without object), and a rope or belt taken out lets go of its own
  // ends, so nothing is left pointing across the world's edge. (A line tied
  // outside the world, the editor's rope being built, is its holder's care.)
  std::unique_ptr<GameObject> TakeOut(int i);
  int IndexOf(const GameObject* obj) const;
  void Clear();
  // Clear, then the gravity, drag and support fields at indices 0..2, each
  // told OnPlaced.
  void SetUpNew();

  bool BoxesOverlap(const GameObject& a, const GameObject& b) const;
  Box OverlapBox(const GameObject& a, const GameObject& b) const;
  // A point of the region where both shapes overlap; false for overlaps
  // thinner than one unit.
  bool FindContactPoint(const GameObject& a, const GameObject& b, Vec2* point) const;
  // The first static object (removed ones included) containing the point.
  GameObject* StaticObjectAt(Fixed px, Fixed py) const;
  // OnEvent on every object but the sender (removed ones included).
  void BroadcastEvent(int event, GameObject* sender, void* data);
  void BroadcastEventExcept(int event, GameObject* sender, GameObject* other, void* data);

  void DetectContacts();
  void ResolveContacts();
  void ResolvePair(GameObject& a, GameObject& b, Vec2 point);
  bool InContact(int i, int j) const;

  // The screen the goals measure against ("left the screen"), in pixels;
  // an object's pixel row is its y halved. The handheld's screen unless set.
  void SetSize(int widthPixels, int heightPixels);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether the world y lies below the bottom edge of the screen.
  bool IsBelowScreen(Fixed y) const { return y / 2 > height_; }

  // One tick: the three sub-steps, then every object that is still in play
  // advances its frame (AdvanceFrame), in list order. This is the whole of a
  // tick's change of state.
  //
  // Drawing changes nothing, so a board that redraws a world it does not
  // step (paused, edited, or shown before Start) shows its parts standing
  // still: animations move only while the world steps.
  void StepPhysics();
  // StepPhysics, then DrawObjects.
  void StepWorld(Surface& surface);
  void SubStep(Fixed dt);
  void AdvanceFrames();
  // Every object still in play, in list order (later ones on top).
  void DrawObjects(Surface& surface) const;

 private:
  std::uint8_t& Contact(int i, int j) { return contacts_[i * kWorldCapacity + j]; }
  void Deliver(int i, int event, GameObject* sender, void* data);
  void ReleaseTiesTo(GameObject& gone);

  int count_ = 0;
  int width_ = kScreenWidth;
  int height_ = kScreenHeight;
  std::unique_ptr<GameObject> objects_[kWorldCapacity];
  std::vector<std::uint8_t> contacts_;
  std::vector<Vec2> savedVelocities_;
  std::vector<Vec2> velocitySums_;
  std::vector<int> contactCounts_;
  // What each object was at the start of a detection pass, read once per
  // object instead of once per pair.
  std::vector<std::uint8_t> collidable_;
  std::vector<std::uint8_t> static_;
  // Lever kicks received during the collision pass, added after averaging.
  std::vector<Vec2> kicks_;
  bool resolving_ = false;
  int resolvingCount_ = 0;
};

}  // namespace qv
