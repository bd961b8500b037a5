// The pictures held once per file and their device-scale versions: one cache keyed by the
// pictures' shared data, which it keeps alive so that a key is never reused while its entry
// exists, with an index by file for the pictures loaded from files. Entries of pictures that
// nobody but the cache holds any more are dropped as the cache grows and after each skin load.
#include "devicebitmap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <wx/bmpbndl.h>
#include <wx/dc.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/module.h>

#include "imageloader.h"
#include "platform/platform.h"
#include "translate.h"

namespace wxStowletInternal {

namespace {

// A @2x file, checked when its 1x picture is loaded, so that a refusal is logged then; decoded
// only when a screen of a higher scale first needs one of its parts (the 2x pictures of one 1x
// picture, or of a strip's icons). Its bytes are kept from the check where such a screen is
// connected, so that the file drawn is the one that was there; elsewhere they are read then,
// from where the file was found.
class DoubleScaleFile
{
public:
    // path: where the file was found; data: its bytes, or empty to read them when needed.
    DoubleScaleFile(const wxString& path, std::string data, const wxSize& size,
        const std::vector<wxRect>& parts)
        : m_path(path)
        , m_data(std::move(data))
        , m_size(size)
        , m_parts(parts)
    {
    }

    bool HasBytes() const { return !m_data.empty(); }

    // The part's 2x picture; null when the file did not decode to twice the 1x picture's size.
    const wxBitmap& Part(size_t index)
    {
        if (!m_decoded)
            Decode();
        return index < m_pieces.size() ? m_pieces[index] : wxNullBitmap;
    }

    // True when size is twice the 1x picture's; else says why the file is not used.
    bool IsTwiceTheSize(const wxSize& size) const
    {
        if (size == m_size * 2)
            return true;
        wxLogWarning(STOWLET_TR("\"%s\" is %dx%d, not twice %dx%d: not used"), m_path, size.x,
            size.y, m_size.x, m_size.y);
        return false;
    }

private:
    void Decode()
    {
        m_decoded = true;
        if (m_data.empty() && !StowletReadImageBytes(m_path, m_data))
            return;
        wxImage image = StowletDecodeImage(m_data, m_path);
        m_data = std::string();
        if (!image.IsOk() || !IsTwiceTheSize(image.GetSize()))
            return;
        for (const wxRect& part : m_parts) {
            const wxRect doubled(part.x * 2, part.y * 2, part.width * 2, part.height * 2);
            m_pieces.push_back(doubled == wxRect(image.GetSize())
                    ? wxBitmap(image)
                    : wxBitmap(image.GetSubImage(doubled)));
        }
    }

    wxString m_path;
    std::string m_data; // the file's bytes, until decoded (read then when not kept)
    wxSize m_size; // the 1x picture's
    std::vector<wxRect> m_parts; // in the 1x picture's pixels
    std::vector<wxBitmap> m_pieces; // their 2x pictures, once decoded
    bool m_decoded = false;
};

// What makes two loads the same picture: the same file (through any link or hard link) with
// the same bytes, and the same @2x file beside it, or none.
struct FileKey
{
    wxStowletPlatform::FileIdentity file, doubled;
    uint64_t size = 0;
    size_t hash = 0;
    bool hasDoubled = false;

    bool operator<(const FileKey& o) const
    {
        return std::tie(file, doubled, size, hash, hasDoubled)
            < std::tie(o.file, o.doubled, o.size, o.hash, o.hasDoubled);
    }
};

// Only base refers to the picture's data (a sweep counts on it): the bundle of base and its 2x
// picture is made when a device bitmap is, not kept.
struct Entry
{
    wxBitmap base; // the 1x picture (keeps the key alive)
    std::shared_ptr<DoubleScaleFile> file; // its @2x file; null when there was none
    size_t part = 0; // which of the file's parts is base's 2x picture
    double scale = 0; // the scale device was made for
    wxBitmap device;
    bool fromFile = false; // whether key indexes it
    FileKey key;
    // Where the picture was found, once for each path and folder it was loaded by.
    std::vector<wxStowletPictureOrigin> origins;

    void NoteOrigin(const wxStowletPictureOrigin& origin)
    {
        for (wxStowletPictureOrigin& known : origins)
            if (known.GetPath() == origin.GetPath() && known.GetFolder() == origin.GetFolder()) {
                known = origin;
                return;
            }
        origins.push_back(origin);
    }
};

class Cache
{
public:
    Entry& Find(const wxBitmap& bitmap)
    {
        const wxObjectRefData* key = bitmap.GetRefData();
        auto found = m_entries.find(key);
        if (found != m_entries.end())
            return found->second;
        if (m_entries.size() >= m_sweepAt)
            Sweep();
        Entry& entry = m_entries[key];
        entry.base = bitmap;
        return entry;
    }

    // The entry of bitmap, null when there is none.
    const Entry* Lookup(const wxBitmap& bitmap) const
    {
        const auto found = m_entries.find(bitmap.GetRefData());
        return found == m_entries.end() ? nullptr : &found->second;
    }

    // The picture loaded from the file of key, null when none is held.
    const wxBitmap* FindFile(const FileKey& key) const
    {
        const auto found = m_byFile.find(key);
        return found == m_byFile.end() ? nullptr : &m_entries.at(found->second).base;
    }

    // Makes bitmap the picture of the file of key.
    void AddFile(const FileKey& key, const wxBitmap& bitmap)
    {
        Entry& entry = Find(bitmap);
        entry.fromFile = true;
        entry.key = key;
        m_byFile[key] = bitmap.GetRefData();
    }

    // Drops the entries whose picture only the cache still holds.
    void Sweep()
    {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->first->GetRefCount() > 1) {
                ++it;
                continue;
            }
            if (it->second.fromFile)
                m_byFile.erase(it->second.key);
            it = m_entries.erase(it);
        }
        m_sweepAt = std::max<size_t>(64, m_entries.size() * 2);
    }

    size_t Size() const { return m_entries.size(); }

private:
    std::unordered_map<const wxObjectRefData*, Entry> m_entries;
    std::map<FileKey, const wxObjectRefData*> m_byFile;
    size_t m_sweepAt = 64;
};

Cache* g_cache = nullptr;

Cache& TheCache()
{
    if (!g_cache)
        g_cache = new Cache;
    return *g_cache;
}

// The cached pictures go while the toolkit still runs, not among the program's static objects.
class CacheModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        delete g_cache;
        g_cache = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(CacheModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(CacheModule, wxModule);

// True when every pixel is either opaque or fully transparent.
bool HasBinaryAlpha(const wxImage& image)
{
    const unsigned char* alpha = image.GetAlpha();
    const size_t count = size_t(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; alpha && i < count; ++i)
        if (alpha[i] != 0 && alpha[i] != 255)
            return false;
    return true;
}

// The 1x picture at the given size, smoothly. Transparency (a mask is turned into alpha first)
// is scaled with the colours; a picture that was either opaque or transparent in each pixel
// stays so, so that edges over the magenta of the pre-drawn caches show no fringe.
wxBitmap ScaledSmoothly(const wxBitmap& base, const wxSize& size)
{
    wxImage image = base.ConvertToImage();
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    const bool binary = image.HasAlpha() && HasBinaryAlpha(image);
    wxImage scaled = image.Scale(size.x, size.y, wxIMAGE_QUALITY_BICUBIC);
    if (binary && scaled.HasAlpha()) {
        unsigned char* alpha = scaled.GetAlpha();
        const size_t count = size_t(scaled.GetWidth()) * scaled.GetHeight();
        for (size_t i = 0; i < count; ++i)
            alpha[i] = alpha[i] >= 128 ? 255 : 0;
    }
    return wxBitmap(scaled);
}

} // namespace

wxString StowletDoubleScalePath(const wxString& path)
{
    wxFileName name(path);
    name.SetName(name.GetName() + "@2x");
    return name.GetFullPath();
}

namespace {

// Whether a screen that may draw at a scale above 1 is connected (the @2x bytes are kept then).
bool HighScaleScreenConnected()
{
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        if (wxDisplay(i).GetScaleFactor() > 1)
            return true;
    return false;
}

// The key of the picture found at origin whose bytes are data; false when the file cannot be
// told apart from others (then it is not shared).
bool KeyOf(const wxStowletPictureOrigin& origin, const std::string& data, FileKey& key)
{
    if (!wxStowletPlatform::GetFileIdentity(origin.GetLocation(), key.file))
        return false;
    key.size = data.size();
    key.hash = std::hash<std::string>()(data);
    key.hasDoubled = wxStowletPlatform::GetFileIdentity(
        StowletDoubleScalePath(origin.GetLocation()), key.doubled);
    return true;
}

} // namespace

void StowletNoteDoubleScale(const wxStowletPictureOrigin& origin, const wxSize& size,
    const std::vector<wxBitmap>& bitmaps, const std::vector<wxRect>& parts)
{
    if (!origin.IsFound() || bitmaps.empty())
        return;
    const wxString doubledPath = StowletDoubleScalePath(origin.GetLocation());
    if (!wxFileName::FileExists(doubledPath))
        return;
    std::string data;
    wxSize declared;
    if (HighScaleScreenConnected()) {
        if (!StowletReadImageFile(doubledPath, data, declared))
            return;
    } else if (!StowletCheckImageFileHeader(doubledPath, declared)) {
        return;
    }
    auto file = std::make_shared<DoubleScaleFile>(doubledPath, std::move(data), size, parts);
    if (declared == wxDefaultSize) {
        // Its size is known only once decoded, and a file of the wrong size is refused at load
        // where it may be drawn; elsewhere when a screen first needs it.
        if (file->HasBytes() && !file->Part(0).IsOk())
            return;
    } else if (!file->IsTwiceTheSize(declared)) {
        return;
    }
    for (size_t i = 0; i < bitmaps.size() && i < parts.size(); ++i) {
        if (!bitmaps[i].IsOk())
            continue;
        Entry& entry = TheCache().Find(bitmaps[i]);
        entry.file = file;
        entry.part = i;
        entry.scale = 0;
        entry.device = wxBitmap();
    }
}

wxBitmap StowletLoadScalableBitmap(const wxStowletPictureOrigin& origin)
{
    const wxString& path = origin.GetPath();
    if (path.empty())
        return wxBitmap();
    if (!origin.IsFound())
        return StowletLoadBitmap(path); // which logs why
    std::string data;
    if (!StowletReadImageBytes(path, data))
        return wxBitmap();
    FileKey key;
    const bool keyed = KeyOf(origin, data, key);
    if (keyed)
        if (const wxBitmap* held = TheCache().FindFile(key)) {
            TheCache().Find(*held).NoteOrigin(origin);
            return *held;
        }
    const wxImage image = StowletDecodeImage(data, path);
    if (!image.IsOk())
        return wxBitmap();
    data = std::string();
    const wxBitmap base(image);
    StowletNoteDoubleScale(origin, base.GetSize(), { base }, { wxRect(base.GetSize()) });
    if (keyed)
        TheCache().AddFile(key, base);
    TheCache().Find(base).NoteOrigin(origin);
    return base;
}

wxStowletPictureOrigin StowletPictureOriginOf(const wxBitmap& bitmap, const wxString& path)
{
    if (path.empty())
        return wxStowletPictureOrigin();
    if (!bitmap.IsOk())
        return wxStowletPictureOrigin::NotFound(path);
    if (const Entry* entry = g_cache ? g_cache->Lookup(bitmap) : nullptr)
        for (auto it = entry->origins.rbegin(); it != entry->origins.rend(); ++it)
            if (it->GetPath() == path)
                return *it;
    return wxStowletPictureOrigin(path);
}

void StowletReleaseUnusedPictures()
{
    if (g_cache)
        g_cache->Sweep();
}

const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, const wxDC& dc)
{
    return StowletDeviceBitmap(bitmap, dc.GetContentScaleFactor());
}

const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, double scale)
{
    if (scale <= 1 || !bitmap.IsOk() || bitmap.GetScaleFactor() >= scale)
        return bitmap;
    const double factor = scale / bitmap.GetScaleFactor();
    const wxSize size(int(std::lround(bitmap.GetWidth() * factor)),
        int(std::lround(bitmap.GetHeight() * factor)));
    // A picture too large to scale is left to the toolkit, which draws it enlarged.
    if (size.x > int(kStowletMaxImageSide) || size.y > int(kStowletMaxImageSide)
        || (unsigned long long)size.x * size.y > kStowletMaxImagePixels)
        return bitmap;
    Entry& entry = TheCache().Find(bitmap);
    if (entry.scale != scale) {
        // The bundle gives the 2x picture as it is at scale 2 and scales it for other scales;
        // without one the 1x picture is scaled here, smoothly rather than by repeating pixels.
        const wxBitmap& doubled = entry.file ? entry.file->Part(entry.part) : wxNullBitmap;
        entry.device = doubled.IsOk()
            ? wxBitmapBundle::FromBitmaps(entry.base, doubled).GetBitmap(size)
            : ScaledSmoothly(bitmap, size);
        if (entry.device.IsOk())
            entry.device.SetScaleFactor(scale);
        entry.scale = scale;
    }
    return entry.device.IsOk() ? entry.device : entry.base;
}

size_t StowletDeviceBitmapCacheSize() { return g_cache ? g_cache->Size() : 0; }

} // namespace wxStowletInternal
