// Every form table of every record family binds: each control's key names a member
// of its record (or sub-record, list element, parameter) of a width the control can
// edit, at the current data version and at the oldest version that stores it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "flow/command_catalogue.h"
#include "flow/command_types.h"
#include "flow/condition.h"
#include "flow/condition_fields.h"
#include "flow/flow.h"
#include "flow/flow_command.h"
#include "flow/flow_fields.h"
#include "flow/key_condition.h"
#include "flow/var_reference.h"
#include "model/database/anime.h"
#include "model/database/database_forms.h"
#include "model/database/effect.h"
#include "model/database/file_entries.h"
#include "model/database/sword_type.h"
#include "model/entries/entry_forms.h"
#include "model/options/project_option.h"
#include "model/options/project_option_forms.h"
#include "model/system/system_data.h"
#include "model/system/system_forms.h"
#include "record/field_ref.h"
#include "record/version.h"
#include "stage/new_stage.h"
#include "stage/stage_options.h"
#include "stage/stage_settings_pages.h"
#include "stage/stage_settings_work.h"
#include "worldmap/world_map.h"
#include "worldmap/world_map_forms.h"

namespace mn {
namespace {

using record::cFieldDesc;
using record::cFieldRef;

// One table under test: a name for failure traces, a factory that builds a fresh default record
// for each run, and the field table. A factory rather than a stored record lets several tables
// share one record type, as the three cFlow tables do.
struct cFormCase {
  std::string m_strName;
  std::function<std::unique_ptr<record::cFieldRecord>()> m_fnRecord;
  std::span<const cFieldDesc> m_fields;
};

// Returns a factory that default-constructs R on every call and hands it out through the
// cFieldRecord base.
template <class R>
std::function<std::unique_ptr<record::cFieldRecord>()> Make() {
  return [] { return std::make_unique<R>(); };
}

// Builds every case in four groups. First come the single tables, then one case per page of each
// paged family, named "family page-title". Then one case per condition kind from 1 to
// kConditionKindCount. Last come every command type of the flow set and the one item-set command.
std::vector<cFormCase> Cases() {
  std::vector<cFormCase> cases = {
      {"anime frame", Make<model::cAnimeFrame>(), model::AnimeFrameForm()},
      {"anime", Make<model::cAnime>(), model::AnimeForm()},
      {"anime set", Make<model::cAnimeSet>(), model::AnimeSetForm()},
      {"exclusive bitmap", Make<model::cCharaExcBmp>(), model::CharaExcBmpForm()},
      {"sword position", Make<model::cSwordPos>(), model::SwordPosForm()},
      {"sword type", Make<model::cSwordType>(), model::SwordTypeForm()},
      {"effect", Make<model::cEffect>(), model::EffectForm()},
      {"effect frame", Make<model::cEffectFrame>(), model::EffectFrameForm()},
      {"chara effect", Make<model::cCharaEffect>(), model::TypedEffectForm()},
      {"screen effect", Make<model::cScrEffect>(), model::TypedEffectForm()},
      {"picture", Make<model::cPicture>(), model::PictureForm()},
      {"sound", Make<model::cSound>(), model::SoundForm()},
      {"bgm", Make<model::cBgm>(), model::BgmForm()},
      {"key condition", Make<flow::cKeyCondition>(), flow::KeyConditionFields()},
      {"flow head", Make<flow::cFlow>(), flow::FlowHeadFields()},
      {"flow conditions", Make<flow::cFlow>(), flow::FlowConditionJudgeFields()},
      {"flow keys", Make<flow::cFlow>(), flow::FlowKeyJudgeFields()},
      {"variable reference", Make<flow::cVarReference>(), flow::VarReferenceFields()},
      {"stage options", Make<stage::cStageOptions>(), stage::StageOptionsForm()},
      {"new stage", Make<stage::cNewStageChoices>(), stage::NewStageForm()},
      {"world map settings", Make<worldmap::cWorldMap>(), worldmap::WorldMapSettingsForm()},
      {"world event", Make<worldmap::cWorldEvent>(), worldmap::WorldEventForm()},
      {"world event page", Make<worldmap::cWorldEventPage>(), worldmap::WorldEventPageForm()},
  };
  // Every page of a list becomes its own case sharing the family's factory, so a failure's trace
  // names both the family and the page title.
  auto pages = [&cases](const std::string& name, auto make, std::span<const record::cFormPage> list) {
    for (const record::cFormPage& page : list) cases.push_back({name + " " + page.m_szTitle, make, page.m_fields});
  };
  pages("project options", Make<model::cProjectOption>(), model::ProjectOptionPages());
  pages("system", Make<model::cSystemData>(), model::SystemPages());
  pages("stage settings", Make<stage::cStageSettingsWork>(), stage::StageSettingsPages());
  cases.push_back({"background", Make<stage::cStageBackground>(), stage::BackgroundForm()});
  pages("block", Make<model::cEdBlock>(), model::BlockPages());
  pages("chara", Make<model::cEdChara>(), model::CharaPages());
  pages("item", Make<model::cEdItem>(), model::ItemPages());
  // Each condition kind has its own table, so its record is built with m_nKind set to that same
  // kind before any lookup; kind 0 is not among the cases.
  for (int kind = 1; kind <= flow::kConditionKindCount; ++kind)
    cases.push_back({"condition " + std::to_string(kind),
                     [kind] {
                       auto c = std::make_unique<flow::cCondition>();
                       c->m_nKind = static_cast<std::int8_t>(kind);
                       // The derived pointer is converted explicitly so the lambda's return type
                       // matches the factory's.
                       return std::unique_ptr<record::cFieldRecord>(std::move(c));
                     },
                     flow::ConditionFields(kind)});
  // Commands are built by NewCommand(set, type) rather than default-constructed, and each case is
  // named by CommandName and uses that command's field table.
  auto command = [&](int set, int type) {
    cases.push_back({std::string(flow::CommandName(set, type)),
                     [set, type] { return std::make_unique<flow::cFlowCommand>(flow::NewCommand(set, type)); },
                     flow::CommandDesc(set, type).m_fields});
  };
  // Every type of the flow set is covered, but of the item set only kItemFlowChange.
  for (int type = 1; type <= flow::CommandCount(flow::kFlowSet); ++type) command(flow::kFlowSet, type);
  command(flow::kItemSet, flow::kItemFlowChange);
  return cases;
}

// Two references agree in shape when they match in text-ness, width, signedness and doubleness;
// neither address nor value is compared.
bool SameShape(const cFieldRef& a, const cFieldRef& b) {
  return a.IsText() == b.IsText() && a.m_nWidth == b.m_nWidth && a.m_bSigned == b.m_bSigned &&
         a.m_bDouble == b.m_bDouble;
}

TEST(FormTables, EveryControlBindsAtTheCurrentAndTheOldestVersionThatStoresIt) {
  int bound = 0;
  for (const cFormCase& c : Cases()) {
    SCOPED_TRACE(c.m_strName);
    // An empty table is a fatal failure, which ends the whole test, so later cases go unchecked
    // until it is fixed.
    ASSERT_FALSE(c.m_fields.empty());
    const auto record = c.m_fnRecord();
    for (const cFieldDesc& field : c.m_fields) {
      // Controls that bind nothing are skipped and not counted in bound.
      if (!field.Binds()) continue;
      SCOPED_TRACE(field.m_szKey ? field.m_szKey : "(no key)");
      const cFieldRef now = record::FindField(*record, field);
      // An empty message means the control can edit what its key found at the current version.
      EXPECT_EQ(record::CheckFieldBinding(field, now), "");
      // Scans from the current version down to 0, keeping the lowest version at which the field is
      // found. A version in between that lacks the field does not stop the scan. If the field is
      // found at no version, oldest stays current.
      int oldest = record::g_nCurrentVersion;
      for (int version = record::g_nCurrentVersion; version >= 0; --version)
        if (record::FindField(*record, field, version)) oldest = version;
      const cFieldRef then = record::FindField(*record, field, oldest);
      // A member whose width or type changed between its oldest stored version and now fails here,
      // even though it binds at both.
      EXPECT_TRUE(SameShape(now, then)) << "version " << oldest;
      ++bound;
    }
  }
  // Guards against the loop passing vacuously, for example if Binds() turned false for most
  // controls or tables lost their entries.
  EXPECT_GT(bound, 500);
}

// A key that names nothing, a text control on a number, an unsigned byte asked to hold
// -1: the check a misspelt table meets.
TEST(FormTables, CheckRefusesWhatTheControlCannotEdit) {
  // A default block is enough, since the check looks only at which member a key finds and its
  // type.
  model::cEdBlock block;
  using K = record::eFieldKind;
  // Each descriptor is paired with whether CheckFieldBinding must accept it. The checks are a
  // misspelt key, a number control on the text member m_strName, and a range up to 70000, which
  // exceeds an int16's 32767. An int8 taking -1 is accepted, and a decimal control on an integer
  // member is refused.
  const struct {
    cFieldDesc m_field;
    bool m_bOk;
  } cases[] = {
      {{"m_nGraphicNo", "", K::Number, 1, 119}, true},
      {{"m_nGraphicNoo", "", K::Number, 1, 119}, false},
      {{"m_strName", "", K::Number, 0, 1}, false},
      {{"m_nGraphicNo", "", K::Line, 0, 0, 1, 20}, false},
      {{"m_nGraphicNo", "", K::Number, 0, 70000}, false},  // int16
      {{"m_nImmuneSide", "", K::Number, -1, 7}, true},       // int8
      {{"m_nGraphicKind", "", K::Decimal}, false},
  };
  for (const auto& c : cases) {
    // For the misspelt key FindField finds no member, and the check must still return a non-empty
    // message for that empty reference.
    const cFieldRef ref = record::FindField(block, c.m_field);
    EXPECT_EQ(record::CheckFieldBinding(c.m_field, ref).empty(), c.m_bOk) << c.m_field.m_szKey;
  }
}

}  // namespace
}  // namespace mn
