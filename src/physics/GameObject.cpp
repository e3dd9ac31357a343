/*
 * Holds the shared behaviour of every puzzle object: identity, the file record, box geometry,
 * contact normals, force accumulation and integration, and drawing in screen pixels. World
 * coordinates are two units per screen pixel, so each drawing and mask path halves the box first.
 * A step clears forces, lets fields and parts add to them, then integrates, which saves prevBox
 * before moving the box. HashState feeds the physical fields in a fixed order, and subclasses
 * append their own state after it.
 */
#include "physics/GameObject.h"

#include "gfx/Display.h"
#include "gfx/Surface.h"
#include "physics/PartConventions.h"
#include "physics/StateHash.h"
#include "physics/World.h"
#include "util/Stream.h"

namespace qv {
namespace {

// Identities only need to be unique among the objects alive together; a
// counter that skips 0 (the file's "no object") does that.
std::uint32_t gNextIdentity = 0;

// Unsigned wrap-around goes back to 0, and the second increment skips it, so identities run 1, 2,
// … and never return 0.
std::int32_t NewIdentity() {
  ++gNextIdentity;
  if (gNextIdentity == 0) ++gNextIdentity;
  return static_cast<std::int32_t>(gNextIdentity);
}

// Halves every field: a world box at x 100, w 48 becomes a pixel box at x 50, w 24.
Box PixelBox(const Box& b) {
  return Box(b.x / 2, b.y / 2, b.w / 2, b.h / 2);
}

}  // namespace

// fileId starts as the identity; Load may overwrite it with the file's value, and ResetFileId
// restores it.
GameObject::GameObject() : fileId(0), identity_(NewIdentity()) {
  fileId = identity_;
}

GameObject::~GameObject() = default;

bool GameObject::PixelBoxMeets(const Surface& surface, Vec2 offset, Box* pixels) const {
  *pixels = PixelBox(Box(box.x + offset.x, box.y + offset.y, box.w, box.h));
  const Box screen(Fixed(0), Fixed(0), Fixed(surface.Width()), Fixed(surface.Height()));
  return IntersectBoxes(*pixels, screen, nullptr);
}

void GameObject::DrawOutline(Surface& surface) const {
  Box p = PixelBox(box);
  surface.DrawRect(p.x.ToInt(), p.y.ToInt(), p.w.ToInt(), p.h.ToInt(), 192, 192, 64);
}

// Each write returns how much it stored; zero or less stops the header at once.
bool GameObject::SaveHeader(Stream& stream) {
  if (stream.WriteShort(kRecordMarker) <= 0) return false;
  if (stream.WriteShort(static_cast<std::int16_t>(GetKind())) <= 0) return false;
  return stream.WriteShort(kRecordVersion) > 0;
}

// Record layout: three 2-byte header values, seven 4-byte values, then ten target bytes, 6 + 28 +
// 10 = 44 bytes, which is kObjectRecordSize.
bool GameObject::Save(Stream& stream) {
  SaveHeader(stream);
  stream.WriteLong(box.x.ToInt());
  stream.WriteLong(box.y.ToInt());
  stream.WriteLong(box.w.ToInt());
  stream.WriteLong(box.h.ToInt());
  stream.WriteLong(fileId);
  stream.WriteLong(GetOrientation());
  stream.WriteLong(IsLocked() ? 1 : 0);
  for (bool t : targets) stream.WriteByte(t ? 1 : 0);
  return true;
}

bool GameObject::Load(Stream& stream) {
  std::int32_t v[7] = {};
  bool complete = true;
  // The read sits left of &&, so every value is still attempted after a failure and missing ones
  // stay zero.
  for (std::int32_t& value : v) complete = stream.ReadLong(&value) == 4 && complete;
  std::uint8_t t[kTargetSlots] = {};
  for (std::uint8_t& b : t) complete = stream.ReadByte(&b) == 1 && complete;

  box = Box(Fixed(v[0]), Fixed(v[1]), Fixed(v[2]), Fixed(v[3]));
  // With prevBox equal to box, the first step starts with no movement recorded.
  prevBox = box;
  SetOrientation(v[5]);
  SetLocked(v[6] > 0);
  for (int i = 0; i < kTargetSlots; ++i) targets[i] = t[i] != 0;
  fileId = v[4];
  return complete;
}

bool GameObject::Contains(int x, int y) const {
  return box.x <= x && x <= box.x + box.w && box.y <= y && y <= box.y + box.h;
}

bool GameObject::HasStaticNeighbour(Fixed qx, Fixed qy) const {
  return world != nullptr && world->StaticObjectAt(qx, qy) != nullptr;
}

Vec2 GameObject::GetNormal(Fixed px, Fixed py) const {
  return BoxNormal(px, py);
}

// Near a top corner (within kCornerReach), a static neighbour beside or above turns the normal.
// With a block to the left, a point at the top-left corner gets (0, -1), so a row of blocks acts
// as one flat top. With no neighbour it tilts outward by (-3, -10). The bottom corners always face
// sideways.
Vec2 GameObject::BoxNormal(Fixed px, Fixed py) const {
  const Fixed dx = px - box.x;
  const Fixed dy = py - box.y;
  const Fixed w = box.w;
  const Fixed h = box.h;
  const Fixed r = kCornerReach;
  if (dx < r && dy < r) {
    bool left = HasStaticNeighbour(box.x - 4, box.y + 2);
    bool above = HasStaticNeighbour(box.x + 4, box.y - 2);
    if (left && above) return UnitVector(-10, -10);
    if (left) return Vec2(Fixed(0), Fixed(-1));
    if (above) return Vec2(Fixed(-1), Fixed(0));
    return UnitVector(-3, -10);
  }
  if (dx > w - r && dy < r) {
    bool right = HasStaticNeighbour(box.x + w + 4, box.y + 2);
    bool above = HasStaticNeighbour(box.x + w - 4, box.y - 2);
    if (right && above) return UnitVector(10, -10);
    if (right) return Vec2(Fixed(0), Fixed(-1));
    if (above) return Vec2(Fixed(1), Fixed(0));
    return UnitVector(3, -10);
  }
  if (dx < r && dy > h - r) return Vec2(Fixed(-1), Fixed(0));
  if (dx > w - r && dy > h - r) return Vec2(Fixed(1), Fixed(0));
  if (dy < r) return Vec2(Fixed(0), Fixed(-1));
  if (dy > h - r) return Vec2(Fixed(0), Fixed(1));
  if (dx < r) return Vec2(Fixed(-1), Fixed(0));
  if (dx > w - r) return Vec2(Fixed(1), Fixed(0));
  // Only points deeper than kCornerReach from every edge reach this.
  return DiagonalFace(dx, dy, w, h);
}

// The two diagonals split the box into four triangles. For w 48, h 22 at dx 24, dy 11: main gives
// 22·24/48 = 11 and anti gives 11, so both tests hold and the normal is (0, 1), the bottom face.
Vec2 GameObject::DiagonalFace(Fixed dx, Fixed dy, Fixed w, Fixed h) {
  const bool belowMain = dy >= (h * dx) / w;
  const bool belowAnti = dy >= (h * (w - dx)) / w;
  if (belowMain && belowAnti) return Vec2(Fixed(0), Fixed(1));
  if (belowMain) return Vec2(Fixed(-1), Fixed(0));
  if (belowAnti) return Vec2(Fixed(1), Fixed(0));
  return Vec2(Fixed(0), Fixed(-1));
}

void GameObject::ClearForces() {
  force = Vec2();
  bounced = false;
}

void GameObject::SetPosition(Fixed x, Fixed y) {
  SetBox(Box(x, y, Fixed(), Fixed()));
}

void GameObject::SetBox(Box b) {
  // A zero width and height marks a move only, so SetPosition never shrinks the box.
  if (b.w == Fixed() && b.h == Fixed()) {
    box.x = b.x;
    box.y = b.y;
  } else {
    box = b;
  }
}

void GameObject::AddForce(GameObject* /*source*/, Vec2 v) {
  force = force + v;
}

// Static objects and fields never move. The velocity is updated first, and the new velocity then
// moves the box; prevBox keeps the box from before the move.
void GameObject::Integrate(Fixed dt) {
  if (IsStatic() || IsField()) return;
  velocity.x += (force.x * dt) / mass;
  velocity.y += (force.y * dt) / mass;
  prevBox = box;
  box.x += velocity.x * dt;
  box.y += velocity.y * dt;
}

Vec2 GameObject::GetCenter() const {
  return Vec2(box.x + box.w / 2, box.y + box.h / 2);
}

bool GameObject::IsCollidable() const {
  // Removed objects and fields never collide, whatever their flags hold.
  if (IsRemoved() || IsField()) return false;
  return (flags & kFlagCollidable) != 0;
}

bool GameObject::IsTargetSet(int i) const {
  return i >= 0 && i < kTargetSlots && targets[i];
}

bool GameObject::HasTargets() const {
  const int count = GetTargetCount();
  for (int i = 0; i < count; ++i) {
    if (IsTargetSet(i)) return true;
  }
  return false;
}

void GameObject::SetTarget(int i, bool on) {
  if (i >= 0 && i < kTargetSlots) targets[i] = on;
}

void GameObject::DrawFrame(Surface& surface, const FrameSet& frames, int index, int flags) const {
  DrawFrame(surface, frames, index, flags, Vec2());
}

void GameObject::DrawFrame(Surface& surface, const FrameSet& frames, int index, int flags,
                           Vec2 offset) const {
  const Surface* frame = frames.Frame(index);
  if (frame == nullptr) return;
  Box p;
  if (!PixelBoxMeets(surface, offset, &p)) return;
  frame->DrawTo(surface, p.x.ToInt(), p.y.ToInt(), frame->Width(), frame->Height(),
                flags & kMirrorX);
}

// The first test uses the base box test even when a subclass overrides Contains. Point to pixel:
// box.x 100 and x 107 give (107 − 100) / 2 = 3.5 before ToInt.
bool GameObject::MaskContains(const FrameSet& frames, int index, int x, int y, int flags) const {
  if (!GameObject::Contains(x, y)) return false;  // the box, not the shape
  const Surface* frame = frames.Frame(index);
  if (frame == nullptr || frame->Alpha() == nullptr) return false;
  int column = ((Fixed(x) - box.x) / 2).ToInt();
  int row = ((Fixed(y) - box.y) / 2).ToInt();
  if (flags & kMirrorX) column = frame->Width() - column - 1;
  if (flags & kMirrorY) row = frame->Height() - row - 1;
  if (column < 0 || row < 0 || column >= frame->Width() || row >= frame->Height()) return false;
  return frame->Alpha()[row * frame->Width() + column] != 0;
}

// Reverses MaskContains's lookup: mirroring flips column or row within the halved box, then each
// pixel counts as two world units.
Vec2 GameObject::FramePixelToWorld(int column, int row, int flags) const {
  const int w = (box.w / 2).ToInt();
  const int h = (box.h / 2).ToInt();
  if (flags & kMirrorX) column = w - column - 1;
  if (flags & kMirrorY) row = h - row - 1;
  return Vec2(box.x + Fixed(column) * 2, box.y + Fixed(row) * 2);
}

// The order of the Add calls fixes the digest, so reordering changes every hash.
void GameObject::HashState(StateHasher& h) const {
  h.Add(box);
  h.Add(prevBox);
  h.Add(force);
  h.Add(velocity);
  h.Add(mass);
  h.Add(flags);
  h.Add(orientation);
  h.Add(removed);
  h.Add(bounce);
  h.Add(hasGravity);
  h.Add(bounced);
}

bool GameObject::HasLeftScreen() const {
  if (world != nullptr) return world->IsBelowScreen(box.y);
  // Without a world, box.y is halved to pixels and compared with the handheld's screen height.
  return box.y / 2 > kScreenHeight;
}

void GameObject::Remove() {
  removed = true;
  // Clearing the collidable flag takes the object out of contacts as well as marking it removed.
  flags &= ~kFlagCollidable;
}

}  // namespace qv
