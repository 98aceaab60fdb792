// The key list: its families and spellings, and which changes play may make to a key.
#include <gtest/gtest.h>

#include <map>

#include "check/saved_keys.h"
#include "core/progress_flags.h"

namespace er {
namespace {

// The five counts add up to the total (4 + 45 + 28 + 79 + 4 = 160), so a key in any further family
// would break the sum. A new key needs both its family's count and the total raised.
TEST(SavedKeys, FiveFamiliesOf160Keys) {
  std::map<KeyFamily, int> count;
  for (const SavedKey& k : SavedKeys()) ++count[k.family];
  EXPECT_EQ(SavedKeys().size(), 160u);
  EXPECT_EQ(count[KeyFamily::GameLevel], 4);
  EXPECT_EQ(count[KeyFamily::Item], 45);
  EXPECT_EQ(count[KeyFamily::EventAndLock], 28);
  EXPECT_EQ(count[KeyFamily::Hint], 79);
  EXPECT_EQ(count[KeyFamily::Join], 4);
  // Every cache flag is a key.
  for (auto& f : Action::Flags()) EXPECT_NE(FindSavedKey(f.key), nullptr) << f.key;
  // This goes one way only: a flag without a key fails, while a key without a flag, such as a
  // hint, is fine.
  for (auto& f : Item::Flags()) EXPECT_NE(FindSavedKey(f.key), nullptr) << f.key;
}

// The lookup is exact. "openCalenderLock" is the stored spelling and the corrected one is unknown,
// letter case counts ("openchokebox" is not found), and a padded number such as H09 is not taken
// for H9. Correcting a spelling would cut existing saves off from their flag.
TEST(SavedKeys, SpelledAsTheGameStoresThem) {
  const struct {
    const char* key;
    bool stored;
  } cases[] = {
      {"openCalenderLock", true}, {"openCalendarLock", false}, {"isShowH9_1", true},    {"isShowH9_2", true},
      {"isShowA9_1", true},       {"isShowH2_2", false},       {"isShowA7_1", false},   {"isShowH85_1", true},
      {"isShowH09_1", false},     {"resetAircon", true},       {"usePencil", true},     {"joinImpactDriver", true},
      {"getImpact", false},       {"isClearedStage1", true},   {"openchokebox", false}, {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(FindSavedKey(c.key) != nullptr, c.stored) << '"' << c.key << '"';
}

// In the cases nullopt means the key is not in the store. An ordinary flag may be created, rise
// from 0 to 1 or be written again unchanged, but not fall or be erased. The has flags move both
// ways, and so do a few named exceptions: useSponge may go from 1 to 0, useJougi may not. A value
// of 2 is refused, and so is an unknown key, even for a rise to 1.
TEST(SavedKeys, PlayMovesFlagsUpExceptHeldItemsTakeBacksAndTheClearedGame) {
  const struct {
    const char* key;
    std::optional<int> before, after;
    bool allowed;
  } cases[] = {
      {"openChokeBox", std::nullopt, 1, true},
      {"openChokeBox", 0, 1, true},
      {"openChokeBox", 1, 0, false},
      {"openChokeBox", 1, 1, true},
      {"openChokeBox", 1, std::nullopt, false},
      {"hasHouki", 1, 0, true},
      {"hasHouki", 0, 1, true},
      {"useSponge", 1, 0, true},
      {"useHose", 1, 0, true},
      {"useNomiHammer", 1, 0, true},
      {"useJougi", 1, 0, false},
      {"isGoingOnGame", 1, 0, true},
      {"isClearedStage1", 1, 0, false},
      {"isShowH2_1", 1, 0, false},
      {"getHouki", 0, 2, false},
      {"openChokeBox", std::nullopt, 0, true},
      {"openChokeBoxx", std::nullopt, 1, false},
      {"hasImpact", 1, 0, true},
      {"joinImpactDriver", 1, 0, false},
  };
  for (auto& c : cases) {
    // The result is the reason for refusing, or nullopt when the change is allowed, hence the
    // negation in the comparison.
    auto why = ForbiddenChange(c.key, c.before, c.after);
    EXPECT_EQ(!why.has_value(), c.allowed) << c.key << " " << (c.before ? std::to_string(*c.before) : "none") << " -> "
                                           << (c.after ? std::to_string(*c.after) : "none") << ": " << why.value_or("");
  }
}

}  // namespace
}  // namespace er
