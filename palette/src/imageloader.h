// Loading the images a skin names: bounded, so a hostile file cannot make the control decode an
// image of gigabytes. Internal to the library.
#ifndef STOWLET_IMAGELOADER_H
#define STOWLET_IMAGELOADER_H

#include <cstddef>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

namespace wxStowletInternal {

// Limits far beyond any skin's images (a large background tile is a few hundred pixels a side),
// checked against the size an image's header declares, before anything is decoded.
constexpr size_t kStowletMaxImageFileBytes = size_t(64) << 20;
constexpr unsigned kStowletMaxImageSide = 16384;
// All frames together, for formats that decode every frame of an animation.
constexpr unsigned long long kStowletMaxImagePixels = 16ull << 20;
// Passes over the whole image (scans of a progressive JPEG): each costs a full decode's time.
constexpr unsigned kStowletMaxImageScans = 64;

// The check made before decoding: the reader the toolkit's detection picks for data (the file's
// bytes), which must be one of the formats skins accept (PNG, JPEG, BMP, ICO, CUR, XPM), and the
// size its header declares against the limits above. Returns that reader, or null after logging
// why the file (named by path) is refused. size, when given, receives the size decoding will
// give when the header declares it exactly (every accepted format but ICO and CUR, whose decoder
// picks one of several images), else wxDefaultSize.
wxImageHandler* StowletCheckImageHeader(
    const std::string& data, const wxString& path, wxSize* size = nullptr);

// Checks and decodes a file's bytes; an invalid image after logging why. Decoding uses the
// reader the check picked, on exactly the bytes (for XPM, the strings) it checked.
wxImage StowletDecodeImage(const std::string& data, const wxString& path);
// Loads path with automatic format detection. A missing, unreadable or oversized file gives an
// invalid image (the toolkit or this loader logs why); an empty path gives an invalid image
// silently.
wxImage StowletLoadImage(const wxString& path);
// The same, as a bitmap (null on failure).
wxBitmap StowletLoadBitmap(const wxString& path);
// What StowletLoadImage does before decoding: reads path into data and checks it, logging a
// refusal as StowletLoadImage would (false, data empty). size is as StowletCheckImageHeader's.
bool StowletReadImageFile(const wxString& path, std::string& data, wxSize& size);
// What StowletLoadImage reads: the whole file into data, logging a failure as it would.
bool StowletReadImageBytes(const wxString& path, std::string& data);

// How much of a file StowletCheckImageFileHeader reads first: every accepted format but JPEG
// and XPM declares its size in its first bytes, and a JPEG's frame header usually follows a few
// kilobytes of metadata.
constexpr size_t kStowletImageHeadBytes = size_t(64) << 10;
// Checks a file without keeping it: its first kStowletImageHeadBytes bytes, and only when they
// do not pass (a header further in, a refusal) the whole file, read and checked as
// StowletReadImageFile does, which logs the refusal. JPEG scans beyond the first bytes are then
// not counted: the file is checked again in full when it is decoded. size is as
// StowletCheckImageHeader's.
bool StowletCheckImageFileHeader(const wxString& path, wxSize& size);

} // namespace wxStowletInternal

#endif
