// The factory stages: the default stage a new stage starts from and the four stages the
// world map names, each a little level drawn as text and placed from the factory common
// palette the way the editor places a picked entry (inheriting from the common entry).
// Map letters: '#' grass, 'd' dirt, 'b' brick, 's' stone, '?' question block, '=' platform,
// 'x' used block, 'H' ladder, '^' spikes, 'J' spring, 'c' cloud; 'P' the hero, 'w' walker, 'h' hopper,
// 'f' flyer, 't' a thrower, 'G' the goal; 'o' coin, 'v' heart.
#include <string>
#include <vector>

#include "model/palette/palette_inheritance.h"
#include "model/palette/project_context.h"
#include "stage/stage_file.h"
#include "stage/undo_history.h"
#include "steps/steps.h"
#include "text/cp932.h"

namespace mn::factory {
namespace {

using text::Cp932;

// One stage to write. The stage is as wide as its longest row and has one row per string, so empty
// strings add blank rows at the top.
struct cStageSpec {
  const char* m_szPath;
  const char* m_szName;  // UTF-8; stored as CP932
  int m_nTimeLimit;      // 0: none
  std::vector<const char*> m_rows;  // top to bottom; shorter rows end in empty cells
};

// Index of each letter's entry in the factory common palette (entry 0 is empty).
int BlockOf(char c) {
  // A letter's palette index is its position here plus one: '#' gives 1, '?' gives 5 and 'c' gives
  // 11. Any other letter gives 0, which means no block.
  const std::string letters = "#dbs?x=H^Jc";
  if (c == ' ') return 0;
  const std::size_t at = letters.find(c);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}
// Lookups are case-sensitive, so 'h' (hopper) and the block letter 'H' (ladder) don't clash. 'P'
// gives 1 and 'G' gives 6.
int CharaOf(char c) {
  const std::string letters = "PwhftG";
  const std::size_t at = letters.find(c);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}
// 'o' gives item 1 and 'v' gives item 2. Everything else gives 0.
int ItemOf(char c) { return c == 'o' ? 1 : c == 'v' ? 2 : 0; }

// A placed copy of common entry `index`, inheriting from it with the placing defaults.
template <class E>
std::shared_ptr<const E> Placed(const model::cProjectContext& project, const stage::cStage& stage, int index) {
  // The common entry is copied, and then the copy is bound back to common index `index` with the
  // common-place palette and inheritance defaults. The stage palette is passed too, so the stage
  // palette must be filled before this is called.
  E entry = project.m_common.List<E>().At(index);
  model::SetInheritance(entry, project.m_options.DefPalette(model::kSituationCommonPlace, E::kKind), index,
                        project.m_options.DefInherit(model::kSituationCommonPlace, E::kKind), project.m_common,
                        &stage.m_palette);
  // A shared const entry is returned, so WriteStage can hand the same object to every cell that
  // uses this letter.
  return std::make_shared<const E>(entry);
}

// Steps: copy the palette, size the stage, fill the three layers from the letters, check for a
// hero, then save with a context built from the loaded project.
bool WriteStage(const cStageSpec& spec, const model::cProjectContext& project, std::string& error) {
  // The palette loop has to run before any cell is placed, because Placed reads stage.m_palette.
  stage::cStage stage;
  // The stage palette copies the common one, each entry naming its common twin.
  project.m_common.ForEachList([&](const auto& list) {
    using E = typename std::decay_t<decltype(list)>::value_type;
    auto& own = stage.m_palette.List<E>();
    own = list;
    // Entry 0 (empty) is copied but not bound. These entries use the stage-situation defaults and
    // no stage palette, unlike placed copies.
    for (int i = 1; i < own.Count(); ++i)
      model::SetInheritance(own.At(i), project.m_options.DefPalette(model::kSituationStage, E::kKind), i,
                            project.m_options.DefInherit(model::kSituationStage, E::kKind), project.m_common,
                            nullptr);
  });
  int width = 0;
  // Width comes from the longest row, for example rows "ab" and "abcd" give 4. Shorter rows leave
  // their trailing cells empty.
  for (const char* row : spec.m_rows) width = std::max(width, static_cast<int>(std::string(row).size()));
  stage.SetSize(width, static_cast<int>(spec.m_rows.size()), 0, 0);
  stage.m_strName = Cp932(spec.m_szName);
  // The most undo the options allow: a step keeps only what changed.
  stage.m_nUndoLevels = stage::kMaxUndoLevels;
  // A positive limit sets the flag and the value: Stage2 gets flag 1 and limit 300. A zero limit
  // clears the flag and leaves the stage's own limit value untouched.
  stage.m_bTimeLimit = spec.m_nTimeLimit > 0 ? 1 : 0;
  if (spec.m_nTimeLimit > 0) stage.m_nTimeLimit = spec.m_nTimeLimit;

  // These are caches indexed by palette index and sized above the largest index each letter
  // function returns (11, 6, 2). Each distinct letter is placed once, and later cells reuse that
  // pointer.
  std::vector<std::shared_ptr<const model::cEdBlock>> blocks(16);
  std::vector<std::shared_ptr<const model::cEdChara>> charas(8);
  std::vector<std::shared_ptr<const model::cEdItem>> items(4);
  for (int y = 0; y < static_cast<int>(spec.m_rows.size()); ++y) {
    const std::string row = spec.m_rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const char c = row[static_cast<std::size_t>(x)];
      const int cell = stage.CellIndex(x, y);
      // Block letters are tried first, then characters, then items. A letter matching none, such
      // as ' ', leaves the cell empty in every layer.
      if (const int b = BlockOf(c)) {
        auto& shared = blocks[static_cast<std::size_t>(b)];
        if (!shared) shared = Placed<model::cEdBlock>(project, stage, b);
        stage.m_layerBlocks.Set(cell, shared);
      } else if (const int h = CharaOf(c)) {
        auto& shared = charas[static_cast<std::size_t>(h)];
        if (!shared) shared = Placed<model::cEdChara>(project, stage, h);
        stage.m_layerCharas.Set(cell, shared);
      } else if (const int i = ItemOf(c)) {
        auto& shared = items[static_cast<std::size_t>(i)];
        if (!shared) shared = Placed<model::cEdItem>(project, stage, i);
        stage.m_layerItems.Set(cell, shared);
      }
    }
  }
  // A spec with no 'P' fails and names its path. Stages written before it stay on disk, because
  // specs are saved one by one.
  if (!stage.HasHero()) {
    error = std::string(spec.m_szPath) + ": the sample stage has no hero";
    return false;
  }
  const stage::cStageContext context =
      stage::StageContextOf(project.m_database, project.m_common, project.m_options);
  return stage::SaveStageFile(stage, spec.m_szPath, context, &error);
}

const std::vector<cStageSpec>& Specs() {
  // This is built once on first use. Each entry gives a path under default\stg4, a UTF-8 name, a
  // time limit in the stage's own units, and rows top to bottom.
  static const std::vector<cStageSpec> specs = {
      {"default\\stg4\\Default.stg4_513", "サンプルステージ", 0,
       {"",
        "",
        "",
        "",
        "                                                      o o",
        "                    ooo                             =====",
        "                   =====          ?  ?                   ",
        "         o o                                  h      v  ",
        "        =====             f              ======         ",
        "                    w                                   ",
        "   P           o o o       w   o o o    t     w        G",
        "############################  ####################  #####",
        "dddddddddddddddddddddddddddd^^dddddddddddddddddddd^^ddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd"}},
      {"default\\stg4\\Stage1.stg4_513", "はじまりの村", 0,
       {"", "", "", "", "", "",
        "                          o o o                                      ",
        "                         =======                  ?bb?               ",
        "               ?                                                     ",
        "                                     o    o                          ",
        "  P       w     J    w         w    ===  ===        w   t   v   G  o ",
        "#########################################  ##########################",
        "ddddddddddddddddddddddddddddddddddddddddd  dddddddddddddddddddddddddd",
        "ddddddddddddddddddddddddddddddddddddddddd  dddddddddddddddddddddddddd",
        "ddddddddddddddddddddddddddddddddddddddddd^^dddddddddddddddddddddddddd"}},
      {"default\\stg4\\Stage2.stg4_513", "みどりの森", 300,
       {"", "", "", "",
        "                     f                        f                          ",
        "                                  o o o                                  ",
        "            o o     ====         =======         ooo                     ",
        "           =====               H                =====        h       v   ",
        "                        h      H                            ====         ",
        "   P           w               H       w    J         w     t         G  ",
        "######################  ################  #######  ######################",
        "dddddddddddddddddddddd  dddddddddddddddd  ddddddd  dddddddddddddddddddddd",
        "dddddddddddddddddddddd^^dddddddddddddddd^^ddddddd^^dddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd"}},
      {"default\\stg4\\Stage3.stg4_513", "みずうみの塔", 0,
       {"ssssssssssssssssssssssss",
        "s  G       v           s",
        "s       ========       s",
        "s  o o               f s",
        "s=====         o o o   s",
        "s        h    =======  s",
        "s      =====           s",
        "s                o o   s",
        "s   o o        ======  s",
        "s  =====   f           s",
        "s    t            w    s",
        "s          ==========  s",
        "s     o o              s",
        "s    =====     h       s",
        "s                      s",
        "s            ======    s",
        "s  o o   w             s",
        "s ======== c c c       s",
        "s                   o  s",
        "s  P     w     J  ===  s",
        "ssssssssssssssssssssssss",
        "ssssssssssssssssssssssss"}},
      {"default\\stg4\\Stage4.stg4_513", "ほのおの城", 400,
       {"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "b                                                                                  b",
        "b                                                                                  b",
        "b                    f                             f                               b",
        "b                                o o                                   o o o       b",
        "b                ?b?            =====                 bbb             =======      b",
        "b                                         h                                        b",
        "b            o              w          =======              w       h         G v  b",
        "b  P       bbbbb       bbbbbbbbb                  bbbbbbbbbbbbbb   bbbbb   w       b",
        "bbbbbbbb                                  bbbb                                bbbbbb",
        "bbbbbbbb^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^bbbb^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^bbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}},
  };
  return specs;
}

}  // namespace

// Load warnings are gathered here but not reported. Stages are written in Specs order, and the
// first failure stops the loop with its message in error.
bool WriteStages(std::string& error) {
  // The database, options and common palette the earlier steps wrote under default\.
  model::cProjectContext project;
  record::cLoadWarnings warnings;
  model::LoadProjectContextReadOnly(project, warnings);
  for (const cStageSpec& spec : Specs())
    if (!WriteStage(spec, project, error)) return false;
  return true;
}

}  // namespace mn::factory
