#pragma once
// The two animation pages of the database window. "基本アニメセット": a set's offsets,
// the sample of its standing pattern and its four named patterns, each edited with
// "編集" in the frame editor. "アニメ": an animation's sample and its frames. Both show
// the animation preview of the selected animation (on the set page: of the selected
// pattern), ticking once per idle frame while the page is in front.
#include <QString>

#include "database/anime_preview_box.h"
#include "database/sub_list_panel.h"
#include "database/table_page.h"
#include "model/database/anime.h"
#include "ui/ask_dialogs.h"

namespace mn::editor {

// A page with the preview: it ticks only while shown (its tab is in front and the
// window is open); otherwise it takes no processor time.
template <class R>
class cAnimePreviewPage : public cRecordPage<R> {
 public:
  using cRecordPage<R>::cRecordPage;
  ~cAnimePreviewPage() override { SetTicking(false); }
  cAnimePreviewBox& PreviewBox() { return *m_pPreview; }
  bool Ticking() const { return m_bTicking; }
  void OnFrame() override {
    if (m_bTicking) m_pPreview->Tick();
  }

 protected:
  void showEvent(QShowEvent* event) override {
    cRecordPage<R>::showEvent(event);
    SetTicking(true);
  }
  void hideEvent(QHideEvent* event) override {
    SetTicking(false);
    cRecordPage<R>::hideEvent(event);
  }
  cAnimePreviewBox* m_pPreview = nullptr;

 private:
  void SetTicking(bool ticking);
  bool m_bTicking = false;
};

extern template class cAnimePreviewPage<model::cAnimeSet>;
extern template class cAnimePreviewPage<model::cAnime>;

// The frames of one animation: a list with the frame form ("%d-%d"), 1..99 frames.
cSubListPanel* NewFramePanel(QWidget* parent, const record::iFieldRules& rules, cFormContext* context, int set,
                             std::function<record::cCheckedVector<model::cAnimeFrame>&()> frames);

class cAnimeSetPage : public cAnimePreviewPage<model::cAnimeSet> {
 public:
  cAnimeSetPage(record::cCheckedVector<model::cAnimeSet>& table, const record::iFieldRules& rules,
                cFormContext& context);
  cSubListPanel& Patterns() { return *m_pPatterns; }
  // "編集": the selected pattern takes the standing pattern's sample and its frames are
  // edited in the frame editor. True when the editor closed with OK.
  bool EditPattern();

 protected:
  void DetailShown() override;

 private:
  const record::iFieldRules& m_rules;
  cFormContext& m_context;
  cSubListPanel* m_pPatterns;
};

class cAnimePage : public cAnimePreviewPage<model::cAnime> {
 public:
  cAnimePage(record::cCheckedVector<model::cAnime>& table, const record::iFieldRules& rules, cFormContext& context);
  cSubListPanel& Frames() { return *m_pFrames; }

 protected:
  void DetailShown() override;

 private:
  cSubListPanel* m_pFrames;
};

// The frame editor of a pattern: its frames with the frame form, the picture of the
// frame being edited and a running preview of the whole pattern; OK keeps the edit.
class cFrameEditorDialog : public cOkCancelDialog {
 public:
  cFrameEditorDialog(QWidget* owner, const QString& title, const record::iFieldRules& rules, cFormContext* context);
  ~cFrameEditorDialog() override;
  // The graphic the cells are cut from: the pattern's sample, and for a set's pattern
  // the set (its flying offset).
  void SetSample(const model::cAnime& sample, const model::cAnimeSet* set = nullptr,
                 int pattern = model::kPatternStand);
  // Edits frames; true (frames replaced) for OK.
  bool Edit(record::cCheckedVector<model::cAnimeFrame>& frames);
  void OnInitDialog() override;
  // The running preview steps once per idle frame while the dialog shows.
  void OnFrame() override;
  cSubListPanel& Frames() { return *m_pFrames; }
  cAnimePreviewBox& FrameBox() { return *m_pFrameBox; }
  cAnimePreviewBox& RunningBox() { return *m_pRunningBox; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Both pictures show the frames as they are now.
  void ShowPictures();
  void SetTicking(bool ticking);

  record::cCheckedVector<model::cAnimeFrame> m_work;
  cSubListPanel* m_pFrames;
  cAnimePreviewBox* m_pFrameBox;
  cAnimePreviewBox* m_pRunningBox;
  model::cAnime m_sample;
  const model::cAnimeSet* m_pSet = nullptr;
  int m_nPattern = model::kPatternStand;
  bool m_bTicking = false;
};

}  // namespace mn::editor
