#pragma once
// JPEG pictures decoded with libjpeg (the splash and the main window's picture).
#include <QByteArray>
#include <QImage>
#include <QString>

namespace ui {

// Decodes JPEG data; returns a null image when the data is not a readable JPEG.
QImage DecodeJpeg(const QByteArray &data);
// Reads a JPEG file or Qt resource path (":/...") and decodes it.
QImage LoadJpeg(const QString &path);
// Encodes an image as JPEG (quality 0-100); used to make the program's pictures.
QByteArray EncodeJpeg(const QImage &image, int quality = 90);

}  // namespace ui
