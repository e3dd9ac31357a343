/*
 * Builds a constant table of every kind at compile time. Made adds kinds the factory creates,
 * MadeByParts adds classes with no creator or palette entry, and PictureOnly adds palette pictures
 * with no class. Display names and frame sets are taken from each class's own static constants
 * when it has them. FindPartKind scans the table by kind number and returns the first match.
 */
#include "parts/PartTable.h"

#include "parts/Balloon.h"
#include "parts/Bomb.h"
#include "parts/Bucket.h"
#include "parts/Bullet.h"
#include "parts/Candle.h"
#include "parts/Carrot.h"
#include "parts/Flashlight.h"
#include "parts/Lever.h"
#include "parts/Magnifier.h"
#include "parts/Ostrich.h"
#include "parts/Pinion.h"
#include "parts/Pistol.h"
#include "parts/Rabbit.h"
#include "parts/Scissors.h"
#include "parts/SquirrelCage.h"
#include "parts/Track.h"
#include "physics/Ball.h"
#include "physics/ForceFields.h"
#include "physics/Ground.h"
#include "physics/LoopRope.h"
#include "physics/ObjectKind.h"
#include "physics/Rope.h"
#include "physics/RopeBlock.h"

namespace qv {
namespace {

struct Icon {
  const char* file;
  int number;
};

template <class Part>
std::unique_ptr<GameObject> New() {
  return std::make_unique<Part>();
}

// Classes that show no name (the fields) or draw no frames (ropes, belts,
// fields, knots) simply lack the constant.
template <class Part>
constexpr const char* DisplayNameOf() {
  // The requires expression is checked at compile time, so a class without the member takes the
  // other branch instead of failing to compile.
  if constexpr (requires { Part::kDisplayName; }) {
    return Part::kDisplayName;
  } else {
    return nullptr;
  }
}

template <class Part>
constexpr const FrameSetInfo* FramesOf() {
  if constexpr (requires { Part::kFrameSetInfo; }) {
    return &Part::kFrameSetInfo;
  } else {
    return nullptr;
  }
}

// A kind the factory makes.
template <class Part>
constexpr PartKindInfo Made(int kind, const char* sourceName, Icon icon) {
  // The initialiser order must follow PartKindInfo's fields: kind, creator, display name, source
  // name, icon file, icon number, frames.
  return {kind,      &New<Part>,  DisplayNameOf<Part>(), sourceName,
          icon.file, icon.number, FramesOf<Part>()};
}

// A kind only other parts make, while the world runs.
template <class Part>
constexpr PartKindInfo MadeByParts(int kind) {
  // No creator, source name or icon: these entries carry only a display name and frames.
  return {kind, nullptr, DisplayNameOf<Part>(), nullptr, nullptr, -1, FramesOf<Part>()};
}

// A kind with a palette picture and no class.
constexpr PartKindInfo PictureOnly(int kind, Icon icon) {
  return {kind, nullptr, nullptr, nullptr, icon.file, icon.number, nullptr};
}

// A null file and -1 are the table's none values; the three force fields use this.
constexpr Icon kNoIcon{nullptr, -1};

// Because lookup scans every entry, finding a kind does not depend on where its entry sits; a kind
// listed twice would resolve to its first entry.
constexpr PartKindInfo kPartKinds[] = {
    Made<Magnifier>(kKindMagnifier, "magnifier", {"magnifier.bmp", 17}),
    Made<TennisBall>(kKindTennisBall, "tennis-ball", {"ball_t.bmp", 2}),
    Made<Football>(kKindFootball, "football", {"ball_f.bmp", 1}),
    Made<Bucket>(kKindBucket, "bucket", {"bucket.bmp", 6}),
    Made<GroundBlock>(kKindGroundBlock, "ground-block", {"brick.bmp", 5}),
    Made<Rope>(kKindRope, "rope", {"cord.bmp", 9}),
    Made<Lever>(kKindLever, "lever", {"lever.bmp", 15}),
    Made<RopeBlock>(kKindRopeBlock, "rope-block", {"block.bmp", 3}),
    Made<SquirrelCage>(kKindSquirrelCage, "squirrel-cage", {"squirre_cage.bmp", 29}),
    Made<Balloon>(kKindBalloon, "balloon", {"balloon.bmp", 0}),
    Made<Scissors>(kKindScissors, "scissors", {"scissors.bmp", 26}),
    Made<Flashlight>(kKindFlashlight, "flashlight", {"flashlight.bmp", 11}),
    Made<Track>(kKindTrack, "track", {"track_1.bmp", 32}),
    Made<LoopRope>(kKindLoopRope, "loop-rope", {"joint.bmp", 14}),
    Made<Candle>(kKindCandle, "candle", {"candle.bmp", 7}),
    PictureOnly(kKindFox, {"fox.bmp", 12}),
    PictureOnly(kKindWolf, {"wolf.bmp", 33}),
    Made<Pinion>(kKindPinion, "pinion", {"pinion_1.bmp", 20}),
    Made<Bomb>(kKindBomb, "bomb", {"bomb.bmp", 4}),
    Made<Ostrich>(kKindOstrich, "ostrich", {"ostrich.bmp", 19}),
    Made<Pistol>(kKindPistol, "pistol", {"pistol.bmp", 21}),
    Made<Ground>(kKindGround, "ground", {"ground.bmp", 13}),
    PictureOnly(kKindMan, {"man.bmp", 18}),
    Made<Rabbit>(kKindRabbit, "rabbit", {"rabbit.bmp", 23}),
    Made<Carrot>(kKindCarrot, "carrot", {"carrot.bmp", 8}),
    Made<SupportField>(kKindSupportField, "support-field", kNoIcon),
    Made<DragField>(kKindDragField, "drag-field", kNoIcon),
    Made<GravityField>(kKindGravityField, "gravity-field", kNoIcon),
    MadeByParts<Bullet>(kKindBullet),
    MadeByParts<RopeKnot>(kKindRopeKnot),
};

}  // namespace

std::span<const PartKindInfo> PartKinds() {
  // The span views the static table, so it stays valid for the whole run.
  return kPartKinds;
}

const PartKindInfo* FindPartKind(int kind) {
  for (const PartKindInfo& k : kPartKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

}  // namespace qv
