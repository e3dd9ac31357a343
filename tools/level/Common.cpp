#include <cstdio>

#include "Commands.h"

namespace qv::level {

bool TakeOption(Args* args, const std::string& name, std::string* value) {
  for (std::size_t i = 0; i + 1 < args->size(); ++i) {
    if ((*args)[i] != name) continue;
    *value = (*args)[i + 1];
    args->erase(args->begin() + static_cast<long>(i), args->begin() + static_cast<long>(i) + 2);
    return true;
  }
  return false;
}

bool TakeFlag(Args* args, const std::string& name) {
  for (std::size_t i = 0; i < args->size(); ++i) {
    if ((*args)[i] != name) continue;
    args->erase(args->begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

int Usage(const char* text) {
  std::fprintf(stderr, "usage: quirkvale-level %s\n", text);
  return 2;
}

}  // namespace qv::level
