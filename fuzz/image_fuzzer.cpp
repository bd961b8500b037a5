// Fuzzes the image loader with every image reader the toolkit has registered (as
// wxInitAllImageHandlers does): the format detection, the check of a file before decoding, and
// the decoding of whatever the check lets through. A crash, sanitizer report or toolkit
// assertion is a finding, and so is a decoded image beyond the limits the check promised or of
// another size than the one it read from the header.
#include <string>

#include "fuzzsupport.h"
#include "imageloader.h"

using namespace wxStowletInternal;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const wxImage image = StowletDecodeImage(bytes, "input");
    if (image.IsOk()
        && (unsigned(image.GetWidth()) > kStowletMaxImageSide
            || unsigned(image.GetHeight()) > kStowletMaxImageSide
            || (unsigned long long)image.GetWidth() * image.GetHeight() > kStowletMaxImagePixels))
        __builtin_trap(); // decoded beyond what the check allowed
    // A @2x file is judged by the size its header declares, before it is decoded.
    wxSize declared;
    if (image.IsOk() && StowletCheckImageHeader(bytes, "input", &declared)
        && declared != wxDefaultSize && declared != image.GetSize())
        __builtin_trap(); // decoded at another size than the header declared
    return 0;
}
