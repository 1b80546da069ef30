/*
 * Turns the import dialog's choices into the options of the core's import, reading each typed
 * number with the locale's number format. ToImportOptions copies the picked delimiter, decimal
 * mark, units and centring as they are. It checks that the two column choices come together and
 * passes on only the chosen way of giving the table speed: the typed speed or the recorded scan's
 * three values. A number that does not parse, or parses to a value that is not finite, becomes a
 * refusal error naming its caption, its trimmed text and the decimal separator.
 */
#include "app/import/import_choices.h"

#include <QCoreApplication>
#include <cmath>

#include "app/common/utf8_text.h"
#include "errors/error.h"
#include "errors/message.h"
#include "numbers/number_parse.h"

namespace quorvane {
namespace {

// A parse error and a value that reads but is not finite, such as an infinity, both end in the
// same refusal, so the user always sees which field to correct.
double Number(const TypedNumber& number, const NumberFormat& format) {
  const std::string text = EncodeUtf8(number.text.trimmed());
  try {
    const double value = ParseStoredNumber(text, format);
    if (std::isfinite(value)) return value;
  } catch (const Error&) {
  }
  throw RefusalError(Say(MessageId::kImportOptionNotANumber, EncodeUtf8(number.caption), text,
                         format.decimal_separator()));
}

// Text of only spaces counts as empty, so the option stays unset and the import detects it or
// takes its default.
std::optional<double> OptionalNumber(const TypedNumber& number, const NumberFormat& format) {
  if (number.text.trimmed().isEmpty()) return std::nullopt;
  return Number(number, format);
}

// A pitch, rotation time or beam width left empty goes on as 0, which the
// import refuses by its name.
double AcquisitionValue(const TypedNumber& number, const NumberFormat& format) {
  return OptionalNumber(number, format).value_or(0);
}

// Both names are trimmed before they are passed on, so " 2 " asks for column "2"; one given
// without the other is refused here, before the import runs.
std::optional<ColumnRequest> Columns(const ImportChoices& choices) {
  const QString position = choices.position_column.trimmed();
  const QString dose = choices.dose_column.trimmed();
  if (position.isEmpty() && dose.isEmpty()) return std::nullopt;
  if (position.isEmpty() || dose.isEmpty()) {
    // Already in the window's language: said as it is.
    throw RefusalError(Verbatim(EncodeUtf8(QCoreApplication::translate(
        "quorvane::ImportChoices",
        "give both the position and the dose column, or neither for the first two numeric "
        "columns"))));
  }
  return ColumnRequest{EncodeUtf8(position), EncodeUtf8(dose)};
}

}  // namespace

ImportOptions ToImportOptions(const ImportChoices& choices, const NumberFormat& format) {
  ImportOptions options;
  options.delimiter = choices.delimiter;
  options.decimal_mark = choices.decimal_mark;
  options.columns = Columns(choices);
  options.position_unit = choices.position_unit;
  options.dose_unit = choices.dose_unit;
  // Only one of the two speed options is set; the other keeps its default, so the import sees
  // exactly the way the user picked.
  if (choices.speed_from_acquisition) {
    options.table_speed.acquisition =
        AcquisitionScan{AcquisitionValue(choices.acquisition_pitch, format),
                        AcquisitionValue(choices.acquisition_rotation_time, format),
                        AcquisitionValue(choices.acquisition_beam_width, format)};
  } else {
    options.table_speed.table_speed_mm_per_s = OptionalNumber(choices.table_speed, format);
  }
  options.spacing_mm = OptionalNumber(choices.spacing, format);
  options.centre = choices.centre;
  return options;
}

}  // namespace quorvane
