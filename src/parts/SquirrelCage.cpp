/*
 * A static, heavy motor that starts when something bumps it and never stops. OnEvent switches
 * running on, and AdvanceFrame then turns the wheel each tick. GetSpin reports the turning
 * direction that drive consumers read, and a wheel-mode rope hooks onto the axle pixel.
 */
#include "parts/SquirrelCage.h"

#include "gfx/Surface.h"
#include "parts/Ostrich.h"
#include "physics/RopeEnd.h"
#include "physics/StateHash.h"

namespace qv {
namespace {

ClassSample gCageSample;
constexpr int kCageFrameCount = 13;
// The wheel's axle, a pixel of the unmirrored frame.
constexpr int kAxleColumn = 24;
constexpr int kAxleRow = 7;
const char* const kCageTargets[] = {"be running"};

}  // namespace

const FrameSetInfo SquirrelCage::kFrameSetInfo = {"squirre_cage", "m_e3_00%02d.bmp",
                                                  "A_m_e3_00%02d.bmp", kCageFrameCount, 0};

FrameSet& SquirrelCage::Frames() {
  static FrameSet set;
  return set;
}

SquirrelCage::SquirrelCage() : share_(Frames()), sample_(gCageSample) {
  flags |= kFlagStatic;
  mass = Fixed(100);
  orientationCount = 2;
  box = Box(Fixed(), Fixed(), Fixed(66), Fixed(48));
}

bool SquirrelCage::LoadImages() {
  sample_.Load("Wav\\dedodedo.wav");
  return share_.Load(kFrameSetInfo, &frame);
}

void SquirrelCage::AdvanceFrame() {
  if (!running) return;
  frame += 1;
  // Wraps once the frame reaches 12, so only frames 0 to 11 appear.
  if (frame >= kCageFrameCount - 1) frame = Fixed();
}

void SquirrelCage::Draw(Surface& surface) const {
  DrawFrame(surface, Frames(), frame.ToInt(), orientation == 1 ? kMirrorX : 0);
}

void SquirrelCage::OnEvent(int event, GameObject* other, void* /*data*/) {
  if ((event & kEventContact) == 0 || running || other == nullptr) return;
  const int kind = other->GetKind();
  if (kind == kKindBomb) return;
  auto* ostrich = kind == kKindOstrich ? dynamic_cast<Ostrich*>(other) : nullptr;
  // An ostrich starts the cage only when the cast succeeds and the ostrich is scared. Any other
  // kind except a bomb starts it at once.
  if (kind == kKindOstrich && (ostrich == nullptr || !ostrich->IsScared())) return;
  running = true;
  sample_.Play();
  // Only an ostrich that started the cage is notified.
  if (ostrich != nullptr) ostrich->NoteCageStarted();
}

int SquirrelCage::GetSpin() const {
  if (!running) return 0;
  if (orientation == 0) return 1;
  // Any orientation other than 0 or 1 reports no spin.
  return orientation == 1 ? 2 : 0;
}

bool SquirrelCage::AttachRope(int hook, RopeEnd* end) {
  return AttachAtOnlyHook(this, hook, end, kRopeModeWheel);
}

bool SquirrelCage::GetHookPoint(int hook, Vec2* point) const {
  if (hook != 0) return false;
  *point = FramePixelToWorld(kAxleColumn, kAxleRow, orientation == 1 ? kMirrorX : 0);
  return true;
}

const char* SquirrelCage::GetTargetName(int i) const {
  return TargetNameOf(kCageTargets, 1, i);
}

bool SquirrelCage::IsTargetMet(int i) const {
  return i == 0 && running;
}

void SquirrelCage::HashState(StateHasher& h) const {
  GameObject::HashState(h);
  h.Add(frame);
  h.Add(running);
}

}  // namespace qv
