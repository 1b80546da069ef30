// Pictures of the import dialog (not a test: it writes files), with the
// import's fixtures:
//   import_german_csv.png      a German spreadsheet's CSV as detected: BOM,
//                              ";" and decimal comma, units in the header;
//   import_probe_recording.png a 1 kHz probe recording in ms and uGy/s,
//                              the table speed from the recorded scan (pitch
//                              1, 0.5 s, 40 mm) and averaged onto 0.5 mm;
//   import_probe_refused.png   the same without a spacing: 1501 samples,
//                              refused with the limit 1025, OK disabled.
// Runs on the offscreen platform or on a display.
//
// Usage: quorvane_import_dialog_screenshot <source folder> <output folder>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "app/import/import_dialog.h"

namespace {

using quorvane::ImportDialog;

bool Shoot(ImportDialog& dialog, const QString& file) {
  dialog.resize(1000, 760);
  dialog.show();
  QTest::qWait(200);
  const bool saved = dialog.grab().save(file);
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
  dialog.hide();
  return saved;
}

ImportDialog* Dialog(const QString& path, QWidget* owner) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  return new ImportDialog(path, file.readAll().toStdString(), quorvane::NumberFormat(), owner);
}

void GiveRecordedScan(ImportDialog& dialog) {
  dialog.SpeedFromAcquisition->setChecked(true);
  dialog.AcquisitionPitch->setText(QStringLiteral("1"));
  dialog.AcquisitionRotationTime->setText(QStringLiteral("0.5"));
  dialog.AcquisitionBeamWidth->setText(QStringLiteral("40"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <output folder>\n", argv[0]);
    return 2;
  }
  const QDir fixtures(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/tests/import/fixtures"));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  QWidget owner;
  ImportDialog* german =
      Dialog(fixtures.filePath(QStringLiteral("german_excel_semicolon.csv")), &owner);
  ImportDialog* probe = Dialog(fixtures.filePath(QStringLiteral("probe_1khz_ms_ugy.txt")), &owner);
  if (german == nullptr || probe == nullptr) {
    std::fprintf(stderr, "cannot read the fixtures under %s\n", argv[1]);
    return 1;
  }
  german->SliceWidth->setText(QStringLiteral("5"));
  german->SliceNumber->setText(QStringLiteral("4"));
  bool saved = Shoot(*german, out.filePath(QStringLiteral("import_german_csv.png")));
  GiveRecordedScan(*probe);
  saved = Shoot(*probe, out.filePath(QStringLiteral("import_probe_refused.png"))) && saved;
  probe->Spacing->setText(QStringLiteral("0.5"));
  saved = Shoot(*probe, out.filePath(QStringLiteral("import_probe_recording.png"))) && saved;
  return saved ? 0 : 1;
}
