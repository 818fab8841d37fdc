/*
 * Builds the widgets for a table of field descriptions and binds each one to a member of a record
 * through a control of the member's own kind and width, so the dialog edits the record in place.
 * Build must run first, because Bind reads the widgets it creates; Bind then makes the controls,
 * registers a change hook with the dialog and applies the rules' first states. After each reported
 * change the hook asks the rules for every field's range, options, label and enabled state, clamps
 * members to them, and reloads the other controls when the rules ask for it. Side buttons open the
 * context's pickers and write the result back into the member.
 */
#include "ui/field_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <cstring>
#include <limits>
#include <type_traits>

#include "base/error_log.h"
#include "flow/expr_evaluator.h"
#include "ui/check_ctrl.h"
#include "ui/combo_ctrl.h"
#include "ui/dialog.h"
#include "ui/edit_val.h"
#include "ui/form_context.h"
#include "ui/message_box.h"
#include "ui/slider_ctrl.h"
#include "ui/text_edit.h"

namespace mn::editor {
namespace {

using record::cFieldDesc;
using record::cFieldRef;
using record::cFieldState;
using K = record::eFieldKind;

// Calls f with a pointer of the member's own type, so the control matches its width.
template <class F>
void WithNumberType(const cFieldRef& ref, F&& f) {
  void* p = ref.m_pNumber;
  if (ref.m_bDouble) return f(static_cast<double*>(p));
  // Widths 1 and 2 pick 8- and 16-bit types; any other width is treated as 32 bits.
  switch (ref.m_nWidth) {
    case 1: return ref.m_bSigned ? f(static_cast<std::int8_t*>(p)) : f(static_cast<std::uint8_t*>(p));
    case 2: return ref.m_bSigned ? f(static_cast<std::int16_t*>(p)) : f(static_cast<std::uint16_t*>(p));
    default: return ref.m_bSigned ? f(static_cast<std::int32_t*>(p)) : f(static_cast<std::uint32_t*>(p));
  }
}

// Saturates a 64-bit value to T's range: Narrow<std::uint8_t>(300) gives 255 and
// Narrow<std::int8_t>(-200) gives -128.
template <class T>
T Narrow(std::int64_t v) {
  const auto low = static_cast<std::int64_t>(std::numeric_limits<T>::lowest());
  const auto high = static_cast<std::int64_t>(std::numeric_limits<T>::max());
  return static_cast<T>(v < low ? low : v > high ? high : v);
}

// The kinds shown as combo boxes.
bool IsSelector(K kind) {
  return kind == K::Options || kind == K::DatabaseRow || kind == K::PaletteEntry || kind == K::Variable ||
         kind == K::StatusRow || kind == K::SettingRow || kind == K::SettingValue;
}

// A label with a key shows the text the rules give.
bool IsRuleText(const cFieldDesc& field) { return field.m_eKind == K::Label && field.m_szKey; }


// The kinds bound as numeric edits; Decimal fields take the same path in BindField.
bool IsNumberEdit(K kind) {
  return kind == K::Number || kind == K::Graphic || kind == K::FormationParam || kind == K::MoveTypeParam;
}

}  // namespace

// One bound field: its control, its member and what it showed last.
struct cFieldForm::cBound {
  std::unique_ptr<cControl> m_pControl;
  cFieldRef m_ref;
  cFieldState m_state;
  // Read by the rules' Changed as the value before the current change, and refreshed by Snapshot.
  std::int64_t m_nValue = 0;  // the member's value after the last change
  // Set only for numeric edits; it points into m_pControl, so both live and die together.
  std::function<void(const cFieldState&)> m_fnRange;
  // Set only for combo boxes without a fixed value table.
  std::function<void(const cFieldState&)> m_fnOptions;
};

// Keeps the span and a reference, not copies, so the field table and the rules must outlive the
// form.
cFieldForm::cFieldForm(std::span<const cFieldDesc> fields, const record::iFieldRules& rules, cFormContext* context,
                       int firstId)
    : m_fields(fields), m_rules(rules), m_pContext(context), m_nFirstId(firstId) {}

cFieldForm::~cFieldForm() = default;

QWidget* cFieldForm::Build(QWidget* parent) {
  QWidget* box = BuildFieldWidgets(parent, m_fields, m_aWidgets);
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const int index = static_cast<int>(i);
    const cFieldWidgets& w = m_aWidgets[i];
    if (w.m_pSide)
      QObject::connect(w.m_pSide, &QPushButton::clicked, w.m_pSide, [this, index] { OnSideButton(index); });
    // A button's handler is looked up at click time, so SetButton may come after Build; a key with
    // no handler, or an empty one, does nothing.
    if (m_fields[i].m_eKind == K::Button) {
      auto* button = static_cast<QPushButton*>(w.m_pMain);
      // Keeps the button from becoming the dialog's default, which Enter in a field would press.
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, button, [this, index] {
        const auto found = m_buttons.find(m_fields[static_cast<std::size_t>(index)].m_szKey);
        if (found != m_buttons.end() && found->second) found->second();
      });
    }
  }
  return box;
}

// A second call for the same key replaces the handler. Whether the button is enabled only follows
// at the next ApplyStates.
void cFieldForm::SetButton(const char* key, std::function<void()> handler) { m_buttons[key] = std::move(handler); }

// A null key, or no field with that key, gives -1; otherwise the first match.
int cFieldForm::IndexOf(const char* key) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    if (key && m_fields[i].m_szKey && std::strcmp(m_fields[i].m_szKey, key) == 0) return static_cast<int>(i);
  return -1;
}

// These accessors need Bind to have sized m_aBound and an index inside it; an unbound field gives
// null, a default state or an empty reference.
cControl* cFieldForm::Control(int index) const {
  const auto& bound = m_aBound[static_cast<std::size_t>(index)];
  return bound ? bound->m_pControl.get() : nullptr;
}

const cFieldState& cFieldForm::State(int index) const {
  static const cFieldState kNone;
  const auto& bound = m_aBound[static_cast<std::size_t>(index)];
  return bound ? bound->m_state : kNone;
}

cFieldRef cFieldForm::Ref(int index) const {
  const auto& bound = m_aBound[static_cast<std::size_t>(index)];
  return bound ? bound->m_ref : cFieldRef{};
}

// Dereferences the record, so it is only valid after Bind.
record::cFormValues cFieldForm::Values() const { return record::cFormValues(m_fields, *m_pRecord); }

void cFieldForm::Bind(cDialog& dialog, record::cFieldRecord& record) {
  m_pDialog = &dialog;
  m_pRecord = &record;
  // Clearing first destroys the controls of an earlier Bind before new ones attach to the same
  // widgets.
  m_aBound.clear();
  m_aBound.resize(m_fields.size());
  const record::cFormValues values = Values();
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    // Only members, buttons and labels filled by the rules get a slot; other fields stay null and
    // are skipped everywhere else.
    if (!m_fields[i].Binds() && m_fields[i].m_eKind != K::Button && !IsRuleText(m_fields[i])) continue;
    m_aBound[i] = std::make_unique<cBound>();
    m_aBound[i]->m_state = m_rules.State(m_fields[i], values);
    if (IsRuleText(m_fields[i]))
      static_cast<QLabel*>(m_aWidgets[i].m_pMain)->setText(DisplayLabel(m_aBound[i]->m_state.m_strLabel));
    // A label the rules give from the start (an effect type's parameter) replaces the
    // table's placeholder; later changes follow in ApplyStates.
    if (QLabel* label = m_aWidgets[i].m_pLabel)
      label->setText(DisplayLabel(m_aBound[i]->m_state.m_strLabel));
    if (m_fields[i].Binds()) BindField(static_cast<int>(i));
  }
  // The hook holds this, so the form must stay alive while the dialog can still run its hooks.
  dialog.AddChangeHook([this](cControl* changed) { OnControlChanged(changed); });
  // No clamping here: only changes made in the dialog clamp members to the rules' states.
  ApplyStates(false);
  // Records the starting values, so the first Changed call sees the loaded values as the old ones.
  Snapshot();
}

void cFieldForm::BindField(int index) {
  const cFieldDesc& field = m_fields[static_cast<std::size_t>(index)];
  const cFieldWidgets& w = m_aWidgets[static_cast<std::size_t>(index)];
  cBound& bound = *m_aBound[static_cast<std::size_t>(index)];
  bound.m_ref = record::FindField(*m_pRecord, field);
  const std::string problem = record::CheckFieldBinding(field, bound.m_ref);
  if (!problem.empty()) {
    // A table naming a member the record does not have: the control stays dead.
    base::LogError(base::Format("form field %s: %s", field.m_szKey ? field.m_szKey : "?", problem.c_str()));
    // An empty reference leaves m_pControl null, and ApplyStates keeps the widget disabled because
    // live needs a reference.
    bound.m_ref = {};
    w.m_pMain->setEnabled(false);
    return;
  }
  const cFieldState& state = bound.m_state;
  const int id = IdOf(index);
  cDialog& dialog = *m_pDialog;
  if (IsNumberEdit(field.m_eKind) || field.m_eKind == K::Decimal) {
    WithNumberType(bound.m_ref, [&](auto* variable) {
      using T = std::remove_pointer_t<decltype(variable)>;
      auto control = std::make_unique<cEditVal<T>>();
      cEditVal<T>* edit = control.get();
      if constexpr (std::is_floating_point_v<T>) {
        edit->Attach(dialog, static_cast<cSpinEdit*>(w.m_pMain), id, variable, static_cast<T>(state.m_dMin),
                     static_cast<T>(state.m_dMax), true, static_cast<T>(field.m_dStep));
        bound.m_fnRange = [edit](const cFieldState& s) {
          edit->SetRange(static_cast<T>(s.m_dMin), static_cast<T>(s.m_dMax));
        };
      } else {
        // An integer step is at least 1 and drops its fraction: 2.7 gives 2 and 0.5 gives 1.
        // Narrow also saturates the range, so a minimum of -1 on an unsigned char member becomes
        // 0.
        const T step = Narrow<T>(field.m_dStep >= 1 ? static_cast<std::int64_t>(field.m_dStep) : 1);
        edit->Attach(dialog, static_cast<cSpinEdit*>(w.m_pMain), id, variable, Narrow<T>(state.m_nMin),
                     Narrow<T>(state.m_nMax), true, step);
        bound.m_fnRange = [edit](const cFieldState& s) { edit->SetRange(Narrow<T>(s.m_nMin), Narrow<T>(s.m_nMax)); };
      }
      bound.m_pControl = std::move(control);
    });
  } else if (IsSelector(field.m_eKind)) {
    auto control = std::make_unique<cComboCtrl>();
    cComboCtrl* combo = control.get();
    // Options whose values are not consecutive store them through a fixed table.
    std::optional<std::vector<std::uint8_t>> table;
    // With a table the options stay fixed, so no m_fnOptions is set below.
    if (!field.m_values.empty()) table.emplace(field.m_values.begin(), field.m_values.end());
    WithNumberType(bound.m_ref, [&](auto* variable) {
      combo->Attach(dialog, static_cast<QComboBox*>(w.m_pMain), id, variable, static_cast<int>(state.m_nMin), table,
                    state.m_options);
    });
    if (!table)
      bound.m_fnOptions = [combo](const cFieldState& s) {
        // The offset is the value of the first option; it is reset only when the rules move it.
        if (combo->Map().Offset() != s.m_nMin) combo->SetMin(static_cast<int>(s.m_nMin));
        combo->SetItems(s.m_options);
      };
    bound.m_pControl = std::move(control);
  } else if (field.m_eKind == K::Check) {
    auto control = std::make_unique<cCheckCtrl>();
    WithNumberType(bound.m_ref, [&](auto* variable) {
      control->Attach(dialog, static_cast<QCheckBox*>(w.m_pMain), id, variable);
    });
    bound.m_pControl = std::move(control);
  } else if (field.m_eKind == K::Text) {
    auto control = std::make_unique<cTextEdit>();
    control->Attach(dialog, static_cast<QPlainTextEdit*>(w.m_pMain), id, bound.m_ref.m_pText,
                    static_cast<std::size_t>(field.m_nMaxBytes), field.m_nLineChars, field.m_nLines,
                    field.m_bCountChars);
    bound.m_pControl = std::move(control);
  } else if (field.m_eKind == K::Line || field.m_eKind == K::Code || field.m_eKind == K::Path) {
    auto control = std::make_unique<cTextEdit>();
    control->Attach(dialog, static_cast<QLineEdit*>(w.m_pMain), id, bound.m_ref.m_pText, field.m_nMaxBytes);
    bound.m_pControl = std::move(control);
  } else if (field.m_eKind == K::Slider) {
    auto control = std::make_unique<cSliderCtrl>();
    control->Attach(dialog, static_cast<QSlider*>(w.m_pMain), id, static_cast<int*>(bound.m_ref.m_pNumber),
                    static_cast<int>(state.m_nMin), static_cast<int>(state.m_nMax), 10, 1,
                    static_cast<cSpinEdit*>(w.m_pBuddy), id + 5000);
    bound.m_pControl = std::move(control);
  }
}

// Does nothing before Bind. Reloads every control from the record, then refreshes states without
// clamping and takes a new snapshot.
void cFieldForm::Reload() {
  if (!m_pRecord) return;
  for (const auto& bound : m_aBound)
    if (bound && bound->m_pControl) bound->m_pControl->Load();
  ApplyStates(false);
  Snapshot();
}

void cFieldForm::OnControlChanged(cControl* control) {
  // m_bBusy drops calls made while a change is still being handled.
  if (m_bBusy || !m_pRecord) return;
  m_bBusy = true;
  int index = -1;
  // A null control (a list selection or list operation) leaves index at -1: states are refreshed
  // without clamping and the rules' Changed is not asked.
  for (std::size_t i = 0; i < m_aBound.size(); ++i)
    if (control && m_aBound[i] && m_aBound[i]->m_pControl.get() == control) index = static_cast<int>(i);
  bool reload = false;
  if (index >= 0) {
    const cBound& bound = *m_aBound[static_cast<std::size_t>(index)];
    // The rules compare the old value from the last Snapshot with the current values; their answer
    // decides whether the other controls reload.
    reload = m_rules.Changed(m_fields[static_cast<std::size_t>(index)], bound.m_nValue, Values());
  }
  // The ranges follow the new values first: a control loaded under its old range would
  // show a value clamped to it (a new effect type's defaults outside the old type's).
  ApplyStates(index >= 0);
  if (reload) {
    // The changed control itself is not reloaded, so the text being typed in it is left as it is.
    for (std::size_t i = 0; i < m_aBound.size(); ++i)
      if (m_aBound[i] && m_aBound[i]->m_pControl && static_cast<int>(i) != index) m_aBound[i]->m_pControl->Load();
  }
  // The current values become the old ones for the next change.
  Snapshot();
  m_bBusy = false;
}

// For a member written directly in code: the control first shows the new value, then the dialog is
// told as if the user had changed it, which commits, marks the data modified and runs the hooks,
// including this form's OnControlChanged.
void cFieldForm::MemberChanged(int index) {
  cControl* control = Control(index);
  if (!control || !m_pDialog) return;
  control->Load();
  m_pDialog->OnControlChanged(*control);
}

// For each bound field, asks the rules for a state from the current values and compares it with
// the last one, so range and option updates run only when something differs. With clamp set, a
// member moved into the new limits is reloaded into its control.
void cFieldForm::ApplyStates(bool clamp) {
  const record::cFormValues values = Values();
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (!m_aBound[i]) continue;
    cBound& bound = *m_aBound[i];
    const cFieldDesc& field = m_fields[i];
    const cFieldWidgets& w = m_aWidgets[i];
    cFieldState state = m_rules.State(field, values);
    if (bound.m_fnRange && (state.m_nMin != bound.m_state.m_nMin || state.m_nMax != bound.m_state.m_nMax ||
                            state.m_dMin != bound.m_state.m_dMin || state.m_dMax != bound.m_state.m_dMax))
      bound.m_fnRange(state);
    if (bound.m_fnOptions && (state.m_options != bound.m_state.m_options || state.m_nMin != bound.m_state.m_nMin))
      bound.m_fnOptions(state);
    if (clamp && record::ClampToState(field, state, bound.m_ref) && bound.m_pControl) bound.m_pControl->Load();
    // A button the dialog gave nothing to do is not offered.
    const bool acts = field.m_eKind == K::Button && field.m_szKey && m_buttons.count(field.m_szKey) != 0;
    // A field whose binding failed stays disabled whatever the rules say; a button counts only
    // once a handler is registered.
    const bool live = state.m_bEnabled && (bound.m_ref || acts || IsRuleText(field));
    if (bound.m_pControl) bound.m_pControl->Enable(live);
    else if (w.m_pMain) w.m_pMain->setEnabled(live);
    // These comparisons use the previous state, so they must come before the move below.
    if (IsRuleText(field) && state.m_strLabel != bound.m_state.m_strLabel)
      static_cast<QLabel*>(w.m_pMain)->setText(DisplayLabel(state.m_strLabel));
    if (w.m_pLabel) {
      w.m_pLabel->setEnabled(live);
      if (state.m_strLabel != bound.m_state.m_strLabel) w.m_pLabel->setText(DisplayLabel(state.m_strLabel));
    }
    bound.m_state = std::move(state);
    // Runs after the move because SideButtonEnabled reads the new state through State.
    if (w.m_pSide) w.m_pSide->setEnabled(live && SideButtonEnabled(static_cast<int>(i)));
  }
}

bool cFieldForm::SideButtonEnabled(int index) const {
  const cFieldDesc& field = m_fields[static_cast<std::size_t>(index)];
  const cFieldState& state = State(index);
  if (!m_pContext || !state.m_bSideButton) return false;
  // Variable side buttons are offered only for scopes 0 and 1, and path buttons only when the
  // field has a chooser.
  if (field.m_eKind == K::Variable) return state.m_nVarScope == 0 || state.m_nVarScope == 1;
  if (field.m_eKind == K::Path) return field.m_pChooser != nullptr;
  return true;
}

void cFieldForm::Snapshot() {
  // Only numeric members are recorded; the text fields' m_nValue keeps its value.
  for (const auto& bound : m_aBound)
    if (bound && bound->m_ref.IsNumber()) bound->m_nValue = bound->m_ref.Int();
}

void cFieldForm::OnSideButton(int index) {
  // The enabled test is repeated because the state may have changed since the button was last
  // enabled.
  if (!m_pContext || !m_pRecord || !SideButtonEnabled(index)) return;
  const cFieldDesc& field = m_fields[static_cast<std::size_t>(index)];
  const cFieldRef ref = Ref(index);
  QWidget* owner = m_aWidgets[static_cast<std::size_t>(index)].m_pMain;
  if (!ref) return;
  if (field.m_eKind == K::Path) {
    std::string stored;
    // A cancelled choice leaves the member untouched.
    if (!m_pContext->ChoosePath(owner, *field.m_pChooser, stored)) return;
    *ref.m_pText = stored;
    MemberChanged(index);
  } else if (field.m_eKind == K::Graphic) {
    // The cell comes along where the form edits one and the sheet has cells to pick.
    const int cellIndex = IndexOf(field.m_szCellKey);
    const cFieldRef cell = cellIndex >= 0 ? Ref(cellIndex) : cFieldRef{};
    // Without a cell field the graphic's own state stands in, and cellEditable is then false
    // because the reference is empty.
    const cFieldState& cellState = State(cellIndex >= 0 ? cellIndex : index);
    const bool cellEditable = cell.IsNumber() && cellState.m_bEnabled;
    const cFieldState& state = State(index);
    // The sheet's kind comes from the value of the field named by the scope key (0 when it is
    // missing), else from the field's own index.
    const int kind = field.m_szScopeKey ? static_cast<int>(Values().Value(field.m_szScopeKey, 0)) : field.m_nIndex;
    const stage::cGraphicSheet sheet = stage::GraphicSheetFor(kind, static_cast<int>(state.m_nMin),
        static_cast<int>(state.m_nMax), cellEditable, static_cast<int>(cellState.m_nMin),
        static_cast<int>(cellState.m_nMax));
    stage::cGraphicPick pick{static_cast<int>(ref.Int()), cellEditable ? static_cast<int>(cell.Int()) : 0};
    if (!m_pContext->PickGraphic(owner, sheet, pick)) return;
    // The number is written and reported before the cell, each through MemberChanged, so every
    // change runs the hooks.
    ref.SetInt(pick.m_nNumber);
    MemberChanged(index);
    if (sheet.m_bCells) {
      cell.SetInt(pick.m_nCell);
      MemberChanged(cellIndex);
    }
  } else if (field.m_eKind == K::Variable) {
    const int scope = State(index).m_nVarScope;
    // Selectors of a fixed scope write the common names at once; switching ones do not.
    const bool writeNow = field.m_szScopeKey == nullptr;
    if (!m_pContext->RenameVariable(m_pDialog, scope, static_cast<int>(ref.Int()), writeNow)) return;
    // Renaming changes no member, so only the states, including option lists, are refreshed.
    ApplyStates(false);
  }
}

// Only code fields bound to text are checked. The first failing field shows one error per message
// and stops the check, so fields after it are not checked; with no failure the result is true.
bool cFieldForm::CheckOnOk(QWidget* owner) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const cFieldRef ref = Ref(static_cast<int>(i));
    if (m_fields[i].m_eKind != K::Code || !ref.IsText()) continue;
    flow::cExprEvaluator checker;
    if (checker.CheckCode(*ref.m_pText)) continue;
    for (const std::string& message : checker.Messages()) ShowErrorFor(owner, "%s", message.c_str());
    return false;
  }
  return true;
}

}  // namespace mn::editor
