/*
 * Renders the 25-pixel toolbar icons under Z_Icons. First comes one icon per part kind in
 * kPartIcons, named by IconFile from the part table, then one per tool in kToolIcons. ForgeIcons
 * draws them in that order and stops at the first failed save.
 */
#include "Icons.h"

#include "Frame.h"
#include "PartArt.h"
#include "parts/ObjectFactory.h"

namespace qv::forge {
namespace {

// Pairs a tool's file name in Z_Icons with the art drawn for it.
struct IconEntry {
  const char* file;
  Art art;
};

// Pairs a part kind with its art; the file name comes from IconFile(kind).
struct PartIcon {
  int kind;
  Art art;
};

// The kinds with a class, in kind order; their file names are the part
// table's.
const PartIcon kPartIcons[] = {
    {kKindMagnifier, Art::kMagnifier},
    {kKindTennisBall, Art::kTennisBall},
    {kKindFootball, Art::kFootball},
    {kKindBucket, Art::kBucket},
    {kKindGroundBlock, Art::kBrick},
    {kKindRope, Art::kRope},
    {kKindLever, Art::kLever},
    {kKindRopeBlock, Art::kRopeBlock},
    {kKindSquirrelCage, Art::kSquirrelCage},
    {kKindBalloon, Art::kBalloon},
    {kKindScissors, Art::kScissors},
    {kKindFlashlight, Art::kFlashlight},
    {kKindTrack, Art::kTrack},
    {kKindLoopRope, Art::kLoopRope},
    {kKindCandle, Art::kCandle},
    {kKindPinion, Art::kPinion},
    {kKindBomb, Art::kBomb},
    {kKindOstrich, Art::kOstrich},
    {kKindPistol, Art::kPistol},
    {kKindGround, Art::kGround},
    {kKindRabbit, Art::kRabbit},
    {kKindCarrot, Art::kCarrot},
};

const IconEntry kToolIcons[] = {
    {"save.bmp", Art::kSave},     {"load.bmp", Art::kLoad},   {"stretch.bmp", Art::kStretch},
    {"rotate.bmp", Art::kRotate}, {"ZBucket.bmp", Art::kBin}, {"ztarget.bmp", Art::kTarget},
    {"zlock2.bmp", Art::kUnlock}, {"zlock1.bmp", Art::kLock}, {"exit.bmp", Art::kExit},
    {"ztarget2.bmp", Art::kTask},
};

// The static array outlives the call, so the returned pointer stays valid. Each call rewrites the
// same N names and sets count to N, which is 10 for kToolIcons.
template <std::size_t N>
const char* const* Names(const IconEntry (&entries)[N], int* count) {
  static const char* names[N];
  for (std::size_t i = 0; i < N; ++i) names[i] = entries[i].file;
  *count = static_cast<int>(N);
  return names;
}

bool SaveIcon(const std::string& root, const char* file, Art art) {
  // A kind with no icon file name gives nullptr here, which makes ForgeIcons stop and return
  // false.
  if (file == nullptr) return false;
  Frame frame(kIconSize, kIconSize);
  // The 24-unit design box sits centred in the 25-pixel icon.
  PlaceArt(frame.Cr(), art, 0.5, 0.5, 24, 1.1);
  return frame.Save(root, std::string("Z_Icons\\") + file);
}

}  // namespace

const char* const* ToolIconFiles(int* count) {
  return Names(kToolIcons, count);
}

bool ForgeIcons(const std::string& imagesRoot) {
  for (const PartIcon& p : kPartIcons) {
    if (!SaveIcon(imagesRoot, IconFile(p.kind), p.art)) return false;
  }
  for (const IconEntry& e : kToolIcons) {
    if (!SaveIcon(imagesRoot, e.file, e.art)) return false;
  }
  return true;
}

}  // namespace qv::forge
