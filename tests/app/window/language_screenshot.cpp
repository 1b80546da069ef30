// Pictures of the window in one language, with the File menu open and with
// an error box open: quorvane_language_screenshot SOURCE OUTPUT en|ja, run on
// a display (xvfb-run). The error is CalHS with "x" typed as the beam pitch.
// Writes OUTPUT/menu_<code>.png and OUTPUT/error_box_<code>.png.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/common/window_language.h"
#include "app/window/main_window.h"

namespace {

QPixmap GrabScreenArea(const QWidget& window, const QRect& area) {
  // Window id 0 grabs from the whole screen, so a popup lying outside the window's frame is
  // captured too.
  return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

bool Save(const QPixmap& picture, const QString& path) {
  const bool saved = picture.save(path);
  // Reports every attempt with the picture's size, whether or not the file was written.
  std::printf("%s %s (%d x %d)\n", saved ? "wrote" : "cannot write", qPrintable(path),
              picture.width(), picture.height());
  return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <source folder> <output folder> en|ja\n", argv[0]);
    return 2;
  }
  const QDir source(QString::fromLocal8Bit(argv[1]));
  const QDir output(QString::fromLocal8Bit(argv[2]));
  const QString code = QString::fromLocal8Bit(argv[3]);

  QTemporaryDir settings_folder;
  const QString settings_file = settings_folder.filePath(QStringLiteral("quorvane.ini"));
  // The temporary QSettings is destroyed at the end of the statement and writes the language to
  // the file before the window reads it.
  QSettings(settings_file, QSettings::IniFormat)
      .setValue(QLatin1String(quorvane::kLanguageKey), code);
  quorvane::MainWindow window(std::make_unique<QSettings>(settings_file, QSettings::IniFormat));
  quorvane::TForm1& form = window.form();
  quorvane::Form1 = &form;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  // Loads a profile and runs CalMS first, so the pictures show a window holding data.
  form.LoadFile(source.absoluteFilePath(QStringLiteral("examples/axial_4x5mm_header.txt")));
  form.ButtonCalMS->click();
  QTest::qWait(200);
  QMenuBar& bar = *window.menuBar();
  // Clicks the centre of the first menu bar entry to open its menu.
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(bar.actions().first()).center());
  QTest::qWait(300);
  QMenu* menu = bar.actions().first()->menu();
  // Stays false if the menu did not open, and then no picture is taken.
  const bool menu_saved =
      menu->isVisible() &&
      Save(GrabScreenArea(window, window.frameGeometry().united(menu->geometry())),
           output.filePath(QStringLiteral("menu_%1.png").arg(code)));
  menu->close();
  QTest::qWait(100);

  bool box_saved = false;
  // Armed before the click: if the error box runs modally inside the click, only this timer can
  // reach it, take its picture and accept it so that the click returns.
  QTimer::singleShot(400, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    std::printf("error box \"%s\": %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
    box_saved = Save(GrabScreenArea(window, window.frameGeometry().united(box->frameGeometry())),
                     output.filePath(QStringLiteral("error_box_%1.png").arg(code)));
    box->accept();
  });
  form.EditBP->setText(QStringLiteral("x"));
  form.ButtonCalHS->click();
  // Exit status 0 only when both pictures were written.
  return menu_saved && box_saved ? 0 : 1;
}
