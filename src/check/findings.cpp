// Formats findings the way the scene loader words its errors.
#include "check/findings.h"

namespace er::check {

std::string Finding::text() const {
  if (file.empty()) return what;  // a finding worded whole elsewhere (the scene loader's)
  std::string s = file;
  if (!object.empty()) s += ": object '" + object + "'";
  if (!field.empty()) s += ": " + field;
  return s + ": " + what;
}

std::string Report::text() const {
  std::string s;
  for (const Finding& f : findings_) s += "  " + f.text() + "\n";
  return s;
}

bool Report::mentions(const std::vector<std::string>& pieces) const {
  for (const Finding& f : findings_) {
    const std::string t = f.text();
    bool all = true;
    for (const std::string& p : pieces) all = all && t.find(p) != std::string::npos;
    if (all) return true;
  }
  return false;
}

}  // namespace er::check
