// The list operations of the palette windows. Each runs the palette editing operation
// of the window's list on its selected entry; a refused operation beeps and changes
// nothing, a successful one refreshes what inherits from the palette.
#include <algorithm>
#include <vector>

#include "app/project.h"
#include "entries/entry_editor.h"
#include "palette/palette_command_ids.h"
#include "palette/palette_window.h"
#include "palette/palette_windows.h"
#include "palette/range_dialog.h"
#include "refs/change_warning.h"
#include "stage/palette_refresh.h"
#include "stage/stage_session.h"
#include "ui/ask_dialogs.h"
#include "ui/beeper.h"
#include "ui/references.h"

namespace mn::editor {
namespace {

constexpr int kAppendIndex = 999;  // "append": insert-paste clamped to the end

// References tell stage-palette entries apart from common ones, so the target depends on both the
// entry kind and which palette the window shows.
refs::eTarget TargetOf(int palette, int kind) { return refs::PaletteTarget(kind, palette == model::kPaletteStage); }

// Covers entries m_nFirst through m_nLast; the two trailing members are left empty.
refs::cQuery SpanQuery(refs::eTarget target, refs::cIndexSpan span) {
  return refs::cQuery{target, span.m_nFirst, span.m_nLast, {}, {}};
}

// Entries of the window's list in span are removed or get another number: asked first
// when any of them is in use (references name entries by number). Only a change that
// will happen asks: a refused one beeps as before.
bool ConfirmEntries(cPaletteWindow& window, const std::string& action, refs::cIndexSpan span) {
  // An empty span renumbers nothing, so no question is asked.
  if (span.Empty()) return true;
  return ConfirmChange(&window, action, SpanQuery(TargetOf(window.Palette(), window.Kind()), span));
}

bool ConfirmRange(cPaletteWindow& window, const cRangeChoice& choice) {
  const refs::eTarget target = TargetOf(window.Palette(), window.Kind());
  const int size = window.EntryCount();
  const int n = choice.m_nLast - choice.m_nFirst + 1;
  if (choice.m_nFirst < 1 || choice.m_nLast >= size || n < 1 || choice.m_nDest < 1 || choice.m_nDest > size)
    return true;
  switch (choice.m_eOp) {
    case model::eRangeOp::Move:
      return ConfirmEntries(window, refs::MoveAction(target, choice.m_nFirst, choice.m_nLast, choice.m_nDest),
                            refs::MovedByRange(choice.m_nFirst, choice.m_nLast, choice.m_nDest, size));
    case model::eRangeOp::CopyInsert:
      if (size - 1 + n > model::kMaxPaletteEntries) return true;
      return ConfirmEntries(window, refs::InsertAction(target, choice.m_nDest), refs::ShiftedFrom(choice.m_nDest, size));
    case model::eRangeOp::Delete:
      // At least two slots must remain: deleting 8 entries from size 10 leaves 2 and is asked
      // about, while deleting 9 leaves 1 and is not.
      if (size - n < 2) return true;
      return ConfirmEntries(window, refs::DeleteAction(target, {choice.m_nFirst, choice.m_nLast}),
                            refs::ShiftedFrom(choice.m_nFirst, size));
  }
  return true;
}

}  // namespace

// Returns false so that an operation can be written as op || Refused(): a failed operation beeps
// and reports nothing done.
bool cPaletteWindows::Refused() {
  (m_pBeeper ? *m_pBeeper : SystemBeeper()).Beep();
  return false;
}

// Refreshes what inherits from the palette first, then marks the owning document modified, and
// redraws last.
void cPaletteWindows::Edited(int palette) {
  app::cProject& project = m_session.Project();
  stage::RefreshAfterPaletteEdit(palette, project.m_stage, project.m_commonPalette, project.m_database,
                                 project.m_options);
  if (palette == model::kPaletteCommon) project.m_document.MarkCommonPaletteModified();
  else project.m_document.MarkStageModified();
  Redraw();
}

void cPaletteWindows::Redraw() {
  m_session.PalettesEdited();
  m_session.ViewChanged();
}

// Runs one palette command for the window's entry kind and returns true only when the list
// changed, which triggers Edited below. Copy, cut, uses and edit return false; range returns the
// result of ApplyRange, which calls Edited itself.
bool cPaletteWindows::RunCommand(cPaletteWindow& window, int command) {
  app::cProject& project = m_session.Project();
  const int palette = window.Palette();
  const model::cPaletteEdit edit{project.m_commonPalette, &project.m_stage.m_palette, project.m_options, palette};
  const int index = window.Selected();
  const refs::eTarget target = TargetOf(palette, window.Kind());
  bool otherEdited = false;  // an insert-paste after a cut from the other palette
  // WithEntryKind calls the template lambda with the entry type of the window's kind and returns
  // the lambda's result.
  const bool done = WithEntryKind(window.Kind(), [&]<class E>() {
    model::cPaletteClipboard<E>& clip = m_clipboards.Of<E>();
    const int size = edit.List<E>().Count();
    switch (command) {
      case kPalCmdCount: {
        int count = model::EntryCount<E>(edit);
        if (!AskValue(&window, QStringLiteral("データ数"), count, 1, model::kMaxPaletteEntries)) return false;
        if (!ConfirmEntries(window, refs::CountAction(target, count), refs::CutBySize(size, count + 1))) return false;
        return model::SetEntryCount<E>(edit, count, clip) || Refused();
      }
      case kPalCmdInsertNew:
        // The question is skipped when the list is already past the limit, because InsertNew will
        // refuse. The insertion point is clamped to 1..size for the question.
        if (size <= model::kMaxPaletteEntries &&
            !ConfirmEntries(window, refs::InsertAction(target, std::clamp(index, 1, size)),
                            refs::ShiftedFrom(std::clamp(index, 1, size), size)))
          return false;
        return model::InsertNew<E>(edit, index, clip) || Refused();
      case kPalCmdCopy:
      case kPalCmdCut:
        // Nothing in the list changes: only the frames of the clipboard source move.
        if (!model::CopyEntry<E>(edit, index, clip, command == kPalCmdCut)) return Refused();
        // Returns false so that Edited does not mark the palette modified for a copy or cut.
        RefreshAll();
        return false;
      case kPalCmdPaste: return model::PasteOver<E>(edit, index, clip) || Refused();
      case kPalCmdInsertPaste:
      case kPalCmdAppend: {
        // The entries from the insertion on move up; after a cut, those after the
        // source move down too, in this palette or in the other one.
        const int at = std::clamp(command == kPalCmdAppend ? kAppendIndex : index, 1, size);
        if (clip.m_pEntry && size <= model::kMaxPaletteEntries) {
          const model::cEntryList<E>* source = edit.ListOf<E>(clip.m_nPalette);
          // A cut only counts as moving entries when the source entry still exists and the source
          // list has more than two slots; otherwise no second shift is asked about.
          const bool cut = clip.m_bCut && clip.m_nIndex >= 1 && source && clip.m_nIndex < source->Count() &&
                           source->Count() > 2;
          const bool here = clip.m_nPalette == palette;
          // Within one palette, the shift starts at the lower of the insertion point and the cut
          // source. For example, entry 7 cut and pasted at 3 shifts from 3, and entry 2 cut and
          // pasted at 8 shifts from 2.
          const int from = cut && here ? std::min(at, clip.m_nIndex) : at;
          std::vector<refs::cQuery> queries{SpanQuery(target, refs::ShiftedFrom(from, size))};
          if (cut && !here)
            queries.push_back(SpanQuery(TargetOf(clip.m_nPalette, window.Kind()),
                                        refs::ShiftedFrom(clip.m_nIndex, source->Count())));
          // Spans that came out empty are dropped; with none left, nothing is asked.
          std::erase_if(queries, [](const refs::cQuery& q) { return q.m_nFirst > q.m_nLast; });
          if (!queries.empty() && !ConfirmChange(&window, refs::InsertAction(target, at), queries)) return false;
        }
        // Set before the paste and reset when the paste fails, so the other palette is marked only
        // after a successful insert-paste of an entry cut from it.
        otherEdited = clip.m_bCut && clip.m_nIndex >= 0 && clip.m_nPalette != palette;
        if (model::InsertPaste<E>(edit, command == kPalCmdAppend ? kAppendIndex : index, clip)) return true;
        otherEdited = false;
        return Refused();
      }
      case kPalCmdDelete:
        if (index >= 1 && index < size && size > 2 &&
            !ConfirmEntries(window, refs::DeleteAction(target, {index, index}), refs::ShiftedFrom(index, size)))
          return false;
        return model::DeleteEntry<E>(edit, index, clip) || Refused();
      case kPalCmdUses:
        // Index 0 and selections past the end have no uses to show.
        if (index < 1 || index >= size) return Refused();
        ShowUses(&window, refs::cQuery::Number(target, index));
        return false;
      case kPalCmdRange: {
        cRangeChoice choice;
        choice.m_nFirst = index;
        choice.m_nLast = index;
        // The range dialog opens on the selected entry alone.
        choice.m_nDest = index;
        cRangeDialog dialog(&window);
        if (!dialog.Ask(choice, edit.List<E>().Count())) return false;
        if (!ConfirmRange(window, choice)) return false;
        // ApplyRange marks and redraws on its own, which is why the range command is excluded from
        // the Edited calls below.
        return ApplyRange(window, choice);
      }
      case kPalCmdEdit: {
        if (index < 1 || index >= edit.List<E>().Count()) return Refused();
        cEntrySubject subject;
        subject.m_eRole =
            palette == model::kPaletteCommon ? model::eEntryRole::CommonPalette : model::eEntryRole::StagePalette;
        subject.m_nKind = E::kKind;
        subject.m_nIndex = index;
        // Each commit (OK, Apply, a step) refreshed what inherits and marked the palette.
        cEntryEditorHooks hooks;
        hooks.m_fnCommitted = [this] { Redraw(); };
        RunEntryEditor(&window, project, subject, std::move(hooks));
        return false;
      }
      default: return false;
    }
  });
  if (done && command != kPalCmdRange) {
    // When the cut came from the other palette, that palette is refreshed and marked first, then
    // the edited one.
    if (otherEdited) Edited(palette == model::kPaletteCommon ? model::kPaletteStage : model::kPaletteCommon);
    Edited(palette);
  }
  return done;
}

// Runs the range operation with the clipboard for the window's kind. A refusal beeps and returns
// false; success reselects the current entry and calls Edited.
bool cPaletteWindows::ApplyRange(cPaletteWindow& window, const cRangeChoice& choice) {
  app::cProject& project = m_session.Project();
  const model::cPaletteEdit edit{project.m_commonPalette, &project.m_stage.m_palette, project.m_options,
                                 window.Palette()};
  const bool done = WithEntryKind(window.Kind(), [&]<class E>() {
    return model::RangeOperation<E>(edit, choice.m_nFirst, choice.m_nLast, choice.m_nDest, choice.m_eOp,
                                    m_clipboards.Of<E>()) ||
           Refused();
  });
  if (done) {
    window.SetSelected(window.Selected());
    Edited(window.Palette());
  }
  return done;
}

}  // namespace mn::editor
