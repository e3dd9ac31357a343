/*
 * Three force fields push every object in the world that is neither static nor a field. Gravity
 * adds weight in proportion to mass. Drag adds a force against the velocity, also scaled by mass.
 * Support reads each body's force so far: when it points down and the body touches something below
 * its centre, it adds that force's size along the surface normal, so a body sees only the forces
 * added before it.
 */
#include "physics/ForceFields.h"

#include "physics/World.h"

namespace qv {
namespace {

// The bodies a field pushes: everything but static objects and fields.
bool IsPushed(const GameObject& obj) {
  // Fields carry kFlagField themselves, so no field ever pushes another field or itself.
  return !obj.IsStatic() && !obj.IsField();
}

}  // namespace

GravityField::GravityField() {
  flags |= kFlagField;
}

void GravityField::ApplyForces(Fixed /*dt*/) {
  if (world == nullptr) return;
  for (int i = 0; i < world->Count(); ++i) {
    GameObject* obj = world->At(i);
    if (!IsPushed(*obj) || !obj->HasGravity()) continue;
    // Weight is kGravity times mass, so after the division in Integrate every body falls with the
    // same acceleration.
    obj->AddForce(this, Vec2(Fixed(), kGravity * obj->GetMass()));
  }
}

DragField::DragField() {
  flags |= kFlagField;
}

void DragField::ApplyForces(Fixed /*dt*/) {
  if (world == nullptr) return;
  for (int i = 0; i < world->Count(); ++i) {
    GameObject* obj = world->At(i);
    if (!IsPushed(*obj)) continue;
    // The drag coefficient is scaled by mass, so each body slows by the same fraction of its
    // velocity whatever it weighs.
    const Fixed q = (-kDragFactor) * obj->GetMass();
    const Vec2 v = obj->GetVelocity();
    obj->AddForce(this, Vec2(v.x * q, v.y * q));
  }
}

SupportField::SupportField() {
  flags |= kFlagField;
}

void SupportField::ApplyForces(Fixed /*dt*/) {
  if (world == nullptr) return;
  Vec2 p;
  for (int i = 0; i < world->Count(); ++i) {
    GameObject* a = world->At(i);
    if (!IsPushed(*a) || !a->IsCollidable()) continue;
    for (int j = 0; j < world->Count(); ++j) {
      GameObject* b = world->At(j);
      if (b == a || b->IsField() || !b->IsCollidable()) continue;
      if (!world->BoxesOverlap(*a, *b) || !world->FindContactPoint(*a, *b, &p)) continue;
      const Vec2 f = a->GetForce();
      // Positive y points down the screen, so this needs a downward push and a contact in the
      // lower half of the body.
      if (f.y > 0 && p.y > a->GetCenter().y) {
        const Vec2 n = b->GetNormal(p.x, p.y);
        const Fixed l = Length(f);
        a->AddForce(this, Vec2(n.x * l, n.y * l));
        // Only the first qualifying contact in list order supports the body.
        break;
      }
    }
  }
}

}  // namespace qv
