#include "Arrangement.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "LevelBuild.h"
#include "parts/ObjectFactory.h"
#include "physics/LoopRope.h"
#include "physics/Rope.h"
#include "puzzle/Puzzle.h"
#include "util/MemoryStream.h"

namespace qv::level {
namespace {

// Random spots tried for one part before it is left out.
constexpr int kSpotTries = 400;
// Random ropes started before a tie is given up.
constexpr int kTieTries = 20;
// Hooks a random rope passes over at most, unless the solution uses more.
constexpr int kPassingHooks = 2;

// Adds a fixed step to *state and scrambles the new value with shifts and multiplies. Each call
// moves the state, so a run of calls from one seed is always the same sequence.
std::uint64_t SplitMix(std::uint64_t* state) {
  std::uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// 0..n-1; the small bias of the remainder does not matter here.
int Below(std::uint64_t* state, int n) {
  // Returns without touching the state, so a one-choice draw does not shift the draws after it.
  if (n <= 1) return 0;
  return static_cast<int>(SplitMix(state) % static_cast<std::uint64_t>(n));
}

// An even number of world units from 0 to max (inclusive).
int EvenUpTo(std::uint64_t* state, int max) {
  // Picks from max / 2 + 1 even values. For example, max = 7 gives Below(4), so 0, 2, 4 or 6; an
  // odd max rounds down.
  return 2 * Below(state, max / 2 + 1);
}

// Null for anything that is not a rope or a belt, so callers test before reading the ends.
const RopeEndList* EndsOf(const GameObject* o) {
  if (o->GetKind() == kKindRope) return &static_cast<const Rope*>(o)->Ends();
  if (o->GetKind() == kKindLoopRope) return &static_cast<const LoopRope*>(o)->Ends();
  return nullptr;
}

std::string PartName(const SourceObject& o, int record) {
  return std::string(KindName(o.kind)) + "#" + std::to_string(record);
}

std::string At(const SourceObject& o) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%d, %d)", o.x, o.y);
  return buf;
}

void ResetShape(SourceObject* o) {
  o->w.reset();
  o->h.reset();
}

// Drops objects from a source, then any rope or belt left holding one of
// them.
void RemoveObjects(LevelSource* s, std::set<int> gone) {
  // Repeats until a pass adds nothing, because a removed rope can itself be held by another tie.
  // The labels are rebuilt each pass from the growing set.
  for (;;) {
    std::set<std::string> labels;
    for (int i : gone) labels.insert(s->objects[static_cast<std::size_t>(i)].label);
    bool more = false;
    for (std::size_t i = 0; i < s->objects.size(); ++i) {
      if (gone.count(static_cast<int>(i)) != 0) continue;
      for (const SourceEnd& e : s->objects[i].ends) {
        if (labels.count(e.ref.label) != 0) more = gone.insert(static_cast<int>(i)).second || more;
      }
    }
    if (!more) break;
  }
  // Erases from the highest index down, so earlier erasures do not shift indices still to be
  // removed.
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
    s->objects.erase(s->objects.begin() + *it);
  }
}

template <typename T>
const T& Pick(std::uint64_t* state, const std::vector<T>& from) {
  // `from` must not be empty; every caller checks before picking.
  return from[static_cast<std::size_t>(Below(state, static_cast<int>(from.size())))];
}

}  // namespace

std::uint64_t ArrangementSeed(std::uint64_t runSeed, int index) {
  // index + 1 keeps index 0 from leaving the run seed unchanged. The mix makes neighbouring
  // indices give unrelated seeds.
  std::uint64_t s = runSeed ^ (0x632BE59BD9B4E019ull * static_cast<std::uint64_t>(index + 1));
  return SplitMix(&s);
}

bool LoadSource(const LevelSource& source, Puzzle& puzzle, std::string* error) {
  std::vector<std::uint8_t> bytes;
  if (!CompileLevel(source, &bytes, error)) return false;
  MemoryStream in(bytes);
  if (!puzzle.LoadFrom(in)) {
    *error = "the compiled arrangement does not load";
    return false;
  }
  return true;
}

bool LevelModel::IsTie(int kind) {
  return kind == kKindRope || kind == kKindLoopRope;
}

bool LevelModel::Init(const std::vector<std::uint8_t>& bytes, const BoardArea& area,
                      std::string* error) {
  // free_ is cleared and fits_ reassigned, so calling Init again does not add to the old state.
  area_ = area;
  free_.clear();
  if (!DecompileLevel(bytes, &solution_, error)) return false;
  // Every object gets a label, so random ropes can name any of them.
  std::set<std::string> taken;
  for (const SourceObject& o : solution_.objects) taken.insert(o.label);
  for (std::size_t i = 0; i < solution_.objects.size(); ++i) {
    SourceObject& o = solution_.objects[i];
    if (!o.label.empty()) continue;
    // An unlabelled object i is labelled "_i", for example "_3". If that label is taken,
    // underscores are appended ("_3_") until it is unique.
    std::string label = std::to_string(i);
    label.insert(label.begin(), '_');
    while (taken.count(label) != 0) label += "_";
    taken.insert(label);
    o.label = label;
  }
  for (std::size_t i = 0; i < solution_.objects.size(); ++i) {
    if (IsFreeSource(solution_.objects[i])) free_.push_back(static_cast<int>(i));
  }
  auto puzzle = std::make_unique<Puzzle>();
  if (!BuildPuzzle(solution_, *puzzle, error)) return false;
  const World& world = puzzle->GetWorld();
  // Sized to every source object. Locked parts keep the default inside and clear, so only free
  // parts carry real flags.
  fits_.assign(solution_.objects.size(), Fit{});
  for (int part : free_) {
    // Source index and world index differ by the field records, hence RecordOf.
    const GameObject& o = *world.At(RecordOf(part));
    fits_[static_cast<std::size_t>(part)] =
        Fit{IsInsideBoard(o, area_), FindOverlap(world, o) == nullptr};
  }
  return true;
}

int LevelModel::RecordOf(int sourceIndex) const {
  // With implicit fields, the kFieldCount field records come first, so source object 0 is record
  // kFieldCount.
  return (solution_.implicitFields ? kFieldCount : 0) + sourceIndex;
}

std::vector<std::string> LevelModel::PlacementProblems() const {
  std::vector<std::string> problems;
  auto puzzle = std::make_unique<Puzzle>();
  std::string error;
  // A build failure is the only problem reported, since nothing else can be checked.
  if (!BuildPuzzle(solution_, *puzzle, &error)) return {"the solution does not build: " + error};
  const World& world = puzzle->GetWorld();
  std::set<const GameObject*> freeObjects;
  for (int i : free_) freeObjects.insert(world.At(RecordOf(i)));
  for (int i = 0; i < static_cast<int>(solution_.objects.size()); ++i) {
    const SourceObject& s = solution_.objects[static_cast<std::size_t>(i)];
    const GameObject* o = world.At(RecordOf(i));
    const RopeEndList* ends = EndsOf(o);
    const std::string name = PartName(s, RecordOf(i));
    // A locked part is only checked for holding a free part, and reported once even if it holds
    // several.
    if (!IsFreeSource(s)) {
      for (int k = 0; ends != nullptr && k < ends->Count(); ++k) {
        if (freeObjects.count(ends->At(k)->object) != 0) {
          problems.push_back("the locked " + name + " holds a free part, which the bin takes away");
          break;
        }
      }
      continue;
    }
    // A free rope or belt is only checked for being tieable hook by hook. It neither collides nor
    // lies on pixels, so the checks below are skipped.
    if (ends != nullptr) {
      std::vector<HookRef> hooks;
      for (int k = 0; k < ends->Count(); ++k) {
        hooks.push_back(HookRef{ends->At(k)->object, ends->At(k)->hook});
      }
      const bool tied =
          s.kind == kKindRope ? CanTieRope(world, hooks, area_) : CanTieBelt(world, hooks, area_);
      if (!tied) problems.push_back(name + " cannot be tied hook by hook as the board ties it");
      continue;
    }
    // Other free parts get all three checks, and every failure is listed, not just the first.
    if (!IsOnWholePixels(*o)) {
      problems.push_back(name + " at " + At(s) + " is not on whole pixels (even units)");
    }
    if (!IsInsideBoard(*o, area_)) {
      problems.push_back(name + " at " + At(s) + " is off the screen or under the button strip");
    }
    if (const GameObject* other = FindOverlap(world, *o)) {
      const char* kind = KindName(other->GetKind());
      problems.push_back(name + " at " + At(s) + " overlaps the " + (kind ? kind : "object") +
                         " at (" + std::to_string(other->box.x.ToInt()) + ", " +
                         std::to_string(other->box.y.ToInt()) + ")");
    }
  }
  return problems;
}

bool LevelModel::Nudged(int part, int dx, int dy, LevelSource* out) const {
  *out = solution_;
  SourceObject& s = out->objects[static_cast<std::size_t>(part)];
  s.x += dx;
  s.y += dy;
  auto puzzle = std::make_unique<Puzzle>();
  std::string error;
  if (!BuildPuzzle(*out, *puzzle, &error)) return false;
  const GameObject& o = *puzzle->GetWorld().At(RecordOf(part));
  // A rule the solution itself breaks is reported on its own; its nudges
  // are still worth running.
  const Fit& at = fits_[static_cast<std::size_t>(part)];
  const bool inside = IsInsideBoard(o, area_);
  const bool clear = FindOverlap(puzzle->GetWorld(), o) == nullptr;
  // A rule is enforced only if the part kept it in the solution. For example, a part already
  // overlapping there (clear false) passes the clear test wherever it moves, while a part that was
  // clear must stay clear.
  return (inside || !at.inside) && (clear || !at.clear);
}

// The scene the player starts from, without ropes and belts: those neither
// collide nor carry hooks, so the board's checks do not see them.
LevelSource LevelModel::WithoutFreeParts(std::vector<int>* sourceOf) const {
  LevelSource bare = solution_;
  bare.objects.clear();
  // sourceOf maps a world index to a source index. Field records have no source, so they map to
  // -1.
  sourceOf->assign(solution_.implicitFields ? kFieldCount : 0, -1);
  for (std::size_t i = 0; i < solution_.objects.size(); ++i) {
    const SourceObject& o = solution_.objects[i];
    // All ties are dropped, locked ones too, along with the free parts.
    if (IsFreeSource(o) || IsTie(o.kind)) continue;
    bare.objects.push_back(o);
    sourceOf->push_back(static_cast<int>(i));
  }
  return bare;
}

bool LevelModel::TieAtRandom(const World& world, const std::vector<int>& sourceOf, int part,
                             std::uint64_t* state, SourceObject* tie) const {
  const bool rope = tie->kind == kKindRope;
  // At least two passing hooks, or the solution's end count minus 2 if larger. For example, a rope
  // tied over 6 ends allows 4.
  const int passing =
      std::max(kPassingHooks, static_cast<int>(solution_.objects[part].ends.size()) - 2);
  auto choices = [&](const std::vector<HookRef>& ends) {
    return rope ? RopeChoices(world, ends, area_) : BeltChoices(world, ends, area_);
  };
  for (int attempt = 0; attempt < kTieTries; ++attempt) {
    std::vector<HookRef> ends;
    // With no ends yet, the choices are the hooks a tie may start from.
    std::vector<HookChoice> next = choices(ends);
    if (next.empty()) return false;
    ends.push_back(Pick(state, next).hook);
    // A belt goes straight from its first hook to a finishing one; a rope passes over 0..passing
    // hooks first.
    const int over = rope ? Below(state, passing + 1) : 0;
    for (int k = 0; k < over; ++k) {
      next = choices(ends);
      // Passing hooks must not finish the tie or repeat the hook just taken.
      std::erase_if(next, [&](const HookChoice& c) { return c.finishes || c.hook == ends.back(); });
      // Running out of choices keeps the passing hooks found so far.
      if (next.empty()) break;
      ends.push_back(Pick(state, next).hook);
    }
    next = choices(ends);
    std::erase_if(next, [](const HookChoice& c) { return !c.finishes; });
    // With no finishing hook the whole tie restarts, at most kTieTries times.
    if (next.empty()) continue;
    ends.push_back(Pick(state, next).hook);
    tie->ends.clear();
    for (const HookRef& h : ends) {
      SourceEnd end;
      // sourceOf turns the hooked object's world index into a source index, whose label names the
      // end.
      const int source = sourceOf[static_cast<std::size_t>(world.IndexOf(h.object))];
      end.ref.label = solution_.objects[static_cast<std::size_t>(source)].label;
      end.hook = h.hook;
      tie->ends.push_back(end);
    }
    return true;
  }
  return false;
}

LevelSource LevelModel::Random(std::uint64_t seed) const {
  std::uint64_t state = seed;
  std::vector<int> sourceOf;
  const LevelSource bare = WithoutFreeParts(&sourceOf);
  auto puzzle = std::make_unique<Puzzle>();
  std::string error;
  LevelSource out = solution_;
  std::set<int> leftOut;
  // If the bare scene does not build, it is returned without any free parts.
  if (!BuildPuzzle(bare, *puzzle, &error)) return bare;
  World& world = puzzle->GetWorld();
  // World units, two per pixel. The height stops at the top of the button strip.
  const int width = 2 * area_.width;
  const int height = 2 * area_.stripTop;
  for (int part : free_) {
    SourceObject& s = out.objects[static_cast<std::size_t>(part)];
    // Ties wait for the second loop, so they can hook parts placed here.
    if (IsTie(s.kind)) continue;
    std::unique_ptr<GameObject> o = ObjectFactory().Create(s.kind);
    if (o == nullptr) {
      leftOut.insert(part);
      continue;
    }
    o->LoadImages();
    // The orientation is set before the box is read, since the size limits below use the oriented
    // box.
    const int orientation = Below(&state, o->GetOrientationCount());
    o->SetOrientation(orientation);
    // A part larger than the board gives a negative limit; the loop then tries nothing and the
    // part is left out.
    const int maxX = width - o->box.w.ToInt();
    const int maxY = height - o->box.h.ToInt();
    bool placed = false;
    for (int t = 0; t < kSpotTries && maxX >= 0 && maxY >= 0 && !placed; ++t) {
      const int x = EvenUpTo(&state, maxX);
      const int y = EvenUpTo(&state, maxY);
      o->SetPosition(Fixed(x), Fixed(y));
      // A rejected spot leaves the source untouched; x, y and orientation are written only once a
      // spot passes.
      if (!IsInsideBoard(*o, area_) || FindOverlap(world, *o) != nullptr) continue;
      s.x = x;
      s.y = y;
      s.orientation = orientation;
      ResetShape(&s);
      placed = true;
    }
    // world.Add runs only after a spot was found; if it fails, the part is left out like an
    // unplaced one.
    if (!placed || !world.Add(std::move(o))) {
      leftOut.insert(part);
      continue;
    }
    // Pushed in the order parts enter the world, so TieAtRandom can map hooked objects back to
    // source indices.
    sourceOf.push_back(part);
  }
  for (int part : free_) {
    SourceObject& s = out.objects[static_cast<std::size_t>(part)];
    if (IsTie(s.kind) && !TieAtRandom(world, sourceOf, part, &state, &s)) leftOut.insert(part);
  }
  // Left-out parts go, along with any rope or belt, free or locked, still naming one of them.
  RemoveObjects(&out, leftOut);
  return out;
}

}  // namespace qv::level
