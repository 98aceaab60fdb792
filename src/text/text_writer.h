// The stage's message writer: fetches the player character's remarks and shows one on the board by name.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"
#include "text/typewriter.h"

namespace er {

// One remark: the routine other objects start by name, its table key, and whether a hot spot shows it.
struct Remark {
  const char* routine;
  const char* key;
  bool hotSpot;
};

// In the order the texts are read from the table (after "Speaker"). The last rows answer taps on things that
// look as if they might do something and do not (a locked drawer, the chalk), so a tap is never met with nothing.
inline constexpr std::array<Remark, 26> kRemarks = {{
    {"ShowStageMessage_Houki", "Text_Houki", false},
    {"ShowStageMessage_OrangeJewel", "Text_OrangeJewel", true},
    {"ShowStageMessage_Fruits", "Text_Fruits", true},
    {"ShowStageMessage_LeftEye", "Text_LeftEye", true},
    {"ShowStageMessage_ExitKey", "Text_ExitKey", false},
    {"ShowStageMessage_WhitePaper", "Text_WhitePaper", false},
    {"ShowStageMessage_Sponge", "Text_Sponge", false},
    {"ShowStageMessage_NoSponge", "Text_NoSponge", false},
    {"ShowStageMessage_NoSpongeWithWater", "Text_NoSpongeWithWater", false},
    {"ShowStageMessage_Faucet", "Text_Faucet", true},
    {"ShowStageMessage_Statue", "Text_Statue", true},
    {"ShowStageMessage_Battery", "Text_Battery", false},
    {"ShowStageMessage_NomiHammer", "Text_NomiHammer", false},
    {"ShowStageMessage_Pencil", "Text_Pencil", false},
    {"ShowStageMessage_Error", "Text_Error", true},
    {"ShowStageMessage_HoseWater", "Text_HoseWater", false},
    {"ShowStageMessage_NomiHammerNoCheck", "Text_NomiHammerNoCheck", false},
    {"ShowStageMessage_Locked", "Text_Locked", true},
    {"ShowStageMessage_Chalk", "Text_Chalk", true},
    {"ShowStageMessage_Boxes", "Text_Boxes", true},
    {"ShowStageMessage_Clock", "Text_Clock", true},
    {"ShowStageMessage_Portrait", "Text_Portrait", true},
    {"ShowStageMessage_PencilBlunt", "Text_PencilBlunt", false},
    {"ShowStageMessage_Symbols", "Text_Symbols", false},
    {"ShowStageMessage_Tools", "Text_Tools", true},
    {"ShowStageMessage_Ink", "Text_Ink", true},
}};

class TextWriter : public Component {
 public:
  static inline TextWriter* instance = nullptr;
  static TextWriter* Instance() { return instance; }

  UIText* uitext = nullptr;
  SceneObject* MessageBoard = nullptr;
  std::string targetTableName = "Stage1_StageMessage";
  std::string Speaker;
  // The remark texts by table key ("Text_Houki" ...), empty until the table has arrived.
  std::map<std::string, std::string> texts;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Asks for the remark table; the texts are filled when it arrives.
  void GetEntry0();
  bool TextsArrived() const { return arrived_; }
  const std::string& Text(const std::string& key) const;

  // Waits until the remark is typed and then dismissed by a press.
  Routine Skip();
  // Shows the remark of one table key on the board, holding the interaction gate until it is dismissed.
  Routine ShowStageMessage(std::string key);

  // Every key the writer reads from its table, in reading order.
  static std::vector<std::string> Keys();
  // The table key a hot spot's MessageOverview names, or nullptr when no hot spot shows it.
  static const Remark* HotSpotRemark(const std::string& key);
  static void Register();

 private:
  bool arrived_ = false;
};

}  // namespace er
