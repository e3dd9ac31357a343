#include "LevelBuild.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "parts/ObjectFactory.h"
#include "physics/TiedLine.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleHeader.h"
#include "util/MemoryStream.h"

namespace qv::level {
namespace {

// Null means the object has no end list; callers use that to tell ropes and belts from other
// objects.
RopeEndList* EndsOf(GameObject* o) {
  TiedLine* line = AsTiedLine(o);
  return line != nullptr ? &line->Ends() : nullptr;
}

// Only records of these two kinds carry an end count and end records after their goal bytes.
bool HasEnds(int kind) {
  return kind == kKindRope || kind == kKindLoopRope;
}

std::string Where(const SourceObject& o) {
  return o.line > 0 ? "line " + std::to_string(o.line) + ": " : std::string();
}

std::unique_ptr<GameObject> MakeObject(const SourceObject& s) {
  std::unique_ptr<GameObject> o = ObjectFactory().Create(s.kind);
  if (o == nullptr) return nullptr;
  o->LoadImages();
  o->SetOrientation(s.orientation);
  // The box starts from the object's own default, so x and y are always replaced but w and h only
  // when the source gives them.
  Box b = o->box;
  b.x = Fixed(s.x);
  b.y = Fixed(s.y);
  if (s.w) b.w = Fixed(*s.w);
  if (s.h) b.h = Fixed(*s.h);
  o->box = b;
  // prevBox is set to the same box so both start at the placed position.
  o->prevBox = b;
  o->SetLocked(s.locked);
  // Every slot is written, so goals the source does not name are cleared.
  for (int i = 0; i < kTargetSlots; ++i) o->SetTarget(i, s.goals[i]);
  return o;
}

bool TieEnds(const SourceObject& s, GameObject* o, const std::map<std::string, GameObject*>& labels,
             std::string* error) {
  RopeEndList* ends = EndsOf(o);
  if (ends == nullptr) {
    if (s.hasEnds) *error = Where(s) + "only ropes and belts have ends";
    // An object without ends is fine unless the source gave it ends=, which only ropes and belts
    // accept.
    return !s.hasEnds;
  }
  for (const SourceEnd& e : s.ends) {
    // The label map is complete before any ends are tied, so an end may refer to an object
    // declared later in the source.
    auto it = labels.find(e.ref.label);
    if (it == labels.end()) {
      *error = Where(s) + "no object labelled '" + e.ref.label + "'";
      return false;
    }
    if (!ends->Add(it->second, e.hook)) {
      *error = Where(s) + "'" + e.ref.label + "' refuses hook " + std::to_string(e.hook);
      return false;
    }
    // The mode override applies to the end just added, which is the last in the list.
    if (e.mode) ends->At(ends->Count() - 1)->mode = *e.mode;
  }
  return true;
}

// BuildPuzzle calls this after OnPlaced, so a rest length given in the source is the value that
// remains. Source ends pair with list ends by position.
void ApplyRestOverrides(const SourceObject& s, GameObject* o) {
  RopeEndList* ends = EndsOf(o);
  if (ends == nullptr) return;
  for (int i = 0; i < ends->Count() && i < static_cast<int>(s.ends.size()); ++i) {
    if (s.ends[i].rest) ends->At(i)->restLength = Fixed(*s.ends[i].rest);
  }
}

bool AddFields(World& world) {
  const int kinds[] = {kKindGravityField, kKindDragField, kKindSupportField};
  for (int kind : kinds) {
    if (!world.Add(ObjectFactory().Create(kind))) return false;
  }
  return true;
}

}  // namespace

bool BuildPuzzle(const LevelSource& source, Puzzle& puzzle, std::string* error) {
  World& world = puzzle.GetWorld();
  // Clearing the world and links lets a reused Puzzle start empty.
  world.Clear();
  puzzle.Links().Clear();
  if (source.implicitFields && !AddFields(world)) return false;
  std::map<std::string, GameObject*> labels;
  for (const SourceObject& s : source.objects) {
    std::unique_ptr<GameObject> o = MakeObject(s);
    if (o == nullptr) {
      *error = Where(s) + "no class for this kind";
      return false;
    }
    // The pointer is taken before the move, since o is empty once Add owns the object.
    GameObject* raw = o.get();
    if (!world.Add(std::move(o))) {
      *error = Where(s) + "the world holds at most " + std::to_string(kWorldCapacity) + " objects";
      return false;
    }
    if (!s.label.empty() && !labels.emplace(s.label, raw).second) {
      *error = Where(s) + "label '" + s.label + "' used twice";
      return false;
    }
  }
  // Source object i sits at world index first + i, after the fields when they are implicit.
  const int first = source.implicitFields ? kFieldCount : 0;
  for (std::size_t i = 0; i < source.objects.size(); ++i) {
    // Ends are tied only after every object exists and every label is known.
    if (!TieEnds(source.objects[i], world.At(first + static_cast<int>(i)), labels, error)) {
      return false;
    }
  }
  for (int i = 0; i < world.Count(); ++i) world.At(i)->OnPlaced(i);
  for (std::size_t i = 0; i < source.objects.size(); ++i) {
    const SourceObject& s = source.objects[i];
    GameObject* o = world.At(first + static_cast<int>(i));
    ApplyRestOverrides(s, o);
  }
  // The default file id is world index + 1, counting the fields. With implicit fields the first
  // source object gets kFieldCount + 1 unless the source gives id=.
  for (int i = 0; i < world.Count(); ++i) world.At(i)->fileId = i + 1;
  for (std::size_t i = 0; i < source.objects.size(); ++i) {
    if (source.objects[i].id) world.At(first + static_cast<int>(i))->fileId = *source.objects[i].id;
  }
  for (const SourceLink& l : source.links) {
    PuzzleLink link;
    link.value = l.value;
    // Both sides resolve the same way; a "-" side keeps the link's default for that object.
    for (auto [ref, out] : {std::pair{&l.a, &link.objectA}, std::pair{&l.b, &link.objectB}}) {
      if (ref->label.empty()) continue;
      auto it = labels.find(ref->label);
      if (it == labels.end()) {
        *error = "link: no object labelled '" + ref->label + "'";
        return false;
      }
      *out = it->second->Identity();
    }
    if (!puzzle.Links().Append(link)) {
      *error = "a puzzle holds at most " + std::to_string(LinkList::kCapacity) + " links";
      return false;
    }
  }
  puzzle.textToSave = ByteString(source.text.c_str());
  return true;
}

bool CompileLevel(const LevelSource& source, std::vector<std::uint8_t>* bytes, std::string* error) {
  auto puzzle = std::make_unique<Puzzle>();
  if (!BuildPuzzle(source, *puzzle, error)) return false;
  MemoryStream out;
  // bytes is only replaced when saving succeeds.
  if (!puzzle->SaveTo(out)) {
    *error = "the puzzle could not be written";
    return false;
  }
  *bytes = out.Bytes();
  return true;
}

namespace {

// Also holds link records, where mode is the link value and id and hook are the ids of its two
// objects.
struct RawEnd {
  std::int32_t mode, id, hook, rest;
};

// Fields in the order they are read from an object record.
struct RawObject {
  std::int16_t marker, kind, version;
  std::int32_t x, y, w, h, id, orientation, locked;
  std::uint8_t targets[kTargetSlots];
  std::vector<RawEnd> ends;
  bool hasEnds = false;
};

bool ReadRaw(MemoryStream& in, RawObject* o) {
  // Each read returns the byte count, and the && chain stops at the first short read.
  bool ok = in.ReadShort(&o->marker) == 2 && in.ReadShort(&o->kind) == 2 &&
            in.ReadShort(&o->version) == 2;
  std::int32_t* ints[] = {&o->x, &o->y, &o->w, &o->h, &o->id, &o->orientation, &o->locked};
  for (std::int32_t* v : ints) ok = ok && in.ReadLong(v) == 4;
  ok = ok && in.Read(o->targets, kTargetSlots) == kTargetSlots;
  if (!ok || !HasEnds(o->kind)) return ok;
  o->hasEnds = true;
  std::int32_t count = 0;
  // The count is bounded before the loop, so a broken count cannot make it read or allocate
  // without limit.
  if (in.ReadLong(&count) != 4 || count < 0 || count > RopeEndList::kMaxEnds) return false;
  for (int i = 0; i < count; ++i) {
    RawEnd e{};
    ok = in.ReadLong(&e.mode) == 4 && in.ReadLong(&e.id) == 4 && in.ReadLong(&e.hook) == 4 &&
         in.ReadLong(&e.rest) == 4;
    if (!ok) return false;
    o->ends.push_back(e);
  }
  return true;
}

// True when the record equals a field as AddFields creates it in every value the source prints: no
// position, size, orientation, lock, goal or id.
bool IsPlainField(const SourceObject& o, int kind) {
  bool anyGoal = false;
  for (bool g : o.goals) anyGoal = anyGoal || g;
  return o.kind == kind && o.x == 0 && o.y == 0 && !o.w && !o.h && o.orientation == 0 &&
         !o.locked && !anyGoal && !o.id;
}

// Drops the overrides that equal what building without them gives.
bool Simplify(LevelSource* s, std::string* error) {
  for (SourceObject& o : s->objects) {
    std::unique_ptr<GameObject> fresh = ObjectFactory().Create(o.kind);
    if (fresh == nullptr) {
      *error = "kind without a class";
      return false;
    }
    // The default size is taken after the orientation is set, as MakeObject does, since the box is
    // read only afterwards.
    fresh->SetOrientation(o.orientation);
    if (o.w && Fixed(*o.w) == fresh->box.w) o.w.reset();
    if (o.h && Fixed(*o.h) == fresh->box.h) o.h.reset();
  }
  // A copy without mode and rest overrides, built to learn the values building gives on its own.
  LevelSource bare = *s;
  for (SourceObject& o : bare.objects) {
    for (SourceEnd& e : o.ends) {
      e.mode.reset();
      e.rest.reset();
    }
  }
  auto puzzle = std::make_unique<Puzzle>();
  if (!BuildPuzzle(bare, *puzzle, error)) return false;
  const int first = s->implicitFields ? kFieldCount : 0;
  for (std::size_t i = 0; i < s->objects.size(); ++i) {
    RopeEndList* ends = EndsOf(puzzle->GetWorld().At(first + static_cast<int>(i)));
    if (ends == nullptr) continue;
    std::vector<SourceEnd>& src = s->objects[i].ends;
    for (int k = 0; k < ends->Count() && k < static_cast<int>(src.size()); ++k) {
      // An override survives only when it differs from the built value; rest lengths are compared
      // as whole numbers via ToInt.
      if (src[k].mode && *src[k].mode == ends->At(k)->mode) src[k].mode.reset();
      if (src[k].rest && *src[k].rest == ends->At(k)->restLength.ToInt()) src[k].rest.reset();
    }
  }
  return true;
}

}  // namespace

bool DecompileLevel(const std::vector<std::uint8_t>& bytes, LevelSource* source,
                    std::string* error) {
  *source = LevelSource();
  MemoryStream in(bytes);
  PuzzleHeader h;
  // A default-built header supplies the version the game writes.
  const PuzzleHeader standard;
  if (!ReadPuzzleHeader(in, &h)) {
    *error = "short header";
    return false;
  }
  // dataOffset must equal the header size plus the text length, so the objects start right after
  // the text.
  if (h.magic[0] != 'P' || h.magic[1] != 'Z' || h.magic[2] != 'L' || h.reserved != 0 ||
      h.version != standard.version || h.reserved2 != 0 ||
      h.dataOffset != kPuzzleHeaderSize + h.textLength) {
    *error = "header fields differ from what the game writes";
    return false;
  }
  std::string text(h.textLength, '\0');
  // A NUL is rejected because BuildPuzzle takes the text through c_str(), which would cut it at
  // the first NUL.
  if (in.Read(text.data(), h.textLength) != h.textLength || text.find('\0') != std::string::npos) {
    *error = "short or broken text";
    return false;
  }
  source->text = text;
  std::vector<RawObject> raw(h.objectCount);
  for (RawObject& o : raw) {
    // Besides short records, this rejects a foreign marker or version, a lock value other than 0
    // or 1, and a kind with no source name.
    if (!ReadRaw(in, &o) || o.marker != kRecordMarker || o.version != kRecordVersion ||
        (o.locked != 0 && o.locked != 1) || KindName(o.kind) == nullptr) {
      *error = "an object record the source cannot express";
      return false;
    }
  }
  std::vector<RawEnd> links(h.linkCount);
  for (RawEnd& l : links) {
    // Link records are read as id, value, other id into the RawEnd fields id, mode, hook.
    if (in.ReadLong(&l.id) != 4 || in.ReadLong(&l.mode) != 4 || in.ReadLong(&l.hook) != 4) {
      *error = "short link records";
      return false;
    }
  }
  if (in.Position() != in.Size()) {
    *error = "extra bytes after the link records";
    return false;
  }
  // Labels for referenced objects, by kind name and count.
  std::vector<std::string> label(raw.size());
  // Labels are handed out in order of first reference, counted per kind name: the first referenced
  // object of a kind named K becomes K1, the next distinct one K2. Objects nobody refers to get no
  // label.
  std::map<std::string, int> perKind;
  // Id 0 means no object and gives an empty label; an id no record has fails. With duplicate ids
  // the first record wins.
  auto labelFor = [&](std::int32_t id, std::string* out) {
    if (id == 0) {
      out->clear();
      return true;
    }
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i].id != id) continue;
      if (label[i].empty()) {
        int n = ++perKind[KindName(raw[i].kind)];
        label[i] = std::string(KindName(raw[i].kind)) + std::to_string(n);
      }
      *out = label[i];
      return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < raw.size(); ++i) {
    SourceObject o;
    const RawObject& r = raw[i];
    o.kind = r.kind;
    o.x = r.x;
    o.y = r.y;
    // Width and height are always set here; Simplify removes them when they equal the default
    // size.
    o.w = r.w;
    o.h = r.h;
    o.orientation = r.orientation;
    o.locked = r.locked != 0;
    for (int t = 0; t < kTargetSlots; ++t) {
      if (r.targets[t] > 1) {
        *error = "a goal byte the source cannot express";
        return false;
      }
      o.goals[t] = r.targets[t] != 0;
    }
    // Record i is world object i with the fields still counted, and BuildPuzzle's default file id
    // is i + 1, so only other ids need an override.
    if (r.id != static_cast<std::int32_t>(i + 1)) o.id = r.id;
    o.hasEnds = r.hasEnds;
    for (const RawEnd& e : r.ends) {
      SourceEnd end;
      // An end must hold an object, so id 0 fails here as well.
      if (!labelFor(e.id, &end.ref.label) || end.ref.label.empty()) {
        *error = "a rope or belt end that holds no object";
        return false;
      }
      end.hook = e.hook;
      end.mode = e.mode;
      end.rest = e.rest;
      o.ends.push_back(end);
    }
    source->objects.push_back(o);
  }
  for (const RawEnd& l : links) {
    SourceLink link;
    link.value = l.mode;
    if (!labelFor(l.id, &link.a.label) || !labelFor(l.hook, &link.b.label)) {
      *error = "a link to no object";
      return false;
    }
    source->links.push_back(link);
  }
  for (std::size_t i = 0; i < raw.size(); ++i) source->objects[i].label = label[i];
  // Ids numbered from 1 include the fields, so they must be judged first.
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (source->objects[i].id && *source->objects[i].id == static_cast<std::int32_t>(i + 1)) {
      source->objects[i].id.reset();
    }
  }
  // Simplify runs before the fields are taken out, so its world indexes match the records.
  if (!Simplify(source, error)) return false;
  const int fieldKinds[] = {kKindGravityField, kKindDragField, kKindSupportField};
  // Fields become implicit only when the first kFieldCount objects are plain, unlabelled and in
  // AddFields' order.
  bool plain = source->objects.size() >= kFieldCount;
  for (int i = 0; plain && i < kFieldCount; ++i) {
    plain = IsPlainField(source->objects[static_cast<std::size_t>(i)], fieldKinds[i]) &&
            source->objects[static_cast<std::size_t>(i)].label.empty();
  }
  source->implicitFields = plain;
  if (plain) source->objects.erase(source->objects.begin(), source->objects.begin() + kFieldCount);
  std::vector<std::uint8_t> again;
  // Recompiling and comparing catches anything the source form lost, such as byte differences the
  // checks above did not cover.
  if (!CompileLevel(*source, &again, error) || again != bytes) {
    *error = "the file holds values its source cannot reproduce";
    return false;
  }
  return true;
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

bool ReadTextFile(const std::string& path, std::string* text) {
  // Binary mode keeps the bytes as stored, without line-ending translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

}  // namespace qv::level
