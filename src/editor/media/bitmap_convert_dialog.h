#pragma once
// "ビットマップ変換ツール": the conversion settings (a form over the editor settings,
// stored the moment they change), the list of files to convert, which lasts while the
// editor runs, and "変換！！", which converts the whole list off the interface thread
// behind the wait window and then shows every file that failed and "変換完了".
#include <QListWidget>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "media/bitmap_convert.h"
#include "ui/dialog.h"
#include "ui/field_form.h"
#include "ui/list_editor.h"

namespace mn::app {
class cProject;
}

namespace mn::editor {

enum eBitmapConvertIds : int {
  kConvertOk = 1000,
  kConvertRun = 1007,
  kConvertAddToList = 1008,
  kConvertClearList = 1009,
  kConvertList = 1328,
  kConvertBrowseFolder = 1333,
};

class cBitmapConvertDialog : public cDialog {
 public:
  // What the buttons ask the user for; tests answer themselves.
  struct cChoosers {
    // "リストへ追加": bitmap files, several at once.
    std::function<std::vector<std::filesystem::path>(QWidget* owner)> m_fnFiles;
    // "参照": the output folder.
    std::function<std::optional<std::filesystem::path>(QWidget* owner)> m_fnFolder;
  };
  static cChoosers FileDialogs();

  cBitmapConvertDialog(QWidget* owner, app::cProject& project, cChoosers choosers = FileDialogs());

  void OnInitDialog() override;
  void OnCommand(int command) override;

  cFieldForm& Form() { return m_form; }
  cListEditor& List() { return m_list; }
  QListWidget* ListWidget() const { return m_pList; }

 private:
  void AddFiles();
  void BrowseFolder();
  void Convert();

  app::cProject& m_project;
  cChoosers m_choosers;
  cFieldForm m_form;
  cListEditor m_list;
  QListWidget* m_pList;
  bool m_bConverting = false;
};

// Opens the tool over owner.
void RunBitmapConvertDialog(QWidget* owner, app::cProject& project);

inline constexpr const char* kConvertWaitText = "ビットマップを変換しています...";

}  // namespace mn::editor
