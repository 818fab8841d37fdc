#pragma once
// Qt's own texts — the buttons of message boxes ("はい", "いいえ", "キャンセル"), the file
// dialogs, the context menus of text fields — in Japanese, from the translations the
// system installs beside Qt (Debian's qt6-translations-l10n). Without them the editor
// runs on with Qt's English texts.
class QCoreApplication;
class QTranslator;

namespace mn::editor {

// Loads and installs Qt's Japanese translations into app (which owns the translator);
// null when none were found.
QTranslator* InstallQtTranslations(QCoreApplication& app);

}  // namespace mn::editor
