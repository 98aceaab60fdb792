// Fair clues: no lock's clue may be seen while the lock still refuses its answer, unless the lock shows it is
// not ready. Which pictures carry each clue, and which show a lock not ready, are facts of the stage design.
#pragma once

#include <string>
#include <vector>

#include "check/findings.h"
#include "check/progress_model.h"

namespace er::check {

// A picture (a file under the data folder's art, "views/2_7_Print.svg") as shown in one view.
struct ViewPicture {
  std::string view, picture;
};

struct ClueFacts {
  std::string lock, openFlag;
  std::vector<ViewPicture> clue;      // every picture that gives the answer away
  std::vector<ViewPicture> notReady;  // pictures of the lock itself that say it cannot be worked yet
};

// The clue facts of every lock in the design file; a file that cannot be read is reported.
std::vector<ClueFacts> ReadClueFacts(const std::string& designFile, Report& report);

// Over every state, each lock whose open flag is 0 and whose prerequisites are not all set: if its inputs can
// be worked and one of its clue pictures is shown in a view that can be reached, while none of its not-ready
// pictures is shown, that is reported with the lock, the clue's view and the state's saved flags.
void CheckCluesFair(const ProgressModel& model, const std::vector<Progress>& states,
                    const std::vector<ClueFacts>& clues, Report& report);

// The objects of the scene that show `picture` inside the view object of `view` ("View_2_7").
std::vector<int> ObjectsShowing(const SceneModel& scene, const ViewPicture& p);
// "openChokeBox, useJougi" or "nothing saved yet": the flags a state holds, for reports.
std::string DescribeState(const ProgressModel& model, const Progress& p);

}  // namespace er::check
