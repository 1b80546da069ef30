// The window in English and in Japanese: the Language menu's choice,
// remembered in the settings, gives the menus' words and the error box's
// text with where the error happened; the designed captions of Form1 stay
// as they are in both.
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "app/common/window_language.h"
#include "form/form_fixture.h"
#include "window/window_fixture.h"

namespace quorvane {
namespace {

using test_support::WindowFixture;

// The key is written only for a non-empty choice, so an empty choice leaves the window with its
// default language. The QSettings object is destroyed on return, which writes the file before a
// fixture opens it. Calling this again with the same folder rewrites the same file.
QString SettingsWithChoice(const QTemporaryDir& folder, const QString& choice) {
  const QString file = folder.filePath(QStringLiteral("quorvane.ini"));
  QSettings settings(file, QSettings::IniFormat);
  if (!choice.isEmpty()) settings.setValue(QLatin1String(kLanguageKey), choice);
  return file;
}

// Titles come back in menu-bar order and keep their & mnemonics, so they compare directly with the
// rows' expected lists.
QStringList TopMenuTexts(MainWindow& window) {
  QStringList texts;
  for (QAction* top : window.menuBar()->actions()) texts.append(top->text());
  return texts;
}

}  // namespace
}  // namespace quorvane

using namespace quorvane;

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void menusAndErrorBoxInTheChosenLanguage_data();
  void menusAndErrorBoxInTheChosenLanguage();
  void systemFollowsTheEnvironment();
  void theMenuRemembersTheChoice();
};

// Each row pairs a stored language choice with the texts the window must show for it. The error
// row holds the message and, on its second line, the field name after a label in that language:
// "in " in English and "入力欄: " in Japanese.
void WindowLanguageTest::menusAndErrorBoxInTheChosenLanguage_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QStringList>("menus");
  QTest::addColumn<QString>("draw_command");
  QTest::addColumn<QString>("import_command");
  QTest::addColumn<QString>("error");
  QTest::addColumn<QString>("measured_heading");
  QTest::newRow("English") << "en" << QStringList{"&File", "&Profile", "&Language", "&Help"}
                           << "&Draw (measure the table)"
                           << "&Import..."
                           << "'' is not a valid floating point value.\nin SliceWidth(mm)"
                           << "Measured";
  QTest::newRow("Japanese") << "ja"
                            << QStringList{"ファイル(&F)", "プロファイル(&P)", "言語(&L)",
                                           "ヘルプ(&H)"}
                            << "描画 (表を測定)(&D)"
                            << "取り込み(&I)..."
                            << "'' は浮動小数点数ではありません.\n入力欄: SliceWidth(mm)"
                            << "測定";
}

void WindowLanguageTest::menusAndErrorBoxInTheChosenLanguage() {
  QFETCH(QString, choice);
  QFETCH(QStringList, menus);
  QFETCH(QString, draw_command);
  QFETCH(QString, import_command);
  QFETCH(QString, error);
  QFETCH(QString, measured_heading);
  QTemporaryDir folder;
  // The window reads the stored choice when the fixture builds it, so the language is fixed before
  // any text is checked.
  WindowFixture fixture(SettingsWithChoice(folder, choice));
  MainWindow& window = fixture.window();
  QCOMPARE(TopMenuTexts(window), menus);
  QCOMPARE(window.draw_action()->text(), draw_command);
  QCOMPARE(window.import_action()->text(), import_command);
  // The designed captions are the system's own in every language.
  QCOMPARE(window.windowTitle(), QStringLiteral("Form1"));
  QCOMPARE(fixture.form().ButtonCalMS->text(), QStringLiteral("CalMS"));
  QCOMPARE(fixture.form().ButtonLoad->text(), QStringLiteral("Load"));
  QCOMPARE(window.readouts_panel()
               .model()
               .headerData(ReadoutsModel::kMeasuredColumn, Qt::Horizontal, Qt::DisplayRole)
               .toString(),
           measured_heading);
  // A profile without a header line leaves SliceWidth(mm) empty for CalMS.
  fixture.form().LoadFile(
      test_support::ExamplePath(QStringLiteral("helical_16x0.625mm_noheader.txt")));
  // Loading alone must show no error, so the single error counted below can only come from CalMS.
  QVERIFY(fixture.shown_errors().empty());
  fixture.form().ButtonCalMSClick();
  QCOMPARE(fixture.shown_errors().size(), std::size_t{1});
  QCOMPARE(fixture.shown_errors().back().text, error);
}

// "System": the environment decides, by the same rule as quorvane-calc.
void WindowLanguageTest::systemFollowsTheEnvironment() {
  // The variable's value is kept so it can be put back after the loop and later tests see the
  // environment unchanged.
  const QByteArray before = qgetenv("QUORVANE_LANG");
  QTemporaryDir folder;
  // Each value gets a fresh fixture over the same file set to "system". "C" names neither
  // language, so the window keeps kAsAlways.
  for (const auto& [value, expected] :
       {std::pair{"ja", Language::kJapanese}, std::pair{"en", Language::kEnglish},
        std::pair{"C", Language::kAsAlways}}) {
    qputenv("QUORVANE_LANG", value);
    WindowFixture fixture(SettingsWithChoice(folder, QStringLiteral("system")));
    QCOMPARE(fixture.window().language(), expected);
  }
  qputenv("QUORVANE_LANG", before);
}

void WindowLanguageTest::theMenuRemembersTheChoice() {
  QTemporaryDir folder;
  const QString file = SettingsWithChoice(folder, QStringLiteral("ja"));
  {
    // The fixture lives only inside these braces, so its window is destroyed before the file is
    // read back below.
    WindowFixture fixture(file);
    QStringList items;
    QAction* checked = nullptr;
    QAction* english = nullptr;
    for (QAction* action : fixture.window().language_menu()->actions()) {
      // Only the checkable entries are the language choices compared here.
      if (!action->isCheckable()) continue;
      items.append(action->text());
      if (action->isChecked()) checked = action;
      if (action->text() == QStringLiteral("English")) english = action;
    }
    QCOMPARE(items, (QStringList{"システム", "English", "日本語"}));
    QVERIFY(checked != nullptr);
    QCOMPARE(checked->text(), QStringLiteral("日本語"));
    QVERIFY(english != nullptr);
    // Triggering English must both switch the window and store "en" in the settings file.
    english->trigger();
  }
  QCOMPARE(QSettings(file, QSettings::IniFormat).value(QLatin1String(kLanguageKey)).toString(),
           QStringLiteral("en"));
  // A second window over the same file must start in English from the stored choice alone.
  WindowFixture again(file);
  QCOMPARE(again.window().language(), Language::kEnglish);
  QCOMPARE(again.window().language_menu()->title(), QStringLiteral("&Language"));
}

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
