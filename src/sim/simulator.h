// The headless runner: drives the game on the virtual clock from a script, one command a line.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace er {

class SceneObject;

struct SimOptions {
  std::string store;          // store file; empty keeps the store in memory
  std::string settingsStore;  // the player's settings file; empty: beside `store` (in memory without one)
  std::string dataDir = "data";
  std::string settings;
  std::string language = "en";
  bool echoTrace = true;  // print the trace on standard output
};

class Simulator {
 public:
  explicit Simulator(SimOptions opts);
  ~Simulator();

  // Result of a command: Ok, a failed expectation (exit 1), or a script error (exit 2).
  enum class Result { Ok, ExpectFailed, Error, Restart };
  Result run(const std::string& line, std::string& message);
  // Runs lines from `first` on; returns the exit code. `restartAt` receives the line after a restart.
  int runLines(const std::vector<std::string>& lines, std::size_t first, std::size_t* restartAt);

  // Starts the game at a scene (what `start` and a restart do).
  bool startScene(const std::string& scene, std::string& message);
  const std::string& firstScene() const { return firstScene_; }
  void setFirstScene(const std::string& s) { firstScene_ = s; }

  // Resolves NAME, a path A/B/C, @Type or @Type[Field=Value]...; on no or several matches explains why.
  SceneObject* resolve(const std::string& name, std::string& message) const;

 private:
  bool expect(const std::vector<std::string>& args, std::string& message);
  void dump(const std::string& what);
  SimOptions opts_;
  std::string firstScene_;
  std::string focusedField_;  // path of the input field that has the keyboard
  bool started_ = false;
};

// Resolves NAME, a path A/B/C, @Type or @Type[Field=Value]... among the scene's and the kept objects.
SceneObject* ResolveObjectName(const std::string& name, std::string& message);

// Splits a script line into words; a word in double quotes may hold spaces.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace er
