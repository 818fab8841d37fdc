// The entry editors in the picture book: every page of "ブロックデータ", "キャラデータ"
// and "アイテムデータ" for each role an entry has, and the sheets of "一覧".
#include <QWidget>
#include <string>

#include "app/editor_app.h"
#include "app/project.h"
#include "entries/entry_editor.h"
#include "gallery/gallery.h"
#include "stage/graphic_list.h"
#include "stage/stage_window.h"
#include "stage/stamping.h"
#include "ui/graphic_list_dialog.h"

namespace mn::editor {
namespace {

const char* const kKindFiles[] = {"block", "chara", "item"};

struct cRoleShot {
  model::eEntryRole m_eRole;
  const char* m_szFile;
};
const cRoleShot kRoles[] = {
    {model::eEntryRole::CommonPalette, "common"},
    {model::eEntryRole::StagePalette, "stage"},
    {model::eEntryRole::Placed, "placed"},
    {model::eEntryRole::Default, "default"},
};

// The first placed object of E's kind, -1 when the stage has none.
template <class E>
long long FirstPlaced(const stage::cStage& stage) {
  long long first = -1;
  stage::LayerOf<E>(stage).ForEach([&first](int index, const E&) {
    if (first < 0) first = index;
  });
  return first;
}

// Entry 1 of the palettes (the stage entry that inherits most, if one does), the
// first placed object, a copy of the project's default entry.
template <class E>
void Shots(cGallery& gallery, QWidget* owner) {
  app::cProject& project = gallery.App().Project();
  E defaultEntry = project.m_options.DefaultEntry<E>();
  for (const cRoleShot& role : kRoles) {
    cEntrySubject subject;
    subject.m_eRole = role.m_eRole;
    subject.m_nKind = E::kKind;
    subject.m_nIndex = 1;
    if (role.m_eRole == model::eEntryRole::Placed) subject.m_nIndex = FirstPlaced<E>(project.m_stage);
    if (role.m_eRole == model::eEntryRole::Default) subject.m_pDefault = &defaultEntry;
    if (subject.m_nIndex < 0) continue;
    const std::string file = std::string("entry-") + kKindFiles[E::kKind] + "-" + role.m_szFile;
    gallery.Modal(file, [&] { RunEntryEditor(owner, project, subject); });
  }
}

void GraphicSheets(cGallery& gallery, QWidget* owner) {
  const stage::cGraphicSources sources = app::GraphicSourcesOf(gallery.App().Project());
  const struct {
    const char* m_szFile;
    stage::cGraphicSheet m_sheet;
    stage::cGraphicPick m_pick;
  } sheets[] = {
      // A block showing a character graphic: numbers by row, cells 0..39 by column.
      {"graphic-list-chara", stage::GraphicSheetFor(model::kGraphicChara, 1, model::kMaxGraphicNo, true, 0, 39), {3, 2}},
      {"graphic-list-block", stage::GraphicSheetFor(model::kGraphicBlock, 1, model::kMaxGraphicNo, false, 0, 0), {5, 0}},
      {"graphic-list-item", stage::GraphicSheetFor(model::kGraphicItem, 1, model::kMaxGraphicNo, false, 0, 0), {1, 0}},
      {"graphic-list-mark", stage::GraphicSheetFor(model::kMarkSheet, 0, model::kMaxGraphicNo, false, 0, 0), {2, 0}},
  };
  for (const auto& shot : sheets) {
    gallery.Modal(shot.m_szFile, [&] {
      cGraphicListDialog dialog(owner, shot.m_sheet, sources);
      stage::cGraphicPick pick = shot.m_pick;
      dialog.Ask(pick);
    });
  }
}

}  // namespace

void GalleryEntries(cGallery& gallery) {
  QWidget* owner = gallery.App().StageWindow();
  Shots<model::cEdBlock>(gallery, owner);
  Shots<model::cEdChara>(gallery, owner);
  Shots<model::cEdItem>(gallery, owner);
  GraphicSheets(gallery, owner);
}

}  // namespace mn::editor
