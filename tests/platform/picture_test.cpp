/*
 * Runs pictures through the PNG encoder and back, and feeds the decoder hand-made, damaged and
 * oversized bytes as well as a real JPEG. Good input is unwrapped with value(), which throws and
 * so fails the test if nothing was decoded, while bad input has to give an empty result.
 */
#include "platform/picture.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/folders.h"

namespace platform {
namespace {

using namespace std::string_literals;

// One opaque colour except at the top right, where an opacity of 128 tells the two PNG forms
// apart.
Picture sample() {
    Picture picture(3, 2, {10, 20, 30, 255});
    picture.at(2, 0) = {200, 100, 50, 128};
    return picture;
}

TEST(Picture, SurvivesPngWithAndWithoutOpacity) {
    // The signature takes 8 bytes, the chunk's length and type 8, and width, height and bit depth
    // 9, so the colour type is at 8 + 8 + 9 = 25. A 2 there means RGB without opacity.
    constexpr size_t kColourTypeOffset = 25;
    EXPECT_TRUE(decodePicture(encodePng(sample())).value().pixels == sample().pixels);

    const std::string rgb = encodePng(sample(), PngChannels::Rgb);
    EXPECT_EQ(rgb.at(kColourTypeOffset), 2);
    // Opacity is dropped and not blended into the colour, so 128 comes back as 255.
    EXPECT_TRUE(decodePicture(rgb).value().at(2, 0) == (Rgba{200, 100, 50, 255}));
}

TEST(Picture, Reads16BitSamplesWithoutAGammaAsSrgb) {
    // Two pixels of grey and opacity, 16 bits each and no gAMA chunk: (0x8080, 0xffff) and (0x4000, 0x8080).
    const std::string file =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x01\x10\x04\0\0\0\x0e\xbb\x6b\x42\0\0\0\x11IDAT\x78\x9c"
        "\x63\x68\x68\xf8\xff\xdf\x81\xa1\xa1\x01\0\x14\xfe\x04\x3f\x2f\x1d\xb9\xe4\0\0\0\0IEND\xae\x42\x60\x82"s;
    const Picture picture = decodePicture(file).value();
    EXPECT_TRUE(picture.at(0, 0) == (Rgba{128, 128, 128, 255}));
    // 0x4000 scales to 64 as it stands; taken for linear light it would come out near 137.
    EXPECT_TRUE(picture.at(1, 0) == (Rgba{64, 64, 64, 128}));
}

TEST(Picture, RefusesDamagedAndOversizedFiles) {
    const std::string png = encodePng(sample());
    // The header chunk ends at byte 33, so the cuts at 20 and 45 fall inside it and after it. The
    // last file is whole but one pixel past the limit.
    for (const std::string& file : {""s, "GIF89a"s, png.substr(0, 20), png.substr(0, 45), "\xff\xd8\xff\xe0\xff\xff"s,
                                    encodePng({kMaxPictureSide + 1, 1})}) {
        EXPECT_FALSE(decodePicture(file)) << file.size();
    }
}

TEST(Picture, DecodesAJpegPhotoOpaque) {
    const auto file = files::read(folders::content() / "resources/Calendar/gatu_12.jpg").value();
    const auto size = measurePicture(file).value();
    const Picture photo = decodePicture(file).value();
    EXPECT_EQ(photo.width, size.width);
    EXPECT_EQ(photo.height, size.height);
    EXPECT_TRUE(std::ranges::all_of(photo.pixels, [](Rgba pixel) { return pixel.a == 255; }));
    // A blank or flat picture of the right size would pass the checks above, but not this one.
    const auto colours = std::ranges::count_if(photo.pixels, [&](Rgba pixel) { return pixel != photo.pixels[0]; });
    EXPECT_GT(colours, std::ssize(photo.pixels) / 2);
}

TEST(Picture, MeasuresAJpegPastItsOtherSegments) {
    // The first segment's length of 4 counts its own two bytes, so J and F are skipped and the
    // frame header follows. That gives the height first, 0x01 0x02 = 0x102, and then the width.
    const auto size = measurePicture("\xff\xd8\xff\xe0\0\4JF\xff\xc2\0\x11\x08\x01\x02\0\x30\3"s);
    EXPECT_EQ(size.value().width, 0x30);
    EXPECT_EQ(size.value().height, 0x102);
}

}  // namespace
}  // namespace platform
