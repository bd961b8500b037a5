#include "hostileimages.h"

#include <cstdint>

namespace {

void Le16(std::string& b, uint32_t v)
{
    b += char(v & 0xFF);
    b += char(v >> 8 & 0xFF);
}
void Le32(std::string& b, uint32_t v)
{
    Le16(b, v & 0xFFFF);
    Le16(b, v >> 16);
}
void Be16(std::string& b, uint32_t v)
{
    b += char(v >> 8 & 0xFF);
    b += char(v & 0xFF);
}
void Be32(std::string& b, uint32_t v)
{
    Be16(b, v >> 16);
    Be16(b, v & 0xFFFF);
}

// One little-endian TIFF directory entry of type SHORT (3) or LONG (4) with one value.
void TiffEntry(std::string& b, uint32_t tag, uint32_t type, uint32_t value)
{
    Le16(b, tag);
    Le16(b, type);
    Le32(b, 1);
    if (type == 3) {
        Le16(b, value);
        Le16(b, 0);
    } else {
        Le32(b, value);
    }
}

// A 1 x 1 icon file with a 32-bit image, as the frame of an animated cursor.
std::string TinyIcon()
{
    std::string b;
    Le16(b, 0);
    Le16(b, 1); // icon
    Le16(b, 1); // one image
    b += char(1);
    b += char(1);
    b += std::string(2, '\0');
    Le16(b, 1);
    Le16(b, 32);
    const uint32_t imageSize = 40 + 4 + 4;
    Le32(b, imageSize);
    Le32(b, 22);
    Le32(b, 40);
    Le32(b, 1);
    Le32(b, 2); // image and mask
    Le16(b, 1);
    Le16(b, 32);
    b += std::string(24, '\0');
    b += std::string("\x10\x20\x30\xff", 4);
    b += std::string(4, '\0'); // mask row
    return b;
}

void RiffChunk(std::string& b, const char* id, const std::string& body)
{
    b += std::string(id, 4);
    Le32(b, uint32_t(body.size()));
    b += body;
    if (body.size() & 1)
        b += '\0';
}

} // namespace

std::string GifHiddenDescriptor()
{
    std::string b = "GIF89a";
    Le16(b, 1);
    Le16(b, 1);
    b += std::string("\x00\x00\x00", 3); // no colour table
    b += std::string("\x21\xf9", 2);
    // The decoder reads these six bytes and goes on; a reader of sub-blocks skips 16.
    b += std::string("\x10\x00\x00\x00\x00\x00", 6);
    b += '\x2c';
    Le16(b, 0);
    Le16(b, 0);
    Le16(b, 0xFFFF);
    Le16(b, 0xFFFF);
    b += '\x00';
    b += '\x02'; // code size: where the sub-block reader lands, and goes on from
    b += std::string("\x02\x4c\x01\x00", 4);
    b += std::string("\x21\xfe\x1f", 3); // a comment filling the file to 72 bytes
    b += std::string(31, 'x');
    b += std::string("\x00\x3b", 2);
    return b;
}

std::string TiffSizeTwice()
{
    std::string b = "II";
    Le16(b, 42);
    Le32(b, 8);
    const int entries = 11;
    Le16(b, entries);
    const uint32_t data = 8 + 2 + entries * 12 + 4;
    TiffEntry(b, 256, 3, 16384);
    TiffEntry(b, 256, 3, 1);
    TiffEntry(b, 257, 3, 16384);
    TiffEntry(b, 257, 3, 1);
    TiffEntry(b, 258, 3, 8); // bits per sample
    TiffEntry(b, 259, 3, 32773); // PackBits
    TiffEntry(b, 262, 3, 1); // black is zero
    TiffEntry(b, 273, 4, data); // the strip
    TiffEntry(b, 277, 3, 1);
    TiffEntry(b, 278, 4, 16384);
    TiffEntry(b, 279, 4, 3000);
    Le32(b, 0);
    // PackBits runs of 128 equal bytes: 3000 bytes unpack to 192,000 pixels.
    for (int i = 0; i < 1500; ++i)
        b += std::string("\x81\x7f", 2);
    return b;
}

std::string IffTwoHeaders()
{
    auto header = [](uint32_t w, uint32_t h) {
        std::string c = "BMHD";
        Be32(c, 20);
        Be16(c, w);
        Be16(c, h);
        Be32(c, 0);
        c += '\x01'; // planes
        c += std::string(3, '\0');
        Be16(c, 0);
        c += std::string("\x0a\x0b", 2);
        Be16(c, w);
        Be16(c, h);
        return c;
    };
    std::string body = "ILBM" + header(1, 1) + header(16384, 16384) + "BODY";
    Be32(body, 2);
    body += std::string("\x00\x00", 2);
    std::string b = "FORM";
    Be32(b, uint32_t(body.size()));
    return b + body;
}

std::string AniMoreStepsThanFrames(unsigned steps)
{
    std::string anih;
    Le32(anih, 36);
    Le32(anih, 1); // frames
    Le32(anih, steps);
    Le32(anih, 0);
    Le32(anih, 0);
    Le32(anih, 0);
    Le32(anih, 0);
    Le32(anih, 10); // display rate
    Le32(anih, 1); // icon frames
    std::string frames = "fram";
    RiffChunk(frames, "icon", TinyIcon());
    std::string body = "ACON";
    RiffChunk(body, "anih", anih);
    RiffChunk(body, "LIST", frames);
    std::string b = "RIFF";
    Le32(b, uint32_t(body.size()));
    return b + body;
}

std::string JpegWithScans(const std::string& progressive, int scans)
{
    // The last scan (from its start-of-scan marker to the end-of-image marker), repeated.
    const size_t last = progressive.rfind("\xff\xda");
    const size_t end = progressive.rfind("\xff\xd9");
    if (last == std::string::npos || end == std::string::npos || end < last)
        return std::string();
    const std::string scan = progressive.substr(last, end - last);
    std::string b = progressive.substr(0, end);
    size_t have = 0;
    for (size_t at = 0; (at = b.find("\xff\xda", at)) != std::string::npos; at += 2)
        ++have;
    for (int i = int(have); i < scans; ++i)
        b += scan;
    return b + "\xff\xd9";
}

std::string XpmHeaderInComment()
{
    return "/* XPM */\n"
           "/* the real array: { \"1 1 1 1\", \"a c #ff0000\", \"a\" } */\n"
           "static const char* picture[] = {\n"
           "\"20000 20000 1 1\",\n"
           "\"a c #ff0000\",\n"
           "\"aaaa\"\n"
           "};\n";
}

std::string BmpShortPalette()
{
    const uint32_t pixels = 14 + 40 + 4;
    std::string b = "BM";
    Le32(b, pixels + 4);
    Le32(b, 0);
    Le32(b, pixels);
    Le32(b, 40);
    Le32(b, 4); // width
    Le32(b, 1); // height
    Le16(b, 1);
    Le16(b, 8);
    Le32(b, 0); // no compression
    Le32(b, 4);
    Le32(b, 0);
    Le32(b, 0);
    Le32(b, 1); // one colour
    Le32(b, 0);
    b += std::string("\x10\x20\x30\0", 4);
    b += std::string(4, char(200));
    return b;
}

std::vector<HostileImage> HostileImages(const std::string& progressiveJpeg)
{
    return {
        { "gif-hidden-descriptor.gif", GifHiddenDescriptor() },
        { "tiff-size-twice.tif", TiffSizeTwice() },
        { "iff-two-headers.iff", IffTwoHeaders() },
        { "ani-two-steps.ani", AniMoreStepsThanFrames(2) },
        { "ani-50-million-steps.ani", AniMoreStepsThanFrames(50000000) },
        { "jpeg-200-scans.jpg", JpegWithScans(progressiveJpeg, 200) },
        { "xpm-header-in-comment.xpm", XpmHeaderInComment() },
        { "bmp-short-palette.bmp", BmpShortPalette() },
    };
}
