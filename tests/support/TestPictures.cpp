/*
 * Builds test pictures in memory from one rule that maps a pixel to one of four colours, so a test
 * can ask QuadrantColour what a decoder should have returned. PNG, JPEG, BMP, TGA and HDR go
 * through stb_image_write, which hands its output to Append; the GIF and PSD bytes are put
 * together by hand. ParsePpm goes the other way and turns a binary PPM into pixels, which At reads
 * and Near compares with room for lossy formats. Nothing is kept between calls.
 */
#include "TestPictures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace testsupport {

namespace {

constexpr Rgb quadrantColours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

// The result is the index into quadrantColours and also the pixel's code in the GIF. An odd size
// gives the extra column or row to the right or bottom: at width 5, columns 0 and 1 are left, 2 to
// 4 right. In a 16 by 8 picture, (9, 5) gives 2 + 1 = 3, white.
int Quadrant(int x, int y, int width, int height) {
    return (y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0);
}

std::vector<unsigned char> QuadrantRgb(int width, int height) {
    std::vector<unsigned char> rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = QuadrantColour(x, y, width, height);
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    return rgb;
}

// stb_image_write may call this several times for one picture, so it adds to the vector behind
// `context` and does not clear it.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

void Put16Le(std::vector<unsigned char>& out, int value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void Put16Be(std::vector<unsigned char>& out, int value) {
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
    out.push_back(static_cast<unsigned char>(value & 0xFF));
}

void Put32Be(std::vector<unsigned char>& out, uint32_t value) {
    Put16Be(out, static_cast<int>(value >> 16));
    Put16Be(out, static_cast<int>(value & 0xFFFF));
}

// A GIF of the four quadrant colours. The LZW codes stay 3 bits wide because a clear code follows
// every second pixel, before the code table could grow.
std::vector<unsigned char> QuadrantGif(int width, int height) {
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    Put16Le(out, width);
    Put16Le(out, height);
    out.insert(out.end(), {0xF1, 0, 0}); // global table of 4 colours
    for (const Rgb& c : quadrantColours)
        out.insert(out.end(), {c.r, c.g, c.b});
    out.push_back(',');
    Put16Le(out, 0);
    Put16Le(out, 0);
    Put16Le(out, width);
    Put16Le(out, height);
    out.push_back(0);
    out.push_back(2); // minimum code size

    std::vector<unsigned char> packed;
    uint32_t bits = 0;
    int bitCount = 0;
    // Codes are packed from the lowest bit up. The first two pixels of a 2 by 2 picture give the
    // codes 4, 0, 1: 4 | 0 << 3 | 1 << 6 = 0x44 leaves as the first byte, and the ninth bit waits
    // in `bits`.
    auto emit = [&](int code) {
        bits |= static_cast<uint32_t>(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            packed.push_back(static_cast<unsigned char>(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    int pixel = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++pixel) {
            // With a minimum code size of 2, codes 0 to 3 are colours, 4 clears the table and 5
            // ends the data.
            if (pixel % 2 == 0)
                emit(4);
            emit(Quadrant(x, y, width, height));
        }
    emit(5);
    // Up to 7 bits can be left over; without this byte the end code could be cut off.
    if (bitCount > 0)
        packed.push_back(static_cast<unsigned char>(bits & 0xFF));
    // GIF data comes in blocks of at most 255 bytes, each after its length: 600 bytes become 255,
    // 255 and 90. The zero length after the loop ends the data.
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, packed.size() - at);
        out.push_back(static_cast<unsigned char>(size));
        out.insert(out.end(), packed.begin() + static_cast<long>(at),
                   packed.begin() + static_cast<long>(at + size));
    }
    out.push_back(0);
    out.push_back(';');
    return out;
}

// A Photoshop file of three raw 8-bit planes.
std::vector<unsigned char> QuadrantPsd(int width, int height) {
    std::vector<unsigned char> out = {'8', 'B', 'P', 'S'};
    Put16Be(out, 1);
    out.insert(out.end(), 6, 0);
    Put16Be(out, 3);
    // A PSD header has the height before the width, the reverse of the GIF.
    Put32Be(out, static_cast<uint32_t>(height));
    Put32Be(out, static_cast<uint32_t>(width));
    Put16Be(out, 8);
    Put16Be(out, 3); // RGB
    Put32Be(out, 0); // colour mode data
    Put32Be(out, 0); // image resources
    Put32Be(out, 0); // layers and masks
    Put16Be(out, 0); // raw planes
    // Each plane is written whole before the next, so the channel is the outer loop.
    for (int channel = 0; channel < 3; ++channel)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Rgb c = QuadrantColour(x, y, width, height);
                out.push_back(channel == 0 ? c.r : channel == 1 ? c.g : c.b);
            }
    return out;
}

} // namespace

Rgb QuadrantColour(int x, int y, int width, int height) {
    return quadrantColours[Quadrant(x, y, width, height)];
}

std::vector<unsigned char> QuadrantArgb(int width, int height, uint8_t alpha) {
    std::vector<unsigned char> argb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = QuadrantColour(x, y, width, height);
            argb.insert(argb.end(), {alpha, c.r, c.g, c.b});
        }
    return argb;
}

std::vector<unsigned char> QuadrantPicture(PictureFormat format, int width, int height) {
    const std::vector<unsigned char> rgb = QuadrantRgb(width, height);
    std::vector<unsigned char> out;
    switch (format) {
    case PictureFormat::Png:
        stbi_write_png_to_func(Append, &out, width, height, 3, rgb.data(), width * 3);
        break;
    case PictureFormat::Jpeg:
        stbi_write_jpg_to_func(Append, &out, width, height, 3, rgb.data(), 95);
        break;
    case PictureFormat::Bmp:
        stbi_write_bmp_to_func(Append, &out, width, height, 3, rgb.data());
        break;
    case PictureFormat::Tga:
        stbi_write_tga_to_func(Append, &out, width, height, 3, rgb.data());
        break;
    case PictureFormat::Hdr: {
        // HDR takes floats: 255 becomes 1.0 and 0 stays 0.0, so the quadrant colours convert
        // without rounding.
        std::vector<float> linear(rgb.begin(), rgb.end());
        for (float& value : linear)
            value /= 255.0f;
        stbi_write_hdr_to_func(Append, &out, width, height, 3, linear.data());
        break;
    }
    case PictureFormat::Gif:
        return QuadrantGif(width, height);
    case PictureFormat::Psd:
        return QuadrantPsd(width, height);
    }
    return out;
}

std::string FormatName(PictureFormat format) {
    // The order must follow PictureFormat, whose value is the index.
    static const char* const names[] = {"Png", "Jpeg", "Bmp", "Gif", "Tga", "Psd", "Hdr"};
    return names[static_cast<int>(format)];
}

Rgb RgbPicture::At(int x, int y) const {
    // In a picture 4 wide, (1, 2) starts at byte 3 * (2 * 4 + 1) = 27. An index beyond the pixels
    // makes vector::at throw.
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x);
    return {rgb.at(at), rgb.at(at + 1), rgb.at(at + 2)};
}

RgbPicture ParsePpm(const std::vector<unsigned char>& file) {
    // "P6", width, height, maximum, each after white space, then one white space byte and the pixels.
    std::size_t at = 0;
    // Gives an empty text at the end of the file. std::stoi throws on that, so a header without
    // its sizes is not read as size 0.
    auto field = [&]() {
        while (at < file.size() && std::isspace(file[at]))
            ++at;
        std::string text;
        while (at < file.size() && !std::isspace(file[at]))
            text.push_back(static_cast<char>(file[at++]));
        return text;
    };
    if (field() != "P6")
        throw std::runtime_error("not a binary PPM");
    RgbPicture picture;
    picture.width = std::stoi(field());
    picture.height = std::stoi(field());
    if (field() != "255")
        throw std::runtime_error("not an 8-bit PPM");
    // Exactly one byte is skipped: a pixel byte may have the value of white space and must stay.
    ++at;
    picture.rgb.assign(file.begin() + static_cast<long>(at), file.end());
    if (picture.rgb.size() != 3u * picture.width * picture.height)
        throw std::runtime_error("PPM pixels do not match its size");
    return picture;
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

} // namespace testsupport
