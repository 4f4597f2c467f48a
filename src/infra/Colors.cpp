// The random colour of the named colour table.
#include "infra/Colors.h"

#include "infra/RandomSource.h"

Color Colors::Random(bool withFullAlpha) {
  // Drawn in this order so that a seeded generator gives the same colour every time.
  float red = RandomSource::RangeInclusive(0.0f, 1.0f);
  float green = RandomSource::RangeInclusive(0.0f, 1.0f);
  float blue = RandomSource::RangeInclusive(0.0f, 1.0f);
  float alpha = withFullAlpha ? 1.0f : RandomSource::RangeInclusive(0.0f, 1.0f);
  return Color(red, green, blue, alpha);
}
