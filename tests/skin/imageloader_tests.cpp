// The bounded image loader: real files of every format the toolkit reads load; the same files
// with a header declaring a huge size are refused before decoding.
#include <cstdlib>
#include <cstring>
#include <functional>

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

#include "fixture.h"
#include "hostileimages.h"
#include "imageloader.h"
#include "logcapture.h"
#include "skinsupport.h"

using namespace wxStowletInternal;

namespace {

void PutLe16(std::string& b, size_t at, uint32_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8 & 0xFF);
}
void PutLe32(std::string& b, size_t at, uint32_t v)
{
    PutLe16(b, at, v & 0xFFFF);
    PutLe16(b, at + 2, v >> 16);
}
void PutBe16(std::string& b, size_t at, uint32_t v)
{
    b[at] = char(v >> 8 & 0xFF);
    b[at + 1] = char(v & 0xFF);
}
void PutBe32(std::string& b, size_t at, uint32_t v)
{
    PutBe16(b, at, v >> 16);
    PutBe16(b, at + 2, v & 0xFFFF);
}
uint32_t Le32(const std::string& b, size_t at)
{
    return uint32_t((unsigned char)b[at]) | uint32_t((unsigned char)b[at + 1]) << 8
        | uint32_t((unsigned char)b[at + 2]) << 16 | uint32_t((unsigned char)b[at + 3]) << 24;
}

struct FormatCase
{
    const char* name;
    wxBitmapType type;
    // Rewrites the saved file's header to declare a huge size.
    std::function<void(std::string&)> inflate;
};

std::string Encode(const wxImage& picture, wxBitmapType type)
{
    wxImage image = picture;
    // The GIF writer takes only images with a palette.
    if (type == wxBITMAP_TYPE_GIF) {
        // (Asking it for 256 colours overruns its palette in this toolkit version.)
        EXPECT_TRUE(wxQuantize::Quantize(picture, image, 64));
    }
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

} // namespace

class ImageLoaderTest : public StowletTest
{
protected:
    ScratchDir dir;
};

TEST_F(ImageLoaderTest, RealImagesLoadAndInflatedHeadersAreRefused)
{
    const FormatCase cases[] = {
        { "png", wxBITMAP_TYPE_PNG, [](std::string& b) { PutBe32(b, 16, 30000); } },
        { "bmp", wxBITMAP_TYPE_BMP, [](std::string& b) { PutLe32(b, 18, 30000); } },
        { "jpeg", wxBITMAP_TYPE_JPEG,
            [](std::string& b) { PutBe16(b, b.find("\xff\xc0") + 7, 0xFFFF); } },
        { "xpm", wxBITMAP_TYPE_XPM,
            [](std::string& b) { b.replace(b.find("\"20 10"), 6, "\"30000 30000"); } },
        { "ico", wxBITMAP_TYPE_ICO, [](std::string& b) { PutLe32(b, Le32(b, 18) + 4, 30000); } },
        { "cur", wxBITMAP_TYPE_CUR, [](std::string& b) { PutLe32(b, Le32(b, 18) + 4, 30000); } },
    };
    wxImage picture(20, 10);
    picture.SetRGB(wxRect(0, 0, 20, 10), 40, 80, 120);
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = Encode(picture, c.type);
        const wxString good = dir.File(wxString("good.") + c.name);
        WriteBytes(good, bytes);
        const wxImage loaded = StowletLoadImage(good);
        ASSERT_TRUE(loaded.IsOk());
        EXPECT_EQ(loaded.GetSize(), wxSize(20, 10));
        // The size read from the header is the decoded one, except where the decoder picks one
        // of an icon's several images.
        wxSize declared;
        EXPECT_TRUE(StowletCheckImageHeader(bytes, good, &declared));
        const bool several = c.type == wxBITMAP_TYPE_ICO || c.type == wxBITMAP_TYPE_CUR;
        EXPECT_EQ(declared, several ? wxDefaultSize : wxSize(20, 10));

        c.inflate(bytes);
        const wxString huge = dir.File(wxString("huge.") + c.name);
        WriteBytes(huge, bytes);
        EXPECT_FALSE(StowletLoadImage(huge).IsOk());
    }
}

// Formats whose decoders take the size by rules a check cannot match (every frame, repeated
// fields, a text header) or crash on crafted files are refused whatever the file holds, with a
// line naming it.
TEST_F(ImageLoaderTest, FormatsThatCannotBeBoundedAreRefused)
{
    wxImage picture(20, 10);
    picture.SetRGB(wxRect(0, 0, 20, 10), 40, 80, 120);
    for (wxBitmapType type : { wxBITMAP_TYPE_GIF, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_PNM,
             wxBITMAP_TYPE_TGA, wxBITMAP_TYPE_PCX }) {
        const wxString path = dir.File(wxString::Format("good.%d", int(type)));
        WriteBytes(path, Encode(picture, type));
        LogCapture log;
        EXPECT_FALSE(StowletLoadImage(path).IsOk()) << type;
        EXPECT_TRUE(log.Has(path + "\" refused")) << log.text;
        EXPECT_TRUE(log.Has("not accepted")) << log.text;
    }
}

// Each file gets past a check that parses its header differently from the decoder, or makes the
// decoder work far beyond its size; each is refused before anything is decoded, never raising a
// toolkit assertion (which the test harness fails on).
TEST_F(ImageLoaderTest, HostileFilesAreRefusedBeforeDecoding)
{
    const std::string progressive
        = ReadBytes(STOWLET_SOURCE_DIR "/tests/skin/data/progressive.jpg");
    ASSERT_FALSE(progressive.empty());
    for (const HostileImage& image : HostileImages(progressive)) {
        SCOPED_TRACE(image.name);
        const wxString path = dir.File(image.name);
        WriteBytes(path, image.bytes);
        LogCapture log;
        EXPECT_FALSE(StowletLoadImage(path).IsOk());
        EXPECT_TRUE(log.Has(path + "\" refused")) << log.text;
    }
}

// A progressive JPEG decodes in one pass over the image per scan: up to the limit they load,
// one more is refused. Truncated XPM rows are refused rather than read past.
TEST_F(ImageLoaderTest, ScansAndRowsAreCountedAgainstWhatIsDecoded)
{
    const std::string progressive
        = ReadBytes(STOWLET_SOURCE_DIR "/tests/skin/data/progressive.jpg");
    const struct
    {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        { "progressive.jpg", progressive, true },
        { "at-limit.jpg", JpegWithScans(progressive, int(kStowletMaxImageScans)), true },
        { "over-limit.jpg", JpegWithScans(progressive, int(kStowletMaxImageScans) + 1), false },
        { "whole.xpm",
            "/* XPM */\nstatic char* x[] = {\n\"3 2 1 1\",\n\"a c "
            "#ff0000\",\n\"aaa\",\n\"aaa\"};\n",
            true },
        { "short-row.xpm",
            "/* XPM */\nstatic char* x[] = {\n\"3 2 1 1\",\n\"a c #ff0000\",\n\"aaa\",\n\"a\"};\n",
            false },
        { "no-pixels.bmp",
            [] {
                std::string b = Encode(wxImage(2, 2), wxBITMAP_TYPE_BMP);
                PutLe32(b, 18, 0); // a width of 0
                return b;
            }(),
            false },
        { "negative-width.bmp",
            [] {
                std::string b = Encode(wxImage(2, 2), wxBITMAP_TYPE_BMP);
                PutLe32(b, 18, uint32_t(-12));
                return b;
            }(),
            false },
        { "missing-row.xpm",
            "/* XPM */\nstatic char* x[] = {\n\"3 2 1 1\",\n\"a c #ff0000\",\n\"aaa\"};\n", false },
        { "repeated-colour.xpm",
            "/* XPM */\nstatic char* x[] = {\n\"1 1 2 1\",\n\"a c #ff0000\",\n\"a c "
            "#00ff00\",\n\"a\"};\n",
            false },
        // An icon's bitmap holds its image above its mask, so the decoder halves the declared
        // height: a height of 1 decodes to no rows at all.
        { "one-row.ico",
            [] {
                std::string b = Encode(wxImage(2, 2), wxBITMAP_TYPE_ICO);
                PutLe32(b, Le32(b, 18) + 8, 1);
                return b;
            }(),
            false },
        { "one-row.cur",
            [] {
                std::string b = Encode(wxImage(2, 2), wxBITMAP_TYPE_CUR);
                PutLe32(b, Le32(b, 18) + 8, uint32_t(-1));
                return b;
            }(),
            false },
    };
    for (const auto& c : cases) {
        const wxString path = dir.File(c.name);
        WriteBytes(path, c.bytes);
        wxLogNull quiet;
        EXPECT_EQ(StowletLoadImage(path).IsOk(), c.loads) << c.name;
    }
}

// STOWLET_WRITE_HOSTILE_IMAGES=<folder> writes the hostile files there (for the fuzz corpus).
TEST_F(ImageLoaderTest, WriteHostileImagesOnRequest)
{
    const char* folder = std::getenv("STOWLET_WRITE_HOSTILE_IMAGES");
    if (!folder)
        GTEST_SKIP() << "set STOWLET_WRITE_HOSTILE_IMAGES to a folder to write the files";
    const std::string progressive
        = ReadBytes(STOWLET_SOURCE_DIR "/tests/skin/data/progressive.jpg");
    for (const HostileImage& image : HostileImages(progressive))
        WriteBytes(wxString(folder) + "/" + image.name, image.bytes);
}

TEST_F(ImageLoaderTest, LimitsAreGenerousForRealSkinImages)
{
    // A strip as long as the side limit allows.
    wxImage strip(kStowletMaxImageSide, 4);
    const wxString path = dir.File("strip.png");
    ASSERT_TRUE(strip.SaveFile(path, wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(StowletLoadImage(path).IsOk());

    wxImage wider(kStowletMaxImageSide + 1, 1);
    ASSERT_TRUE(wider.SaveFile(dir.File("wider.png"), wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(StowletLoadImage(dir.File("wider.png")).IsOk());

    // A header too short to hold the size is refused, not guessed.
    WriteBytes(dir.File("short.png"), std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    EXPECT_FALSE(StowletLoadImage(dir.File("short.png")).IsOk());
    EXPECT_FALSE(StowletLoadImage("").IsOk());
}
