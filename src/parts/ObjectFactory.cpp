/*
 * Answers kind questions from the part table. Create calls the entry's creator, and the icon
 * lookups read the entry's fields, giving null or -1 for unknown kinds.
 */
#include "parts/ObjectFactory.h"

#include "parts/PartTable.h"

namespace qv {

std::unique_ptr<GameObject> ObjectFactory::Create(int kind) const {
  const PartKindInfo* info = FindPartKind(kind);
  return info != nullptr && info->create != nullptr ? info->create() : nullptr;
}

bool IsFieldKind(int kind) {
  return kind == kKindSupportField || kind == kKindDragField || kind == kKindGravityField;
}

const char* IconFile(int kind) {
  const PartKindInfo* info = FindPartKind(kind);
  return info != nullptr ? info->iconFile : nullptr;
}

int IconNumber(int kind) {
  const PartKindInfo* info = FindPartKind(kind);
  return info != nullptr ? info->iconNumber : -1;
}

}  // namespace qv
