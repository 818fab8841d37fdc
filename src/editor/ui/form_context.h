#pragma once
// What the controls of a form reach beyond their record: the names the selectors list,
// the file chooser of "参照", the rename of "_" and the picture list of "一覧". One
// context serves the forms of a window; it reads and changes the project it is given.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "flow/flow_context.h"
#include "record/field_desc.h"
#include "stage/graphic_list.h"

class QWidget;

namespace mn::app {
class cProject;
}

namespace mn::editor {

class cWindow;
class iBeeper;

class cFormContext {
 public:
  // subjectIsHero: subject 0 of the lists reads "主人公" (a block or item entry's lists).
  explicit cFormContext(app::cProject& project, bool subjectIsHero = false);

  app::cProject& Project() const { return m_project; }
  // The names the selectors list. RefreshNames takes them again from the project.
  const flow::cListTextContext& Names() const { return m_names; }
  void RefreshNames();
  int CharaExcBmpRows() const;

  // "参照": a file of chooser's kind, stored relative to the project folder. A file
  // outside the project folder is refused with a message, unless the chooser offers to
  // copy it in (media and pictures) and the user takes the offer; a name without a
  // Shift-JIS form is refused. False when cancelled or refused.
  bool ChoosePath(QWidget* owner, const record::cFileChooserDesc& chooser, std::string& stored);
  // "_": renames variable number of scope (0 common, 1 stage) through "変数名の入力".
  // writeNow writes the common names at once (selectors of a fixed scope). No variable
  // selected beeps and opens nothing. True when the name changed.
  bool RenameVariable(cWindow* owner, int scope, int number, bool writeNow);
  // "一覧": the sheet of a graphic kind (numbers first..last, cells as the sheet says)
  // to pick a number and a cell from; true when picked.
  bool PickGraphic(QWidget* owner, const stage::cGraphicSheet& sheet, stage::cGraphicPick& pick);

  // Tests answer the file chooser themselves.
  using cFileDialog =
      std::function<std::optional<std::filesystem::path>(QWidget* owner, const record::cFileChooserDesc&)>;
  void SetFileDialog(cFileDialog dialog) { m_fnFileDialog = std::move(dialog); }
  void SetBeeper(iBeeper* beeper) { m_pBeeper = beeper; }

 private:
  // The offer to copy a file from outside into the chooser's folder; stored is the copy.
  bool CopyIntoProject(QWidget* owner, const record::cFileChooserDesc& chooser, const std::filesystem::path& chosen,
                       std::string& stored);

  app::cProject& m_project;
  bool m_bSubjectIsHero;
  flow::cListTextContext m_names;
  cFileDialog m_fnFileDialog;
  iBeeper* m_pBeeper = nullptr;
};

// The refusals of a chosen file, for the path fields and their tests.
inline constexpr const char* kOutsideProjectMessage =
    "プロジェクトフォルダの外にあるファイルは使えません！\n"
    "データファイルはプロジェクトフォルダの中に置いて下さい。\n%s";
inline constexpr const char* kUnstorableNameMessage = "このファイル名はデータに保存できません！\n%s";
// The offer for media and pictures outside the project (%1: the chosen file), the
// question before a different file of the same name is replaced (%1: that file), and
// the failed copy (%s: the reason).
inline constexpr const char* kCopyIntoProjectQuestion =
    "プロジェクトフォルダにコピーして使用しますか？\n%1";
inline constexpr const char* kReplaceInProjectQuestion =
    "同じ名前の別のファイルがあります。上書きしますか？\n%1";
inline constexpr const char* kCopyIntoProjectCaption = "ファイルのコピー";
inline constexpr const char* kCopyFailedMessage = "ファイルのコピーに失敗しました！\n%s";

}  // namespace mn::editor
