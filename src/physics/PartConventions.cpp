/*
 * Shares a part class's frames and sound sample among its objects through counters in static
 * per-class structs: the first load fills them, later loads only count, and the last release frees
 * them. FrameShare and SampleShare count each object at most once and give the count back in their
 * destructors.
 */
#include "physics/PartConventions.h"

#include "gfx/Surface.h"
#include "sound/SoundInterface.h"
#include "util/Folders.h"

namespace qv {

FrameSet::~FrameSet() = default;

const Surface* FrameSet::Frame(int i) const {
  if (i < 0 || i >= static_cast<int>(frames.size())) return nullptr;
  return frames[static_cast<std::size_t>(i)].get();
}

namespace {

// Formats the number into the pattern, then puts the folder and a backslash in front: folder
// "block", pattern "b_l_100%02d.bmp" and number 3 give "block\b_l_10003.bmp". A null or empty
// folder leaves the bare file name.
ByteString InFolder(const char* folder, const char* pattern, int number) {
  ByteString file;
  file.Format(pattern, number);
  if (folder == nullptr || *folder == '\0') return file;
  return ByteString(folder) + "\\" + file;
}

}  // namespace

ByteString FrameSetInfo::PictureName(int i) const {
  return InFolder(folder, name, first + i);
}

ByteString FrameSetInfo::AlphaName(int i) const {
  return InFolder(folder, alpha, first + i);
}

bool LoadFrameSet(const FrameSetInfo& info, Fixed* frame, FrameSet& set) {
  const ByteString folder = ImagesFolder();
  if (frame != nullptr) *frame = Fixed();
  ++set.instanceCount;
  // Already loaded, so only the count grows. A set described with count 0 keeps frameCount 0, so
  // every later call comes past here again.
  if (set.frameCount != 0) return true;
  const int count = info.count < 0 ? 0 : info.count;
  set.frameCount = count;
  set.frames.clear();
  set.frames.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto surface = std::make_unique<Surface>();
    surface->LoadBitmap((folder + info.PictureName(i)).Text());
    surface->LoadAlpha((folder + info.AlphaName(i)).Text());
    set.frames.push_back(std::move(surface));
  }
  return true;
}

bool LoadFrameSet(int count, int first, const char* nameFormat, const char* alphaFormat,
                  Fixed* frame, FrameSet& set) {
  return LoadFrameSet(FrameSetInfo{"", nameFormat, alphaFormat, count, first}, frame, set);
}

void ReleaseFrameSet(FrameSet& set) {
  const int before = set.instanceCount;
  --set.instanceCount;
  // Other users remain. A count of 1 or less, including one never raised, frees the frames.
  if (before >= 2) return;
  for (auto& f : set.frames) {
    if (f != nullptr) f->Release();
  }
  set.frames.clear();
  set.frameCount = 0;
  set.instanceCount = 0;
}

FrameShare::~FrameShare() {
  if (held_) ReleaseFrameSet(set_);
}

bool FrameShare::Load(const FrameSetInfo& info, Fixed* frame) {
  // A second Load on the same share resets the frame without counting again, so the single release
  // in the destructor balances it.
  if (held_) {
    if (frame != nullptr) *frame = Fixed();
    return true;
  }
  held_ = true;
  return LoadFrameSet(info, frame, set_);
}

void LoadClassSample(ClassSample& sample, const char* fileName) {
  if (sample.userCount <= 0) {
    sample.id = Sound().LoadSample((SoundsFolder() + ByteString(fileName)).Text());
  }
  ++sample.userCount;
}

void ReleaseClassSample(ClassSample& sample) {
  const int before = sample.userCount;
  --sample.userCount;
  // Frees when this was the last user or the sample was never counted, and resets the slot to
  // kNoSample with a zero count.
  if (before < 2) {
    Sound().FreeSample(sample.id);
    sample.id = kNoSample;
    sample.userCount = 0;
  }
}

void PlayClassSample(const ClassSample& sample) {
  Sound().PlaySample(sample.id);
}

SampleShare::~SampleShare() {
  if (held_) ReleaseClassSample(sample_);
}

void SampleShare::Load(const char* fileName) {
  if (held_) return;
  held_ = true;
  LoadClassSample(sample_, fileName);
}

const char* TargetNameOf(const char* const* names, int count, int i) {
  if (names == nullptr || i < 0 || i >= count) return kNoTargetsName;
  return names[i];
}

}  // namespace qv
