// One world: a thing drawn in several views (a close-up and the overviews around it) must be drawn in the same
// state in all of them. Which views draw which thing, and with which picture of its changed state, are facts of
// the stage design.
#pragma once

#include <string>
#include <vector>

#include "check/clue_fairness.h"
#include "check/findings.h"
#include "check/progress_model.h"

namespace er::check {

struct SharedView {
  std::string view;
  // The pictures that draw the thing changed in this view (any one of them shown counts: the hose in the basin
  // with or without water); none when the view always draws the thing as it was.
  std::vector<std::string> pictures;
};

struct SharedThing {
  std::string thing;
  std::vector<SharedView> views;
};

// The shared things of the design file ("shared_things"); a file that cannot be read is reported.
std::vector<SharedThing> ReadSharedThings(const std::string& designFile, Report& report);

// Over every state, each thing whose changed picture is shown in some of its views and not in others is
// reported with the views on each side and the state's saved flags.
void CheckPicturesAgree(const ProgressModel& model, const std::vector<Progress>& states,
                        const std::vector<SharedThing>& things, Report& report);

}  // namespace er::check
