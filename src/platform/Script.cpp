/*
 * Parses line-based command text into ScriptCommand records and replays them against a client and
 * input router without pacing. Parsing stops at the first bad line, keeping the commands already
 * appended. Before each command and each tick, the run checks whether the client or a termination
 * request has ended the session. Only a failed shot makes the run fail.
 */
#include "platform/Script.h"

#include <fstream>
#include <sstream>

#include "game/ShellClient.h"
#include "gfx/PngWriter.h"
#include "platform/InputRouter.h"
#include "platform/Shell.h"

namespace qv {
namespace {

bool ParseInt(const std::string& word, int* out) {
  if (word.empty()) return false;
  std::size_t used = 0;
  try {
    long v = std::stol(word, &used);
    // The whole word must be a number from -1000000 to 100000000; "12x" or "1e3" is rejected, and
    // an out-of-range exception from stol lands in the catch.
    if (used != word.size() || v < -1000000 || v > 100000000) return false;
    *out = static_cast<int>(v);
  } catch (...) {
    return false;
  }
  return true;
}

bool ParseLine(const std::vector<std::string>& w, ScriptCommand* c, std::string* why) {
  using Op = ScriptCommand::Op;
  const std::string& op = w[0];
  // Shared by press, move, release and tap: exactly two integer coordinates after the word.
  auto point = [&](Op o) {
    c->op = o;
    if (w.size() != 3 || !ParseInt(w[1], &c->a) || !ParseInt(w[2], &c->b)) {
      *why = op + " needs X Y";
      return false;
    }
    return true;
  };
  if (op == "tick") {
    c->op = Op::kTick;
    // A tick count of 0 is accepted and advances nothing.
    if (w.size() != 2 || !ParseInt(w[1], &c->a) || c->a < 0) {
      *why = "tick needs a count";
      return false;
    }
    return true;
  }
  if (op == "key") {
    c->op = Op::kKey;
    if (w.size() != 3 || (w[2] != "down" && w[2] != "up")) {
      *why = "key needs NAME down|up";
      return false;
    }
    c->key = DesktopKeyFromName(w[1]);
    c->down = w[2] == "down";
    if (c->key == DesktopKey::kNone) {
      *why = "unknown key " + w[1];
      return false;
    }
    return true;
  }
  if (op == "press") return point(Op::kPress);
  if (op == "move") return point(Op::kMove);
  if (op == "release") return point(Op::kRelease);
  if (op == "tap") return point(Op::kTap);
  if (op == "shot") {
    c->op = Op::kShot;
    c->a = 1;
    // Scale defaults to 1; a third word must be 1 to 8.
    if (w.size() < 2 || w.size() > 3 ||
        (w.size() == 3 && (!ParseInt(w[2], &c->a) || c->a < 1 || c->a > 8))) {
      *why = "shot needs a file name and an optional scale 1-8";
      return false;
    }
    c->path = w[1];
    return true;
  }
  // quit takes no arguments; "quit now" falls through to the unknown-command error.
  if (op == "quit" && w.size() == 1) {
    c->op = Op::kQuit;
    return true;
  }
  *why = "unknown command " + op;
  return false;
}

}  // namespace

bool ParseScript(const std::string& text, std::vector<ScriptCommand>* commands,
                 std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::size_t hash = line.find('#');
    // Everything from the first '#' is dropped, even inside a word, so a shot path cannot contain
    // '#'.
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    ScriptCommand c;
    // Line numbers count every line, blank and comment lines included, so errors point at the
    // source line.
    c.line = number;
    std::string why;
    if (!ParseLine(w, &c, &why)) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    commands->push_back(c);
  }
  return true;
}

bool LoadScript(const std::string& path, std::vector<ScriptCommand>* commands, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseScript(text.str(), commands, error);
}

bool RunScript(const std::vector<ScriptCommand>& commands, ShellClient& client, InputRouter& router,
               std::string* error) {
  using Op = ScriptCommand::Op;
  // This is checked before every command and every tick, so a long tick count stops partway once
  // the game quits.
  auto ended = [&] { return client.QuitRequested() || TerminationRequested(); };
  for (const ScriptCommand& c : commands) {
    if (ended()) return true;
    switch (c.op) {
      case Op::kTick:
        for (int i = 0; i < c.a && !ended(); ++i) client.Tick();
        break;
      case Op::kKey:
        router.Key(c.key, c.down);
        break;
      case Op::kPress:
        router.Press(c.a, c.b);
        break;
      case Op::kMove:
        router.Move(c.a, c.b);
        break;
      case Op::kRelease:
        router.Release(c.a, c.b);
        break;
      // A tap presses and releases at one point with no tick between.
      case Op::kTap:
        router.Press(c.a, c.b);
        router.Release(c.a, c.b);
        break;
      case Op::kShot: {
        const Surface* back = client.BackBufferSurface();
        // A missing back buffer fails the run just like a failed write.
        if (back == nullptr || !WritePng(*back, c.path.c_str(), c.a)) {
          if (error) *error = "line " + std::to_string(c.line) + ": cannot write " + c.path;
          return false;
        }
        break;
      }
      case Op::kQuit:
        return true;
    }
  }
  return true;
}

}  // namespace qv
