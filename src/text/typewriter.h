// The typewriter boards: a text typed into a label letter by letter under a speaker's name; a tap shows the rest.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace er {

// The typing run the three boards share; they differ only in how their draw operations set the labels.
class Typewriter : public Component {
 public:
  SceneObject* nameText = nullptr;  // label of the speaker's name
  SceneObject* talkText = nullptr;  // label the text is typed into
  bool playing = false;             // from the start of a run until one frame after the whole text shows
  float textSpeed = 0.1f;           // seconds per UTF-16 code unit; must be above 0

  // Whether a press of the primary pointer began in this frame (reads the input, does not consume it).
  static bool IsClicked();

  // Reveals `text` frame by frame; a press shows all of it. Timing and cuts count UTF-16 code units.
  Routine CoDrawText(std::string text);

 protected:
  void SetName(const std::string& s);
  void SetTalk(const std::string& s);
  void StartRun(const std::string& text) { StartRoutine(CoDrawText(text)); }
  std::string NameShown() const;
};

// The stage's message board.
class UIText : public Typewriter {
 public:
  // An empty name keeps the previous one; the text label is cleared first.
  void DrawText(const std::string& text, const std::string& name, const std::string& character,
                const std::string& outCharacter);
  // Narration: no name; the previous text stays until the first typing step replaces it.
  void DrawNarrationText(const std::string& text);
  // The stage board has no portraits.
  void FadeCharacter(const std::string&) {}
  void FadeOutCharacter(const std::string&) {}
  static void Register();
};

// The opening's board.
class UITextOpening : public Typewriter {
 public:
  // The name label always takes `name`, an empty one too.
  void DrawText(const std::string& name, const std::string& text);
  void DrawText(const std::string& text);
  static void Register();
};

// The ending's board, which can also fade in the heroine's portrait.
class UITextEnding : public Typewriter {
 public:
  SceneObject* Girl = nullptr;

  void DrawText(const std::string& name, const std::string& text, const std::string& character);
  void DrawText(const std::string& text);
  // "Girl" fades the portrait in over 0.5 s from its current alpha; other names do nothing.
  void FadeCharacter(const std::string& character);
  static void Register();
};

// Waits until the board's text is typed and then for a press, which plays "MessageTapSound": the owners' Skip.
Routine WaitTypedAndDismissed(const Typewriter* board);

// Traces a text as it is completed, so a script can follow the story: text BOARD SPEAKER: "TEXT".
void TraceCompletedText(const std::string& board, const std::string& speaker, const std::string& text);

// The first text label in an object's subtree, the object itself included.
SceneObject* FirstLabelIn(SceneObject* root);

}  // namespace er
