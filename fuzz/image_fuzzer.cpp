// Fuzzes the image loader's check of a file before decoding: the format detection and the header
// reading of every format the toolkit reads. The toolkit's own decoders are not ours and are not
// run here, except the PNG reader (the application's format), whose output must stay within the
// limits the header check promised.
#include <string>

#include <wx/mstream.h>

#include "fuzzsupport.h"
#include "imageloader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInitialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wxImageHandler* handler = StowletCheckImageHeader(bytes, "input");
    if (!handler || handler->GetType() != wxBITMAP_TYPE_PNG)
        return 0;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (image.LoadFile(stream, wxBITMAP_TYPE_PNG)
        && (unsigned(image.GetWidth()) > kStowletMaxImageSide
            || unsigned(image.GetHeight()) > kStowletMaxImageSide))
        __builtin_trap(); // decoded beyond what the header check allowed
    return 0;
}
