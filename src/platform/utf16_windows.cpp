/*
 * Converts between UTF-8 and the Windows API's UTF-16 with the system's code-page functions. Each
 * conversion calls the system twice, first for the length of the result and then to fill a string
 * of exactly that length. Every length passes through CheckedLength because these functions take
 * int counts.
 */
#include <windows.h>

#include <limits>
#include <stdexcept>

#include "platform/utf16.h"

namespace quorvane::platform {
namespace {

int CheckedLength(std::size_t size) {
  // A size above 2147483647 characters throws rather than reach the API as a wrapped, negative
  // count.
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("text too long for the Windows API");
  }
  return static_cast<int>(size);
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text) {
  // The empty text is answered without asking the system.
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const int wide_length = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), wide_length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = CheckedLength(text.size());
  const int narrow_length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(narrow_length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), narrow_length, nullptr,
                      nullptr);
  return narrow;
}

}  // namespace quorvane::platform
