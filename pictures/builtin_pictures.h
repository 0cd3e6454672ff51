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

enum class DesignPicture { LogoFrame1, LogoFrame2, LogoFrame3, Notepad, SpeakingHead, WritingHand };
QPixmap designPicture(DesignPicture which);

QIcon applicationIcon();                  // both images (16 and 32), as 2x renders on high-ratio screens
QPixmap applicationIconPixmap(int size);  // size x size device pixels, ratio 1, from the scalable source
                                          // except the hand-tuned 16 and 32
QCursor pointingHandCursor();             // hot spot at the finger tip
