/*
 * Keeps track, with no windows involved, of which editor ids are registered, which are minimised,
 * which are hidden and by whom, and which one is in front. Each rule updates that state and
 * returns one cStep. For example, stage 0 registers and is in front. World map 1 then opens with
 * hidePrevious, which records 0 as hidden by 1 and returns a step that hides 0 and focuses 1. When
 * 1 closes, that entry is found and erased, and the step shows and focuses 0, which is in front
 * again.
 */
#include "app/front_editor_rules.h"

#include <algorithm>

namespace mn::editor {
namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// The erase-remove pair drops every copy of id.
void Remove(std::vector<int>& ids, int id) { ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end()); }

}  // namespace

bool cFrontEditorRules::IsMinimised(int id) const { return Contains(m_anMinimised, id); }
bool cFrontEditorRules::IsRegistered(int id) const { return Contains(m_anIds, id); }

void cFrontEditorRules::Register(int id) {
  if (!IsRegistered(id)) m_anIds.push_back(id);
  // Only while no editor is in front does the newly registered one take the front.
  if (m_nFront < 0) m_nFront = id;
}

cFrontEditorRules::cStep cFrontEditorRules::Unregister(int id) {
  if (!IsRegistered(id)) return {};
  // What it hid comes back as if it had closed.
  cStep step = Closed(id);
  Remove(m_anIds, id);
  Remove(m_anMinimised, id);
  m_hiddenBy.erase(id);
  // If the forgotten editor is still in front, the first remaining id in registration order takes
  // the front, or -1 when none remain.
  if (m_nFront == id) m_nFront = m_anIds.empty() ? -1 : m_anIds.front();
  // Focus cannot go to an editor that no longer exists.
  if (step.m_nFocus == id) step.m_nFocus = -1;
  return step;
}

cFrontEditorRules::cStep cFrontEditorRules::Open(int id, bool hidePrevious) {
  Register(id);
  cStep step;
  const int previous = m_nFront;
  // hidePrevious does nothing when no editor is in front, when id reopens itself, or when the
  // previous editor is already hidden, which keeps the first editor that hid it.
  if (hidePrevious && previous >= 0 && previous != id && !IsHidden(previous)) {
    m_hiddenBy[previous] = id;
    step.m_nHide = previous;
  }
  m_nFront = id;
  step.m_nFocus = id;
  return step;
}

cFrontEditorRules::cStep cFrontEditorRules::Closed(int id) {
  cStep step;
  int back = -1;
  // Only the first editor found hidden by id comes back; the loop stops at that match.
  for (auto it = m_hiddenBy.begin(); it != m_hiddenBy.end(); ++it)
    if (it->second == id) {
      back = it->first;
      m_hiddenBy.erase(it);
      break;
    }
  if (back >= 0) {
    step.m_nShow = back;
    step.m_nFocus = back;
    m_nFront = back;
    return step;
  }
  // Closing an editor that was neither in front nor hiding another changes nothing.
  if (m_nFront != id) return step;
  // Nothing was hidden by it: the first editor still showing comes in front.
  m_nFront = -1;
  for (int other : m_anIds)
    if (other != id && !IsHidden(other)) {
      m_nFront = other;
      step.m_nFocus = other;
      break;
    }
  return step;
}

cFrontEditorRules::cStep cFrontEditorRules::BringToFront(int id) {
  // A hidden editor cannot come in front until the editor that hid it closes.
  if (!IsRegistered(id) || IsHidden(id)) return {};
  m_nFront = id;
  cStep step;
  if (!IsMinimised(id)) step.m_nShowTools = id;
  step.m_nFocus = id;
  return step;
}

cFrontEditorRules::cStep cFrontEditorRules::Minimised(int id) {
  if (!IsRegistered(id)) return {};
  // The list keeps one entry per id, so one Restored clears it.
  if (!IsMinimised(id)) m_anMinimised.push_back(id);
  cStep step;
  step.m_nHideTools = id;
  return step;
}

cFrontEditorRules::cStep cFrontEditorRules::Restored(int id) {
  if (!IsRegistered(id)) return {};
  Remove(m_anMinimised, id);
  cStep step;
  step.m_nShowTools = id;
  // A restored editor takes the focus only when it is the front one.
  if (m_nFront == id) step.m_nFocus = id;
  return step;
}

cFrontEditorRules::cStep cFrontEditorRules::Activated() const {
  cStep step;
  if (m_nFront >= 0 && !IsHidden(m_nFront) && !IsMinimised(m_nFront)) step.m_nFocus = m_nFront;
  return step;
}

}  // namespace mn::editor
