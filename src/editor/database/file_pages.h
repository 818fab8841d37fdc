#pragma once
// The pages of the database window whose entries name one file: character-exclusive
// bitmaps, pictures, sound effects and music. "再生" of a picture shows it beside the
// form; "再生" of a sound or a piece of music plays it. A file that cannot be read
// shows "読み込み失敗！".
#include <QPushButton>

#include "database/table_page.h"
#include "media/surface.h"
#include "model/database/file_entries.h"

namespace mn::editor {

class cPictureView;

inline constexpr const char* kPlayText = "再生";
inline constexpr const char* kLoadFailedText = "読み込み失敗！";

class cPicturePage : public cRecordPage<model::cPicture> {
 public:
  cPicturePage(record::cCheckedVector<model::cPicture>& table, const record::iFieldRules& rules,
               cFormContext& context);
  QPushButton* PlayButton() const { return m_pPlay; }
  // "再生": the selected picture beside the form; false (with the message) when its
  // file cannot be read.
  bool ShowPicture();
  const media::cSurface& Picture() const { return m_picture; }

 protected:
  void DetailShown() override;

 private:
  QPushButton* m_pPlay;
  cPictureView* m_pView;
  media::cSurface m_picture;
  std::string m_strShownPath;
};

// Sounds and music: "再生" plays the entry's file through the editor's players (a tune
// loops until another plays or the window closes).
template <class R>
class cSoundPage : public cRecordPage<R> {
 public:
  cSoundPage(record::cCheckedVector<R>& table, std::span<const record::cFieldDesc> fields,
             const record::iFieldRules& rules, cFormContext& context);
  QPushButton* PlayButton() const { return m_pPlay; }

 private:
  QPushButton* m_pPlay;
};

extern template class cSoundPage<model::cSound>;
extern template class cSoundPage<model::cBgm>;

}  // namespace mn::editor
