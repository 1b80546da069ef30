/*
 * Converts file bytes to UTF-8 text. It checks for a byte-order mark first, then whether the bytes
 * are well-formed UTF-8, and otherwise falls back to Latin-1. AppendUtf8 is the one encoder used
 * by the UTF-16 and Latin-1 paths. FromUtf16 assembles code points from 16-bit units, FromLatin1
 * maps each byte to the code point of the same value, and SequenceLength checks one UTF-8 sequence
 * at a time for IsValidUtf8. The chosen encoding comes back with the text so EncodingName can
 * report it.
 */
#include "import/text_encoding.h"

#include <cstdint>

namespace quorvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// Writes one code point in 1 to 4 bytes by range: 0xB5, below 0x800, becomes the two bytes C2 B5.
void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string FromUtf16(std::string_view bytes, bool little_endian) {
  const auto unit_at = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    // Little-endian puts the low byte first: bytes 31 00 give unit 0x0031.
    return little_endian ? char32_t{first} | (char32_t{second} << 8)
                         : (char32_t{first} << 8) | char32_t{second};
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  std::size_t i = 0;
  // Each unit needs two bytes; an odd last byte is left for the check after the loop.
  while (i + 1 < bytes.size()) {
    const char32_t unit = unit_at(i);
    i += 2;
    // A high surrogate joins the next unit only when that unit is a low surrogate. Otherwise the
    // high surrogate alone becomes U+FFFD and the next unit is read afresh.
    if (IsHighSurrogate(unit) && i + 1 < bytes.size() && IsLowSurrogate(unit_at(i))) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (unit_at(i) - 0xDC00), out);
      i += 2;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(kReplacement, out);
    } else {
      AppendUtf8(unit, out);
    }
  }
  if (i < bytes.size()) AppendUtf8(kReplacement, out);
  return out;
}

std::string FromLatin1(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char byte : bytes) AppendUtf8(static_cast<unsigned char>(byte), out);
  return out;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence starting at `i`, or 0.
std::size_t SequenceLength(std::string_view bytes, std::size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the allowed range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong form
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the bytes counts as malformed; this test also keeps the reads
  // below within range.
  if (i + length > bytes.size()) return 0;
  const auto second = static_cast<unsigned char>(bytes[i + 1]);
  // Only the second byte has a narrowed range; the later ones just need the continuation form.
  if (second < low || second > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t length = SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

DecodedText DecodeText(std::string_view bytes) {
  // The UTF-8 mark is checked first and what follows it is validated, whereas the UTF-16 branches
  // decode whatever follows their mark.
  if (bytes.starts_with(kUtf8ByteOrderMark)) {
    const std::string_view rest = bytes.substr(kUtf8ByteOrderMark.size());
    if (IsValidUtf8(rest)) return {std::string(rest), TextEncoding::kUtf8WithByteOrderMark};
    return {FromLatin1(rest), TextEncoding::kLatin1};  // a mark that lies about what follows
  }
  if (bytes.starts_with(kUtf16LittleEndianMark)) {
    return {FromUtf16(bytes.substr(2), true), TextEncoding::kUtf16LittleEndian};
  }
  if (bytes.starts_with(kUtf16BigEndianMark)) {
    return {FromUtf16(bytes.substr(2), false), TextEncoding::kUtf16BigEndian};
  }
  // Pure ASCII passes this test, so it is reported as UTF-8.
  if (IsValidUtf8(bytes)) return {std::string(bytes), TextEncoding::kUtf8};
  return {FromLatin1(bytes), TextEncoding::kLatin1};
}

std::string_view EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8:
      return "UTF-8";
    case TextEncoding::kUtf8WithByteOrderMark:
      return "UTF-8 with byte-order mark";
    case TextEncoding::kUtf16LittleEndian:
      return "UTF-16 LE";
    case TextEncoding::kUtf16BigEndian:
      return "UTF-16 BE";
    case TextEncoding::kLatin1:
      return "Latin-1";
  }
  return "";
}

}  // namespace quorvane
