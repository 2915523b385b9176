#pragma once
#include <cmath>

// Screen geometry is laid out in twips, as the screens were designed: 15 twips to a pixel.
constexpr int TwipsPerPixel = 15;
inline int Twips(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline double ToTwips(int pixels) { return pixels * double(TwipsPerPixel); }
