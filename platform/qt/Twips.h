#pragma once
#include <QRect>
#include <cmath>

// Screen geometry is laid out in twips, as the screens were designed: 15 twips to a pixel.
constexpr int TwipsPerPixel = 15;
inline int Twips(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline double ToTwips(int pixels) { return pixels * double(TwipsPerPixel); }

// A control's rectangle from its designed position and size in twips.
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
