// The import dialog (File > Import..., or a .csv dropped on the window): a
// measured profile from what an instrument or a spreadsheet wrote, checked
// before it goes into the table. It shows
//  - the file's first lines as they are, a TAB shown as an arrow;
//  - what the import detected and did (import_summary.h): the encoding, the
//    delimiter, the decimal mark, the header rows, the columns and their
//    units, the table speed of a time-based recording, the samples and the
//    resampling;
//  - every choice, each "Detected" until the user overrides it: the
//    delimiter, the decimal mark, the columns, the position unit (mm, cm, m,
//    or the times s, ms), the dose unit (which sets what the profile holds:
//    a dose rate, a dose per rotation or relative values), the recorded
//    scan's table speed in mm/s or its pitch, rotation time (s) and beam
//    width (mm), the spacing (mm) and the centring; and the slice width and
//    number to type into Form1's fields, if given;
//  - a small plot of the profile the import gives, and its resampling.
// Every change imports the file again with the core's import, the same as
// quorvane-calc import with the same options: the plot and the summary show
// the new result, or the refusal's message in red, OK disabled, the plot
// empty and the summary saying that nothing was imported.
//
// The dialog reads no file and fills no table: the window gives it the
// file's bytes and, on OK, takes imported() into the table.
#pragma once

#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <optional>
#include <string>

#include "app/import/import_choices.h"
#include "import/import_profile.h"
#include "numbers/number_format.h"

namespace quorvane {

class ImportDialog : public QDialog {
  Q_OBJECT

 public:
  // How many of the file's lines the dialog shows.
  static constexpr int kShownLines = 16;

  ImportDialog(const QString& path, std::string bytes, const NumberFormat& format,
               QWidget* parent = nullptr);

  // The import of the choices now shown; nothing while it is refused.
  const std::optional<ImportedProfile>& imported() const { return imported_; }
  // The refusal's message as shown, empty while the import succeeds.
  QString error_text() const { return Error->text(); }
  const QString& path() const { return path_; }
  ImportChoices Choices() const;

  // The slice fields' texts to type into Form1, when given; the current
  // texts are shown as the fields' placeholders.
  std::optional<QString> slice_width() const;
  std::optional<QString> slice_number() const;
  void ShowCurrentSliceFields(const QString& slice_width, const QString& slice_number);

  // The recorded scan's table speed, pitch, rotation time and beam width and
  // which of the two the user took, from one import to the next.
  void RestoreScanChoices(const QSettings& settings);
  void KeepScanChoices(QSettings& settings) const;

  QPushButton* OkButton() const;

  // The controls, for the user and for tests.
  QPlainTextEdit* FirstLines;
  QLabel* Summary;
  QComboBox* DelimiterChoice;
  QComboBox* DecimalChoice;
  QLineEdit* PositionColumn;
  QLineEdit* DoseColumn;
  QComboBox* PositionUnitChoice;
  QComboBox* DoseUnitChoice;
  QRadioButton* SpeedGiven;
  QLineEdit* TableSpeed;
  QRadioButton* SpeedFromAcquisition;
  QLineEdit* AcquisitionPitch;
  QLineEdit* AcquisitionRotationTime;
  QLineEdit* AcquisitionBeamWidth;
  QLineEdit* Spacing;
  QCheckBox* Centre;
  QLineEdit* SliceWidth;
  QLineEdit* SliceNumber;
  QChartView* Preview;
  QLineSeries* PreviewSeries;
  QLabel* ResamplingText;
  QLabel* Error;
  QDialogButtonBox* Buttons;

 private slots:
  // Imports again with the choices shown, and shows the outcome.
  void Update();

 private:
  QWidget* CreateFileSide();
  QWidget* CreateChoices();
  QWidget* CreateTableChoices();
  QWidget* CreateScanChoices();
  QWidget* CreateProfileChoices();
  QWidget* CreatePreview();
  void ConnectChoices();
  void ShowImported(const ImportedProfile& imported);
  void ShowRefusal(const QString& message);
  void ShowDetectedInChoices(const ImportReport* report);
  void PlotPreview(const ImportedProfile* imported);

  QString path_;
  std::string bytes_;
  NumberFormat format_;
  std::optional<ImportedProfile> imported_;
  QButtonGroup speed_source_;
};

}  // namespace quorvane
