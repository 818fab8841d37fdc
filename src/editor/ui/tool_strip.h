#pragma once
// Tool bar buttons from a table: their images come from a strip bitmap of 16 x 15
// images side by side, or from the standard small set, and each button sends its
// command number.
#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QToolBar;

namespace mn::editor {

// A tool bar button: image index in the strip, command, style (0 button, 1 separator,
// 6 check-group button), text (also the tool tip).
struct cToolButton {
  int m_nImage = 0;
  int m_nCommand = 0;
  int m_nState = 0;
  int m_nStyle = 0;
  const char* m_szText = "";
};
enum eToolStyle : int { kToolButton = 0, kToolSeparator = 1, kToolCheckGroup = 6 };

// The standard small set, in its fixed order: cut, copy, paste, undo, redo, delete, new,
// open, save, print preview, properties, help, find, replace, print.
enum eStdToolImage : int { kStdCut, kStdCopy, kStdPaste, kStdUndo, kStdRedo, kStdDelete, kStdNew,
                           kStdOpen, kStdSave, kStdPrintPreview, kStdProperties, kStdHelp, kStdFind,
                           kStdReplace, kStdPrint };
std::vector<QIcon> StandardToolImages();
// The 16 x 15 images of a strip bitmap of the project, given by its stored path
// ("e_bmp\ToolBar_Pen.bmp"), left to right (none when it cannot be read).
std::vector<QIcon> ToolStripImages(const char* storedStrip);

// Adds the buttons to bar; check-group buttons are checkable and exclusive among
// themselves. Returns one action per table row (null for separators).
std::vector<QAction*> AddToolBarButtons(QToolBar& bar, const cToolButton* buttons, int count,
                                        const std::vector<QIcon>& images,
                                        const std::function<void(int)>& send);

}  // namespace mn::editor
