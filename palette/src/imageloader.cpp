#include "imageloader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xpmdecod.h>

#include "fileio.h"
#include "platform/platform.h"
#include "translate.h"

namespace wxStowletInternal {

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
    unsigned scans = 0; // passes over the image (progressive JPEG)

    bool empty = false; // a side of 0: the toolkit's decoders fail an assertion on those
    // A bitmap of 8 bits a pixel or fewer whose palette has fewer colours than its pixels can
    // name: the decoder looks every pixel up in the palette without checking it, past its end.
    bool shortPalette = false;
    unsigned sizes = 0; // sizes declared; with one, decoding gives an image of exactly that size
    uint64_t width = 0, height = 0; // the first one

    void Add(uint64_t w, uint64_t h)
    {
        maxSide = std::max(maxSide, std::max(w, h));
        pixels += w * h;
        empty = empty || w == 0 || h == 0;
        if (sizes++ == 0)
            width = w, height = h;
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

// Walks the markers the way the toolkit's JPEG decoder (libjpeg) does: segments are skipped by
// their length, and after a start of scan the entropy-coded data runs to the next 0xFF that is
// followed by neither 0x00 (a stuffed byte), 0xFF (fill) nor a restart marker. The first frame
// header gives the size (a second one is an error to the decoder); every start of scan is one
// pass over the whole image, so they are counted. Anything the walk does not expect is refused:
// the decoder would resynchronise and read on, and this walk could no longer vouch for it.
bool JpegExtent(const Bytes& b, Extent& e)
{
    bool haveFrame = false;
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
        if (marker == 0xD9)
            return haveFrame; // end of image
        if (!b.Be16(at, length) || length < 2)
            return false;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (frame && !haveFrame) {
            uint32_t w, h;
            if (!b.Be16(at + 3, h) || !b.Be16(at + 5, w))
                return false;
            e.Add(w, h);
            haveFrame = true;
        }
        at += length;
        if (marker != 0xDA)
            continue;
        if (!haveFrame)
            return false; // image data before any frame header
        ++e.scans;
        // The entropy-coded data of the scan.
        for (;;) {
            if (!b.U8(at, byte))
                return haveFrame; // a truncated scan: the decoder stops here too
            if (byte != 0xFF) {
                ++at;
                continue;
            }
            size_t next = at + 1;
            while (b.U8(next, marker) && marker == 0xFF)
                ++next;
            if (!b.U8(next, marker))
                return haveFrame;
            if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7)) {
                at = next + 1;
                continue;
            }
            at = next - 1; // the marker, read by the outer loop
            break;
        }
    }
}

// A device-independent bitmap header, of one of the versions whose size fields are 32 bits wide
// (the oldest, 12-byte one is refused: read as a newer one its 16-bit fields would declare
// another size). In an icon or cursor the bitmap holds the image above its mask, and the decoder
// makes an image of half the declared height.
bool BmpInfoExtent(const Bytes& b, size_t at, Extent& e, bool withMask = false)
{
    uint32_t headerSize, w, h;
    if (!b.Le32(at, headerSize))
        return false;
    if (headerSize != 16 && headerSize != 40 && headerSize != 52 && headerSize != 56
        && headerSize != 64 && headerSize != 108 && headerSize != 124)
        return false;
    uint32_t planes, bits;
    if (!b.Le32(at + 4, w) || !b.Le32(at + 8, h) || !b.Le16(at + 12, planes)
        || !b.Le16(at + 14, bits))
        return false;
    // What the decoder can make an image of: a positive width (a negative one fails an assertion
    // in it), one plane, a depth the format defines and, past the oldest header, a compression
    // it names.
    if (int32_t(w) <= 0 || planes != 1
        || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return false;
    uint32_t compression = 0;
    if (headerSize >= 40 && (!b.Le32(at + 16, compression) || compression > 3))
        return false;
    // The oldest headers have no colour count: their palettes are full.
    uint32_t colours = 0;
    if (bits <= 8 && headerSize >= 40 && (!b.Le32(at + 32, colours) || colours != 0)
        && colours < (1u << bits))
        e.shortPalette = true;
    // Signed in the file: a negative height means top-down rows.
    h = int32_t(h) < 0 ? 0u - h : h;
    e.Add(w, h);
    if (withMask && h / 2 == 0)
        e.empty = true;
    return true;
}

// Icons and cursors: the directory's entries, and for each the size its own image declares
// (the full height of the image and its mask counted, more than is decoded).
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
        } else if (!BmpInfoExtent(b, image, e, true)) {
            return false;
        }
    }
    return true;
}

// The formats a skin image may have: those whose size (and, for JPEG, number of passes) is
// read here by the decoder's own rules, from fields at fixed places or a walk that refuses
// anything it does not expect. XPM is parsed here and handed to the decoder as strings.
bool ReadExtent(const Bytes& b, wxBitmapType type, Extent& e)
{
    switch (type) {
    case wxBITMAP_TYPE_PNG:
        return PngExtent(b, 0, e);
    case wxBITMAP_TYPE_JPEG:
        return JpegExtent(b, e);
    case wxBITMAP_TYPE_BMP:
        return BmpInfoExtent(b, 14, e);
    case wxBITMAP_TYPE_ICO:
    case wxBITMAP_TYPE_CUR:
        return IcoExtent(b, 0, e);
    default:
        return false;
    }
}

// Formats refused whatever their content: the log line that says why, with the file's path and
// the toolkit's name of the format as its placeholders.
const char* RefusedFormatMessage(wxBitmapType type)
{
    switch (type) {
    case wxBITMAP_TYPE_GIF:
    case wxBITMAP_TYPE_ANI:
        return STOWLET_TR_NOOP("Image file \"%s\" refused: %s images are not accepted in skins "
                               "(its decoder reads every frame by rules of its own, which a check "
                               "cannot bound).");
    case wxBITMAP_TYPE_TIFF:
    case wxBITMAP_TYPE_IFF:
        return STOWLET_TR_NOOP("Image file \"%s\" refused: %s images are not accepted in skins "
                               "(its decoder may take the size from another field than a check "
                               "reads).");
    case wxBITMAP_TYPE_PNM:
        return STOWLET_TR_NOOP("Image file \"%s\" refused: %s images are not accepted in skins "
                               "(its text header is read by rules a check cannot match exactly).");
    case wxBITMAP_TYPE_TGA:
        return STOWLET_TR_NOOP("Image file \"%s\" refused: %s images are not accepted in skins "
                               "(its decoder crashes on crafted colour-mapped files).");
    default:
        return STOWLET_TR_NOOP("Image file \"%s\" refused: %s images are not accepted in skins "
                               "(this format is not accepted for skin images).");
    }
}

// Colours an XPM image may define; real ones have a few hundred at most.
const unsigned kMaxXpmColours = 1u << 16;

// An XPM file as the strings of its C array, read here rather than by the toolkit's file reader
// (whose comment stripping copies overlapping memory on crafted files): string literals outside
// comments, in order, up to the last one the header says the image needs (a file of millions of
// tiny strings would otherwise take gigabytes). False for a string that never ends.
bool XpmStrings(const std::string& data, std::vector<std::string>& strings)
{
    size_t at = 0;
    const size_t n = data.size();
    size_t needed = 1;
    while (at < n && strings.size() < needed) {
        const char c = data[at];
        if (c == '/' && at + 1 < n && data[at + 1] == '*') {
            const size_t end = data.find("*/", at + 2);
            if (end == std::string::npos)
                return true; // a comment running to the end of the file
            at = end + 2;
        } else if (c == '/' && at + 1 < n && data[at + 1] == '/') {
            const size_t end = data.find('\n', at);
            at = end == std::string::npos ? n : end + 1;
        } else if (c == '"') {
            std::string text;
            for (++at;; ++at) {
                if (at >= n || data[at] == '\n')
                    return false;
                if (data[at] == '"')
                    break;
                if (data[at] == '\\' && at + 1 < n && data[at + 1] != '\n')
                    ++at;
                text += data[at];
            }
            ++at;
            strings.push_back(std::move(text));
            unsigned w, h, colours, cpp;
            if (strings.size() == 1
                && std::sscanf(strings[0].c_str(), "%u %u %u %u", &w, &h, &colours, &cpp) == 4)
                needed = 1 + size_t(std::min(colours, kMaxXpmColours))
                    + std::min(h, kStowletMaxImageSide);
        } else {
            ++at;
        }
    }
    return true;
}

// The header "width height colours chars-per-pixel", read with the decoder's own format, and
// the array checked to hold every line and every pixel the decoder will read.
bool XpmExtent(const std::vector<std::string>& strings, Extent& e)
{
    unsigned w = 0, h = 0, colours = 0, cpp = 0;
    if (strings.empty()
        || std::sscanf(strings[0].c_str(), "%u %u %u %u", &w, &h, &colours, &cpp) != 4)
        return false;
    e.Add(w, h);
    if (w > kStowletMaxImageSide || h > kStowletMaxImageSide || cpp < 1 || cpp > 8 || colours < 1
        || colours > kMaxXpmColours || strings.size() < 1ull + colours + h)
        return false;
    // The toolkit's decoder fails an assertion on a colour key given twice.
    std::unordered_set<std::string> keys;
    for (unsigned i = 1; i <= colours; ++i)
        if (strings[i].size() < cpp || !keys.insert(strings[i].substr(0, cpp)).second)
            return false;
    for (unsigned row = 0; row < h; ++row)
        if (strings[1 + colours + row].size() < size_t(w) * cpp)
            return false;
    return true;
}

// A host need not register image formats for its skins: the readers of the formats accepted here
// that it has not registered are added (after its own, so its choices keep their precedence).
// The toolkit's wxInitAllImageHandlers() registers these and more, and skips any already there.
void RegisterAcceptedReaders()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_BMP))
        wxImage::AddHandler(new wxBMPHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_CUR))
        wxImage::AddHandler(new wxCURHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        wxImage::AddHandler(new wxXPMHandler);
}

// The handler the toolkit's automatic detection would pick: the first registered one that
// recognises the data.
wxImageHandler* FindReader(wxInputStream& stream)
{
    RegisterAcceptedReaders();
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
    wxLogError(STOWLET_TR("Failed to load image from file \"%s\"."), path);
    return wxImage();
}

// The check proper; strings receives an XPM file's array, size (when not null) the declared size.
wxImageHandler* CheckImage(const std::string& data, const wxString& path,
    std::vector<std::string>& strings, wxSize* size = nullptr)
{
    wxMemoryInputStream stream(data.data(), data.size());
    wxImageHandler* handler = FindReader(stream);
    if (!handler) {
        wxLogWarning(STOWLET_TR("Image file \"%s\": unknown image data format."), path);
        return nullptr;
    }
    const wxBitmapType type = handler->GetType();
    Extent extent;
    bool known;
    if (type == wxBITMAP_TYPE_XPM) {
        known = XpmStrings(data, strings) && XpmExtent(strings, extent);
    } else if (type == wxBITMAP_TYPE_PNG || type == wxBITMAP_TYPE_JPEG || type == wxBITMAP_TYPE_BMP
        || type == wxBITMAP_TYPE_ICO || type == wxBITMAP_TYPE_CUR) {
        known = ReadExtent(Bytes(data), type, extent);
    } else {
        wxLogError(StowletTr(RefusedFormatMessage(type)), path, handler->GetName());
        return nullptr;
    }
    if (extent.maxSide > kStowletMaxImageSide || extent.pixels > kStowletMaxImagePixels) {
        wxLogError(
            STOWLET_TR("Image file \"%s\" refused: its header declares %llu pixels (largest side "
                       "%llu), more than the limit of %llu pixels and %u a side."),
            path, (unsigned long long)extent.pixels, (unsigned long long)extent.maxSide,
            kStowletMaxImagePixels, kStowletMaxImageSide);
        return nullptr;
    }
    if (!known || extent.empty) {
        wxLogError(STOWLET_TR("Image file \"%s\" refused: the image size cannot be read from its "
                              "header (%s)."),
            path, handler->GetName());
        return nullptr;
    }
    if (extent.shortPalette) {
        wxLogError(
            STOWLET_TR("Image file \"%s\" refused: its palette has fewer colours than its pixels "
                       "can name."),
            path);
        return nullptr;
    }
    if (extent.scans > kStowletMaxImageScans) {
        wxLogError(
            STOWLET_TR("Image file \"%s\" refused: it has %u scans, more than the limit of %u."),
            path, extent.scans, kStowletMaxImageScans);
        return nullptr;
    }
    // An icon or cursor declares its entries' sizes and their images' own, and the decoder picks
    // one of them: its size is known only once decoded.
    if (size)
        *size = extent.sizes == 1 && type != wxBITMAP_TYPE_ICO && type != wxBITMAP_TYPE_CUR
            ? wxSize(int(extent.width), int(extent.height))
            : wxDefaultSize;
    return handler;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------------

wxImageHandler* StowletCheckImageHeader(const std::string& data, const wxString& path, wxSize* size)
{
    std::vector<std::string> strings;
    return CheckImage(data, path, strings, size);
}

wxImage StowletDecodeImage(const std::string& data, const wxString& path)
{
    std::vector<std::string> strings;
    wxImageHandler* handler = CheckImage(data, path, strings);
    if (!handler)
        return Refuse(path);
    wxImage image;
    if (handler->GetType() == wxBITMAP_TYPE_XPM) {
        // The decoder reads exactly the strings that were checked.
        std::vector<const char*> lines;
        for (const std::string& line : strings)
            lines.push_back(line.c_str());
        lines.push_back(nullptr);
        image = wxXPMDecoder().ReadData(lines.data());
    } else {
        wxMemoryInputStream stream(data.data(), data.size());
        // The toolkit's handler logs its own decoding errors.
        image.LoadFile(stream, handler->GetType());
    }
    if (!image.IsOk())
        return Refuse(path);
    return image;
}

bool StowletReadImageBytes(const wxString& path, std::string& data)
{
    if (StowletReadFile(path, kStowletMaxImageFileBytes, StowletFileKind::Image, data))
        return true;
    Refuse(path);
    return false;
}

wxImage StowletLoadImage(const wxString& path)
{
    if (path.empty())
        return wxImage();
    // The bytes are read once and decoded from memory, so the file checked is the file decoded.
    std::string data;
    if (!StowletReadImageBytes(path, data))
        return wxImage();
    return StowletDecodeImage(data, path);
}

bool StowletCheckImageFileHeader(const wxString& path, wxSize& size)
{
    size = wxDefaultSize;
    std::string head;
    {
        wxStowletPlatform::InputFile file;
        if (file.Open(path) && file.IsRegular() && file.Size() <= kStowletMaxImageFileBytes) {
            head.resize(size_t(std::min<uint64_t>(file.Size(), kStowletImageHeadBytes)));
            size_t used = 0;
            long long got = 1;
            while (used < head.size() && (got = file.Read(&head[used], head.size() - used)) > 0)
                used += size_t(got);
            head.resize(used);
        }
    }
    if (!head.empty()) {
        wxLogNull quiet; // a header further in is looked for in the whole file below
        if (StowletCheckImageHeader(head, path, &size))
            return true;
    }
    // Whatever the beginning did not settle is read and checked as a whole, and so logged.
    std::string data;
    return StowletReadImageFile(path, data, size);
}

bool StowletReadImageFile(const wxString& path, std::string& data, wxSize& size)
{
    size = wxDefaultSize;
    if (!StowletReadFile(path, kStowletMaxImageFileBytes, StowletFileKind::Image, data)
        || !StowletCheckImageHeader(data, path, &size)) {
        data.clear();
        Refuse(path);
        return false;
    }
    return true;
}

wxBitmap StowletLoadBitmap(const wxString& path)
{
    wxImage image = StowletLoadImage(path);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

} // namespace wxStowletInternal
