#include "stage/new_stage_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "stage/stage_paths.h"
#include "ui/ask_dialogs.h"
#include "ui/message_box.h"

namespace mn::editor {
namespace {

// The longest path the game program accepts, in CP932 bytes.
constexpr int kMaxPathBytes = 259;

enum eNewStageField : int { kFieldTemplate = 0, kFieldPalette, kFieldPaletteFile, kFieldNote };

bool UsesPaletteFile(const stage::cNewStageChoices& choices) { return choices.m_nPalette == stage::kNewPaletteFile; }

std::vector<cFieldDesc<stage::cNewStageChoices>> NewStageFields() {
  using R = stage::cNewStageChoices;
  std::vector<std::string> palettes(std::begin(stage::kNewStagePaletteChoices),
                                    std::end(stage::kNewStagePaletteChoices));
  return {
      LineField(&R::m_strTemplate, "テンプレートステージ", kMaxPathBytes),
      ComboField(&R::m_nPalette, "ステージパレット", palettes),
      LineField(&R::m_strPaletteFile, "ステージパレットファイル", kMaxPathBytes)
          .EnableIf(UsesPaletteFile),
      LabelField<R>("※テンプレートステージは最新バージョンのファイルが読み込まれます。"),
  };
}

}  // namespace

cNewStageDialog::cNewStageDialog(QWidget* owner, stage::cFileChooser choose, cCreate create)
    : cDialog(nullptr, true), m_fnChoose(std::move(choose)), m_fnCreate(std::move(create)), m_form(NewStageFields()) {
  if (owner) setParent(owner, windowFlags());
  setWindowTitle(QStringLiteral("ステージの新規作成"));
  auto* layout = new QVBoxLayout(this);
  QWidget* form = m_form.Build(this);
  layout->addWidget(form);
  auto* grid = static_cast<QGridLayout*>(form->layout());
  auto addBrowse = [this, grid](int row, int command) {
    auto* button = new QPushButton(QStringLiteral("参照..."), this);
    connect(button, &QPushButton::clicked, this, [this, command] { RunCommand(command); });
    grid->addWidget(button, row, 2);
    return button;
  };
  addBrowse(kFieldTemplate, kNewStageBrowseTemplate);
  m_pBrowsePalette = addBrowse(kFieldPaletteFile, kNewStageBrowsePalette);

  AddOkCancel(*this, layout, kNewStageOk, kNewStageCancel);
}

bool cNewStageDialog::Run(stage::cNewStageChoices& choices) {
  m_work = choices;
  if (DoModal() != 1) return false;
  choices = m_work;
  return true;
}

void cNewStageDialog::OnInitDialog() {
  cDialog::OnInitDialog();
  m_form.Bind(*this, m_work);
  AddChangeHook([this] { UpdateBrowse(); });
  UpdateBrowse();
}

// The palette file is asked for only by the choice that reads one.
void cNewStageDialog::UpdateBrowse() { m_pBrowsePalette->setEnabled(UsesPaletteFile(m_work)); }

void cNewStageDialog::OnCommand(int command) {
  cDialog::OnCommand(command);
  switch (command) {
    case kNewStageOk:
      StoreAll();
      switch (m_fnCreate(m_work)) {
        case stage::eNewStage::Created: End(1); break;
        case stage::eNewStage::StayInDialog: break;
        case stage::eNewStage::Failed: End(0); break;
      }
      break;
    case kNewStageCancel: End(0); break;
    case kNewStageBrowseTemplate: Browse(stage::TemplateStageRequest(), m_work.m_strTemplate); break;
    case kNewStageBrowsePalette: Browse(stage::PaletteFileRequest(), m_work.m_strPaletteFile); break;
    default: break;
  }
}

void cNewStageDialog::Browse(const stage::cFileRequest& request, std::string& target) {
  StoreAll();
  const std::optional<std::filesystem::path> chosen = m_fnChoose ? m_fnChoose(request) : std::nullopt;
  if (!chosen) return;
  std::string stored;
  // Every project file lives below the project folder: a path that cannot be made
  // relative to it is refused.
  if (!stage::MakeRelative(*chosen, stored)) {
    MessageBoxes().Show(this, QString::fromUtf8(stage::kOtherDriveMessage), QString::fromUtf8(stage::kErrorCaption));
    return;
  }
  target = stored;
  RefreshAll();
}

QLineEdit* cNewStageDialog::TemplateEdit() const {
  return static_cast<QLineEdit*>(m_form.Widgets(kFieldTemplate).m_pMain);
}
QComboBox* cNewStageDialog::PaletteCombo() const {
  return static_cast<QComboBox*>(m_form.Widgets(kFieldPalette).m_pMain);
}
QLineEdit* cNewStageDialog::PaletteFileEdit() const {
  return static_cast<QLineEdit*>(m_form.Widgets(kFieldPaletteFile).m_pMain);
}

}  // namespace mn::editor
