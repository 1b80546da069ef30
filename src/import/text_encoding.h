// The characters of an imported file, whatever encoding wrote it, as UTF-8:
//   - a UTF-8 byte-order mark (EF BB BF) is dropped (when the bytes after
//     it are no UTF-8 after all, they are read as Latin-1);
//   - a UTF-16 byte-order mark (FF FE little-endian, FE FF big-endian) makes
//     the rest UTF-16, surrogate pairs joined, a lone surrogate or an odd last
//     byte read as U+FFFD;
//   - bytes that are valid UTF-8 stay as they are;
//   - anything else is Latin-1 (ISO 8859-1): each byte is the character of
//     the same number, as a spreadsheet on an older system writes "µ" (B5).
//   DecodeText("\xEF\xBB\xBFx;y")     -> {"x;y", kUtf8WithByteOrderMark}
//   DecodeText("\xFF\xFE" "1\0;\0")  -> {"1;", kUtf16LittleEndian}
//   DecodeText("Dosis (\xB5Gy/s)")    -> {"Dosis (µGy/s)", kLatin1}
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

enum class TextEncoding {
  kUtf8,
  kUtf8WithByteOrderMark,
  kUtf16LittleEndian,
  kUtf16BigEndian,
  kLatin1,
};

struct DecodedText {
  std::string text;  // UTF-8
  TextEncoding encoding = TextEncoding::kUtf8;
};

DecodedText DecodeText(std::string_view bytes);

// "UTF-8", "UTF-8 with byte-order mark", "UTF-16 LE", "UTF-16 BE", "Latin-1".
std::string_view EncodingName(TextEncoding encoding);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace quorvane
