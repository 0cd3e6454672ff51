#pragma once
// The pictures' artwork: SVG drawings compiled in under :/pictures/art/, and how a picture is drawn
// from them at an exact size in its own few colours. The build renders every picture this way at
// the sizes the windows show it at; the program draws one itself only for other sizes.
// The drawings are read through Qt SVG's image plugin, so Qt SVG is loaded only when one is drawn.
#include <QImage>
#include <QSize>
#include <QString>

// The picture `name` (an SVG of the artwork without its suffix, or scene-17, a recolouring of
// scene-16) at `size` pixels in its palette, as an indexed image: each pixel takes the palette
// colour that covers most of it when drawn at `oversample` times the size (black outlines count
// half as much again, so thin lines stay unbroken, yet a letter's curve keeps its shape). A pixel
// drawing (shape-rendering="crispEdges", its width and height its grid) is drawn at its own size
// and stretched pixel by pixel instead, so its squares stay whole blocks; the speaking head,
// shaded, is dithered. Null when the artwork is unknown or cannot be drawn.
QImage drawArtwork(const QString& name, QSize size, int oversample);

// The drawing `name` at `size` as the SVG renders it, anti-aliased; null when it cannot be drawn.
QImage renderArtwork(const QString& name, QSize size);
