/*
 * Builds the pages whose entries name one file. cPictureView draws, by reference, the surface that
 * the picture page owns. The page loads that surface on "再生" and drops it once the shown entry
 * names another file. Sound pages play the entry's file through the project's players, and choose
 * the music path or the sound-effect path at compile time.
 */
#include "database/file_pages.h"

#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <type_traits>

#include "app/project.h"
#include "media/sound_preview.h"
#include "model/database/database_forms.h"
#include "ui/form_context.h"
#include "ui/message_box.h"
#include "ui/surface_paint.h"

namespace mn::editor {

// The shown picture, scaled down to fit the view (never up), on a dark ground.
class cPictureView : public QWidget {
 public:
  cPictureView(QWidget* parent, const media::cSurface& picture) : QWidget(parent), m_picture(picture) {
    setFixedSize(kWidth, kHeight);
  }
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().dark());
    if (m_picture.Empty()) return;
    // For example, a 640×480 picture scales by min(1, 0.5, 0.5) = 0.5, while a 160×120 picture
    // stays at 1 and is never enlarged.
    const double scale = std::min({1.0, double(kWidth) / m_picture.Width(), double(kHeight) / m_picture.Height()});
    painter.scale(scale, scale);
    PaintSurface(painter, QPoint(0, 0), m_picture);
  }

 private:
  // A reference to the page's member; the view is a child of the page and only reads it.
  const media::cSurface& m_picture;
};

namespace {

QPushButton* AddPlayButton(QWidget* page, QVBoxLayout* column) {
  auto* play = new QPushButton(QString::fromUtf8(kPlayText), page);
  // Keeps the button from becoming the dialog's default button.
  play->setAutoDefault(false);
  column->addWidget(play, 0, Qt::AlignLeft);
  return play;
}

}  // namespace

cPicturePage::cPicturePage(record::cCheckedVector<model::cPicture>& table, const record::iFieldRules& rules,
                           cFormContext& context)
    : cRecordPage(table, model::PictureForm(), rules, &context, true, model::kMaxTableRows) {
  m_pPlay = AddPlayButton(this, FormColumn());
  FormColumn()->addStretch(1);
  // m_picture is already built by this point, so the view can hold a reference to it.
  m_pView = new cPictureView(this, m_picture);
  Side()->addWidget(m_pView);
  Side()->addStretch(1);
  connect(m_pPlay, &QPushButton::clicked, this, [this] { ShowPicture(); });
}

bool cPicturePage::ShowPicture() {
  media::cSurfaceLoadSpec spec;
  spec.m_strPath = Detail().m_strPath;
  std::string error;
  media::cSurface picture;
  // An empty path fails without a load attempt. A failure still replaces the shown picture with an
  // empty surface and clears the path, so the view goes dark before the message.
  const bool loaded = !spec.m_strPath.empty() && picture.LoadSurface(spec, error);
  m_picture = std::move(picture);
  m_strShownPath = loaded ? spec.m_strPath : std::string();
  m_pView->update();
  if (!loaded) ShowErrorFor(this, "%s", kLoadFailedText);
  return loaded;
}

void cPicturePage::DetailShown() {
  // A picture of another file than the one the entry names now goes.
  if (m_strShownPath == Detail().m_strPath) return;
  // For example, after "再生" of a.bmp, changing the entry's path to b.bmp drops the picture, while
  // an unchanged path keeps it.
  m_picture.ReleaseSurface();
  m_strShownPath.clear();
  m_pView->update();
}

template <class R>
cSoundPage<R>::cSoundPage(record::cCheckedVector<R>& table, std::span<const record::cFieldDesc> fields,
                          const record::iFieldRules& rules, cFormContext& context)
    : cRecordPage<R>(table, fields, rules, &context, true, model::kMaxTableRows) {
  m_pPlay = AddPlayButton(this, this->FormColumn());
  this->FormColumn()->addStretch(1);
  // The players are looked up once, and the click handler captures them by reference.
  app::cPlayers& players = context.Project().m_players;
  QObject::connect(m_pPlay, &QPushButton::clicked, this, [this, &players] {
    // Chosen at compile time: music uses the BGM preview and every other record type uses the
    // sound preview.
    if constexpr (std::is_same_v<R, model::cBgm>) PlayBgmPreview(this, players, this->Detail().m_strPath);
    else PlaySoundPreview(this, players, this->Detail().m_strPath);
  });
}

// Explicit instantiations for the sound and music pages.
template class cSoundPage<model::cSound>;
template class cSoundPage<model::cBgm>;

}  // namespace mn::editor
