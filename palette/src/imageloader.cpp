#include "imageloader.h"

#include <cstdint>
#include <string>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "fileio.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Reading the declared size from an image header
// ---------------------------------------------------------------------------------------------

// Bounds-checked big- and little-endian reads from the file's bytes; a read past the end gives
// false, so a truncated header is simply "size unknown".
class Bytes
{
public:
    explicit Bytes(const std::string& data)
        : m_data(data)
    {
    }

    size_t Size() const { return m_data.size(); }
    bool Has(size_t offset, size_t count) const
    {
        return offset <= m_data.size() && count <= m_data.size() - offset;
    }
    bool U8(size_t at, uint32_t& v) const
    {
        if (!Has(at, 1))
            return false;
        v = Byte(at);
        return true;
    }
    bool Le16(size_t at, uint32_t& v) const
    {
        if (!Has(at, 2))
            return false;
        v = Byte(at) | Byte(at + 1) << 8;
        return true;
    }
    bool Be16(size_t at, uint32_t& v) const
    {
        if (!Has(at, 2))
            return false;
        v = Byte(at) << 8 | Byte(at + 1);
        return true;
    }
    bool Le32(size_t at, uint32_t& v) const
    {
        if (!Has(at, 4))
            return false;
        v = Byte(at) | Byte(at + 1) << 8 | Byte(at + 2) << 16 | uint32_t(Byte(at + 3)) << 24;
        return true;
    }
    bool Be32(size_t at, uint32_t& v) const
    {
        if (!Has(at, 4))
            return false;
        v = uint32_t(Byte(at)) << 24 | Byte(at + 1) << 16 | Byte(at + 2) << 8 | Byte(at + 3);
        return true;
    }
    bool Matches(size_t at, const char* text, size_t count) const
    {
        return Has(at, count) && m_data.compare(at, count, text, count) == 0;
    }
    char At(size_t at) const { return m_data[at]; }

private:
    uint32_t Byte(size_t at) const { return static_cast<unsigned char>(m_data[at]); }
    const std::string& m_data;
};

// What decoding the file would allocate: the largest side seen and the pixels of every frame.
struct Extent
{
    uint64_t maxSide = 0;
    uint64_t pixels = 0;

    void Add(uint64_t width, uint64_t height)
    {
        maxSide = std::max(maxSide, std::max(width, height));
        pixels += width * height;
    }
};

bool PngExtent(const Bytes& b, size_t at, Extent& e)
{
    uint32_t w, h;
    if (!b.Matches(at, "\x89PNG\r\n\x1a\n", 8) || !b.Matches(at + 12, "IHDR", 4)
        || !b.Be32(at + 16, w) || !b.Be32(at + 20, h))
        return false;
    e.Add(w, h);
    return true;
}

bool JpegExtent(const Bytes& b, Extent& e)
{
    size_t at = 2;
    for (;;) {
        uint32_t byte, marker, length;
        if (!b.U8(at, byte) || byte != 0xFF)
            return false;
        while (b.U8(at + 1, marker) && marker == 0xFF)
            ++at; // fill bytes
        if (!b.U8(at + 1, marker))
            return false;
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // markers without a segment
        if (marker == 0xD9 || marker == 0xDA)
            return false; // image data before any frame header
        if (!b.Be16(at, length) || length < 2)
            return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (frame) {
            uint32_t w, h;
            if (!b.Be16(at + 3, h) || !b.Be16(at + 5, w))
                return false;
            e.Add(w, h);
            return true;
        }
        at += length;
    }
}

// Skips a chain of GIF data sub-blocks starting at at; false when the file ends inside it.
bool SkipGifSubBlocks(const Bytes& b, size_t& at)
{
    uint32_t length;
    while (b.U8(at, length)) {
        at += 1 + length;
        if (length == 0)
            return true;
    }
    return false;
}

// The toolkit's decoder keeps every frame, so every image descriptor counts.
bool GifExtent(const Bytes& b, Extent& e)
{
    uint32_t w, h, flags;
    if (!b.Le16(6, w) || !b.Le16(8, h) || !b.U8(10, flags))
        return false;
    e.Add(w, h);
    e.pixels = 0; // the logical screen is not decoded; only its side counts
    size_t at = 13;
    if (flags & 0x80)
        at += 3u << ((flags & 7) + 1);
    uint32_t block;
    while (b.U8(at, block)) {
        if (block == 0x21) {
            at += 2;
            if (!SkipGifSubBlocks(b, at))
                break;
        } else if (block == 0x2C) {
            uint32_t fw, fh, local;
            if (!b.Le16(at + 5, fw) || !b.Le16(at + 7, fh) || !b.U8(at + 9, local))
                break;
            e.Add(fw, fh);
            at += 10;
            if (local & 0x80)
                at += 3u << ((local & 7) + 1);
            at += 1; // LZW code size
            if (!SkipGifSubBlocks(b, at))
                break;
        } else {
            break; // trailer or junk: the decoder stops here too
        }
    }
    return true;
}

bool BmpInfoExtent(const Bytes& b, size_t at, bool halfHeight, Extent& e)
{
    uint32_t headerSize, w, h;
    if (!b.Le32(at, headerSize))
        return false;
    if (headerSize == 12) {
        if (!b.Le16(at + 4, w) || !b.Le16(at + 6, h))
            return false;
    } else {
        if (!b.Le32(at + 4, w) || !b.Le32(at + 8, h))
            return false;
        // Signed in the file: a negative height means top-down rows.
        w = int32_t(w) < 0 ? 0u - w : w;
        h = int32_t(h) < 0 ? 0u - h : h;
    }
    e.Add(w, halfHeight ? h / 2 : h);
    return true;
}

// Icons and cursors: the directory's entries, and for each the size its own image declares.
bool IcoExtent(const Bytes& b, size_t at, Extent& e)
{
    uint32_t count;
    if (!b.Le16(at + 4, count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = at + 6 + size_t(i) * 16;
        uint32_t w, h, offset;
        if (!b.U8(entry, w) || !b.U8(entry + 1, h) || !b.Le32(entry + 12, offset))
            return false;
        e.Add(w ? w : 256, h ? h : 256);
        const size_t image = at + offset;
        if (b.Matches(image, "\x89PNG", 4)) {
            if (!PngExtent(b, image, e))
                return false;
        } else if (!BmpInfoExtent(b, image, true, e)) {
            return false;
        }
    }
    return true;
}

// Animated cursors: a RIFF file whose "icon" chunks are icon files; every frame is decoded.
bool AniExtent(const Bytes& b, size_t at, size_t end, int depth, Extent& e)
{
    if (depth > 4)
        return false;
    while (at + 8 <= end) {
        uint32_t size;
        if (!b.Le32(at + 4, size))
            return false;
        const size_t body = at + 8;
        if (size > end - body)
            size = uint32_t(end - body);
        if (b.Matches(at, "LIST", 4)) {
            if (!AniExtent(b, body + 4, body + size, depth + 1, e))
                return false;
        } else if (b.Matches(at, "icon", 4)) {
            if (!IcoExtent(b, body, e))
                return false;
        }
        at = body + size + (size & 1);
    }
    return true;
}

bool TgaExtent(const Bytes& b, Extent& e)
{
    uint32_t w, h;
    if (!b.Le16(12, w) || !b.Le16(14, h))
        return false;
    e.Add(w, h);
    return true;
}

bool PcxExtent(const Bytes& b, Extent& e)
{
    uint32_t x0, y0, x1, y1;
    if (!b.Le16(4, x0) || !b.Le16(6, y0) || !b.Le16(8, x1) || !b.Le16(10, y1) || x1 < x0 || y1 < y0)
        return false;
    e.Add(x1 - x0 + 1, y1 - y0 + 1);
    return true;
}

// Reads one decimal number of a text header, after white space and "#" comments (PNM).
bool PnmNumber(const Bytes& b, size_t& at, uint64_t& value)
{
    for (;;) {
        if (!b.Has(at, 1))
            return false;
        char c = b.At(at);
        if (c == '#') {
            while (b.Has(at, 1) && b.At(at) != '\n' && b.At(at) != '\r')
                ++at;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            ++at;
        } else {
            break;
        }
    }
    value = 0;
    size_t digits = 0;
    while (b.Has(at, 1) && b.At(at) >= '0' && b.At(at) <= '9') {
        value = std::min<uint64_t>(value * 10 + uint64_t(b.At(at) - '0'), UINT32_MAX);
        ++at;
        ++digits;
    }
    return digits > 0;
}

bool PnmExtent(const Bytes& b, Extent& e)
{
    size_t at = 2;
    uint64_t w, h;
    if (!PnmNumber(b, at, w) || !PnmNumber(b, at, h))
        return false;
    e.Add(w, h);
    return true;
}

// The first page only: that is the one the toolkit decodes.
bool TiffExtent(const Bytes& b, Extent& e)
{
    const bool little = b.Matches(0, "II", 2);
    auto u16 = [&](size_t at, uint32_t& v) { return little ? b.Le16(at, v) : b.Be16(at, v); };
    auto u32 = [&](size_t at, uint32_t& v) { return little ? b.Le32(at, v) : b.Be32(at, v); };
    uint32_t magic, ifd, count;
    if (!u16(2, magic) || magic != 42 || !u32(4, ifd) || !u16(ifd, count))
        return false;
    uint32_t w = 0, h = 0;
    bool haveW = false, haveH = false;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = size_t(ifd) + 2 + size_t(i) * 12;
        uint32_t tag, type, value;
        if (!u16(entry, tag) || !u16(entry + 2, type))
            return false;
        if (tag != 256 && tag != 257)
            continue;
        if (type == 3) {
            if (!u16(entry + 8, value))
                return false;
        } else if (type == 4) {
            if (!u32(entry + 8, value))
                return false;
        } else {
            return false;
        }
        (tag == 256 ? w : h) = value;
        (tag == 256 ? haveW : haveH) = true;
    }
    if (!haveW || !haveH)
        return false;
    e.Add(w, h);
    return true;
}

bool IffExtent(const Bytes& b, Extent& e)
{
    size_t at = 12;
    uint32_t size;
    while (b.Be32(at + 4, size)) {
        if (b.Matches(at, "BMHD", 4)) {
            uint32_t w, h;
            if (!b.Be16(at + 8, w) || !b.Be16(at + 10, h))
                return false;
            e.Add(w, h);
            return true;
        }
        if (size > b.Size())
            return false;
        at += 8 + size + (size & 1);
    }
    return false;
}

// The first string of the array holds "width height colours chars-per-pixel".
bool XpmExtent(const Bytes& b, Extent& e)
{
    size_t at = 0;
    while (b.Has(at, 1) && b.At(at) != '{')
        ++at;
    while (b.Has(at, 1) && b.At(at) != '"')
        ++at;
    ++at;
    uint64_t w, h;
    if (!PnmNumber(b, at, w) || !PnmNumber(b, at, h))
        return false;
    e.Add(w, h);
    return true;
}

bool ReadExtent(const Bytes& b, wxBitmapType type, Extent& e)
{
    switch (type) {
    case wxBITMAP_TYPE_PNG:
        return PngExtent(b, 0, e);
    case wxBITMAP_TYPE_JPEG:
        return JpegExtent(b, e);
    case wxBITMAP_TYPE_GIF:
        return GifExtent(b, e);
    case wxBITMAP_TYPE_BMP:
        return BmpInfoExtent(b, 14, false, e);
    case wxBITMAP_TYPE_ICO:
    case wxBITMAP_TYPE_CUR:
        return IcoExtent(b, 0, e);
    case wxBITMAP_TYPE_ANI:
        return AniExtent(b, 12, b.Size(), 0, e);
    case wxBITMAP_TYPE_TGA:
        return TgaExtent(b, e);
    case wxBITMAP_TYPE_PCX:
        return PcxExtent(b, e);
    case wxBITMAP_TYPE_PNM:
        return PnmExtent(b, e);
    case wxBITMAP_TYPE_TIFF:
        return TiffExtent(b, e);
    case wxBITMAP_TYPE_IFF:
        return IffExtent(b, e);
    case wxBITMAP_TYPE_XPM:
        return XpmExtent(b, e);
    default:
        return false; // a reader this loader does not know: its size cannot be checked
    }
}

// The handler the toolkit's automatic detection would pick: the first registered one that
// recognises the data.
wxImageHandler* FindReader(wxInputStream& stream)
{
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext()) {
        wxImageHandler* handler = static_cast<wxImageHandler*>(node->GetData());
        if (handler->CanRead(stream))
            return handler;
    }
    return nullptr;
}

wxImage Refuse(const wxString& path)
{
    wxLogError(_("Failed to load image from file \"%s\"."), path);
    return wxImage();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------------

wxImageHandler* StowletCheckImageHeader(const std::string& data, const wxString& path)
{
    wxMemoryInputStream stream(data.data(), data.size());
    wxImageHandler* handler = FindReader(stream);
    if (!handler) {
        wxLogWarning(_("Unknown image data format."));
        return nullptr;
    }
    Extent extent;
    if (!ReadExtent(Bytes(data), handler->GetType(), extent)) {
        wxLogError(_("Image file \"%s\" refused: the image size cannot be read from its "
                     "header (%s)."),
            path, handler->GetName());
        return nullptr;
    }
    if (extent.maxSide > kStowletMaxImageSide || extent.pixels > kStowletMaxImagePixels) {
        wxLogError(_("Image file \"%s\" refused: its header declares %llu pixels (largest side "
                     "%llu), more than the limit of %llu pixels and %u a side."),
            path, (unsigned long long)extent.pixels, (unsigned long long)extent.maxSide,
            kStowletMaxImagePixels, kStowletMaxImageSide);
        return nullptr;
    }
    return handler;
}

wxImage StowletLoadImage(const wxString& path)
{
    if (path.empty())
        return wxImage();
    // The bytes are read once and decoded from memory, so the file checked is the file decoded.
    std::string data;
    if (!StowletReadFile(path, kStowletMaxImageFileBytes, "image file", data))
        return Refuse(path);
    wxImageHandler* handler = StowletCheckImageHeader(data, path);
    if (!handler)
        return Refuse(path);
    wxImage image;
    wxMemoryInputStream stream(data.data(), data.size());
    // The toolkit's handler logs its own decoding errors.
    if (!image.LoadFile(stream, handler->GetType()))
        return Refuse(path);
    return image;
}

wxBitmap StowletLoadBitmap(const wxString& path)
{
    wxImage image = StowletLoadImage(path);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}
