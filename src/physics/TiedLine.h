#pragma once
#include "physics/GameObject.h"
#include "physics/RopeEnd.h"

namespace qv {

// What ropes and belts have in common: an owned, ordered list of ends tied to
// hooks of other objects, saved after the base record and outlined on their
// hook points. The line itself has no body: not collidable, a 4 x 4 box.
class TiedLine : public GameObject {
 public:
  ~TiedLine() override;

  // Offers a new end to object's AttachRope; false when the list is full or
  // the hook refuses.
  bool AddEnd(GameObject* object, int hook);
  int EndCount() const { return ends_.Count(); }
  // End i, or null outside 0..EndCount()-1.
  RopeEnd* End(int i) const { return ends_.At(i); }
  RopeEndList& Ends() { return ends_; }
  const RopeEndList& Ends() const { return ends_; }

  // Whether some end is fastened to object.
  bool IsTiedTo(const GameObject* object) const;
  // Every end on gone lets go of it and stays in the list with its hook, mode
  // and rest length, as an end whose object is missing.
  void Release(const GameObject* gone);
  // Every end lets go of its object.
  void ReleaseAll();

  void DrawOutline(Surface& surface) const override;
  // The base record, then the i32 end count and the end records.
  bool Save(Stream& stream) override;
  // False (the line left without ends) for a short record or too many ends.
  bool Load(Stream& stream) override;

  // The editor's highlight while the line is being built.
  bool selected = false;

 protected:
  explicit TiedLine(int capacity);

  RopeEndList ends_;
};

// The rope or belt o is, or null for any other object (and for null).
TiedLine* AsTiedLine(GameObject* o);
const TiedLine* AsTiedLine(const GameObject* o);

// Resolves the file references of every rope and belt end after a load:
// each end takes the first object whose fileId equals its stored id, and an
// id that matches nothing leaves the end without object. Run before the
// objects' fileIds are reset.
void RelinkRopeEnds(World& world);

}  // namespace qv
