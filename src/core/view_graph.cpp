// The view table: the ring of main views, rooms 7 and 8 off the ring, and every close-up's way back.
#include "core/view_graph.h"

#include <set>
#include <utility>

namespace er {

namespace {

// Expands compact constants into the table of views. The counts per room yield the names, each
// name yields its panel position, and two move tables then fill in where the edge cursors lead.
// Names() is the base for both Contains and Build, so a new view starts with its room's count
// here. The move tables are applied by key, so they may use only names that the counts produce;
// another name would silently add an entry.
constexpr int kViewCounts[8] = {13, 14, 9, 19, 20, 16, 19, 7};

// A null pointer means no move that way: "7_1" goes left to "7_8" and under to "2_1", but has no
// right move.
struct MainMove {
  const char* view;
  const char* left;
  const char* right;
  const char* under;
};

// The main views; rooms 1 to 6 form a ring walked with left and right.
constexpr MainMove kMainMoves[] = {
    {"1_1", "3_1", "2_1", nullptr}, {"2_1", "1_1", "5_1", nullptr},   {"5_1", "2_1", "4_1", nullptr},
    {"4_1", "5_1", "6_1", nullptr}, {"6_1", "4_1", "3_1", nullptr},   {"3_1", "6_1", "1_1", nullptr},
    {"7_1", "7_8", nullptr, "2_1"}, {"7_8", nullptr, "7_1", nullptr}, {"8_1", nullptr, nullptr, "2_1"},
};

// Each close-up's under move leads back to the view it was entered from.
const std::vector<std::pair<const char*, std::vector<const char*>>> kUnderMoves = {
    {"1_1", {"1_2", "1_4", "1_8", "1_9", "1_13"}},
    {"1_2", {"1_3"}},
    {"1_4", {"1_5", "1_6", "1_7"}},
    {"1_9", {"1_10", "1_12"}},
    {"1_10", {"1_11"}},
    {"2_1", {"2_2", "2_3", "2_8", "2_10", "2_11", "2_12", "2_13", "2_14"}},
    {"2_2", {"2_4", "2_5"}},
    {"2_3", {"2_6", "2_7"}},
    {"2_8", {"2_9"}},
    {"3_1", {"3_2", "3_5", "3_7", "3_8", "3_9"}},
    {"3_2", {"3_3", "3_4"}},
    {"3_5", {"3_6"}},
    {"4_1", {"4_2", "4_5", "4_8", "4_14"}},
    {"4_2", {"4_3", "4_4"}},
    {"4_5", {"4_6", "4_7"}},
    {"4_8", {"4_9", "4_10", "4_11", "4_12", "4_13"}},
    {"4_14", {"4_15", "4_16", "4_17", "4_18", "4_19"}},
    {"5_1", {"5_2", "5_3", "5_8", "5_12", "5_18"}},
    {"5_3", {"5_4", "5_5", "5_7"}},
    {"5_4", {"5_11"}},
    {"5_7", {"5_6"}},
    {"5_8", {"5_9", "5_10"}},
    {"5_12", {"5_13", "5_15", "5_16", "5_17"}},
    {"5_13", {"5_14"}},
    {"5_18", {"5_19"}},
    {"6_1", {"6_2", "6_3", "6_12", "6_16"}},
    {"6_3", {"6_4", "6_11"}},
    {"6_4", {"6_5", "6_6", "6_9", "6_10"}},
    {"6_12", {"6_13", "6_14", "6_15"}},
    {"7_1", {"7_2", "7_3"}},
    {"7_3", {"7_4", "7_6", "7_7"}},
    {"7_4", {"7_5"}},
    {"7_8", {"7_9", "7_10", "7_11", "7_12", "7_13"}},
    {"7_13", {"7_14", "7_15", "7_16", "7_17"}},
    {"7_15", {"7_18"}},
    {"7_16", {"7_19"}},
    {"8_1", {"8_2", "8_4", "8_7"}},
    {"8_2", {"8_3"}},
    {"8_4", {"8_5", "8_6"}},
};

// The null test comes first because building a std::string from a null pointer is undefined.
std::optional<std::string> opt(const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; }

}  // namespace

const std::vector<std::string>& ViewGraph::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    // Rooms count from 1 but the array from 0: room 3 reads index 2, a 9, and gives "3_1" to
    // "3_9".
    for (int room = 1; room <= 8; ++room)
      for (int v = 1; v <= kViewCounts[room - 1]; ++v) n.push_back(std::to_string(room) + "_" + std::to_string(v));
    n.push_back("OP1");
    return n;
  }();
  return names;
}

bool ViewGraph::Contains(const std::string& name) {
  // A sorted copy made once, so lookups need not scan the list.
  static const std::set<std::string> all(Names().begin(), Names().end());
  return all.count(name) > 0;
}

Vec3 ViewGraph::PositionOf(const std::string& name) {
  // Has to come before the parsing: "OP1" has no underscore or leading digit, and std::stoi would
  // throw. Its x is where a ninth room would stand.
  if (name == "OP1") return {-16000, 0, 0};
  const auto us = name.find('_');
  const int room = std::stoi(name.substr(0, us));
  const int view = std::stoi(name.substr(us + 1));
  // "4_3" gives x = -2000 * 3 = -6000 and y = 2500 * 2 = 5000.
  return {-2000.f * float(room - 1), 2500.f * float(view - 1), 0};
}

std::map<std::string, CameraPositionInfo> ViewGraph::Build() {
  std::map<std::string, CameraPositionInfo> table;
  // Every view gets an entry with empty moves first, so one that no move table mentions, such as
  // "OP1", is still present.
  for (const auto& n : Names()) table[n] = CameraPositionInfo{PositionOf(n), {}};
  for (const auto& m : kMainMoves) {
    auto& mv = table[m.view].moves;
    mv.Left = opt(m.left);
    mv.Right = opt(m.right);
    mv.Under = opt(m.under);
  }
  // The table is grouped by the view to return to, so it is turned round here: "1_3" gets "1_2"
  // and "1_2" gets "1_1", and repeated under moves climb back to the main view.
  for (const auto& [back, from] : kUnderMoves)
    for (const char* v : from) table[v].moves.Under = back;
  return table;
}

}  // namespace er
