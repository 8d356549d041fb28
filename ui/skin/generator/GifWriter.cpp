/*
 * Encodes equal-sized frames as an endlessly looping GIF89a file built in memory and written in
 * one go. Each frame is flattened: pixels with alpha below 64 become a transparent marker and the
 * rest are blended over the matte colour. The opaque colours of all frames feed one histogram,
 * which Quantizer cuts down to at most 255 colours for a single global palette, with index 255
 * kept for transparency. IndexMapper maps each pixel to its nearest palette entry, and WriteLzw
 * compresses each frame's indices into data sub-blocks through BitWriter.
 */
#include "GifWriter.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kTransparentIndex = 255;
constexpr int kMaxColours = 255;
constexpr int kAlphaThreshold = 64;

struct Colour {
    QRgb rgb;
    int count;
};

// Median cut: splits the colour set along its widest channel until it has
// kMaxColours boxes; each box's weighted mean is a palette entry.
class Quantizer
{
public:
    explicit Quantizer(std::vector<Colour> colours) : m_colours(std::move(colours)) {}

    std::vector<QRgb> Palette()
    {
        // Boxes are half-open index ranges into m_colours; a split sorts only its own range, so
        // the boxes stay disjoint and together cover every colour.
        std::vector<std::pair<size_t, size_t>> boxes{{0, m_colours.size()}};
        while (boxes.size() < static_cast<size_t>(kMaxColours)) {
            size_t widest = boxes.size();
            int widestRange = 0;
            for (size_t i = 0; i < boxes.size(); ++i) {
                const int range = Range(boxes[i]).second;
                // Only a box with at least two colours can be split. A zero range never beats
                // widestRange's starting 0, so such a box is never picked.
                if (boxes[i].second - boxes[i].first > 1 && range > widestRange) {
                    widest = i;
                    widestRange = range;
                }
            }
            if (widest == boxes.size()) {
                break;  // every box holds one colour
            }
            const auto split = Split(boxes[widest]);
            boxes[widest] = split.first;
            boxes.push_back(split.second);
        }
        std::vector<QRgb> palette;
        for (const auto& box : boxes) {
            palette.push_back(Mean(box));
        }
        return palette;
    }

private:
    static int Channel(QRgb rgb, int channel)
    {
        return channel == 0 ? qRed(rgb) : channel == 1 ? qGreen(rgb) : qBlue(rgb);
    }

    // The widest channel of a box and its range.
    std::pair<int, int> Range(const std::pair<size_t, size_t>& box) const
    {
        // The range starting at -1 makes red win on an empty test; on equal ranges the earlier
        // channel, red before green before blue, is kept.
        std::pair<int, int> best{0, -1};
        for (int channel = 0; channel < 3; ++channel) {
            int low = 255;
            int high = 0;
            for (size_t i = box.first; i < box.second; ++i) {
                low = std::min(low, Channel(m_colours[i].rgb, channel));
                high = std::max(high, Channel(m_colours[i].rgb, channel));
            }
            if (high - low > best.second) {
                best = {channel, high - low};
            }
        }
        return best;
    }

    std::pair<std::pair<size_t, size_t>, std::pair<size_t, size_t>> Split(const std::pair<size_t, size_t>& box)
    {
        const int channel = Range(box).first;
        std::sort(m_colours.begin() + static_cast<long>(box.first), m_colours.begin() + static_cast<long>(box.second),
                  [channel](const Colour& a, const Colour& b) { return Channel(a.rgb, channel) < Channel(b.rgb, channel); });
        long long total = 0;
        for (size_t i = box.first; i < box.second; ++i) {
            total += m_colours[i].count;
        }
        long long running = 0;
        // Picks a count-weighted median as the split point. For example, counts 5, 1, 1 give total
        // 7, and running reaches 5 (10 >= 7) at once, so the halves are {0,1} and {1,3}. For
        // counts 1, 1, 6 the loop ends at middle 2. Middle stays between first+1 and second-1, so
        // neither half is empty.
        size_t middle = box.first + 1;
        for (size_t i = box.first; i + 1 < box.second; ++i) {
            running += m_colours[i].count;
            middle = i + 1;
            if (running * 2 >= total) {
                break;
            }
        }
        return {{box.first, middle}, {middle, box.second}};
    }

    QRgb Mean(const std::pair<size_t, size_t>& box) const
    {
        long long r = 0, g = 0, b = 0, n = 0;
        for (size_t i = box.first; i < box.second; ++i) {
            const Colour& c = m_colours[i];
            r += static_cast<long long>(qRed(c.rgb)) * c.count;
            g += static_cast<long long>(qGreen(c.rgb)) * c.count;
            b += static_cast<long long>(qBlue(c.rgb)) * c.count;
            n += c.count;
        }
        n = std::max<long long>(n, 1);
        // Integer division truncates each weighted mean.
        return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
    }

    std::vector<Colour> m_colours;
};

// Pixels after the matte blend: kTransparentRgb marks a transparent pixel.
constexpr QRgb kTransparentRgb = 0x00000000u;

std::vector<QRgb> Flatten(const QImage& frame, QRgb matte)
{
    // ARGB32 is not premultiplied, so qAlpha and the colour channels are read as straight values.
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> pixels;
    pixels.reserve(static_cast<size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a < kAlphaThreshold) {
                pixels.push_back(kTransparentRgb);
                continue;
            }
            // Linear blend by alpha. A red of 255 at alpha 128 over a matte red of 0 gives
            // 255*128/255 = 128.
            const auto mix = [a](int over, int under) { return (over * a + under * (255 - a)) / 255; };
            // Every kept pixel gets alpha 255, so it can never equal the all-zero transparent
            // marker.
            pixels.push_back(qRgba(mix(qRed(line[x]), qRed(matte)), mix(qGreen(line[x]), qGreen(matte)),
                                   mix(qBlue(line[x]), qBlue(matte)), 255));
        }
    }
    return pixels;
}

class IndexMapper
{
public:
    explicit IndexMapper(std::vector<QRgb> palette) : m_palette(std::move(palette)) {}

    uint8_t Index(QRgb rgb)
    {
        // The transparent marker maps straight to 255. Palette indices stop at 254 because the
        // palette has at most 255 entries.
        if (rgb == kTransparentRgb) {
            return kTransparentIndex;
        }
        const auto found = m_cache.find(rgb);
        if (found != m_cache.end()) {
            return found->second;
        }
        // Chooses the smallest squared RGB distance, with ties going to the lower index. The
        // result is cached per exact colour, since frames repeat colours heavily.
        int best = 0;
        int bestDistance = 1 << 30;
        for (size_t i = 0; i < m_palette.size(); ++i) {
            const int dr = qRed(rgb) - qRed(m_palette[i]);
            const int dg = qGreen(rgb) - qGreen(m_palette[i]);
            const int db = qBlue(rgb) - qBlue(m_palette[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                best = static_cast<int>(i);
                bestDistance = distance;
            }
        }
        m_cache.emplace(rgb, static_cast<uint8_t>(best));
        return static_cast<uint8_t>(best);
    }

private:
    std::vector<QRgb> m_palette;
    std::unordered_map<QRgb, uint8_t> m_cache;
};

// LSB-first bit packer writing GIF data sub-blocks of up to 255 bytes.
class BitWriter
{
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}

    void Write(uint32_t code, int bits)
    {
        // Codes are at most 12 bits and fewer than 8 bits are pending before each write, so the
        // shift stays within 32 bits.
        m_buffer |= code << m_bitCount;
        m_bitCount += bits;
        while (m_bitCount >= 8) {
            PutByte(static_cast<uint8_t>(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bitCount -= 8;
        }
    }

    void Finish()
    {
        if (m_bitCount > 0) {
            PutByte(static_cast<uint8_t>(m_buffer & 0xff));
        }
        FlushBlock();
        // A zero-length block ends the image data.
        m_out.append('\0');
    }

private:
    void PutByte(uint8_t byte)
    {
        m_block.push_back(byte);
        // A GIF data sub-block holds at most 255 bytes after its length byte.
        if (m_block.size() == 255) {
            FlushBlock();
        }
    }

    void FlushBlock()
    {
        if (m_block.empty()) {
            return;
        }
        m_out.append(static_cast<char>(m_block.size()));
        m_out.append(reinterpret_cast<const char*>(m_block.data()), static_cast<int>(m_block.size()));
        m_block.clear();
    }

    QByteArray& m_out;
    std::vector<uint8_t> m_block;
    uint32_t m_buffer = 0;
    int m_bitCount = 0;
};

// Variable-width LZW over 8-bit indices, restarting its table when full.
void WriteLzw(QByteArray& out, const std::vector<uint8_t>& indices)
{
    // Indices span 0 to 255, so the minimum code size is 8. Code 256 is clear, 257 is end, and new
    // entries start at 258.
    constexpr int kMinCodeSize = 8;
    constexpr uint32_t kClear = 1u << kMinCodeSize;
    constexpr uint32_t kEnd = kClear + 1;
    out.append(static_cast<char>(kMinCodeSize));
    BitWriter bits(out);
    std::unordered_map<uint32_t, uint32_t> table;  // (prefix code << 8 | index) -> code
    int codeSize = kMinCodeSize + 1;
    uint32_t maxCode = kEnd;
    bits.Write(kClear, codeSize);
    // -1 means no pending string; otherwise this holds the code of the longest string matched so
    // far.
    int64_t current = -1;
    for (const uint8_t index : indices) {
        if (current < 0) {
            current = index;
            continue;
        }
        // The prefix code is at most 12 bits and the index 8, so the key is unique for each pair.
        const uint32_t key = (static_cast<uint32_t>(current) << 8) | index;
        const auto found = table.find(key);
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        bits.Write(static_cast<uint32_t>(current), codeSize);
        table.emplace(key, ++maxCode);
        // The width grows once the newest code reaches 2^width. For example, adding code 512 at
        // width 9 moves later codes to width 10.
        if (maxCode >= (1u << codeSize)) {
            ++codeSize;
        }
        // 4095 is the largest 12-bit code. A clear is sent at the current width and the table
        // restarts at width 9.
        if (maxCode == 4095) {
            bits.Write(kClear, codeSize);
            table.clear();
            codeSize = kMinCodeSize + 1;
            maxCode = kEnd;
        }
        current = index;
    }
    // Flushes the last pending string; with no indices, only the clear and end codes are written.
    if (current >= 0) {
        bits.Write(static_cast<uint32_t>(current), codeSize);
    }
    // A clear before the end code lets every decoder read the end code at
    // the starting width, whatever entry it added last.
    bits.Write(kClear, codeSize);
    bits.Write(kEnd, kMinCodeSize + 1);
    bits.Finish();
}

// GIF stores 16-bit fields little-endian; only the low 16 bits of value are kept.
void AppendLe16(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

}  // namespace

namespace GifWriter {

bool Write(const QString& path, const QVector<QImage>& frames, int delayCs, QRgb matte)
{
    if (frames.isEmpty()) {
        return false;
    }
    const int width = frames.first().width();
    const int height = frames.first().height();
    std::vector<std::vector<QRgb>> flat;
    std::unordered_map<QRgb, int> histogram;
    for (const QImage& frame : frames) {
        // A frame of a different size fails the whole call before anything is written to disk.
        if (frame.size() != frames.first().size()) {
            return false;
        }
        flat.push_back(Flatten(frame, matte));
        for (QRgb rgb : flat.back()) {
            if (rgb != kTransparentRgb) {
                ++histogram[rgb];
            }
        }
    }
    std::vector<Colour> colours;
    for (const auto& entry : histogram) {
        colours.push_back({entry.first, entry.second});
    }
    // With no opaque pixel in any frame, the palette is just the matte colour.
    std::vector<QRgb> palette = colours.empty() ? std::vector<QRgb>{matte} : Quantizer(colours).Palette();
    IndexMapper mapper(palette);

    QByteArray out("GIF89a");
    AppendLe16(out, width);
    AppendLe16(out, height);
    // The size field 7 means 2^(7+1) entries, with 8-bit colour resolution.
    out.append(static_cast<char>(0xF7));  // global table of 256 entries
    // The background colour index is the transparent one; the next byte sets no pixel aspect
    // ratio.
    out.append(static_cast<char>(kTransparentIndex));
    out.append('\0');
    for (int i = 0; i < 256; ++i) {
        // Unused slots, always including 255, are filled with the matte colour.
        const QRgb rgb = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : matte;
        out.append(static_cast<char>(qRed(rgb)));
        out.append(static_cast<char>(qGreen(rgb)));
        out.append(static_cast<char>(qBlue(rgb)));
    }
    // Loop forever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    // A loop count of 0 inside the application extension means repeat forever; the zero byte ends
    // the extension.
    AppendLe16(out, 0);
    out.append('\0');
    for (const auto& pixels : flat) {
        out.append("\x21\xF9\x04", 3);
        out.append(static_cast<char>((2 << 2) | 1));  // restore to background; transparency on
        // Frame delay in hundredths of a second, the same for every frame.
        AppendLe16(out, delayCs);
        out.append(static_cast<char>(kTransparentIndex));
        out.append('\0');
        // Image descriptor: each frame covers the whole canvas from 0,0 with no local table and no
        // interlacing.
        out.append('\x2C');
        AppendLe16(out, 0);
        AppendLe16(out, 0);
        AppendLe16(out, width);
        AppendLe16(out, height);
        out.append('\0');
        std::vector<uint8_t> indices;
        indices.reserve(pixels.size());
        for (QRgb rgb : pixels) {
            indices.push_back(mapper.Index(rgb));
        }
        WriteLzw(out, indices);
    }
    out.append('\x3B');
    QFile file(path);
    // Returns true only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace GifWriter
