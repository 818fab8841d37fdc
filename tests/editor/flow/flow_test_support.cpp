#include "editor/flow/flow_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>

#include "app/startup_ui.h"
#include "support/factory_project.h"
#include "ui/spin_edit.h"

namespace mn::editor::test {
namespace {

class cQuietUi : public app::cStartupUi {
 public:
  bool AskYesNo(const std::string&, const std::string&) override { return true; }
  void ShowError(const std::string&) override {}
};

}  // namespace

std::unique_ptr<::mn::test::cTestFolder> cFlowProjectTest::s_pFolder;
std::unique_ptr<app::cProject> cFlowProjectTest::s_pProject;

void cFlowProjectTest::SetUpTestSuite() {
  s_pFolder = std::make_unique<::mn::test::cTestFolder>();
  ASSERT_TRUE(::mn::test::MakeFactoryProject(true));
  s_pProject = std::make_unique<app::cProject>();
  cQuietUi ui;
  ASSERT_TRUE(app::LoadProject(*s_pProject, ui));
}

void cFlowProjectTest::TearDownTestSuite() {
  s_pProject.reset();
  s_pFolder.reset();
}

namespace {
constexpr const char* kAnswered = "mnScriptAnswered";
}  // namespace

cModalScript::cModalScript(std::deque<cAction> actions) : m_actions(std::move(actions)) {
  // Single shot, armed again at every poll: an action that opens a nested modal
  // dialog runs inside the poll, and a repeating timer is not fired again while
  // its own timeout is still being handled.
  m_timer.setInterval(5);
  m_timer.setSingleShot(true);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
  m_timer.start();
}

cModalScript::~cModalScript() { m_timer.stop(); }

void cModalScript::Poll() {
  m_timer.start();
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  // A dialog is answered once: after a nested dialog closed, the one below it
  // is active again but not new. (A mark on the object, not its address: a
  // dialog made later may take the address of one that is gone.)
  if (!dialog || dialog->property(kAnswered).toBool() || !dialog->isVisible()) return;
  dialog->setProperty(kAnswered, true);
  ++m_nSeen;
  m_astrTitles.push_back(dialog->windowTitle());
  if (m_actions.empty()) {
    dialog->reject();
    return;
  }
  cAction action = std::move(m_actions.front());
  m_actions.pop_front();
  action(*dialog);
}

void SetByUser(cFieldForm& form, int index, std::int64_t value) {
  if (index < 0 || index >= static_cast<int>(form.Fields().size())) {
    ADD_FAILURE() << "no such field in the form";
    return;
  }
  const record::cFieldDesc& field = form.Fields()[static_cast<std::size_t>(index)];
  const cFieldWidgets& w = form.Widgets(index);
  using K = record::eFieldKind;
  switch (field.m_eKind) {
    case K::Check: {
      auto* box = static_cast<QCheckBox*>(w.m_pMain);
      if (box->isChecked() != (value != 0)) box->click();
      return;
    }
    case K::Options:
    case K::DatabaseRow:
    case K::PaletteEntry:
    case K::Variable:
    case K::StatusRow:
    case K::SettingRow:
    case K::SettingValue: {
      auto* combo = static_cast<QComboBox*>(w.m_pMain);
      const int position = static_cast<int>(value - form.State(index).m_nMin);
      combo->setCurrentIndex(position);
      emit combo->activated(position);
      return;
    }
    case K::Slider:
      static_cast<QSlider*>(w.m_pMain)->setValue(static_cast<int>(value));
      return;
    default: {
      auto* edit = static_cast<cSpinEdit*>(w.m_pMain)->Edit();
      const QString text = QString::number(value);
      edit->setText(text);
      emit edit->textEdited(text);
      return;
    }
  }
}

void TypeText(cFieldForm& form, int index, const char* utf8) {
  if (index < 0 || index >= static_cast<int>(form.Fields().size())) {
    ADD_FAILURE() << "no such field in the form";
    return;
  }
  QWidget* main = form.Widgets(index).m_pMain;
  const QString text = QString::fromUtf8(utf8);
  if (auto* line = qobject_cast<QLineEdit*>(main)) {
    line->setText(text);
    emit line->textEdited(text);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(main)) {
    plain->setPlainText(text);
  } else if (auto* spin = dynamic_cast<cSpinEdit*>(main)) {
    spin->Edit()->setText(text);
    emit spin->Edit()->textEdited(text);
  }
}

bool UserCanEdit(const cFieldForm& form, int index) {
  QWidget* main = form.Widgets(index).m_pMain;
  return main && main->isEnabled();
}

std::string BytesOf(const record::cFieldRecord& record) {
  record::cByteWriter out;
  record.Write(out);
  return out.TakeBytes();
}

}  // namespace mn::editor::test
