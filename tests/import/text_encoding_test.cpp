/*
 * Tests DecodeText, which turns the bytes of an imported file into UTF-8 text and reports the
 * encoding it found, and IsValidUtf8, which decides whether bytes without a byte-order mark stay
 * as they are or are read as Latin-1. Each case pairs input bytes with the expected text and
 * encoding. The UTF-16 cases also cover the handling of surrogates and of an odd last byte.
 */
#include "import/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/printers.h"

namespace quorvane {
namespace {

using test_support::PrintText;

// One decoding case: the raw bytes, the UTF-8 text expected from them and the encoding DecodeText
// must report.
struct EncodingCase {
  std::string_view bytes;
  std::string_view text;
  TextEncoding encoding;
};

// GoogleTest finds this overload by argument-dependent lookup, so PrintToString(c) in the failure
// messages shows the input bytes readably and names the expected encoding.
void PrintTo(const EncodingCase& c, std::ostream* out) {
  PrintText(c.bytes, out);
  *out << " -> " << EncodingName(c.encoding);
}

using namespace std::string_view_literals;

// The UTF-16 inputs are built with the sv suffix because they hold NUL bytes, and a string_view
// made from a plain literal would stop at the first one. Adjacent literals are split where a hex
// escape would otherwise swallow the next character. The empty input gives empty text reported as
// UTF-8.
TEST(DecodeText, EachEncodingToUtf8) {
  const EncodingCase cases[] = {
      {"-1;0,5", "-1;0,5", TextEncoding::kUtf8},
      {"Dosis (\xC2\xB5Gy/s)", "Dosis (\xC2\xB5Gy/s)", TextEncoding::kUtf8},
      {"\xEF\xBB\xBFx;y\r\n", "x;y\r\n", TextEncoding::kUtf8WithByteOrderMark},
      {"\xFF\xFE"
       "1\0\t\0\xB5\0"sv,
       "1\t\xC2\xB5", TextEncoding::kUtf16LittleEndian},
      {"\xFE\xFF"
       "\0"
       "1\0\t\x03\xBC"sv,
       "1\t\xCE\xBC", TextEncoding::kUtf16BigEndian},
      // A surrogate pair joined; a lone surrogate and an odd last byte
      // replaced.
      {"\xFF\xFE\x3D\xD8\x00\xDE"sv, "\xF0\x9F\x98\x80", TextEncoding::kUtf16LittleEndian},
      {"\xFF\xFE\x00\xD8"
       "a\0"sv,
       "\xEF\xBF\xBD"
       "a",
       TextEncoding::kUtf16LittleEndian},
      {"\xFF\xFE"
       "a\0b"sv,
       "a\xEF\xBF\xBD", TextEncoding::kUtf16LittleEndian},
      // Not UTF-8: a Latin-1 micro sign, an overlong slash, an encoded
      // surrogate, a sequence cut short; and a byte-order mark before them.
      {"Dosis (\xB5Gy/s)", "Dosis (\xC2\xB5Gy/s)", TextEncoding::kLatin1},
      {"\xC0\xAF", "\xC3\x80\xC2\xAF", TextEncoding::kLatin1},
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", TextEncoding::kLatin1},
      {"1\xE2\x82", "1\xC3\xA2\xC2\x82", TextEncoding::kLatin1},
      {"\xEF\xBB\xBF\xB5", "\xC2\xB5", TextEncoding::kLatin1},
      {"", "", TextEncoding::kUtf8},
  };
  // Text and encoding are checked separately, so a case that decodes correctly under the wrong
  // encoding label still fails.
  for (const EncodingCase& c : cases) {
    const DecodedText decoded = DecodeText(c.bytes);
    EXPECT_EQ(decoded.text, c.text) << testing::PrintToString(c);
    EXPECT_EQ(decoded.encoding, c.encoding) << testing::PrintToString(c);
  }
}

// The first list is sequences of one to four bytes that must be accepted. The second is lone
// continuation bytes, overlong or out-of-range forms, bytes no sequence may start with, and
// sequences cut short or broken by a non-continuation byte, all of which must be refused.
TEST(IsValidUtf8, TheLimitsOfEachSequenceLength) {
  for (const std::string_view valid :
       {"\x7F"sv, "\xC2\x80"sv, "\xDF\xBF"sv, "\xE0\xA0\x80"sv, "\xED\x9F\xBF"sv, "\xEE\x80\x80"sv,
        "\xF0\x90\x80\x80"sv, "\xF4\x8F\xBF\xBF"sv}) {
    EXPECT_TRUE(IsValidUtf8(valid)) << testing::PrintToString(std::string(valid));
  }
  for (const std::string_view invalid :
       {"\x80"sv, "\xC1\xBF"sv, "\xE0\x9F\xBF"sv, "\xED\xA0\x80"sv, "\xF0\x8F\xBF\xBF"sv,
        "\xF4\x90\x80\x80"sv, "\xF5\x80\x80\x80"sv, "\xC2"sv, "\xE2\x82\x41"sv}) {
    EXPECT_FALSE(IsValidUtf8(invalid)) << testing::PrintToString(std::string(invalid));
  }
}

}  // namespace
}  // namespace quorvane
