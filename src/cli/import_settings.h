// The import options of quorvane-calc, as texts: those of `import` and, after
// --import, of draw, ms and hs.
//
//   --delimiter tab|;|,|spaces   --decimal .|,   --columns A,B
//   --position-unit mm|cm|m|s|ms --dose-unit U   --spacing MM   --centre
//   --table-speed MM_PER_S, or --acquisition-pitch P
//     --acquisition-rotation-time S --acquisition-beam-width MM
//
// Words are checked when the command line is read (a usage error); numbers
// are read with the locale's decimal separator when the import runs, like
// every number of the command line, so "--spacing 0,5" in a German locale.
//   {"--delimiter", ";"}, {"--columns", "2,3"}, centre
//     -> ImportOptions{delimiter ";", columns {"2", "3"}, centre}
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "errors/message.h"
#include "import/import_options.h"
#include "numbers/number_format.h"

namespace quorvane::cli {

enum class ImportSetting {
  kDelimiter,
  kDecimal,
  kColumns,
  kPositionUnit,
  kDoseUnit,
  kTableSpeed,
  kAcquisitionPitch,
  kAcquisitionRotationTime,
  kAcquisitionBeamWidth,
  kSpacing,
};

struct ImportOptionName {
  const char* name;
  ImportSetting setting;
};

inline constexpr std::array<ImportOptionName, 10> kImportTextOptions = {{
    {"--delimiter", ImportSetting::kDelimiter},
    {"--decimal", ImportSetting::kDecimal},
    {"--columns", ImportSetting::kColumns},
    {"--position-unit", ImportSetting::kPositionUnit},
    {"--dose-unit", ImportSetting::kDoseUnit},
    {"--table-speed", ImportSetting::kTableSpeed},
    {"--acquisition-pitch", ImportSetting::kAcquisitionPitch},
    {"--acquisition-rotation-time", ImportSetting::kAcquisitionRotationTime},
    {"--acquisition-beam-width", ImportSetting::kAcquisitionBeamWidth},
    {"--spacing", ImportSetting::kSpacing},
}};
inline constexpr const char* kCentreOption = "--centre";

struct ImportSettings {
  std::map<ImportSetting, std::string> texts;  // the options given
  bool centre = false;

  friend bool operator==(const ImportSettings&, const ImportSettings&) = default;
};

// The usage error of settings that cannot run: an unknown word, --columns
// without two columns, a table speed given twice over, an acquisition
// without all three of its values.
std::optional<Message> ImportSettingsProblem(const ImportSettings& settings);

// Raises the refusal error for a number that does not read.
ImportOptions ToImportOptions(const ImportSettings& settings, const NumberFormat& format);

}  // namespace quorvane::cli
