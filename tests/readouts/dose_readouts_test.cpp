/*
 * Checks how per-second readouts become per-rotation readouts and how a rotation time is read from
 * text. DoseReadouts takes a rate table and a rotation time, keeps only the rows whose unit
 * carries the rate, forms each product once at extended precision and relabels the unit.
 * RotationTime reads its text under a NumberFormat and gives a value only for a positive finite
 * number of seconds.
 */
#include "readouts/dose_readouts.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>
#include <vector>

#include "analysis/measured_profile.h"
#include "numbers/extended.h"
#include "readouts/measured_readouts.h"
#include "support/printers.h"

namespace quorvane {
namespace {

Readout Row(std::string key, std::optional<double> value, std::string unit, std::string note = "") {
  Readout row;
  row.key = std::move(key);
  row.value = value;
  row.unit = std::move(unit);
  row.note = std::move(note);
  return row;
}

TEST(DoseReadouts, RateRowsTimesTheRotationTime) {
  ReadoutTable rates;
  rates.rows = {Row("peak", 24.6, "mGy/s"),
                Row("fwhm", 20, "mm"),
                Row("integral", 501.964725, "mGy/s·mm"),
                Row("ctdi100", 25.09823625, "mGy/s", "interval clipped to the measured range"),
                Row("efficiency_100", 1, "1"),
                Row("equilibrium_dose", std::nullopt, "mGy/s", "beam pitch not positive")};
  // Multiplying by 0.5 halves each double exactly, so the products can be compared with decimal
  // literals: 24.6 gives 12.3 and 501.964725 gives 250.9823625. fwhm (mm) and efficiency_100 (unit
  // "1") have no dose form and are dropped, which leaves four rows in input order.
  const ReadoutTable doses = DoseReadouts(rates, 0.5);
  ASSERT_EQ(doses.rows.size(), 4u);
  const struct {
    std::string key;
    std::optional<double> value;
    std::string unit;
    std::string note;
  } expected[] = {
      {"peak", 12.3, "mGy", ""},
      {"integral", 250.9823625, "mGy·mm", ""},
      {"ctdi100", 12.549118125, "mGy", "interval clipped to the measured range"},
      {"equilibrium_dose", std::nullopt, "mGy", "beam pitch not positive"},
  };
  // Notes pass through unchanged, and a missing value stays missing; only the unit loses its "/s".
  for (std::size_t k = 0; k < doses.rows.size(); ++k) {
    EXPECT_EQ(doses.rows[k].key, expected[k].key);
    EXPECT_EQ(doses.rows[k].value, expected[k].value) << expected[k].key;
    EXPECT_EQ(doses.rows[k].unit, expected[k].unit) << expected[k].key;
    EXPECT_EQ(doses.rows[k].note, expected[k].note) << expected[k].key;
  }
}

TEST(DoseReadouts, ProductFormedAtExtendedPrecisionAndStoredOnce) {
  ReadoutTable rates;
  rates.rows = {Row("peak", 0.1, "mGy/s")};
  // 0.1 x 3 is 0.30000000000000004 in doubles; stored once from extended
  // precision, it is the double nearest to 0.1 (as stored) times 3.
  const double expected = static_cast<double>(static_cast<Extended>(0.1) * 3);
  EXPECT_EQ(DoseReadouts(rates, 3).rows[0].value, expected);
}

TEST(DoseReadouts, BeyondTheDoublesIsNotedNotRaised) {
  ReadoutTable rates;
  rates.rows = {Row("peak", DBL_MAX, "mGy/s")};
  // DBL_MAX x 2 exceeds the largest double, so the row keeps no value and carries a note instead
  // of infinity or an exception.
  const ReadoutTable doses = DoseReadouts(rates, 2);
  EXPECT_FALSE(doses.rows[0].value.has_value());
  EXPECT_EQ(doses.rows[0].note, "beyond the double range");
}

TEST(DoseReadouts, NothingForADosePerRotationOrRelativeProfile) {
  const MeasuredProfile profile{{0, 1, 2, 3, 4}, {0, 2, 4, 2, 0}};
  // Only a dose-rate profile has a time to multiply out; for the other two quantities the result
  // is empty. For the default quantity, the rows that survive are exactly the value and value·mm
  // rows, in table order.
  for (const ProfileQuantity quantity :
       {ProfileQuantity::kDosePerRotation, ProfileQuantity::kRelative}) {
    const ReadoutTable table = MeasuredReadouts(profile, "1", "2", "1", NumberFormat{}, quantity);
    EXPECT_TRUE(DoseReadouts(table, 1).rows.empty()) << QuantityWord(quantity);
  }
  const ReadoutTable rates = MeasuredReadouts(profile, "1", "2", "1", NumberFormat{});
  std::vector<std::string> keys;
  for (const Readout& row : DoseReadouts(rates, 1).rows) keys.push_back(row.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"peak", "integral", "ctdi100", "ctdi_measured_range",
                                            "equilibrium_dose"}));
}

struct RotationTimeCase {
  const char* text;
  const char* separator;
  std::optional<double> seconds;
};

TEST(RotationTime, PositiveNumbersOfSecondsOnly) {
  // The separator must be the one the format declares, and surrounding blanks are allowed. 1e400
  // overflows and 1e-400 underflows, so both are refused, like zero, negatives, empty text and a
  // unit letter.
  const RotationTimeCase cases[] = {
      {"0.5", ".", 0.5},
      {"0,5", ",", 0.5},
      {" 1 ", ".", 1},
      {"0.28", ".", 0.28},
      {"", ".", std::nullopt},
      {"0", ".", std::nullopt},
      {"-1", ".", std::nullopt},
      {"0,5", ".", std::nullopt},
      {"1e400", ".", std::nullopt},
      {"1e-400", ".", std::nullopt},
      {"s", ".", std::nullopt},
  };
  for (const RotationTimeCase& c : cases) {
    EXPECT_EQ(RotationTime(c.text, NumberFormat::FromLocaleSetting(c.separator)), c.seconds)
        << "'" << c.text << "'";
  }
}

}  // namespace
}  // namespace quorvane
