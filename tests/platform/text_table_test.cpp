// Text tables: reading catalogues, what an entry shows and logs, and fetches delivered on the main loop.
#include "platform/text_table.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "platform/component.h"
#include "support/game_test.h"

namespace er::testing {
namespace {

// The fixture PO files of tests/platform/fixtures/text, compiled by the build.
const std::string kFixtures = std::string(ER_TEST_BINARY_DIR) + "/platform/fixtures/text";

// Reads the whole file in binary mode, so no byte is translated on the way in. A file that can't
// be opened gives an empty string, which the size check in the refusal test catches.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
// The temporary stream closes at the end of the statement, so the file is complete on disk before
// the caller has it read back. An existing file of that name is replaced.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
// Reads four bytes in the host's byte order, through memcpy because a catalogue offset need not be
// aligned. Nothing checks the range: at + 4 must not exceed the size of the string.
std::uint32_t Word(const std::string& b, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
// Overwrites four bytes in place, so the string keeps its length and the other offsets stay true.
// The range rule of Word holds here too.
void SetWord(std::string& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

class TextTableTest : public GameTest {
 protected:
  // The base set-up resets the process, so it runs first, and the folder and scene are set on the
  // fresh one. The scene holds one object with one component because a fetch needs a component as
  // its owner.
  void SetUp() override {
    GameTest::SetUp();
    TextTable::setFolder(kFixtures);
    LoadSceneText(R"({"objects": [{"name": "Owner", "components": [{"type": "AudioSource"}]}]})");
  }
  // Looks the object up in the current scene at each call, so it must be called while the
  // fixture's own scene is loaded. After a change of scene Find gives null and the dereference
  // fails.
  Component& owner() { return *Find("Owner")->components().front(); }
  static TextTable read(const std::string& table, const std::string& lang) {
    return TextTable::readFile(TextTable::pathOf(table, lang), table, lang);
  }
};

// The expected keys leave out the catalogue's header entry. A language without a file still yields
// a table that can be asked, only with found() false.
TEST_F(TextTableTest, ReadsKeysSourcesAndTranslationsInFileOrder) {
  const TextTable en = read("Sample", "en");
  EXPECT_TRUE(en.found());
  EXPECT_EQ(en.keys(), (std::vector<std::string>{"Changed", "Emoji", "Greeting", "Multiline"}));
  EXPECT_EQ(en.Source("Changed"), "Old words");
  EXPECT_TRUE(en.problems().empty());
  const TextTable ja = read("Sample", "ja");
  EXPECT_TRUE(ja.Translated("Greeting"));
  EXPECT_FALSE(ja.Translated("Multiline"));  // empty translation
  EXPECT_FALSE(ja.Translated("Emoji"));      // fuzzy
  EXPECT_FALSE(read("Sample", "ko").found());
}

// A catalogue is refused whole, with the reason, when any offset or length leaves the file; nothing is read
// outside it (the sanitizer builds would say so).
TEST_F(TextTableTest, ACatalogueThatPointsOutsideItselfIsRefusedWithTheReason) {
  // Each case spoils a copy of this one valid catalogue, so the single change made is what the
  // refusal must name. The 28 bytes asserted next are the seven header words that the reads of
  // words 8 and 12 rely on.
  const std::string good = Bytes(TextTable::pathOf("Sample", "ja"));
  ASSERT_GE(good.size(), 28u);
  const std::uint32_t count = Word(good, 8), originals = Word(good, 12);
  ASSERT_EQ(count, 4u);  // the header and three entries
  // Header words sit at 4 for the revision, 8 for the message count, 12 and 16 for the offsets of
  // the originals and translations tables. Each table has 8 bytes a message, length then offset,
  // so originals + 8 + 4 is the offset of message 1 and originals + 16 the length of message 2.
  // Several values are chosen to wrap in 32 bits: translations at 0xfffffff0 plus 4 * 8 bytes
  // would come out as 0x10, which looks like a place inside the file.
  const struct {
    const char* what;
    std::function<void(std::string&)> spoil;
    const char* reason;
  } cases[] = {
      {"empty", [](std::string& b) { b.clear(); }, "too short for a catalogue header (0 bytes)"},
      {"cut in its header", [](std::string& b) { b.resize(27); }, "too short for a catalogue header (27 bytes)"},
      {"a PO file", [](std::string& b) { b = "msgid \"\"\nmsgstr \"\"\n" + std::string(40, ' '); },
       "no MO magic number"},
      {"a later revision", [](std::string& b) { SetWord(b, 4, 2u << 16); }, "unknown catalogue revision 2"},
      {"too many messages", [](std::string& b) { SetWord(b, 8, 0x7fffffffu); }, "runs past the end of the file"},
      {"originals past the end", [](std::string& b) { SetWord(b, 12, std::uint32_t(b.size()) - 4); },
       "runs past the end of the file"},
      {"translations past the end", [](std::string& b) { SetWord(b, 16, 0xfffffff0u); },
       "runs past the end of the file"},
      {"a string past the end", [&](std::string& b) { SetWord(b, originals + 8 + 4, 0xffffff00u); },
       "message 1 points past the end"},
      {"a string too long", [&](std::string& b) { SetWord(b, originals + 16, 0xffffffffu); },
       "message 2 points past the end"},
      {"cut before a string's end", [](std::string& b) { b.resize(b.size() - 1); }, "points past the end of the file"},
  };
  // The spoiled file lies beside the fixture folder, not in it, so the fixtures stay as the build
  // made them. Each case overwrites it.
  const std::string path = kFixtures + "/../spoiled.mo";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good;
    c.spoil(bytes);
    Write(path, bytes);
    const TextTable t = TextTable::readFile(path, "Sample", "ja");
    EXPECT_FALSE(t.found());
    EXPECT_TRUE(t.keys().empty());
    // This has to be an ASSERT, since the lines below call front(), which needs at least one
    // problem.
    ASSERT_EQ(t.problems().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the path. The reason may stand anywhere after it.
    EXPECT_EQ(t.problems().front().rfind(path + ": ", 0), 0u) << t.problems().front();
    EXPECT_NE(t.problems().front().find(c.reason), std::string::npos) << t.problems().front();
  }
}

// Turns the fixture into a big-endian catalogue by reversing its header and table words. The
// strings are plain bytes and stay as they are, so both readings must agree on keys, texts and
// translated state.
TEST_F(TextTableTest, ABigEndianCatalogueReadsAsTheLittleEndianOne) {
  std::string bytes = Bytes(TextTable::pathOf("Sample", "ja"));
  auto swap = [&](std::size_t at) {
    const std::uint32_t v = Word(bytes, at);
    SetWord(bytes, at, __builtin_bswap32(v));
  };
  // These three words must be read before the header is swapped below, because afterwards they
  // would no longer give usable positions.
  const std::uint32_t count = Word(bytes, 8), originals = Word(bytes, 12), translations = Word(bytes, 16);
  // Each message has two words in each table, a length and an offset, so the 4 messages of this
  // fixture make 8 words to swap in both.
  for (std::uint32_t i = 0; i < count * 2; ++i) {
    swap(originals + i * 4);
    swap(translations + i * 4);
  }
  // Seven header words, from 0 to 24, the magic number among them; its reversed form is what tells
  // a reader the byte order.
  for (std::size_t at = 0; at < 28; at += 4) swap(at);
  const std::string path = kFixtures + "/../big_endian.mo";
  Write(path, bytes);
  const TextTable big = TextTable::readFile(path, "Sample", "ja");
  const TextTable little = read("Sample", "ja");
  EXPECT_TRUE(big.found());
  EXPECT_TRUE(big.problems().empty());
  EXPECT_EQ(big.keys(), little.keys());
  for (const std::string& k : little.keys()) {
    EXPECT_EQ(big.GetEntry(k), little.GetEntry(k)) << k;
    EXPECT_EQ(big.Translated(k), little.Translated(k)) << k;
  }
}

TEST_F(TextTableTest, FetchingARefusedCatalogueLogsItAsMissingAndWhy) {
  const std::string folder = kFixtures + "/../refused";
  std::filesystem::create_directories(folder + "/ja");
  // The text is longer than the 28-byte header, so the refusal comes from the missing magic number
  // and not from the length check.
  Write(folder + "/ja/Sample.mo", "not a catalogue at all, but long enough");
  TextTable::setFolder(folder);
  // Starts as a value no table gives, so the empty string expected later proves that the
  // continuation ran.
  std::string greeting = "unset";
  TextTable::Fetch(owner(), "Sample", "ja", [&](const TextTable& t) { greeting = t.GetEntry("Greeting"); });
  Step();
  EXPECT_EQ(greeting, "");
  const std::string path = folder + "/ja/Sample.mo";
  // The first two lines come from the fetch, the third from GetEntry inside the continuation. A
  // refused file therefore counts as a missing table when its entries are asked for.
  EXPECT_EQ(TraceTexts("log"),
            (std::vector<std::string>{
                "text table \"Sample\" (ja) not found: " + path,
                "text table \"Sample\" (ja): " + path + ": not a compiled catalogue (no MO magic number)",
                "text table \"Sample\" (ja): no entry \"Greeting\" (the table is missing)"}));
}

struct EntryCase {
  const char* lang;
  const char* key;
  std::string shown;
  std::string logged;  // "" when nothing is logged
};

// A fallback depends on what is missing: an untranslated or fuzzy entry still shows English words,
// while an unknown key or a missing table shows nothing. Each of these logs one line. The English
// table can also replace its source text, as "Changed" shows "New words" though its source is "Old
// words".
TEST_F(TextTableTest, EntriesShowTheirTextAndLogWhatIsMissing) {
  const EntryCase cases[] = {
      {"en", "Greeting", "Hello", ""},
      {"en", "Multiline", "Line one\nLine two", ""},
      {"en", "Changed", "New words", ""},
      {"ja", "Greeting", "こんにちは", ""},
      {"zh_TW", "Multiline", "第一行\n第二行", ""},
      {"ja", "Multiline", "Line one\nLine two", "text table \"Sample\" (ja): entry \"Multiline\" not translated"},
      {"ja", "Emoji", "Cake 🍰", "text table \"Sample\" (ja): entry \"Emoji\" not translated (fuzzy)"},
      {"ja", "Missing", "", "text table \"Sample\" (ja): no entry \"Missing\""},
      {"ko", "Greeting", "", "text table \"Sample\" (ko): no entry \"Greeting\" (the table is missing)"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.key);
    // Without clearing, the lines logged by earlier cases would be counted against this one.
    engine().trace().clear();
    EXPECT_EQ(read("Sample", c.lang).GetEntry(c.key), c.shown);
    const auto logs = TraceTexts("log");
    if (c.logged.empty()) EXPECT_TRUE(logs.empty());
    else EXPECT_EQ(logs, std::vector<std::string>{c.logged});
  }
}

TEST_F(TextTableTest, AFetchArrivesOnTheMainLoopAfterTheConfiguredFrames) {
  // A setting of 0 still takes one frame, so a continuation never runs inside the call that asked
  // for it.
  const struct { int setting, frames; } cases[] = {{1, 1}, {5, 5}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    TextTable::setDeliveryFrames(c.setting);
    const auto requested = engine().frameCount();
    std::uint64_t arrived = 0;
    std::string greeting;
    std::thread::id thread;
    // The continuation captures locals of this loop pass by reference, so it has to be delivered
    // before the pass ends; the last Step below sees to that.
    TextTable::Fetch(owner(), "Sample", "ja", [&](const TextTable& t) {
      arrived = engine().frameCount();
      greeting = t.GetEntry("Greeting");
      thread = std::this_thread::get_id();
    });
    EXPECT_EQ(arrived, 0u) << "delivered inside the request";
    // Stops one frame short of delivery. With a setting of 5 this runs 4 frames and the next Step
    // is the fifth; with 1 it runs none.
    Step(c.frames - 1);
    EXPECT_EQ(arrived, 0u);
    Step();
    EXPECT_EQ(arrived, requested + std::uint64_t(c.frames));
    EXPECT_EQ(greeting, "こんにちは");
    EXPECT_EQ(thread, std::this_thread::get_id());
  }
}

// One Step delivers all three, and they arrive in the order they were requested.
TEST_F(TextTableTest, FetchesOfOneFrameAllArriveTogether) {
  std::vector<std::string> got;
  for (const char* lang : {"en", "ja", "zh_TW"})
    TextTable::Fetch(owner(), "Sample", lang,
                     [&](const TextTable& t) { got.push_back(t.language() + "=" + t.GetEntry("Greeting")); });
  Step();
  EXPECT_EQ(got, (std::vector<std::string>{"en=Hello", "ja=こんにちは", "zh_TW=你好"}));
}

TEST_F(TextTableTest, NoContinuationForAnOwnerThatIsGone) {
  bool called = false;
  TextTable::Fetch(owner(), "Sample", "en", [&](const TextTable&) { called = true; });
  // Replacing the scene destroys the owner while its fetch is still waiting. The three frames
  // after it are more than the single frame in which a living owner gets its answer, so the flag
  // would have been set by then.
  LoadSceneText(R"({"objects": [{"name": "Next"}]})", "NextScene");  // the scene changes before delivery
  Step(3);
  EXPECT_FALSE(called);
}

TEST_F(TextTableTest, AMissingTableArrivesEmptyAndIsLoggedWithItsPath) {
  // Starts true so that false can only come from the continuation having run with a table that was
  // not found.
  bool found = true;
  TextTable::Fetch(owner(), "Nowhere", "ja", [&](const TextTable& t) { found = t.found(); });
  Step();
  EXPECT_FALSE(found);
  // Just one line here: there is no file to give a reason for, and the continuation asks for no
  // entry.
  EXPECT_EQ(TraceTexts("log"),
            std::vector<std::string>{"text table \"Nowhere\" (ja) not found: " + kFixtures + "/ja/Nowhere.mo"});
}

TEST_F(TextTableTest, WithoutALanguageControllerTheTablesAreEnglish) {
  EXPECT_EQ(TextTable::selectedLanguage(), "en");
  std::string lang;
  // The overload without a language takes the selected one. The empty start value shows that the
  // table arrived.
  TextTable::Fetch(owner(), "Sample", [&](const TextTable& t) { lang = t.language(); });
  Step();
  EXPECT_EQ(lang, "en");
}

}  // namespace
}  // namespace er::testing
