// Fuzzes the image loader with every image reader the toolkit has registered (as
// wxInitAllImageHandlers does): the format detection, the check of a file before decoding, and
// the decoding of whatever the check lets through. A crash, sanitizer report or toolkit
// assertion is a finding, and so is a decoded image beyond the limits the check promised.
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
    return 0;
}
