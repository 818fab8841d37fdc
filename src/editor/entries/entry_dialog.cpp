#include "entries/entry_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "model/entries/entry_base.h"
#include "model/entries/entry_forms.h"
#include "text/cp932.h"

namespace mn::editor {
namespace {

constexpr const char* kKindCaptions[] = {"ブロック", "キャラ", "アイテム"};
constexpr const char* kRoleTexts[] = {"配置データ", "ステージパレット", "コモンパレット"};

}  // namespace

bool EditEntryDialog(QWidget* parent, model::cEntryBase& entry, int kind, int role) {
  QDialog dialog(parent);
  const int k = kind >= 0 && kind < 3 ? kind : 0;
  const int r = role >= 0 && role < 3 ? role : 0;
  dialog.setWindowTitle(QString::fromUtf8("パラメーターの編集 - %1（%2）")
                            .arg(QString::fromUtf8(kKindCaptions[k]), QString::fromUtf8(kRoleTexts[r])));
  auto* form = new QFormLayout(&dialog);
  auto* name = new QLineEdit(QString::fromStdString(text::Cp932ToUtf8(entry.m_strName)), &dialog);
  form->addRow(QString::fromUtf8("名前"), name);
  auto* graphicKind = new QComboBox(&dialog);
  for (const char* text : model::GraphicKindNames()) graphicKind->addItem(QString::fromUtf8(text));
  graphicKind->setCurrentIndex(std::clamp<int>(entry.m_nGraphicKind, 0, graphicKind->count() - 1));
  form->addRow(QString::fromUtf8("グラフィックの種類"), graphicKind);
  auto* graphicNo = new QSpinBox(&dialog);
  graphicNo->setRange(0, model::kMaxGraphicNo);
  graphicNo->setValue(entry.m_nGraphicNo);
  form->addRow(QString::fromUtf8("グラフィック番号"), graphicNo);
  auto* frame = new QSpinBox(&dialog);
  frame->setRange(0, 999);
  frame->setValue(entry.m_nGraphicFrame);
  form->addRow(QString::fromUtf8("コマ"), frame);
  auto* note = new QLabel(QString::fromUtf8("その他のパラメーターはエントリーエディターで編集します。"), &dialog);
  form->addRow(note);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;

  std::string converted;
  // A character without a Shift-JIS form cannot be stored: the old name stays.
  if (!text::Utf8ToCp932(name->text().toStdString(), converted)) converted = entry.m_strName;
  const std::string newName =
      text::CutToBytes(converted, static_cast<std::size_t>(model::kEntryNameMaxBytes));
  const auto newKind = static_cast<std::int8_t>(graphicKind->currentIndex());
  const auto newNo = static_cast<std::int16_t>(graphicNo->value());
  const auto newFrame = static_cast<std::int16_t>(frame->value());
  const bool changed = newName != entry.m_strName || newKind != entry.m_nGraphicKind ||
                       newNo != entry.m_nGraphicNo || newFrame != entry.m_nGraphicFrame;
  entry.m_strName = newName;
  entry.m_nGraphicKind = newKind;
  entry.m_nGraphicNo = newNo;
  entry.m_nGraphicFrame = newFrame;
  return changed;
}

}  // namespace mn::editor
