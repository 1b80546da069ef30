// The units of the imported columns, where they come from, the table speed
// of a recording, and the conversions to mm and to the profile's unit.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/error.h"
#include "import/column_units.h"
#include "import/measurement_units.h"
#include "import/table_speed.h"
#include "import/unit_conversion.h"
#include "support/error_capture.h"
#include "support/hexfloat.h"

namespace quorvane {
namespace {

using test_support::ErrorMessageOf;
using test_support::ExactText;

// Each unit converts as value x multiplier / divisor; for example, Gy/min is x 1000 / 60. Names
// ignore case and spaces around "/", and both micro characters read as u. "a.u." and "%" are
// relative. A unit without "/time" is a dose per rotation. Unknown time units, a missing time, px,
// mSv/s, a plain word and the empty name give no unit.
TEST(DoseUnitFromName, EveryUnitAndItsConversion) {
  const struct {
    std::string_view name;
    std::string_view shown;
    ProfileQuantity quantity;
    double multiplier;
    double divisor;
  } cases[] = {
      {"mGy/s", "mGy/s", ProfileQuantity::kDoseRate, 1, 1},
      {"uGy/s", "uGy/s", ProfileQuantity::kDoseRate, 1, 1000},
      {"\xC2\xB5Gy / s", "uGy/s", ProfileQuantity::kDoseRate, 1, 1000},  // micro sign
      {"\xCE\xBCGy/s", "uGy/s", ProfileQuantity::kDoseRate, 1, 1000},    // Greek mu
      {"nGy/s", "nGy/s", ProfileQuantity::kDoseRate, 1, 1000000},
      {"Gy/s", "Gy/s", ProfileQuantity::kDoseRate, 1000, 1},
      {"mGy/min", "mGy/min", ProfileQuantity::kDoseRate, 1, 60},
      {"mGy/h", "mGy/h", ProfileQuantity::kDoseRate, 1, 3600},
      {"MGY/SEC", "mGy/s", ProfileQuantity::kDoseRate, 1, 1},
      {"Gy/min", "Gy/min", ProfileQuantity::kDoseRate, 1000, 60},
      {"mGy", "mGy", ProfileQuantity::kDosePerRotation, 1, 1},
      {"uGy", "uGy", ProfileQuantity::kDosePerRotation, 1, 1000},
      {"relative", "relative", ProfileQuantity::kRelative, 1, 1},
      {"a.u.", "relative", ProfileQuantity::kRelative, 1, 1},
      {"%", "relative", ProfileQuantity::kRelative, 1, 1},
  };
  for (const auto& c : cases) {
    const std::optional<DoseUnit> unit = DoseUnitFromName(c.name);
    ASSERT_TRUE(unit.has_value()) << c.name;
    EXPECT_EQ(*unit, (DoseUnit{std::string(c.shown), c.quantity, c.multiplier, c.divisor}))
        << c.name;
  }
  for (const std::string_view no_unit : {"mGy/d", "Gy/", "px", "mSv/s", "Dose", ""}) {
    EXPECT_FALSE(DoseUnitFromName(no_unit).has_value()) << no_unit;
  }
}

// Names ignore case. s and ms are the two time units, which need a table speed to become
// millimetres.
TEST(PositionUnitFromName, FiveUnitsTwoOfThemTimes) {
  EXPECT_EQ(PositionUnitFromName("mm"), PositionUnit::kMillimetre);
  EXPECT_EQ(PositionUnitFromName("CM"), PositionUnit::kCentimetre);
  EXPECT_EQ(PositionUnitFromName("m"), PositionUnit::kMetre);
  EXPECT_EQ(PositionUnitFromName("sec"), PositionUnit::kSecond);
  EXPECT_EQ(PositionUnitFromName("ms"), PositionUnit::kMillisecond);
  EXPECT_EQ(PositionUnitFromName("px"), std::nullopt);
  EXPECT_TRUE(IsTimeUnit(PositionUnit::kMillisecond));
  EXPECT_FALSE(IsTimeUnit(PositionUnit::kMetre));
}

// UnitInName returns the trimmed text inside round or square brackets, and nothing when there are
// no brackets or they are left open. IsGrayValueName accepts the known names, with spacing,
// separator, spelling and a bracketed unit varying, but not a longer phrase.
TEST(UnitInName, BracketsOfEitherKind) {
  EXPECT_EQ(UnitInName("Distance_(mm)"), "mm");
  EXPECT_EQ(UnitInName("Dose rate [ uGy/s ]"), "uGy/s");
  EXPECT_EQ(UnitInName("X"), std::nullopt);
  EXPECT_EQ(UnitInName("open (mm"), std::nullopt);
  EXPECT_TRUE(IsGrayValueName("Gray_Value"));
  EXPECT_TRUE(IsGrayValueName("  grey-value (a.u.)"));
  EXPECT_TRUE(IsGrayValueName("Intensity"));
  EXPECT_FALSE(IsGrayValueName("Gray value of film 2"));
  EXPECT_FALSE(IsGrayValueName("Dose"));
}

// Each unit comes from the first source that has one: the option, then the header, then a
// gray-value column name (which gives relative), and finally the assumed mm and mGy/s. A unit
// alone in a second header row counts, but a lone cell like "s" or "Gy" does not. The numbers 1
// and 2 are the 1-based columns named in error messages.
TEST(ResolveColumnUnits, OptionThenHeaderThenColumnNameThenAssumed) {
  using Cells = std::vector<std::string>;
  const struct {
    const char* what;
    Cells position_cells;
    Cells dose_cells;
    std::optional<PositionUnit> position_option;
    std::optional<DoseUnit> dose_option;
    PositionUnit position;
    UnitSource position_source;
    std::string dose;
    UnitSource dose_source;
  } cases[] = {
      {"German header",
       {"Position (mm)"},
       {"Dosisleistung (mGy/s)"},
       {},
       {},
       PositionUnit::kMillimetre,
       UnitSource::kHeader,
       "mGy/s",
       UnitSource::kHeader},
      {"a row of units",
       {"Zeit", "ms"},
       {"Dosis", "uGy/s"},
       {},
       {},
       PositionUnit::kMillisecond,
       UnitSource::kHeader,
       "uGy/s",
       UnitSource::kHeader},
      {"gray values",
       {"Distance_(mm)"},
       {"Gray_Value"},
       {},
       {},
       PositionUnit::kMillimetre,
       UnitSource::kHeader,
       "relative",
       UnitSource::kColumnName},
      {"no units",
       {"X"},
       {"Y"},
       {},
       {},
       PositionUnit::kMillimetre,
       UnitSource::kAssumed,
       "mGy/s",
       UnitSource::kAssumed},
      {"no header",
       {},
       {},
       {},
       {},
       PositionUnit::kMillimetre,
       UnitSource::kAssumed,
       "mGy/s",
       UnitSource::kAssumed},
      {"a lone name that is a unit",
       {"s"},
       {"Gy"},
       {},
       {},
       PositionUnit::kMillimetre,
       UnitSource::kAssumed,
       "mGy/s",
       UnitSource::kAssumed},
      {"options win",
       {"z (px)"},
       {"Gray_Value"},
       PositionUnit::kCentimetre,
       DoseUnitFromName("mGy"),
       PositionUnit::kCentimetre,
       UnitSource::kOption,
       "mGy",
       UnitSource::kOption},
  };
  for (const auto& c : cases) {
    const ColumnUnits units =
        ResolveColumnUnits(c.position_cells, 1, c.dose_cells, 2, c.position_option, c.dose_option);
    EXPECT_EQ(units.position, c.position) << c.what;
    EXPECT_EQ(units.position_source, c.position_source) << c.what;
    EXPECT_EQ(units.dose.name, c.dose) << c.what;
    EXPECT_EQ(units.dose_source, c.dose_source) << c.what;
  }
  // A header that names a unit the code does not know is refused rather than falling back to the
  // assumed unit. The message names the column and lists the units it accepts, and the second
  // refusal shows header cells joined into "Dose (mSv)".
  EXPECT_EQ(ErrorMessageOf([] {
              ResolveColumnUnits({"Distance (px)"}, 1, {"Dose"}, 2, std::nullopt, std::nullopt);
            }),
            "column 1 ('Distance (px)'): 'px' is no position unit (mm, cm, m, s or ms); choose "
            "the position unit");
  EXPECT_EQ(ErrorMessageOf([] {
              ResolveColumnUnits({"x"}, 2, {"Dose", "(mSv)"}, 3, std::nullopt, std::nullopt);
            }),
            "column 3 ('Dose (mSv)'): 'mSv' is no dose unit (such as mGy/s, uGy/s, mGy/min, mGy, "
            "uGy or relative); choose the dose unit");
}

// Speed is pitch x beam width / rotation time: 1 x 40 / 0.5 = 80, and 0.984375 x 40 / 0.4 =
// 98.4375. The refusals check zero or negative inputs, and a product of 1e300 x 1e300 / 1e-300,
// which overflows the double and is then refused as a table speed that is not a positive number.
TEST(TableSpeed, GivenOrFromTheRecordedAcquisition) {
  EXPECT_EQ(TableSpeed({80.0, std::nullopt}), 80);
  EXPECT_EQ(TableSpeed({std::nullopt, AcquisitionScan{1, 0.5, 40}}), 80);
  EXPECT_EQ(TableSpeed({std::nullopt, AcquisitionScan{0.984375, 0.4, 40}}), 98.4375);
  const struct {
    TableSpeedSource source;
    const char* message;
  } refusals[] = {
      {{std::nullopt, std::nullopt},
       "the positions are times: the table speed of the recorded scan is needed, in mm/s or as "
       "the acquisition's pitch, rotation time and beam width"},
      {{0.0, std::nullopt}, "the table speed (mm/s) must be a positive number"},
      {{std::nullopt, AcquisitionScan{-1, 0.5, 40}},
       "the acquisition's pitch must be a positive number"},
      {{std::nullopt, AcquisitionScan{1, 0, 40}},
       "the acquisition's rotation time (s) must be a positive number"},
      {{std::nullopt, AcquisitionScan{1, 0.5, 0}},
       "the acquisition's beam width (mm) must be a positive number"},
      {{std::nullopt, AcquisitionScan{1e300, 1e-300, 1e300}},
       "the table speed (mm/s) must be a positive number"},  // beyond a double
  };
  for (const auto& refusal : refusals) {
    EXPECT_EQ(ErrorMessageOf([&] { TableSpeed(refusal.source); }), refusal.message);
  }
}

// cm multiplies by 10 and m by 1000. s multiplies by the speed, and ms by the speed / 1000: 250 x
// 80 / 1000 = 20, and 1.25 x 98.4375 = 123.046875. The speed only enters for times. The exact
// comparisons pin the order of the operations. Doses use the unit's factors: 2500 / 1000 = 2.5, 90
// / 60 = 1.5, 0.02 x 1000 = 20, while relative stays 7.
TEST(UnitConversion, TheWorkedExamples) {
  const struct {
    double value;
    PositionUnit unit;
    double speed;
    double millimetres;
  } positions[] = {
      {12.5, PositionUnit::kCentimetre, 0, 125},
      {-0.03, PositionUnit::kMetre, 0, -30},
      {250, PositionUnit::kMillisecond, 80, 20},
      {1.25, PositionUnit::kSecond, 98.4375, 123.046875},
      {1, PositionUnit::kMillisecond, 80, 0.08},  // (1 x 80) / 1000, correctly rounded
      {-2.5, PositionUnit::kMillimetre, 0, -2.5},
  };
  for (const auto& c : positions) {
    const double millimetres = PositionInMillimetres(c.value, c.unit, c.speed);
    EXPECT_EQ(millimetres, c.millimetres)
        << c.value << " " << PositionUnitName(c.unit) << ": " << ExactText(millimetres);
  }
  const struct {
    double value;
    const char* unit;
    double profile_value;
  } doses[] = {
      {2500, "uGy/s", 2.5}, {90, "mGy/min", 1.5}, {3.6, "Gy/h", 1},  // (3.6 x 1000) / 3600
      {0.02, "Gy/s", 20},   {7, "relative", 7},
  };
  for (const auto& c : doses) {
    const double value = ProfileValue(c.value, *DoseUnitFromName(c.unit));
    EXPECT_EQ(value, c.profile_value) << c.value << " " << c.unit << ": " << ExactText(value);
  }
}

}  // namespace
}  // namespace quorvane
