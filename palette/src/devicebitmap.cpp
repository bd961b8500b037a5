// The device-scale pictures: a cache keyed by the pictures' shared data, which it keeps alive so
// that a key is never reused while its entry exists. Entries of pictures that nobody but the
// cache holds any more are dropped as the cache grows.
#include "devicebitmap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <wx/bmpbndl.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/module.h>

#include "imageloader.h"

namespace wxStowletInternal {

namespace {

// Only base refers to the picture's data (a sweep counts on it): the bundle of base and doubled
// is made when a device bitmap is, not kept.
struct Entry
{
    wxBitmap base; // the 1x picture (keeps the key alive)
    wxBitmap doubled; // its 2x picture from the @2x file; null when there was none
    double scale = 0; // the scale device was made for
    wxBitmap device;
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

private:
    // Drops the entries whose picture only the cache still holds.
    void Sweep()
    {
        for (auto it = m_entries.begin(); it != m_entries.end();)
            it = it->first->GetRefCount() <= 1 ? m_entries.erase(it) : std::next(it);
        m_sweepAt = std::max<size_t>(64, m_entries.size() * 2);
    }

    std::unordered_map<const wxObjectRefData*, Entry> m_entries;
    size_t m_sweepAt = 64;

public:
    size_t Size() const { return m_entries.size(); }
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

wxImage StowletLoadDoubleScaleImage(const wxString& path, const wxSize& size)
{
    if (path.empty())
        return wxImage();
    const wxString doubledPath = StowletDoubleScalePath(path);
    if (!wxFileName::FileExists(doubledPath))
        return wxImage();
    wxImage image = StowletLoadImage(doubledPath);
    if (image.IsOk() && image.GetSize() != size * 2) {
        wxLogWarning("\"%s\" is %dx%d, not twice %dx%d: not used", doubledPath, image.GetWidth(),
            image.GetHeight(), size.x, size.y);
        return wxImage();
    }
    return image;
}

wxBitmap StowletLoadScalableBitmap(const wxString& path)
{
    const wxBitmap base = StowletLoadBitmap(path);
    if (base.IsOk()) {
        const wxImage doubled = StowletLoadDoubleScaleImage(path, base.GetSize());
        if (doubled.IsOk())
            StowletNoteDoubleScale(base, wxBitmap(doubled));
    }
    return base;
}

void StowletNoteDoubleScale(const wxBitmap& base, const wxBitmap& doubled)
{
    if (!base.IsOk() || !doubled.IsOk())
        return;
    Entry& entry = TheCache().Find(base);
    entry.doubled = doubled;
    entry.scale = 0;
    entry.device = wxBitmap();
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
        entry.device = entry.doubled.IsOk()
            ? wxBitmapBundle::FromBitmaps(entry.base, entry.doubled).GetBitmap(size)
            : ScaledSmoothly(bitmap, size);
        if (entry.device.IsOk())
            entry.device.SetScaleFactor(scale);
        entry.scale = scale;
    }
    return entry.device.IsOk() ? entry.device : entry.base;
}

size_t StowletDeviceBitmapCacheSize() { return g_cache ? g_cache->Size() : 0; }

} // namespace wxStowletInternal
