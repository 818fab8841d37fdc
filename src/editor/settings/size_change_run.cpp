/*
 * Begins a stage size change and, when it needs a resize, runs the resizer while a wait window
 * shows its percent, polled from a local event loop; the result is then moved into the stage and
 * keeps the undoable flag from the start.
 */
#include "settings/size_change_run.h"

#include <QEventLoop>
#include <QTimer>

#include "app/project.h"
#include "ui/wait_window.h"

namespace mn::editor {
namespace {

// Every 15 ms the timer shows the resizer's percent and quits the loop once it is done.
constexpr int kPollMs = 15;

}  // namespace

stage::cSizeChangeResult RunSizeChange(QWidget* owner, app::cProject& project, int enteredWidth, int enteredHeight,
                                       int widthDirection, int heightDirection) {
  const stage::cSizeChangeResult begun =
      stage::BeginStageSize(project.m_stage, project.m_undo, enteredWidth, enteredHeight);
  // Any outcome other than Resize returns at once, without the wait window.
  if (begun.m_eResult != stage::eSizeChange::Resize) return begun;
  cWaitWindow wait(owner, stage::kSizeChangeWaitText, stage::kSizeChangeWaitCaption);
  wait.SetProgress(0);
  stage::cStageResizer resizer;
  resizer.Start(project.m_stage, begun.m_nWidth, begun.m_nHeight, widthDirection, heightDirection);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    wait.SetProgress(resizer.Percent());
    if (resizer.Done()) loop.quit();
  });
  poll.start(kPollMs);
  // Leaving the editor ends every event loop; the resize is then still taken, so the
  // stage is never left half changed.
  if (!resizer.Done()) loop.exec();
  wait.SetProgress(100);
  stage::cSizeChangeResult result = resizer.TakeInto(project.m_stage);
  // The undo flag decided by BeginStageSize is copied onto the result TakeInto gives.
  result.m_bUndoable = begun.m_bUndoable;
  return result;
}

}  // namespace mn::editor
