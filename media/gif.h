#pragma once
// Our own GIF89a writer (Qt reads GIF but cannot write it): the colours are
// reduced to at most 255 plus one transparent index and packed with LZW.
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace sb::media {

// Pixels more transparent than this become the transparent index; the rest
// are blended over `matte`, so soft edges suit the light screens they sit on.
constexpr int kGifAlphaCut = 96;

QByteArray gifFile(const QImage& image, QColor matte = Qt::white);

} // namespace sb::media
