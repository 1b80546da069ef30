/*
 * Builds random input texts for tests from a 64-bit Mersenne Twister. CarelessText draws one of
 * twelve equally likely cases and passes the generator to a helper that either assembles a number
 * or picks from a fixed list. Every draw goes through Below, so the same seed, separator and call
 * sequence give the same texts, and a failing run can be replayed. Five cases give plausible
 * numbers (one of them with other-script characters appended) and two give extreme ones. The
 * remaining cases give garbage, other scripts, control characters, a digit run or an empty text,
 * one case each.
 */
#include "window/careless_texts.h"

#include <QStringList>

namespace quorvane::test_support {
namespace {

// Maps one draw to 0..bound-1 by a remainder, so the bound must be positive. With bounds this far
// below 2^64, the remainder's bias is negligible for a test.
int Below(std::mt19937_64& random, int bound) {
  return static_cast<int>(random() % static_cast<std::uint64_t>(bound));
}

QString PickOf(std::mt19937_64& random, const QStringList& texts) {
  // Each text of the list is about equally likely, and the list must not be empty.
  return texts[Below(random, static_cast<int>(texts.size()))];
}

QString PlausibleNumber(std::mt19937_64& random, const QString& separator) {
  // Below(200) gives 0..199, so the whole part lies in -40..159.
  const QString whole = QString::number(Below(random, 200) - 40);
  switch (Below(random, 4)) {
    case 0:
      return whole;
    case 1:
      // The fraction is written without leading zeros: a whole part of 12 and a draw of 7 give
      // "12.7", not "12.007".
      return whole + separator + QString::number(Below(random, 1000));
    case 2:
      return QStringLiteral("0") + separator + QStringLiteral("625");
    default:
      // 1 << Below(random, 8) gives the powers of two from 1 to 128.
      return QString::number(1 << Below(random, 8));  // a slice number
  }
}

QString Digits(std::mt19937_64& random, int count) {
  QString text;
  text.reserve(count);
  // Each character is '0' to '9'. From CarelessText the count can reach 40000, hence the reserve
  // above.
  for (int i = 0; i < count; ++i) text += QChar(u'0' + Below(random, 10));
  return text;
}

QString ExtremeNumber(std::mt19937_64& random, const QString& separator) {
  // Very large and very small exponents, a negative zero, values at both edges of the 32-bit
  // signed range, hexadecimal forms and bare $ and 0x prefixes, a doubled separator and a long
  // fraction.
  return PickOf(
      random,
      {QStringLiteral("1e4932"), QStringLiteral("1e4933"), QStringLiteral("-1e309"),
       QStringLiteral("1e-4951"), QStringLiteral("4e-320"), QStringLiteral("-0"),
       QStringLiteral("2147483647"), QStringLiteral("2147483648"), QStringLiteral("-2147483649"),
       QStringLiteral("$7FFFFFFF"), QStringLiteral("0x80000000"), QStringLiteral("$"),
       QStringLiteral("0x"), QStringLiteral("$ff"), QStringLiteral("1") + separator + separator,
       QStringLiteral("0") + separator + QStringLiteral("000001"), QStringLiteral("50001"),
       QStringLiteral("1e5"), QStringLiteral("-5")});
}

QString Garbage(std::mt19937_64& random) {
  return PickOf(random, {QStringLiteral("NaN"), QStringLiteral("nan"), QStringLiteral("INF"),
                         QStringLiteral("-Infinity"), QStringLiteral("abc"), QStringLiteral("1..2"),
                         QStringLiteral("1,2"), QStringLiteral("--1"), QStringLiteral("+"),
                         QStringLiteral("e5"), QStringLiteral(" 1"), QStringLiteral("1 "),
                         QStringLiteral("%s%n"), QStringLiteral("\\"), QStringLiteral("\""),
                         QStringLiteral("mm"), QStringLiteral("mGy/s"), QStringLiteral("&File")});
}

QString OtherScripts(std::mt19937_64& random) {
  // Some entries lie beyond the 16-bit range and are held as surrogate pairs; TypeText sends such
  // a pair as one key event.
  return PickOf(
      random, {QStringLiteral("\uff11\uff12"), QStringLiteral("\u0663\u0664"),
               QStringLiteral("\u00fc\u00df"), QStringLiteral("\u65e5\u672c"),
               QStringLiteral("\U0001F600"), QStringLiteral("1\u00a02"), QStringLiteral("e\u0301"),
               QStringLiteral("\u202e12"), QStringLiteral("\ufffd"), QStringLiteral("\U0001D7CF")});
}

QString ControlCharacters(std::mt19937_64& random) {
  // Tab, line feed and carriage return can move the focus or end an edit when they are typed key
  // by key. The last entry starts with a NUL character.
  return PickOf(random, {QStringLiteral("1\t2"), QStringLiteral("3\n4"), QStringLiteral("5\r"),
                         QStringLiteral("\x1a"),
                         QStringLiteral("\x1a"
                                        "7"),
                         QString(QChar(0)) + QStringLiteral("8")});
}

}  // namespace

QString CarelessText(std::mt19937_64& random, const QString& decimal_separator) {
  switch (Below(random, 12)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return PlausibleNumber(random, decimal_separator);
    case 4:
    case 5:
      return ExtremeNumber(random, decimal_separator);
    case 6:
      return Garbage(random);
    case 7:
      return OtherScripts(random);
    case 8:
      return ControlCharacters(random);
    case 9:
      // The length is 1..40 half the time and 1..40000 otherwise, and the choice of range is drawn
      // before the length.
      return Digits(random, 1 + Below(random, Below(random, 2) == 0 ? 40 : 40000));
    case 10:
      // An empty text, as if the field had been cleared.
      return QString();
    default:
      return PlausibleNumber(random, decimal_separator) + OtherScripts(random);
  }
}

}  // namespace quorvane::test_support
