/*
 * Checks the readers and writers for numbers, XML, images and files, mostly by a round trip or by
 * input that has to be refused. Refusal shows as an empty or failed result that the caller can
 * test.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "platform/Xml.h"
#include "platform/headless/HeadlessHost.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Jpeg.h"

namespace vizlume {
namespace {

using testing::ElementsAre;

TEST(Numbers, AreCutReadAndWrittenSafely) {
    // Cutting goes towards zero, not down. NaN becomes 0, and values beyond the int range stop at
    // its ends.
    EXPECT_EQ(toInt(-12.7), -12);
    EXPECT_EQ(toInt(NAN), 0);
    EXPECT_EQ(toInt(1e300), INT_MAX);
    EXPECT_EQ(toInt(-INFINITY), INT_MIN);
    EXPECT_EQ(parseReal(" -1.5e2\n"), -150);
    for (const char* text : {"", "1,5", "12px", "nan", "inf", "1e999"})
        EXPECT_EQ(parseReal(text), std::nullopt) << text;
    EXPECT_EQ(formatReal(800.0 / 2000), "0.4");
    EXPECT_EQ(formatReal(100000), "100000");
    // CR LF counts as one break and so does a lone CR, while two LF in a row leave an empty line
    // between them.
    EXPECT_THAT(splitLines("a\r\nb\rc\n\nd"), ElementsAre("a", "b", "c", "", "d"));
}

TEST(Xml, ReadsBackWhatItWrites) {
    Result<XmlElement> root = parseXml("<?xml version='1.0'?>\n<r><a id='1'> x &amp; 顔 </a><!-- c --><b>1</b></r>\n");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->childText("a"), "x & 顔");
    root->setChildText("b", "2");
    root->setChildText("c", "<");
    // Reading trims the text and drops the comment, setChildText appends a child that was missing,
    // and the writer settles quotes and indentation.
    EXPECT_EQ(root->toString(), "<r>\n  <a id=\"1\">x &amp; 顔</a>\n  <b>2</b>\n  <c>&lt;</c>\n</r>");
    EXPECT_EQ(*parseXml(root->toString()), *root);
}

TEST(Xml, RefusesMalformedAndHostileTexts) {
    std::string deep;
    // These tags are never closed, so the text is malformed as well as deep; the parser must reach
    // its refusal without running out of stack.
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    for (const std::string& text : {std::string(),
                                    deep,
                                    {"text"},
                                    {"<a><b></a>"},
                                    {"<a/><b/>"},
                                    {"<a>1"},
                                    {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"}}) {
        EXPECT_FALSE(parseXml(text)) << text.substr(0, 40);
    }
}

TEST(ImageCodecs, KeepPixelsAndOrientationAndRefuseTheRest) {
    // The crop leaves a transparent margin, so the round trip covers clear pixels as well as
    // partly opaque ones.
    const Bitmap picture = Bitmap(30, 10, makePixel(0x2080F0, 200)).cropped({0, 0, 40, 20});
    const std::string png = encodePng(picture);
    EXPECT_EQ(*decodeImage(png), picture);
    EXPECT_EQ(decodeImageReduced(png, 10)->rect(), (PixelRect{0, 0, 10, 5}));
    // The limit of 39 is one below the longer side of 40.
    EXPECT_FALSE(decodeImage(png, 39));
    EXPECT_FALSE(decodeImage(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(decodeImage("P1 1 1 1")) << "another format that Qt knows";

    EXPECT_EQ(readOrientation(png), 1);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const std::string jpeg = encodeOrientedJpeg(picture, orientation);
        EXPECT_EQ(readOrientation(jpeg), orientation);
        // Whichever of the eight orientations the file records, the decoded picture has the same
        // 40 by 20.
        EXPECT_EQ(decodeImage(jpeg)->rect(), picture.rect());
    }
}

TEST(ImageCodecs, RefuseAJpegThatCannotHoldThePixelsItDeclares) {
    std::string jpeg = encodeJpeg(Bitmap(2000, 2000, makePixel(0x808080)));
    EXPECT_TRUE(decodeImageReduced(jpeg, 100)) << "a flat picture makes the smallest file";
    constexpr int kHeightThenWidth = 5;  // bytes into the frame header
    // Marker, length and precision take 2 + 2 + 1 bytes, then height and width two each. 0x3030 is
    // 12336, so the header now declares about 38 times the pixels that were encoded.
    jpeg.replace(jpeg.find("\xFF\xC0") + kHeightThenWidth, 4, "\x30\x30\x30\x30");
    EXPECT_FALSE(decodeImageReduced(jpeg, 100));
}

TEST(ImageCodecs, LeaveTheComplaintToTheCaller) {
    const Bitmap picture(40, 40, makePixel(0x808080));
    testing::internal::CaptureStderr();
    for (const std::string& file : {encodePng(picture), encodeJpeg(picture)})
        EXPECT_FALSE(decodeImage(file.substr(0, 70)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Files, AreWholeOrAbsentAndNewOnesReplaceNothing) {
    const HeadlessHost host;
    const std::string directory = host.home() + "/a/b";
    EXPECT_TRUE(listFiles(directory)->empty());
    ASSERT_TRUE(writeFile(directory + "/x.jpg", "old"));
    {
        // While disk lives, the eight-byte texts do not fit. The old x.jpg has to survive and no
        // y.jpg may be left behind, which the reads and the listing below confirm.
        const FullDisk disk(4);
        EXPECT_FALSE(writeFile(directory + "/x.jpg", "too long"));
        EXPECT_FALSE(writeNewFile(directory + "/y.jpg", "too long"));
    }
    EXPECT_EQ(*writeNewFile(directory + "/x.jpg", "new"), directory + "/x-2.jpg");
    EXPECT_EQ(*readFile(directory + "/x.jpg"), "old");
    EXPECT_EQ(*readFile(directory + "/x-2.jpg"), "new");
    EXPECT_THAT(*listFiles(directory), ElementsAre("x-2.jpg", "x.jpg"));
    EXPECT_FALSE(listFiles(directory + "/x.jpg"));
}

TEST(PicturesFolder, TwoSavesInOneSecondMakeTwoFiles) {
    HeadlessHost host;
    // The saves follow each other directly, so a name made from the second alone would be likely
    // to collide.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(host.photoLibrary().add(Bitmap(8, 8, kWhite)));
    EXPECT_EQ(listFiles(host.home() + "/pictures")->size(), 2u);
}

}  // namespace
}  // namespace vizlume
