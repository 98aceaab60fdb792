// What the data checker reports: findings that name file, object and field, and notes on what it covered.
#pragma once

#include <string>
#include <vector>

namespace er::check {

struct Finding {
  std::string file;
  std::string object;  // object path, "" when the finding is about the file or the stage as a whole
  std::string field;   // "Type.Field", "" when none
  std::string what;
  // "file: object 'path': Type.Field: what", leaving out the parts that are empty.
  std::string text() const;
};

class Report {
 public:
  void add(Finding f) { findings_.push_back(std::move(f)); }
  void add(const std::string& file, const std::string& object, const std::string& field, const std::string& what) {
    findings_.push_back({file, object, field, what});
  }
  void note(std::string line) { notes_.push_back(std::move(line)); }
  const std::vector<Finding>& findings() const { return findings_; }
  const std::vector<std::string>& notes() const { return notes_; }
  bool clean() const { return findings_.empty(); }
  // Every finding's text, one a line, each indented by two spaces.
  std::string text() const;
  // Whether some finding's text holds every one of the pieces.
  bool mentions(const std::vector<std::string>& pieces) const;

 private:
  std::vector<Finding> findings_;
  std::vector<std::string> notes_;
};

}  // namespace er::check
