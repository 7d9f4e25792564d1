/*
 * Encodes pixel maps to JPEG, decodes picture files into pixel maps and identifies files through
 * GX::Image. Known four-quarter pictures go in, and what comes out is compared at sample points,
 * byte for byte, or by error code and output pointer. The encoder's colours are judged by djpeg,
 * so a mistake shared by the encoder and the decoder cannot cancel itself out. Handles and pixel
 * maps from the calls are plain resources, so small owning wrappers release them, also when an
 * ASSERT leaves a test early.
 */
#include <algorithm>
#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

#include "GX/Image.h"
#include "GX/ImageErrors.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"
#include "TestPictures.h"

namespace {

using namespace testsupport;

struct PixMapDeleter {
    void operator()(GSPixMap* pixMap) const { GXDeleteGSPixMap(pixMap); }
};
using PixMap = std::unique_ptr<GSPixMap, PixMapDeleter>;

// Owns one handle and releases it at the end of the scope. Bytes() dereferences the handle, so it
// must not be null by then; EncodeJpeg checks that first.
struct Handle {
    GSHandle handle = nullptr;
    ~Handle() { BMKillHandle(&handle); }
    std::vector<unsigned char> Bytes() const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(*handle);
        return {bytes, bytes + BMGetHandleSize(handle)};
    }
};

PixMap QuadrantPixMap(int width, int height, uint8_t alpha = 0xFF) {
    PixMap pixMap(GXCreateGSPixMap(width, height, 72, 72, 0));
    const auto argb = QuadrantArgb(width, height, alpha);
    // One copy fills the whole map, which holds only if rows follow each other without padding.
    // ArgbAt counts on the same layout.
    std::memcpy(GXGetGSPixMapBaseAddr(pixMap.get()), argb.data(), argb.size());
    return pixMap;
}

// Quality is in hundredths: 9000 stands for libjpeg's 90.
GX::ImageSaveOptions Options(Int32 quality, Int16 pixelBits = 24) {
    GX::ImageSaveOptions options;
    options.SetQuality(quality);
    options.SetPixelBits(pixelBits);
    return options;
}

std::vector<unsigned char> EncodeJpeg(GSPixMapHandle pixMap, Int32 quality) {
    Handle jpeg;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns one. A failed encoding is recorded and the caller gets an
    // empty vector.
    EXPECT_EQ(GX::ImageBase::ConvertFromPixMap(pixMap, FTM::JpegType, &jpeg.handle, Options(quality)),
              NoError);
    return jpeg.handle != nullptr ? jpeg.Bytes() : std::vector<unsigned char>();
}

void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the caller reads it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Handle HandleOf(const std::vector<unsigned char>& bytes) {
    Handle handle;
    handle.handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
    std::copy(bytes.begin(), bytes.end(), *handle.handle);
    return handle;
}

// The pixel map's 4 bytes at (x, y), alpha first.
std::vector<unsigned char> ArgbAt(GSPixMapHandle pixMap, int x, int y) {
    const auto* pixels = static_cast<const unsigned char*>(GXGetGSPixMapBaseAddr(pixMap));
    // Four bytes a pixel, rows of exactly the map's width: in a map 32 wide, (28, 4) starts at
    // byte 4 * (4 * 32 + 28) = 624.
    const auto* pixel = pixels + 4 * (static_cast<std::size_t>(y) * GXGetGSPixMapWidth(pixMap) + x);
    return {pixel, pixel + 4};
}

TEST(PixMapCodingTest, JpegKeepsTheColourChannelsAsAnIndependentDecoderSeesThem) {
    // A half-transparent alpha must be dropped, not read as a colour channel.
    const PixMap pixMap = QuadrantPixMap(32, 32, 0x80);
    const std::vector<unsigned char> jpeg = EncodeJpeg(pixMap.get(), 9000);
    TemporaryFolder folder;
    WriteFile(folder.Path() / "quadrants.jpg", jpeg);
    const auto ppm = folder.Path() / "quadrants.ppm";
    const ProgramResult djpeg = RunProgram(
        {"/usr/bin/djpeg", "-pnm", "-outfile", ppm.string(), (folder.Path() / "quadrants.jpg").string()});
    // Stops here if djpeg failed, since there would be no usable PPM to parse below.
    ASSERT_EQ(djpeg.exitStatus, 0) << djpeg.output;

    const RgbPicture picture = ParsePpm(ReadBytes(ppm));
    ASSERT_EQ(picture.width, 32);
    ASSERT_EQ(picture.height, 32);
    // The centres of the four 16 x 16 quarters, away from the edges where JPEG smears neighbouring
    // colours. The tolerance of 8 a channel allows for the lossy coding.
    for (const auto& [x, y] : {std::pair{8, 8}, {24, 8}, {8, 24}, {24, 24}}) {
        const Rgb seen = picture.At(x, y);
        EXPECT_TRUE(Near(seen, QuadrantColour(x, y, 32, 32), 8))
            << "at " << x << "," << y << ": " << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
    }
}

TEST(PixMapCodingTest, QualityIsMappedOntoLibjpegsRangeAndClamped) {
    const PixMap pixMap = QuadrantPixMap(16, 16);
    // Pairs of options qualities that libjpeg must see as the same quality.
    const std::pair<Int32, Int32> same[] = {{10000, 25000}, {100, -40}, {0, 100}, {9000, 9040}};
    // The chosen quality cannot be read back directly, so equal qualities are shown by identical
    // output: 9000 and 9040 both come to 90, 25000 is held at 100, and 0 and -40 are raised to 1.
    for (const auto& [a, b] : same)
        EXPECT_EQ(EncodeJpeg(pixMap.get(), a), EncodeJpeg(pixMap.get(), b)) << a << " and " << b;
    // Without this the loop above would also pass if the quality were ignored altogether.
    EXPECT_NE(EncodeJpeg(pixMap.get(), 9000), EncodeJpeg(pixMap.get(), 5000));
}

TEST(PixMapCodingTest, EncodingRefusesWhatItCannotWrite) {
    const PixMap noPixels(GXCreateGSPixMap(0, 16, 72, 72, 0));
    const PixMap picture = QuadrantPixMap(8, 8);
    struct Case {
        const char* what;
        GSPixMapHandle pixMap;
        FTM::TypeID type;
        Int16 pixelBits;
    };
    // Each row has one thing wrong and is otherwise encodable, so a refusal can only come from the
    // thing it names.
    const Case cases[] = {
        {"a map of zero width", noPixels.get(), FTM::JpegType, 24},
        {"no map", nullptr, FTM::JpegType, 24},
        {"8 pixel bits", picture.get(), FTM::JpegType, 8},
        {"a type it does not write", picture.get(), FTM::PngType, 24},
    };
    // If the zero-width map could not be created, the first case would silently repeat the "no
    // map" one.
    ASSERT_NE(noPixels, nullptr);
    for (const Case& c : cases) {
        // Starts as a non-null junk value, its own address, so a null afterwards proves that the
        // failing call cleared it.
        GSHandle result = reinterpret_cast<GSHandle>(&result);
        EXPECT_NE(GX::ImageBase::ConvertFromPixMap(c.pixMap, c.type, &result, Options(9000, c.pixelBits)),
                  NoError)
            << c.what;
        EXPECT_EQ(result, nullptr) << c.what;
    }
}

TEST(PixMapCodingTest, EveryReadFormatDecodesIntoArgb) {
    // The number is the difference allowed in a channel. Lossless 8-bit formats must match
    // exactly; Radiance HDR rounds through a shared exponent and JPEG is lossy.
    const std::pair<PictureFormat, int> formats[] = {
        {PictureFormat::Png, 0}, {PictureFormat::Bmp, 0}, {PictureFormat::Gif, 0},   {PictureFormat::Tga, 0},
        {PictureFormat::Psd, 0}, {PictureFormat::Hdr, 3}, {PictureFormat::Jpeg, 12},
    };
    for (const auto& [format, tolerance] : formats) {
        const Handle file = HandleOf(QuadrantPicture(format, 32, 16));
        GSPixMapHandle decoded = nullptr;
        // With an unknown type given, the decoder has to recognise each format from the bytes
        // alone.
        ASSERT_EQ(GX::ImageBase::ConvertToPixMap(file.handle, FTM::UnknownType, &decoded, GSPixelTypeARGB32),
                  NoError)
            << FormatName(format);
        // Takes ownership at once, so the map is released even if a size check below ends the
        // test.
        const PixMap pixMap(decoded);
        ASSERT_EQ(GXGetGSPixMapWidth(decoded), 32) << FormatName(format);
        ASSERT_EQ(GXGetGSPixMapHeight(decoded), 16) << FormatName(format);
        // One point inside each 16 x 8 quarter. The picture is wider than it is high, so swapped
        // sides or rows in the wrong order would show.
        for (const auto& [x, y] : {std::pair{4, 4}, {28, 4}, {4, 12}, {28, 12}}) {
            const auto argb = ArgbAt(decoded, x, y);
            EXPECT_EQ(argb[0], 0xFF) << FormatName(format);
            EXPECT_TRUE(Near({argb[1], argb[2], argb[3]}, QuadrantColour(x, y, 32, 16), tolerance))
                << FormatName(format) << " at " << x << "," << y;
        }
    }
}

TEST(PixMapCodingTest, TheContentDecidesTheTypeAndMustMatchAGivenOne) {
    const Handle png = HandleOf(QuadrantPicture(PictureFormat::Png, 8, 8));
    const Handle tga = HandleOf(QuadrantPicture(PictureFormat::Tga, 8, 8));
    struct Case {
        // A pointer, because a copied Handle would release the same handle a second time.
        const Handle* file;
        FTM::TypeID type;
        GSErrCode result;
    };
    const Case cases[] = {
        {&png, FTM::PngType, NoError},
        {&png, FTM::JpegType, GX::ImageBadData},
        {&tga, FTM::TargaType, NoError},
        {&tga, FTM::UnknownType, NoError},
    };
    for (const Case& c : cases) {
        GSPixMapHandle decoded = nullptr;
        EXPECT_EQ(GX::ImageBase::ConvertToPixMap(c.file->handle, c.type, &decoded, 4), c.result) << c.type;
        // The error code and the map must agree: a map exists exactly when the call reports
        // success.
        EXPECT_EQ(decoded != nullptr, c.result == NoError);
        GXDeleteGSPixMap(decoded);
    }
}

TEST(PixMapCodingTest, DamagedOrHostileBytesAreRefused) {
    const auto png = QuadrantPicture(PictureFormat::Png, 64, 64);
    const auto jpeg = QuadrantPicture(PictureFormat::Jpeg, 64, 64);
    auto huge = QuadrantPicture(PictureFormat::Png, 1, 1);
    // IHDR's width and height, big-endian after the signature and the chunk head: 40000 x 40000.
    for (const std::size_t at : {16u, 20u}) {
        // The width sits at byte 16, after 8 signature bytes, 4 of chunk length and 4 of chunk
        // type, and the height follows at 20. 0x9C40 is 156 * 256 + 64 = 40000. At 4 bytes a pixel
        // such a map would need 6.4 billion bytes, more than 32 bits can count.
        huge[at] = 0;
        huge[at + 1] = 0;
        huge[at + 2] = 0x9C;
        huge[at + 3] = 0x40;
    }
    const std::string text = "no picture at all, only words";
    // Half a picture still begins with its signature, so the truncated files look like their
    // format at first and must be refused for what is missing later.
    const std::pair<const char*, std::vector<unsigned char>> cases[] = {
        {"text", {text.begin(), text.end()}},
        {"a truncated PNG", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}},
        {"a truncated JPEG", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)}},
        {"a PNG that claims 40000 x 40000 pixels", huge},
        {"nothing", {}},
    };
    for (const auto& [what, bytes] : cases) {
        const Handle file = HandleOf(bytes);
        // Non-null junk again, so that the check for null below means the call wrote it.
        GSPixMapHandle decoded = reinterpret_cast<GSPixMapHandle>(&decoded);
        EXPECT_EQ(GX::ImageBase::ConvertToPixMap(file.handle, FTM::UnknownType, &decoded, 4),
                  GX::ImageBadData)
            << what;
        EXPECT_EQ(decoded, nullptr) << what;
    }
}

TEST(PixMapCodingTest, APictureFileIsKnownByItsContentNotItsName) {
    TemporaryFolder folder;
    const std::string text = "plain words";
    struct Case {
        const char* name;
        std::vector<unsigned char> content;
        FTM::TypeID type;
        UInt32 width, height;
    };
    // wood.jpg holds PNG bytes, brick has no extension and notes.png holds only text, so going by
    // the name would give a wrong answer for each. Content that is no picture reports the unknown
    // type and a size of 0 x 0.
    const Case cases[] = {
        {"wood.png", QuadrantPicture(PictureFormat::Png, 32, 16), FTM::PngType, 32, 16},
        {"wood.jpg", QuadrantPicture(PictureFormat::Png, 20, 10), FTM::PngType, 20, 10},
        {"brick", QuadrantPicture(PictureFormat::Jpeg, 24, 8), FTM::JpegType, 24, 8},
        {"tile.tga", QuadrantPicture(PictureFormat::Tga, 6, 4), FTM::TargaType, 6, 4},
        {"sky.hdr", QuadrantPicture(PictureFormat::Hdr, 8, 2), FTM::RadianceType, 8, 2},
        {"notes.png", {text.begin(), text.end()}, FTM::UnknownType, 0, 0},
    };
    for (const Case& c : cases) {
        WriteFile(folder.Path() / c.name, c.content);
        const GX::Image image(IO::Location(folder.Path() / c.name));
        EXPECT_EQ(image.GetTypeID(), c.type) << c.name;
        EXPECT_EQ(image.GetWidth(), c.width) << c.name;
        EXPECT_EQ(image.GetHeight(), c.height) << c.name;
    }
    // A file that does not exist still gives a usable Image object, which reports the unknown
    // type.
    const GX::Image missing(IO::Location(folder.Path() / "missing.png"));
    EXPECT_EQ(missing.GetTypeID(), FTM::UnknownType);
}

} // namespace
