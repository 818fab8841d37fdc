#pragma once
// A form field declared as data: its kind, label, the record member it edits, its
// range and step or option table, and the rule that enables it. The factories below
// take a pointer to the member (or an accessor for array elements and sub-records)
// and keep the member's type, so the bound control matches it.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QSlider>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/check_ctrl.h"
#include "ui/combo_ctrl.h"
#include "ui/edit_val.h"
#include "ui/form_widgets.h"
#include "ui/slider_ctrl.h"
#include "ui/text_edit.h"

namespace mn::editor {

template <class R>
struct cFieldDesc {
  eFieldKind m_eKind = eFieldKind::Label;
  std::string m_strLabel;  // UTF-8
  bool m_bBuddy = false;   // sliders: a numeric edit beside
  // Makes the control for this field's widgets, bound into record.
  std::function<std::unique_ptr<cControl>(cDialog&, const cFieldWidgets&, int id, R& record)> m_fnBind;
  std::function<bool(const R&)> m_fnEnable;  // empty: always enabled

  cFieldDesc EnableIf(std::function<bool(const R&)> rule) const {
    cFieldDesc d = *this;
    d.m_fnEnable = std::move(rule);
    return d;
  }
};

template <class R, class T>
using FieldAccess = std::function<T&(R&)>;

template <class R, class T>
FieldAccess<R, T> MemberAccess(T R::*member) {
  return [member](R& r) -> T& { return r.*member; };
}

// A numeric edit with spin arrows for a member of any numeric type.
template <class R, class T>
cFieldDesc<R> NumberField(FieldAccess<R, T> access, const char* label, T min, T max, T step = 1) {
  cFieldDesc<R> d;
  d.m_eKind = eFieldKind::Number;
  d.m_strLabel = label;
  d.m_fnBind = [access, min, max, step](cDialog& dlg, const cFieldWidgets& w, int id, R& r) {
    auto control = std::make_unique<cEditVal<T>>();
    control->Attach(dlg, static_cast<cSpinEdit*>(w.m_pMain), id, &access(r), min, max, true, step);
    return std::unique_ptr<cControl>(std::move(control));
  };
  return d;
}
template <class R, class T>
cFieldDesc<R> NumberField(T R::*member, const char* label, T min, T max, T step = 1) {
  return NumberField<R, T>(MemberAccess(member), label, min, max, step);
}

// A combo box: item i stands for value i + offset, or table[i] with a table.
template <class R, class T>
cFieldDesc<R> ComboField(FieldAccess<R, T> access, const char* label,
                         std::vector<std::string> options, int offset = 0,
                         std::optional<std::vector<std::uint8_t>> table = std::nullopt) {
  cFieldDesc<R> d;
  d.m_eKind = eFieldKind::Combo;
  d.m_strLabel = label;
  d.m_fnBind = [access, options, offset, table](cDialog& dlg, const cFieldWidgets& w, int id, R& r) {
    auto control = std::make_unique<cComboCtrl>();
    control->Attach(dlg, static_cast<QComboBox*>(w.m_pMain), id, &access(r), offset, table, options);
    return std::unique_ptr<cControl>(std::move(control));
  };
  return d;
}
template <class R, class T>
cFieldDesc<R> ComboField(T R::*member, const char* label, std::vector<std::string> options,
                         int offset = 0, std::optional<std::vector<std::uint8_t>> table = std::nullopt) {
  return ComboField<R, T>(MemberAccess(member), label, std::move(options), offset, std::move(table));
}

// A multi-line text (CP932 record text) with its limits (0 takes the defaults).
template <class R>
cFieldDesc<R> TextField(std::string R::*member, const char* label, int lineChars = 0,
                        int maxLines = 0, std::size_t bufferSize = 0, bool charCount = false) {
  cFieldDesc<R> d;
  d.m_eKind = eFieldKind::Text;
  d.m_strLabel = label;
  d.m_fnBind = [=](cDialog& dlg, const cFieldWidgets& w, int id, R& r) {
    auto control = std::make_unique<cTextEdit>();
    control->Attach(dlg, static_cast<QPlainTextEdit*>(w.m_pMain), id, &(r.*member), bufferSize,
                    lineChars, maxLines, charCount);
    return std::unique_ptr<cControl>(std::move(control));
  };
  return d;
}

// A one-line text of at most maxBytes CP932 bytes.
template <class R>
cFieldDesc<R> LineField(std::string R::*member, const char* label, int maxBytes) {
  cFieldDesc<R> d;
  d.m_eKind = eFieldKind::Line;
  d.m_strLabel = label;
  d.m_fnBind = [=](cDialog& dlg, const cFieldWidgets& w, int id, R& r) {
    auto control = std::make_unique<cTextEdit>();
    control->Attach(dlg, static_cast<QLineEdit*>(w.m_pMain), id, &(r.*member), maxBytes);
    return std::unique_ptr<cControl>(std::move(control));
  };
  return d;
}

template <class R, class T>
cFieldDesc<R> CheckField(FieldAccess<R, T> access, const char* label) {
  cFieldDesc<R> d;
  d.m_eKind = eFieldKind::Check;
  d.m_strLabel = label;
  d.m_fnBind = [access](cDialog& dlg, const cFieldWidgets& w, int id, R& r) {
    auto control = std::make_unique<cCheckCtrl>();
    control->Attach(dlg, static_cast<QCheckBox*>(w.m_pMain), id, &access(r));
    return std::unique_ptr<cControl>(std::move(control));
  };
  return d;
}
template <class R, class T>
cFieldDesc<R> CheckField(T R::*member, const char* label) {
  return CheckField<R, T>(MemberAccess(member), label);
}

// A slider over an int member, with a numeric edit beside it when buddy is set.
template <class R>
cFieldDesc<R> SliderField(int R::*member, const char* label, int min, int max, int page = 10,
                          int line = 1, bool buddy = true) {
  cFieldDesc<R> d;
  d.m_eKind = eFieldKind::Slider;
  d.m_strLabel = label;
  d.m_bBuddy = buddy;
  d.m_fnBind = [=](cDialog& dlg, const cFieldWidgets& w, int id, R& r) {
    auto control = std::make_unique<cSliderCtrl>();
    control->Attach(dlg, static_cast<QSlider*>(w.m_pMain), id, &(r.*member), min, max, page, line,
                    w.m_pBuddy, w.m_pBuddy ? id + 5000 : 0);
    return std::unique_ptr<cControl>(std::move(control));
  };
  return d;
}

// A line of text between fields (a heading).
template <class R>
cFieldDesc<R> LabelField(const char* label) {
  cFieldDesc<R> d;
  d.m_eKind = eFieldKind::Label;
  d.m_strLabel = label;
  return d;
}

}  // namespace mn::editor
