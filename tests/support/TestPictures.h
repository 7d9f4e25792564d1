// Small picture files of every format the host reads, made in memory for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

enum class PictureFormat { Png, Jpeg, Bmp, Gif, Tga, Psd, Hdr };

struct Rgb {
    uint8_t r, g, b;
};

// The colour of the picture's quadrant that holds pixel (x, y): red top left, green top right,
// blue bottom left, white bottom right. Colours that a JPEG or a palette keeps.
Rgb QuadrantColour(int x, int y, int width, int height);

// The quadrant picture as bytes of 4-byte pixels in the host's order: alpha, red, green, blue.
std::vector<unsigned char> QuadrantArgb(int width, int height, uint8_t alpha = 0xFF);

// The quadrant picture as a file of `format`.
std::vector<unsigned char> QuadrantPicture(PictureFormat format, int width, int height);

std::string FormatName(PictureFormat format);

// The pixels of a binary PPM (P6) file, 3 bytes each, with its size.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    Rgb At(int x, int y) const;
};
RgbPicture ParsePpm(const std::vector<unsigned char>& file);

// True when every channel differs by at most `tolerance`.
bool Near(Rgb a, Rgb b, int tolerance);

} // namespace testsupport
