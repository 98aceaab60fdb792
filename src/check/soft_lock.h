// The soft-lock proof: every progress state reachable in play is explored, and from each one the exit and
// every action must stay within reach; a restarted stage must show the same tap targets as play did.
#pragma once

#include <cstddef>
#include <vector>

#include "check/findings.h"
#include "check/progress_model.h"

namespace er::check {

struct ProofFigures {
  size_t states = 0, transitions = 0;
  bool capped = false;  // the state limit was reached; the proof is incomplete
};

// `states`, when given, receives every progress state explored, in breadth-first order.
ProofFigures ProveNoSoftLock(const ProgressModel& model, Report& report, size_t maxStates,
                             std::vector<Progress>* states = nullptr);

}  // namespace er::check
