/*
 * Builds a belt between two objects on a tied line with room for kBeltMaxEnds ends. When either
 * end can drive and is turning, ApplyForces marks the belt driven and sends kEventDrive to the
 * other end, with the driving object as data. A drive event reaching the belt repeats this only
 * while driven is false, so each belt passes the drive along once. It is drawn as two parallel
 * lines between the hook points, and its record is the base record followed by the ends.
 */
#include "physics/LoopRope.h"

#include <cstdlib>

#include "gfx/Surface.h"
#include "physics/RopeGeometry.h"
#include "physics/StateHash.h"

namespace qv {

LoopRope::LoopRope() : TiedLine(kBeltMaxEnds) {}

LoopRope::~LoopRope() = default;

// Both outputs are written only for a complete line; callers start them as null.
bool LoopRope::BothEnds(GameObject** a, GameObject** b) const {
  if (!IsComplete()) return false;
  *a = End(0)->object;
  *b = End(1)->object;
  return *a != nullptr && *b != nullptr;
}

bool LoopRope::Joins(const GameObject* a, const GameObject* b) const {
  GameObject *first = nullptr, *second = nullptr;
  if (!BothEnds(&first, &second)) return false;
  return (first == a && second == b) || (first == b && second == a);
}

void LoopRope::ApplyForces(Fixed /*dt*/) {
  GameObject *first = nullptr, *second = nullptr;
  if (!BothEnds(&first, &second)) return;
  GameObject* source = first;
  GameObject* target = second;
  // The first end wins when both are turning; the second is tried only when the first cannot drive
  // or is still.
  if (!(first->CanDrive() && first->GetSpin() != 0)) {
    if (!(second->CanDrive() && second->GetSpin() != 0)) return;
    source = second;
    target = first;
  }
  // Set before the event goes out, so a drive that comes back to this belt along a chain is
  // ignored.
  driven = true;
  target->OnEvent(kEventDrive, this, source);
}

void LoopRope::OnEvent(int event, GameObject* /*other*/, void* /*data*/) {
  if ((event & kEventDrive) != 0 && !driven) ApplyForces(Fixed());
}

bool LoopRope::Contains(int x, int y) const {
  Vec2 p, q;
  if (!IsComplete() || !ends_.HookPoint(0, &p) || !ends_.HookPoint(1, &q)) return false;
  return SegmentNearPoint(p, q, x, y);
}

void LoopRope::Draw(Surface& surface) const {
  Vec2 p, q;
  if (!IsComplete() || !ends_.HookPoint(0, &p) || !ends_.HookPoint(1, &q)) return;
  Vec2 p0(Fixed(WorldToPixel(p.x)), Fixed(WorldToPixel(p.y)));
  Vec2 p1(Fixed(WorldToPixel(q.x)), Fixed(WorldToPixel(q.y)));
  Vec2 d = p0 - p1;
  // Differences over 100 pixels are cut to a tenth before normalising; the direction, and so the
  // normal, stays the same.
  if (std::abs(d.x.ToInt()) > 100 || std::abs(d.y.ToInt()) > 100) d = Vec2(d.x / 10, d.y / 10);
  Vec2 n(d.y, -d.x);
  NormalizeWide(n);
  // The two strands sit three pixels either side of the line joining the hook points.
  Vec2 o(n.x * 3, n.y * 3);
  // Selected belts draw in red, others in black.
  std::uint8_t r = selected ? 200 : 0, g = selected ? 28 : 0, b = selected ? 28 : 0;
  surface.DrawLineSmooth((p0.x - o.x).ToInt(), (p0.y - o.y).ToInt(), (p1.x - o.x).ToInt(),
                         (p1.y - o.y).ToInt(), r, g, b);
  surface.DrawLineSmooth((p0.x + o.x).ToInt(), (p0.y + o.y).ToInt(), (p1.x + o.x).ToInt(),
                         (p1.y + o.y).ToInt(), r, g, b);
}

void LoopRope::DrawOutline(Surface& surface) const {
  ends_.DrawOutline(surface);
}

bool LoopRope::Save(Stream& stream) {
  GameObject::Save(stream);
  ends_.Save(stream);
  return true;
}

bool LoopRope::Load(Stream& stream) {
  bool base = GameObject::Load(stream);
  // The ends are read even when the base record came up short, so the stream position moves past
  // the whole record.
  return ends_.Load(stream) && base;
}

void LoopRope::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  // driven changes from step to step, so it joins the digest along with the ends.
  h.Add(driven);
  h.Add(ends_);
}

}  // namespace qv
