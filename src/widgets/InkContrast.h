// Text colours that stay readable on the ground they are drawn on.
#pragma once

#include "infra/Color.h"

// The contrast ratio of two colours by their relative luminance, from 1 (the same) to 21 (black on white).
float ContrastRatio(const Color& a, const Color& b);
// The ink itself when it stands out from the ground by at least the ratio; otherwise the ink mixed towards white on a
// dark ground (towards black on a light one) just far enough, so that blue stays a blue and red a red.
Color ReadableOn(const Color& ink, const Color& ground, float minimumRatio = 4.5f);
