/*
 * Declares the carrot as a movable part with two orientations and one goal, being eaten, which
 * holds once a rabbit's contact has set removed.
 */
#pragma once
#include "physics/GameObject.h"
#include "physics/PartConventions.h"

namespace qv {

// Lies still until a rabbit touches it; then it is eaten (removed).
class Carrot : public GameObject {
 public:
  Carrot();
  bool LoadImages() override;
  const char* GetName() const override { return kDisplayName; }
  int GetKind() const override { return kKindCarrot; }
  bool Contains(int x, int y) const override;
  void Draw(Surface& surface) const override;
  void OnEvent(int event, GameObject* other, void* data) override;
  const FrameSet* GetImages() const override { return &Frames(); }
  // The count is a per-object field and not a constant, while GetTargetName still looks names up
  // in a one-entry list.
  int GetTargetCount() const override { return targetCount; }
  const char* GetTargetName(int i) const override;
  // Any index other than 0 reports unmet.
  bool IsTargetMet(int i) const override { return i == 0 && removed; }

  static constexpr const char* kDisplayName = "Carrot";
  static const FrameSetInfo kFrameSetInfo;
  static FrameSet& Frames();

  Fixed frame;
  int targetCount = 1;

 private:
  FrameShare share_;
};

}  // namespace qv
