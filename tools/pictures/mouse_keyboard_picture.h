#pragma once
// The mouse keyboard's key picture.
#include <QImage>

QImage mouseKeyboardPicture();
