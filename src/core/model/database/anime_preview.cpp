/*
 * Turns frame lists into timed steps, advances them for the preview, and picks the sheet cell that
 * each step draws. A preview starts as a lone loop mark, on which Tick does nothing. Copying the
 * standing pattern's sample fields keeps every pattern of a set on one graphic.
 */
#include "model/database/anime_preview.h"

namespace mn::model {

void cAnimePreview::Rebuild(const record::cCheckedVector<cAnimeFrame>& frames) {
  m_aSteps.clear();
  // A time of 3 lasts 18 ticks. A time of 0 gives a step of duration 0, which is still shown for
  // one tick because the counter is compared after it counts up.
  for (const cAnimeFrame& frame : frames) m_aSteps.push_back({frame.m_nCell, frame.m_nTime * kTicksPerTime, false});
  m_aSteps.push_back({0, 0, true});
  // A step index past the last frame, after frames were removed, restarts at step 0.
  if (m_nStep >= static_cast<int>(m_aSteps.size()) - 1) {
    m_nStep = 0;
    m_nTick = 0;
  }
}

void cAnimePreview::Tick() {
  const cPreviewStep& step = m_aSteps[static_cast<std::size_t>(m_nStep)];
  if (step.m_bLoop) return;  // no frames: nothing moves
  if (++m_nTick < step.m_nDuration) return;
  m_nTick = 0;
  ++m_nStep;
  if (m_aSteps[static_cast<std::size_t>(m_nStep)].m_bLoop) m_nStep = 0;
}

int cAnimePreview::CurrentCell() const {
  const cPreviewStep& step = m_aSteps[static_cast<std::size_t>(m_nStep)];
  return step.m_bLoop ? 0 : step.m_nCell;
}

int PreviewCell(const cAnime& sample, int stepCell, const cAnimeSet* set, int pattern) {
  int cell = sample.m_nSampleStart + stepCell;
  if (set && (pattern == kPatternFly || pattern == kPatternFlyMove)) cell += set->m_nFlyOffset;
  return cell;
}

bool CopyStandSample(cAnimeSet& set, int pattern) {
  if (pattern < 0 || pattern >= set.m_listPatterns.Count()) return false;
  const cAnime& stand = set.m_listPatterns[kPatternStand];
  cAnime& target = set.m_listPatterns[static_cast<std::size_t>(pattern)];
  if (target.m_nSampleNo == stand.m_nSampleNo && target.m_nSampleKind == stand.m_nSampleKind &&
      target.m_nSampleStart == stand.m_nSampleStart)
    return false;
  target.m_nSampleNo = stand.m_nSampleNo;
  target.m_nSampleKind = stand.m_nSampleKind;
  target.m_nSampleStart = stand.m_nSampleStart;
  return true;
}

}  // namespace mn::model
