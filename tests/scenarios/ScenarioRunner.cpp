// Plays one scenario script through the replay driver and checks it.
//
// Every line of the script goes to the driver, except these checking lines,
// which the runner reads itself:
//   {"expect": {"state.money": 2000, "screens.main.controls.yx_blood.text": "..."}}
//       each path (keys joined by ".", a number picks an array element,
//       0 first) must hold the value in the most recent dump;
//   {"expect_absent": ["screens.come"]}    the paths do not exist in it;
//   {"expect_error": true}                 the previous line was refused
//       (a text instead of true: the refusal must contain it);
//   {"expect_exited": true}                the previous line ended the game;
//   {"note": "..."}                        a comment;
//   {"relaunch": true}                     a fresh driver on the same data
//       folder, as when the game is started again.
// A refusal that the next line does not expect fails the scenario.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Replay.h"

namespace {

// Sorted keys: reading a dump with hundreds of controls stays quick.
using Json = nlohmann::json;

// The node at a dotted path, or nullptr.
const Json* at(const Json& root, const std::string& path) {
  const Json* node = &root;
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '.')) {
    if (node->is_object()) {
      auto it = node->find(part);
      if (it == node->end()) return nullptr;
      node = &*it;
    } else if (node->is_array()) {
      if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return nullptr;
      std::size_t i = std::stoul(part);
      if (i >= node->size()) return nullptr;
      node = &(*node)[i];
    } else {
      return nullptr;
    }
  }
  return node;
}

struct Runner {
  std::string script;
  int failures = 0;
  Json lastDump;
  bool haveDump = false;
  std::vector<Json> previous;  // output of the previous driver line
  int previousLine = 0;
  bool refusalPending = false;

  void fail(int line, const std::string& why) {
    ++failures;
    std::cerr << script << ":" << line << ": " << why << "\n";
  }

  std::string previousError() const {
    for (const Json& j : previous)
      if (j.contains("error")) return j["error"].get<std::string>();
    return {};
  }

  void check(int line, const Json& j) {
    if (j.contains("expect")) {
      if (!haveDump) return fail(line, "\"expect\" before any dump");
      if (!j["expect"].is_object()) return fail(line, "\"expect\" needs an object of paths");
      for (const auto& [path, want] : j["expect"].items()) {
        const Json* got = at(lastDump, path);
        if (!got)
          fail(line, path + ": missing, expected " + want.dump());
        else if (*got != want)
          fail(line, path + ": expected " + want.dump() + ", got " + got->dump());
      }
    }
    if (j.contains("expect_absent")) {
      if (!haveDump) return fail(line, "\"expect_absent\" before any dump");
      for (const Json& p : j["expect_absent"])
        if (p.is_string() && at(lastDump, p.get<std::string>()))
          fail(line, p.get<std::string>() + ": expected to be absent");
    }
    if (j.contains("expect_error")) {
      const Json& want = j["expect_error"];
      const std::string got = previousError();
      if (want == false) {
        if (!got.empty()) fail(line, "line " + std::to_string(previousLine) + " was refused: " + got);
      } else if (got.empty()) {
        fail(line, "line " + std::to_string(previousLine) + " was not refused");
      } else if (want.is_string() && got.find(want.get<std::string>()) == std::string::npos) {
        fail(line, "refusal \"" + got + "\" does not contain \"" + want.get<std::string>() + "\"");
      }
    }
    if (j.contains("expect_exited")) {
      bool exited = false;
      for (const Json& o : previous) exited = exited || o.contains("exited");
      if (exited != (j["expect_exited"] == true))
        fail(line, std::string("line ") + std::to_string(previousLine) + (exited ? " ended" : " did not end") +
                       " the game");
    }
  }

  static bool isCheck(const Json& j) {
    return j.is_object() && !j.contains("op") &&
           (j.contains("expect") || j.contains("expect_absent") || j.contains("expect_error") ||
            j.contains("expect_exited") || j.contains("note") || j.contains("relaunch"));
  }

  int run(std::istream& in, const std::filesystem::path& dir) {
    auto replay = std::make_unique<zxj::replay::Replay>(dir);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
      Json j = Json::parse(text, nullptr, false);
      if (!j.is_discarded() && isCheck(j)) {
        if (j.size() == 1 && j.contains("note")) continue;
        if (j.contains("relaunch")) {
          if (refusalPending) fail(previousLine, "unexpected refusal: " + previousError());
          refusalPending = false;
          replay.reset();
          replay = std::make_unique<zxj::replay::Replay>(dir);
          haveDump = false;
          previous.clear();
          continue;
        }
        if (refusalPending && !j.contains("expect_error"))
          fail(previousLine, "unexpected refusal: " + previousError());
        refusalPending = false;
        check(number, j);
        continue;
      }
      if (refusalPending) fail(previousLine, "unexpected refusal: " + previousError());
      previous.clear();
      for (const std::string& out : replay->feed(text)) {
        Json o = Json::parse(out, nullptr, false);
        if (o.is_discarded() || !o.is_object()) {
          fail(number, "the driver printed a line that is not a JSON object: " + out);
          continue;
        }
        if (o.contains("state")) {
          lastDump = o;
          haveDump = true;
        }
        previous.push_back(o);
      }
      previousLine = number;
      refusalPending = !previousError().empty();
    }
    if (refusalPending) fail(previousLine, "unexpected refusal: " + previousError());
    return failures == 0 ? 0 : 1;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zxj_scenario_runner SCRIPT.jsonl\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  std::mt19937_64 gen{std::random_device{}()};
  const auto dir = std::filesystem::temp_directory_path() / ("zxj-scenario-" + std::to_string(gen()));
  int rc = 0;
  {
    Runner r;
    r.script = argv[1];
    rc = r.run(in, dir);
    if (rc == 0) std::cout << argv[1] << ": passed\n";
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return rc;
}
