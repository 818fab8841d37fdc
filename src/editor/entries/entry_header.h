#pragma once
// The line above the pages of an entry editor: the entry's picture, its number "No.%d"
// with "←" and "→" (palette entries only), what the editor edits (a placed object's
// cell, the project's default entry) and how many entries and placed objects inherit
// from a palette entry, so that a user knows what an edit will change.
#include <QWidget>
#include <functional>

#include "media/surface.h"
#include "model/entries/entry_base.h"
#include "stage/entry_graphic.h"

class QLabel;
class QPushButton;

namespace mn::editor {

class cEntryPicture;

class cEntryHeader : public QWidget {
 public:
  // stepping: whether "←" and "→" are shown; step(delta) runs when one is pressed.
  cEntryHeader(QWidget* parent, bool stepping, std::function<void(int delta)> step);

  // "No.%d"; 0 hides the number.
  void SetNumber(int number);
  // The line after the number (UTF-8).
  void SetText(const QString& text);
  // The entry's picture, drawn as the stage shows it.
  void SetPicture(int kind, const model::cEntryBase& entry, const stage::cGraphicSources& sources);

  QLabel* Number() const { return m_pNumber; }
  QLabel* Text() const { return m_pText; }
  QPushButton* Previous() const { return m_pPrevious; }
  QPushButton* Next() const { return m_pNext; }
  const media::cSurface& Picture() const;

 private:
  cEntryPicture* m_pPicture;
  QLabel* m_pNumber;
  QPushButton* m_pPrevious = nullptr;
  QPushButton* m_pNext = nullptr;
  QLabel* m_pText;
};

}  // namespace mn::editor
