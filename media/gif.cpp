/*
 * Turns a picture into the bytes of a single-frame GIF. gifFile() makes each pixel either clear or
 * opaque, then takes the colours as the palette if they fit, or lets medianCut() reduce them.
 * Pixels become palette indices, which lzw() packs through BitWriter and which follow the header
 * and colour table in short blocks. Colours are sorted on the way, so the same picture gives the
 * same bytes.
 */
#include "media/gif.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace sb::media {

namespace {

struct Box {
    std::vector<std::pair<QRgb, int>> colours; // colour and how often it occurs
};

int channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Median cut: split the box with the widest channel at its weighted median
// until there are `limit` boxes; each box gives its weighted mean colour.
std::vector<QRgb> medianCut(const QHash<QRgb, int>& counts, int limit) {
    // counts must not be empty, or the mean below would divide by zero; gifFile() calls this only
    // when there are more colours than `limit`.
    std::vector<Box> boxes(1);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        boxes[0].colours.push_back({it.key(), it.value()});
    std::sort(boxes[0].colours.begin(), boxes[0].colours.end());
    while (int(boxes.size()) < limit) {
        int pick = -1, pickChannel = 0, widest = 0;
        for (int b = 0; b < int(boxes.size()); ++b) {
            if (boxes[size_t(b)].colours.size() < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255, hi = 0;
                for (auto [c, n] : boxes[size_t(b)].colours) {
                    lo = std::min(lo, channel(c, ch));
                    hi = std::max(hi, channel(c, ch));
                }
                if (hi - lo > widest) widest = hi - lo, pick = b, pickChannel = ch;
            }
        }
        if (pick < 0) break;
        auto& cs = boxes[size_t(pick)].colours;
        // Ties are broken by the colour itself: the hash's order changes from run
        // to run, and the same picture must give the same file.
        std::sort(cs.begin(), cs.end(), [&](auto a, auto b) {
            const int ca = channel(a.first, pickChannel), cb = channel(b.first, pickChannel);
            return ca != cb ? ca < cb : a.first < b.first;
        });
        long total = 0, half = 0;
        for (auto [c, n] : cs)
            total += n;
        // Adds up the counts until half the pixels are reached. Counts 1, 1, 1, 5 have a total of
        // 8: the scan stops at the last entry, and the clamp turns 4 into 3 so that neither half
        // is left empty.
        size_t cut = 0;
        while (cut + 1 < cs.size() && (half += cs[cut].second) < total / 2)
            ++cut;
        cut = std::clamp<size_t>(cut + 1, 1, cs.size() - 1);
        Box upper;
        upper.colours.assign(cs.begin() + long(cut), cs.end());
        // Trimmed before push_back, which may reallocate boxes and leave cs dangling.
        cs.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (auto [c, k] : b.colours)
            r += qRed(c) * k, g += qGreen(c) * k, bl += qBlue(c) * k, n += k;
        palette.push_back(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5)));
    }
    return palette;
}

class BitWriter {
  public:
    // Packs codes low bits first, as GIF requires. Fewer than 8 bits stay behind between calls, so
    // a 12-bit code needs at most 19 of the 32. Codes 4 and 5 of three bits each leave 4 + 5 * 8 =
    // 44 waiting.
    void put(int code, int bits) {
        acc_ |= quint32(code) << fill_;
        fill_ += bits;
        while (fill_ >= 8) {
            bytes_.append(char(acc_ & 0xFF));
            acc_ >>= 8;
            fill_ -= 8;
        }
    }
    QByteArray take() {
        if (fill_ > 0) bytes_.append(char(acc_ & 0xFF));
        acc_ = 0, fill_ = 0;
        return bytes_;
    }

  private:
    QByteArray bytes_;
    quint32 acc_ = 0;
    int fill_ = 0;
};

// Variable-width LZW as GIF wants it: clear code first, widths growing to 12
// bits, a fresh table once it is full.
QByteArray lzw(const std::vector<quint8>& indices, int minCodeSize) {
    // Traced for indices 1, 1, 1 and minCodeSize 2: clear is 4, end is 5 and the first free code
    // is 6. The pair 1, 1 is new, so 1 is sent and the pair becomes 6; the second and third pixels
    // then go out as 6. The codes are 4, 1, 6, 5.
    const int clear = 1 << minCodeSize, end = clear + 1;
    BitWriter out;
    QHash<quint32, int> table;
    int next = end + 1, bits = minCodeSize + 1;
    auto send = [&](int code) {
        out.put(code, bits);
        // Widened only after the code is out: a decoder adds each string one code later than this
        // table does, so it changes width at that point.
        if (next >= (1 << bits) && bits < 12) ++bits;
    };
    auto reset = [&] {
        table.clear();
        next = end + 1;
        bits = minCodeSize + 1;
    };
    out.put(clear, bits);
    if (indices.empty()) {
        out.put(end, bits);
        return out.take();
    }
    int current = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const quint32 key = quint32(current) << 8 | indices[i];
        if (auto it = table.constFind(key); it != table.constEnd()) {
            current = *it;
            continue;
        }
        send(current);
        // Codes may not pass 12 bits. The clear code goes out at the old width, since a decoder
        // drops back to the starting width only after reading it.
        if (next >= 4095) {
            out.put(clear, bits);
            reset();
        } else {
            table.insert(key, next++);
        }
        current = indices[i];
    }
    send(current);
    out.put(end, bits);
    return out.take();
}

void put16(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray gifFile(const QImage& image, QColor matte) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF) return {};

    // Flatten: each pixel is either transparent or an opaque colour.
    constexpr QRgb kClear = 0x00000000;
    std::vector<QRgb> flat(size_t(w) * size_t(h));
    QHash<QRgb, int> counts;
    bool anyClear = false;
    const QRgb m = matte.rgb();
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            const int a = qAlpha(c);
            QRgb out = kClear;
            if (a >= kGifAlphaCut) {
                auto blend = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
                // qRgb() sets alpha to 255, so even black differs from kClear, which is 0. Black
                // at alpha 128 over white gives (0 + 255 * 127 + 127) / 255 = 127 per channel.
                out = qRgb(blend(qRed(c), qRed(m)), blend(qGreen(c), qGreen(m)), blend(qBlue(c), qBlue(m)));
                ++counts[out];
            } else {
                anyClear = true;
            }
            flat[size_t(y) * size_t(w) + size_t(x)] = out;
        }
    }

    std::vector<QRgb> palette;
    const int room = anyClear ? 255 : 256;
    if (counts.size() <= room) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            palette.push_back(it.key());
        std::sort(palette.begin(), palette.end()); // stable output for the same picture
    } else {
        palette = medianCut(counts, room);
    }
    // A fully transparent picture has no colours; one black entry gives the table a colour, and
    // the transparent index becomes 1.
    if (palette.empty()) palette.push_back(qRgb(0, 0, 0));
    const int transparentIndex = anyClear ? int(palette.size()) : -1;
    const int used = int(palette.size()) + (anyClear ? 1 : 0);
    int tableBits = 1;
    while ((1 << tableBits) < used)
        ++tableBits;

    // Nearest palette entry per distinct colour.
    QHash<QRgb, quint8> nearest;
    auto indexOf = [&](QRgb c) -> quint8 {
        if (auto it = nearest.constFind(c); it != nearest.constEnd()) return *it;
        int best = 0;
        long bestD = -1;
        for (int i = 0; i < int(palette.size()); ++i) {
            const long dr = qRed(c) - qRed(palette[size_t(i)]), dg = qGreen(c) - qGreen(palette[size_t(i)]),
                       db = qBlue(c) - qBlue(palette[size_t(i)]);
            // Green weighs most and red least: a gap of 10 costs 400 in green, 300 in blue and 200
            // in red. A colour that is in the palette scores 0 and is matched exactly.
            const long d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (bestD < 0 || d < bestD) bestD = d, best = i;
        }
        nearest.insert(c, quint8(best));
        return quint8(best);
    };
    std::vector<quint8> indices(flat.size());
    for (size_t i = 0; i < flat.size(); ++i)
        indices[i] = flat[i] == kClear ? quint8(transparentIndex) : indexOf(flat[i]);

    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    out.append(char(0x80 | 0x70 | (tableBits - 1)));   // global table, 8-bit colour resolution
    out.append(char(anyClear ? transparentIndex : 0)); // background
    out.append(char(0));                               // square pixels
    // The table length must be a power of two, so it is padded with black: five entries give
    // tableBits 3 and eight slots. The transparent index falls on the first slot after the
    // palette.
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb c = i < int(palette.size()) ? palette[size_t(i)] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (anyClear) { // graphic control extension: transparency
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x01));
        put16(out, 0);
        out.append(char(transparentIndex));
        out.append(char(0));
    }
    out.append(char(0x2C));
    put16(out, 0);
    put16(out, 0);
    put16(out, w);
    put16(out, h);
    out.append(char(0)); // no local table, not interlaced

    // The format asks for at least 2 even when the table has only two colours.
    const int minCodeSize = std::max(2, tableBits);
    out.append(char(minCodeSize));
    const QByteArray data = lzw(indices, minCodeSize);
    // The data goes out in blocks of up to 255 bytes, each behind its length: 600 bytes become
    // 255, 255 and 90.
    for (int at = 0; at < data.size(); at += 255) {
        const int n = std::min(255, int(data.size()) - at);
        out.append(char(n));
        out.append(data.constData() + at, n);
    }
    out.append(char(0)); // end of image data
    out.append(char(0x3B));
    return out;
}

} // namespace sb::media
