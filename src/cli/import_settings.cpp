/*
 * Checks and converts the import's option texts, kept in a map keyed by setting, into
 * ImportOptions. ImportSettingsProblem checks the word-valued options and the acquisition group
 * without parsing any numbers. ToImportOptions then parses every text, throwing a refusal for a
 * number that does not parse or is not finite. It expects ImportSettingsProblem to have returned
 * nothing, because once the pitch is given it also reads the rotation time and beam width texts.
 */
#include "cli/import_settings.h"

#include <cmath>

#include "errors/error.h"
#include "errors/messages.h"
#include "numbers/number_parse.h"

namespace quorvane::cli {
namespace {

// Gives the option's name for messages, or empty if the setting is not in kImportTextOptions.
std::string_view NameOf(ImportSetting setting) {
  for (const ImportOptionName& option : kImportTextOptions) {
    if (option.setting == setting) return option.name;
  }
  return "";
}

// Returns null when the option was not given. Otherwise it points into the map and is valid as
// long as the settings are.
const std::string* Text(const ImportSettings& settings, ImportSetting setting) {
  const auto found = settings.texts.find(setting);
  return found == settings.texts.end() ? nullptr : &found->second;
}

// Accepts either the symbol or the word for each of the two marks.
std::optional<char> DecimalMarkFromName(std::string_view name) {
  if (name == "." || name == "point") return '.';
  if (name == "," || name == "comma") return ',';
  return std::nullopt;
}

// "A,B" split at its one comma; none unless both parts are there.
std::optional<ColumnRequest> ColumnsFromText(std::string_view text) {
  // For example, "x,dose" yields "x" and "dose", while "x," and "a,b,c" both yield none.
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  ColumnRequest request{std::string(text.substr(0, comma)), std::string(text.substr(comma + 1))};
  if (request.position.empty() || request.dose.empty()) return std::nullopt;
  return request;
}

Message Refused(ImportSetting setting, const std::string& text, MessageId takes) {
  return Say(MessageId::kUsageImportWord, NameOf(setting), Say(takes), text);
}

// The word options are checked in a fixed order and the first refusal is returned, so later
// problems go unreported.
std::optional<Message> WordProblem(const ImportSettings& settings) {
  if (const std::string* text = Text(settings, ImportSetting::kDelimiter);
      text && !DelimiterFromName(*text)) {
    return Refused(ImportSetting::kDelimiter, *text, MessageId::kImportTakesDelimiter);
  }
  if (const std::string* text = Text(settings, ImportSetting::kDecimal);
      text && !DecimalMarkFromName(*text)) {
    return Refused(ImportSetting::kDecimal, *text, MessageId::kImportTakesDecimal);
  }
  if (const std::string* text = Text(settings, ImportSetting::kColumns);
      text && !ColumnsFromText(*text)) {
    return Refused(ImportSetting::kColumns, *text, MessageId::kImportTakesColumns);
  }
  if (const std::string* text = Text(settings, ImportSetting::kPositionUnit);
      text && !PositionUnitFromName(*text)) {
    return Refused(ImportSetting::kPositionUnit, *text, MessageId::kImportTakesPositionUnit);
  }
  if (const std::string* text = Text(settings, ImportSetting::kDoseUnit);
      text && !DoseUnitFromName(*text)) {
    return Refused(ImportSetting::kDoseUnit, *text, MessageId::kImportTakesDoseUnit);
  }
  return std::nullopt;
}

// The text must be present. A parse error and a non-finite value, such as infinity, both reach the
// same refusal, which names the option and the text and shows the decimal separator expected.
double Number(const ImportSettings& settings, ImportSetting setting, const NumberFormat& format) {
  const std::string& text = *Text(settings, setting);
  try {
    const double value = ParseStoredNumber(text, format);
    if (std::isfinite(value)) return value;
  } catch (const Error&) {
  }
  throw RefusalError(
      Say(MessageId::kImportOptionNotANumber, NameOf(setting), text, format.decimal_separator()));
}

// An absent text gives none, but a present text that does not parse still throws.
std::optional<double> OptionalNumber(const ImportSettings& settings, ImportSetting setting,
                                     const NumberFormat& format) {
  if (Text(settings, setting) == nullptr) return std::nullopt;
  return Number(settings, setting, format);
}

}  // namespace

std::optional<Message> ImportSettingsProblem(const ImportSettings& settings) {
  if (auto problem = WordProblem(settings)) return problem;
  // Counts how many of the three acquisition options were given, each bool adding 0 or 1.
  const int acquisition = (Text(settings, ImportSetting::kAcquisitionPitch) != nullptr) +
                          (Text(settings, ImportSetting::kAcquisitionRotationTime) != nullptr) +
                          (Text(settings, ImportSetting::kAcquisitionBeamWidth) != nullptr);
  // The acquisition options and --table-speed both set the table speed, so giving both is refused.
  if (acquisition > 0 && Text(settings, ImportSetting::kTableSpeed) != nullptr) {
    return Say(MessageId::kUsageTableSpeedTwice);
  }
  // For example, a pitch and a rotation time without a beam width give a count of 2 and are
  // refused: the three go together.
  if (acquisition > 0 && acquisition < 3) {
    return Say(MessageId::kUsageAcquisitionTogether);
  }
  return std::nullopt;
}

ImportOptions ToImportOptions(const ImportSettings& settings, const NumberFormat& format) {
  ImportOptions options;
  if (const std::string* text = Text(settings, ImportSetting::kDelimiter)) {
    options.delimiter = DelimiterFromName(*text);
  }
  if (const std::string* text = Text(settings, ImportSetting::kDecimal)) {
    options.decimal_mark = DecimalMarkFromName(*text);
  }
  if (const std::string* text = Text(settings, ImportSetting::kColumns)) {
    options.columns = ColumnsFromText(*text);
  }
  if (const std::string* text = Text(settings, ImportSetting::kPositionUnit)) {
    options.position_unit = PositionUnitFromName(*text);
  }
  if (const std::string* text = Text(settings, ImportSetting::kDoseUnit)) {
    options.dose_unit = DoseUnitFromName(*text);
  }
  // With no text the table speed stays empty.
  options.table_speed.table_speed_mm_per_s =
      OptionalNumber(settings, ImportSetting::kTableSpeed, format);
  if (Text(settings, ImportSetting::kAcquisitionPitch) != nullptr) {
    options.table_speed.acquisition =
        AcquisitionScan{Number(settings, ImportSetting::kAcquisitionPitch, format),
                        Number(settings, ImportSetting::kAcquisitionRotationTime, format),
                        Number(settings, ImportSetting::kAcquisitionBeamWidth, format)};
  }
  options.spacing_mm = OptionalNumber(settings, ImportSetting::kSpacing, format);
  // The centre is no text option; it is copied over as it is.
  options.centre = settings.centre;
  return options;
}

}  // namespace quorvane::cli
