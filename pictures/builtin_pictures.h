#pragma once
#include <optional>
#include <QPixmap>
class QIcon; class QCursor;

enum class PictureKind { Bitmap, Icon };

// The numbered picture, or nothing when the program has no picture of that kind and number.
// Bitmaps 2..18 are the scene pictures, icons 51..54 the person pictures.
std::optional<QPixmap> LoadBuiltInPicture(PictureKind kind, int number);

enum class DesignPicture { LogoFrame1, LogoFrame2, LogoFrame3, Notepad, SpeakingHead, WritingHand };
QPixmap designPicture(DesignPicture which);

QIcon applicationIcon();                  // both images (16 and 32)
QPixmap applicationIconPixmap(int size);  // rendered from the scalable source at any size
QCursor pointingHandCursor();             // hot spot at the finger tip
