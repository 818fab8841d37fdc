#pragma once
// The rules of the database window's forms: the name that follows the file name while
// "ファイル名と同じ" is on, the preview's sample ranges that follow the sample kind, and
// the character- and screen-effect types with their parameter labels, ranges and the
// defaults a new type brings.
#include "model/database/effect_param_desc.h"
#include "model/database/game_database.h"
#include "record/field_rules.h"

namespace mn::model {

using record::cFieldDesc;

class cDatabaseFieldRules : public record::iFieldRules {
 public:
  // db: the tables being edited; its exclusive-bitmap rows bound the sample number.
  explicit cDatabaseFieldRules(const cGameDatabase& db) : m_db(db) {}

  record::cFieldState State(const cFieldDesc& field, const record::cFormValues& values) const override;
  bool Changed(const cFieldDesc& field, std::int64_t previous, const record::cFormValues& values) const override;

 private:
  const cGameDatabase& m_db;
};

// The name of a record whose flag sameAsFileName is set becomes its path's file name
// without the extension (NameFromFileName). True when the name changed.
bool FollowFileName(std::int32_t sameAsFileName, const std::string& path, std::string& name);

// The type table entry of a character or screen effect (its own family's table).
const cEffectTypeDesc& TypeDescOf(const cTypedEffect& effect);
// The colour swatch beside the fourth parameter shows (character effect "色変化").
bool ShowsColourSwatch(const cTypedEffect& effect);

}  // namespace mn::model
