// Probe results as text: the line format that carries them out of a worker
// process, and the JSON file for CI and the report.
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "Probe.h"

namespace qv::level {
namespace {

// Strings go last on their line, with newlines escaped.
std::string OneLine(const std::string& s) {
  // Backslash is escaped as well as newline, so FromOneLine can tell an encoded newline from a
  // literal backslash followed by 'n'. For example, a newline between a and b becomes a,
  // backslash, n, b. Other control characters pass through unchanged.
  std::string r;
  for (char c : s) {
    if (c == '\n') {
      r += "\\n";
    } else if (c == '\\') {
      r += "\\\\";
    } else {
      r += c;
    }
  }
  return r;
}

// Reverses OneLine: a backslash followed by 'n' becomes a newline, and a backslash followed by
// anything else becomes that character. A lone trailing backslash is copied as is.
std::string FromOneLine(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      r += s[i + 1] == 'n' ? '\n' : s[i + 1];
      ++i;
    } else {
      r += s[i];
    }
  }
  return r;
}

// Drops exactly one leading space, the separator after the key, so leading spaces that belong to
// the value are kept.
std::string RestOf(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  return FromOneLine(rest);
}

// The radius is not written. ParseResult's default PartFigures supplies 2 for near and 4 for far.
void WriteRing(std::ostream& out, const NudgeRing& ring) {
  out << " " << ring.tried << " " << ring.blocked << " " << ring.solved;
}

bool ReadRing(std::istringstream& in, NudgeRing* ring) {
  return static_cast<bool>(in >> ring->tried >> ring->blocked >> ring->solved);
}

std::string Json(const std::string& s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      r += buf;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

std::string JsonRing(const NudgeRing& ring) {
  std::ostringstream out;
  out << "{\"radius\": " << ring.radius << ", \"tried\": " << ring.tried
      << ", \"blocked\": " << ring.blocked << ", \"solved\": " << ring.solved
      << ", \"percent\": " << ring.Percent() << "}";
  return out.str();
}

// Problems is computed once and drives both "ok" and the list. bareTick is written under the key
// withoutBinTick; unneededTick, tutorial, fatal and placement are not written as fields.
std::string JsonResult(const ProbeResult& r) {
  std::ostringstream out;
  const std::vector<std::string> problems = Problems(r);
  out << "    {\"name\": " << Json(r.name) << ", \"shipped\": " << (r.shipped ? "true" : "false")
      << ", \"ok\": " << (problems.empty() ? "true" : "false") << ",\n     \"limit\": " << r.limit
      << ", \"solvedTick\": " << r.solvedTick << ", \"withoutBinTick\": " << r.bareTick
      << ", \"seconds\": " << r.seconds << ",\n     \"parts\": [";
  for (std::size_t i = 0; i < r.parts.size(); ++i) {
    const PartFigures& p = r.parts[i];
    out << (i ? ",\n       " : "\n       ") << "{\"name\": " << Json(p.Name())
        << ", \"decoy\": " << (p.decoy ? "true" : "false")
        << ", \"needed\": " << (p.needed ? "true" : "false") << ", \"nudge2\": " << JsonRing(p.near)
        << ", \"nudge4\": " << JsonRing(p.far) << "}";
  }
  out << "],\n     \"shortcuts\": {\"tried\": " << r.shortcutsTried
      << ", \"solved\": " << r.shortcutsSolved << ", \"seeds\": [";
  for (std::size_t i = 0; i < r.shortcutSeeds.size(); ++i) {
    out << (i ? ", " : "") << r.shortcutSeeds[i];
  }
  out << "]},\n     \"problems\": [";
  for (std::size_t i = 0; i < problems.size(); ++i) out << (i ? ", " : "") << Json(problems[i]);
  out << "]}";
  return out.str();
}

}  // namespace

// Writes one line per "key values" record. The fatal line appears only when fatal is non-empty,
// and there is one part, placement or seed line per element. Bools stream as 0 or 1, and seconds
// use three decimals, so 1.23456 is written as "1.235".
std::string SerializeResult(const ProbeResult& r) {
  std::ostringstream out;
  out << "name " << OneLine(r.name) << "\n";
  out << "flags " << r.shipped << " " << r.tutorial << "\n";
  if (!r.fatal.empty()) out << "fatal " << OneLine(r.fatal) << "\n";
  out << "ticks " << r.limit << " " << r.solvedTick << " " << r.bareTick << "\n";
  for (const PartFigures& p : r.parts) {
    out << "part " << p.record << " " << p.kind << " " << p.decoy << " " << p.needed << " "
        << p.unneededTick;
    WriteRing(out, p.near);
    WriteRing(out, p.far);
    out << "\n";
  }
  for (const std::string& s : r.placement) out << "placement " << OneLine(s) << "\n";
  out << "shortcuts " << r.shortcutsTried << " " << r.shortcutsSolved << "\n";
  for (std::uint64_t seed : r.shortcutSeeds) out << "seed " << seed << "\n";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", r.seconds);
  out << "seconds " << seconds << "\n";
  return out.str();
}

// Resets *r first, then takes lines in any order. Repeated part, placement and seed lines append,
// while a repeated scalar key keeps its last value. An unknown key or a short numeric line fails
// the whole parse. Text with no name line, such as empty output, is rejected.
bool ParseResult(const std::string& text, ProbeResult* r) {
  *r = ProbeResult();
  std::istringstream lines(text);
  std::string line;
  bool named = false;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string key;
    in >> key;
    bool ok = true;
    if (key == "name") {
      r->name = RestOf(in);
      named = true;
    } else if (key == "flags") {
      ok = static_cast<bool>(in >> r->shipped >> r->tutorial);
    } else if (key == "fatal") {
      r->fatal = RestOf(in);
    } else if (key == "ticks") {
      ok = static_cast<bool>(in >> r->limit >> r->solvedTick >> r->bareTick);
    } else if (key == "part") {
      PartFigures p;
      ok = (in >> p.record >> p.kind >> p.decoy >> p.needed >> p.unneededTick) &&
           ReadRing(in, &p.near) && ReadRing(in, &p.far);
      r->parts.push_back(p);
    } else if (key == "placement") {
      r->placement.push_back(RestOf(in));
    } else if (key == "shortcuts") {
      ok = static_cast<bool>(in >> r->shortcutsTried >> r->shortcutsSolved);
    } else if (key == "seed") {
      std::uint64_t seed = 0;
      ok = static_cast<bool>(in >> seed);
      r->shortcutSeeds.push_back(seed);
    } else if (key == "seconds") {
      ok = static_cast<bool>(in >> r->seconds);
    } else {
      ok = false;
    }
    if (!ok) return false;
  }
  return named;
}

// The shortcut target is given in percent, so a rate of 0.01 is written as 1. Levels follow in the
// order of results, joined by ",\n".
std::string ResultsJson(const std::vector<ProbeResult>& results, const ProbeOptions& options) {
  std::ostringstream out;
  out << "{\"seed\": " << options.seed << ", \"shortcuts\": " << options.shortcuts
      << ", \"robustTargetPercent\": " << kRobustTargetPercent
      << ", \"shortcutTargetPercent\": " << 100.0 * kShortcutTargetRate << ",\n  \"levels\": [\n";
  for (std::size_t i = 0; i < results.size(); ++i) {
    out << (i ? ",\n" : "") << JsonResult(results[i]);
  }
  out << "\n  ]\n}\n";
  return out.str();
}

}  // namespace qv::level
