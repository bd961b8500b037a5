// The bounded image loader: real files of every format the toolkit reads load; the same files
// with a header declaring a huge size are refused before decoding.
#include <cstring>
#include <functional>

#include <wx/mstream.h>
#include <wx/quantize.h>

#include "fixture.h"
#include "imageloader.h"
#include "skinsupport.h"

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

// Sets the width in the first page's directory of a little-endian TIFF file.
void PatchTiffWidth(std::string& b, uint32_t width)
{
    ASSERT_EQ(b.substr(0, 2), "II");
    const size_t ifd = Le32(b, 4);
    const uint32_t count
        = uint32_t((unsigned char)b[ifd]) | uint32_t((unsigned char)b[ifd + 1]) << 8;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = ifd + 2 + i * 12;
        if ((unsigned char)b[entry] == 0 && (unsigned char)b[entry + 1] == 1) { // tag 256
            if ((unsigned char)b[entry + 2] == 3)
                PutLe16(b, entry + 8, width);
            else
                PutLe32(b, entry + 8, width);
            return;
        }
    }
    FAIL() << "no width tag";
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
        { "gif", wxBITMAP_TYPE_GIF, [](std::string& b) { PutLe16(b, 6, 0xFFFF); } },
        { "tiff", wxBITMAP_TYPE_TIFF, [](std::string& b) { PatchTiffWidth(b, 30000); } },
        { "pnm", wxBITMAP_TYPE_PNM,
            [](std::string& b) { b.replace(0, b.find("\n255\n"), "P6\n30000 30000"); } },
        { "pcx", wxBITMAP_TYPE_PCX, [](std::string& b) { PutLe16(b, 8, 0xFFFF); } },
        { "xpm", wxBITMAP_TYPE_XPM,
            [](std::string& b) { b.replace(b.find("\"20 10"), 6, "\"30000 30000"); } },
        { "ico", wxBITMAP_TYPE_ICO, [](std::string& b) { PutLe32(b, Le32(b, 18) + 4, 30000); } },
        { "cur", wxBITMAP_TYPE_CUR, [](std::string& b) { PutLe32(b, Le32(b, 18) + 4, 30000); } },
        { "tga", wxBITMAP_TYPE_TGA, [](std::string& b) { PutLe16(b, 12, 0xFFFF); } },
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

        c.inflate(bytes);
        const wxString huge = dir.File(wxString("huge.") + c.name);
        WriteBytes(huge, bytes);
        EXPECT_FALSE(StowletLoadImage(huge).IsOk());
    }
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
