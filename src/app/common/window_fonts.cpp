/*
 * Builds each of the window's four fonts through one helper from an ordered family list, so that
 * Qt falls back to the second family where the first is missing. Sizes are set in pixels rather
 * than points.
 */
#include "app/common/window_fonts.h"

#include <QStringList>

namespace quorvane {
namespace {

QFont FontOf(const QStringList& families, int pixel_size, bool bold) {
  QFont font;
  font.setFamilies(families);
  // Pixel sizes keep the captions the same width whatever the screen's resolution.
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

QStringList GothicFamilies() {
  return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")};
}

QStringList MinchoFamilies() {
  return {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")};
}

}  // namespace

QFont WindowFont() { return FontOf(GothicFamilies(), 12, false); }

QFont BoldWindowFont() { return FontOf(GothicFamilies(), 12, true); }

QFont ChartTitleFont() { return FontOf(MinchoFamilies(), 16, true); }

QFont ChartLabelFont() { return FontOf(MinchoFamilies(), 12, false); }

}  // namespace quorvane
