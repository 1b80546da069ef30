/*
 * Checks that each profile quantity maps to its word and units, that each word maps back to its
 * quantity, and that other words map to none.
 */
#include "workspace/profile_quantity.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// One row of expected text for a quantity, used for both directions of the word mapping.
struct QuantityCase {
  ProfileQuantity quantity;
  std::string_view word;
  std::string_view value_unit;
  std::string_view integral_unit;
};

TEST(ProfileQuantity, WordsAndUnitsOfEachQuantity) {
  const QuantityCase cases[] = {
      {ProfileQuantity::kDoseRate, "rate", "mGy/s", "mGy/s·mm"},
      {ProfileQuantity::kDosePerRotation, "dose", "mGy", "mGy·mm"},
      {ProfileQuantity::kRelative, "relative", "relative", "relative"},
  };
  for (const QuantityCase& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(QuantityWord(c.quantity), c.word);
    EXPECT_EQ(ValueUnit(c.quantity), c.value_unit);
    EXPECT_EQ(IntegralUnit(c.quantity), c.integral_unit);
    EXPECT_EQ(QuantityFromWord(c.word), c.quantity);
  }
}

TEST(ProfileQuantity, UnknownWordNamesNoQuantity) {
  // Empty text, different case, a unit and a trailing space are all rejected, so matching is
  // exact.
  for (const std::string_view word : {"", "Rate", "mGy/s", "value", "rate "}) {
    EXPECT_EQ(QuantityFromWord(word), std::nullopt) << word;
  }
}

}  // namespace
}  // namespace quorvane
