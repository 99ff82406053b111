#pragma once
// The start screen's pictures, drawn when the game is built, so the first
// window shows at once instead of waiting for its pictures to be drawn.
#include <QImage>

#include "layout/Picture.h"

namespace zxj::app {

struct PreparedPicture {
  Picture picture;
  int width, height;  // logical pixels, as the window asks for it
  int ratio;          // device pixel ratio it was drawn for
  const unsigned char* data;  // premultiplied ARGB32 pixels, compressed with qCompress
  int size;
};

// Written at build time by zhuxingji-start-art.
extern const PreparedPicture START_PICTURES[];
extern const int START_PICTURE_COUNT;

QImage unpack(const PreparedPicture& p);

// Hands the pictures to the art cache; each is unpacked on first use.
void prepareStartPictures();
// How many of them have been unpacked so far.
int startPicturesUsed();

}  // namespace zxj::app
