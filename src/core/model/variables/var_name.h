#pragma once
// Names of the common and stage variables. The editor holds no variable values, only
// a name per number so that conditions and commands read as words. Number 0 is "no
// variable"; entry k of a table names variable k.
#include <string>
#include <string_view>
#include <vector>

#include "record/checked_container.h"
#include "record/field_record.h"
#include "record/load_warnings.h"

namespace mn::model {

class cVarName : public record::cFieldRecord {
 public:
  std::string m_strName;  // CP932

  void RegisterFields(int version, record::cFieldRegistrar& r) override;
};

using cVarNameTable = record::cCheckedVector<cVarName>;

inline constexpr int kVarNameEntries = 256;  // entry 0 and variables 1..255
inline constexpr int kVarNameMaxBytes = 12;
inline constexpr int kCharaVarCount = 8;
inline constexpr const char* kVarNamesPath = "data\\GValInfo.dat";
inline constexpr const char* kDefaultVarNamesPath = "default\\GValInfo.dat";

// The common variable names of the running editor: loaded with the project, written
// after immediate renames and at shutdown.
cVarNameTable& GValInfo();

// 256 empty names: a new stage's table, and the common table when no file exists.
cVarNameTable DefaultVarNames();

// data\GValInfo.dat, else default\GValInfo.dat, else 256 empty names; in both fallback
// cases the table is written to data\GValInfo.dat at once. Nothing pads or cuts a table
// read from a file. Always succeeds.
bool LoadVarNames(cVarNameTable& table, record::cLoadWarnings& warnings);
// Writes data\GValInfo.dat (after an immediate rename, and at shutdown).
bool SaveVarNames(const cVarNameTable& table, std::string& error);

// The name of variable number in table; empty for 0 and for a number the table has no
// entry for (a table read from a short file), so a lookup never reads past the table.
const std::string& VarNameOf(const cVarNameTable& table, int number);

// Selector texts (CP932): "%03d %s" for variables 1 .. size-1; position p stands for
// variable p + 1.
std::vector<std::string> VarSelectorTexts(const cVarNameTable& table);
// The eight fixed character-variable texts (CP932), "1 キャラ変数-1" .. "8 キャラ変数-8".
const std::vector<std::string>& CharaVarTexts();
// The text of character variable number (1..8); empty outside.
std::string CharaVarText(int number);

// A selector's stored number from its selected position (-1: nothing selected) and back.
inline int VarNumberOfPosition(int position) { return position < 0 ? 0 : position + 1; }
inline int VarPositionOfNumber(int number) { return number - 1; }

// The data side of the rename button beside a variable selector.
enum class eRenameWrite {
  None,      // a stage variable, or a selector that switches scopes: nothing is written now
  GValInfo,  // a common variable in an editor whose selectors have a fixed scope
};
enum class eRenameResult {
  NoVariable,  // number 0 or outside the table: the editor beeps and opens nothing
  Renamed,
  RenamedWriteFailed,  // the name is kept; the failed write is not shown
};
// Stores newName (CP932, cut to kVarNameMaxBytes without splitting a character) as the
// name of variable number in table, then writes data\GValInfo.dat when write says so.
eRenameResult RenameVariable(cVarNameTable& table, int number, std::string_view newName,
                             eRenameWrite write);

}  // namespace mn::model
