// The factory data fit the fields that edit them: no text of a new project is longer
// than its field holds, so no editor ever has to show a text cut that the file keeps
// whole.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "model/database/database_forms.h"
#include "model/entries/entry_forms.h"
#include "model/palette/project_context.h"
#include "model/system/system_data.h"
#include "model/system/system_forms.h"
#include "record/field_ref.h"
#include "record/record_file.h"
#include "support/factory_project.h"
#include "support/test_folder.h"

namespace mn {
namespace {

using record::cFieldDesc;
using K = record::eFieldKind;

// Every one-line text of record that fields edit: its bytes within the field's limit.
void ExpectTextsFit(record::cFieldRecord& record, std::span<const cFieldDesc> fields, const std::string& what,
                    int& checked) {
  // FindField matches each field to the record, so one record can be checked against each page's
  // fields in turn.
  for (const cFieldDesc& field : fields) {
    // Skips fields that bind to nothing or carry no byte limit (zero or less).
    if (!field.Binds() || field.m_nMaxBytes <= 0) continue;
    // Only the one-line kinds Line, Code and Path are measured.
    if (field.m_eKind != K::Line && field.m_eKind != K::Code && field.m_eKind != K::Path) continue;
    const record::cFieldRef ref = record::FindField(record, field);
    // A field that does not resolve to text is skipped and not counted.
    if (!ref.IsText()) continue;
    // Counted so the test can tell that it really measured texts.
    ++checked;
    // The message names the record as well when the field gives one.
    EXPECT_LE(ref.m_pText->size(), static_cast<std::size_t>(field.m_nMaxBytes))
        << what << " " << field.m_szKey << (field.m_szRecord ? std::string(" of ") + field.m_szRecord : "");
  }
}

template <class Table>
void ExpectTableFits(Table& table, std::span<const cFieldDesc> fields, const char* name, int& checked) {
  // Each row is labelled with the table name and row index, so a failure points at the row.
  for (std::size_t row = 0; row < table.size(); ++row)
    ExpectTextsFit(table[row], fields, std::string(name) + " row " + std::to_string(row), checked);
}

TEST(FactoryTexts, EveryTextFitsTheFieldThatEditsIt) {
  test::cTestFolder folder;
  // The project is made while the folder object lives, which is the whole test; a failed build
  // stops the test.
  ASSERT_TRUE(test::MakeFactoryProject(true));
  model::cProjectContext project;
  record::cLoadWarnings warnings;
  model::LoadProjectContextReadOnly(project, warnings);
  // The factory project must load without warnings before its texts are measured.
  EXPECT_TRUE(warnings.Empty());
  int checked = 0;

  model::cSystemData system;
  // System.dat is read on its own and checked against every system page.
  ASSERT_TRUE(record::LoadRecord(system, "data\\System.dat"));
  for (const record::cFormPage& page : model::SystemPages())
    ExpectTextsFit(system, page.m_fields, std::string("System.dat page ") + page.m_szTitle, checked);

  model::cGameDatabase& db = project.m_database;
  ExpectTableFits(db.m_listAnimeSet, model::AnimeSetForm(), "AnimeSet", checked);
  ExpectTableFits(db.m_listAnime, model::AnimeForm(), "Anime", checked);
  ExpectTableFits(db.m_listCharaExcBmp, model::CharaExcBmpForm(), "Bmp_CharaExc", checked);
  ExpectTableFits(db.m_listSwordType, model::SwordTypeForm(), "SwordType", checked);
  ExpectTableFits(db.m_listEffect, model::EffectForm(), "Effect", checked);
  // Both effect tables are checked against the same TypedEffectForm.
  ExpectTableFits(db.m_listCharaEffect, model::TypedEffectForm(), "CharaEffect", checked);
  ExpectTableFits(db.m_listScrEffect, model::TypedEffectForm(), "ScrEffect", checked);
  ExpectTableFits(db.m_listPicture, model::PictureForm(), "Picture", checked);
  ExpectTableFits(db.m_listSound, model::SoundForm(), "Sound", checked);
  ExpectTableFits(db.m_listBgm, model::BgmForm(), "Bgm", checked);

  // Entries spread their fields over several pages, so each entry is checked against every page of
  // its kind.
  auto entries = [&](auto& list, std::span<const record::cFormPage> pages, const char* name) {
    for (std::size_t i = 0; i < list.size(); ++i)
      for (const record::cFormPage& page : pages)
        ExpectTextsFit(list[i], page.m_fields, std::string(name) + " " + std::to_string(i), checked);
  };
  entries(project.m_common.m_listBlocks, model::BlockPages(), "common block");
  entries(project.m_common.m_listCharas, model::CharaPages(), "common chara");
  entries(project.m_common.m_listItems, model::ItemPages(), "common item");
  // Requiring more than fifty measured texts makes a run that found few or no bound text fields
  // fail.
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace mn
