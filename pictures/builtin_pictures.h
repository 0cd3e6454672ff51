#pragma once
#include <QPixmap>
#include <optional>
class QIcon;
class QCursor;

enum class PictureKind { Bitmap, Icon };

// The numbered picture, or nothing when the program has no picture of that kind and number.
// Bitmaps 2..18 are the scene pictures, icons 51..54 the person pictures.
// Pictures, icon and cursor follow the screens' highest device pixel ratio: at 1 the design-size
// images, above 1 the 2x renders with ratio 2, so the device-independent size is the design size.
std::optional<QPixmap> LoadBuiltInPicture(PictureKind kind, int number);

// A picture a lesson names: one of the program's own by its name ("scene-2", "person-51"), or,
// when `file` is given, a PNG or SVG file (an SVG is drawn anew at every size it is shown at).
// Nothing when there is no such picture or the file cannot be read as one.
std::optional<QPixmap> lessonPicture(const QString& builtInName, const QString& file = {});

enum class DesignPicture { LogoFrame1, LogoFrame2, LogoFrame3, Notepad, SpeakingHead, WritingHand };
QPixmap designPicture(DesignPicture which);

// A picture drawn for exactly `devicePixels`, at ratio 1. A built-in picture (one that
// LoadBuiltInPicture or designPicture gave, or a copy of it) is drawn anew from its artwork for
// that size, so its lines stay one crisp colour: the build has rendered it at the sizes the windows
// show it at on screens of ratio 1 and 2, and any other size is drawn on first request and kept.
// A lesson's SVG file is drawn anew from the file, its PNG file scaled smoothly; any other picture
// is stretched pixel by pixel, keeping its colours.
QImage pictureAtSize(const QPixmap& picture, QSize devicePixels);

QIcon applicationIcon();                  // both images (16 and 32), as 2x renders on high-ratio screens
QPixmap applicationIconPixmap(int size);  // size x size device pixels, ratio 1, from the scalable source
                                          // except the hand-tuned 16 and 32
QCursor pointingHandCursor();             // hot spot at the finger tip
