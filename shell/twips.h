#pragma once
// The design is measured in twips; 15 twips make one device-independent pixel (96 DPI),
// so Qt's high-DPI scaling keeps every window crisp and the right size on any screen.
#include <QRect>
#include <cmath>

constexpr int TwipsPerPixel = 15;

constexpr int fromTwips(int twips) { return twips / TwipsPerPixel; }
inline int fromTwips(float twips) { return int(std::lround(twips / TwipsPerPixel)); }
constexpr int toTwips(int pixels) { return pixels * TwipsPerPixel; }

// A design position: left, top in twips.
constexpr QPoint pointFromTwips(int left, int top) { return QPoint(fromTwips(left), fromTwips(top)); }

// A design rectangle: left, top, width, height in twips.
struct TwipsRect {
    int left, top, width, height;
    constexpr QRect toPixels() const
    {
        return QRect(fromTwips(left), fromTwips(top), fromTwips(width), fromTwips(height));
    }
    bool operator==(const TwipsRect&) const = default;
};
