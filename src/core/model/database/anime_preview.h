#pragma once
// The animation preview of the database window: the frames of one animation as a
// sequence of steps (the frame's cell, shown for its time x 6 ticks of 1/60 s) closed
// by a loop mark, advanced once per tick while the preview shows; and the sample rules
// that decide which cell of which sheet a step draws.
#include <vector>

#include "model/database/anime.h"
#include "record/checked_container.h"

namespace mn::model {

// Ticks per 1/10 s: frame times are in 1/10 s, the preview runs at 60 ticks a second.
inline constexpr int kTicksPerTime = 6;

struct cPreviewStep {
  int m_nCell = 0;
  int m_nDuration = 0;  // ticks
  bool m_bLoop = false; // the loop mark: step 0 comes again
};

class cAnimePreview {
 public:
  // The steps of frames. The step and tick shown go on where they were while that step
  // still exists (a rebuild after every edit does not restart the animation).
  void Rebuild(const record::cCheckedVector<cAnimeFrame>& frames);
  // One tick: the counter counts up; when it reaches the step's duration it restarts
  // and the next step becomes current; the loop mark makes step 0 current.
  void Tick();
  // The frame cell of the current step (0 without frames).
  int CurrentCell() const;
  int CurrentStep() const { return m_nStep; }
  int TickCount() const { return m_nTick; }
  const std::vector<cPreviewStep>& Steps() const { return m_aSteps; }

 private:
  std::vector<cPreviewStep> m_aSteps{{0, 0, true}};
  int m_nStep = 0;
  int m_nTick = 0;
};

// The cell the preview draws for a step: the sample's start cell + the step's cell,
// plus the set's flying offset while a flying pattern ("飛行", "飛行移動") shows.
int PreviewCell(const cAnime& sample, int stepCell, const cAnimeSet* set = nullptr, int pattern = kPatternStand);

// Opening a pattern of a set for editing first gives it the standing pattern's three
// sample fields, so that every pattern previews the same graphic. True when the
// pattern's sample changed (false too for a pattern the set does not have).
bool CopyStandSample(cAnimeSet& set, int pattern);

}  // namespace mn::model
