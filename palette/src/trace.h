// The library's traces. They go through wxLogTrace with the mask "wxstowlet", so a host sees
// them only after wxLog::AddTraceMask("wxstowlet") (or WXTRACE=wxstowlet in the environment), in
// a toolkit built with debug logging.
#ifndef STOWLET_TRACE_H
#define STOWLET_TRACE_H

#include <wx/log.h>
#include <wx/string.h>

namespace wxStowletInternal {

// Made once, so that a hidden trace builds no string.
inline const wxString& StowletTraceMask()
{
    static const wxString mask(wxS("wxstowlet"));
    return mask;
}

} // namespace wxStowletInternal

// wxLogTrace(mask, format, ...) that costs one look at the host's masks while they leave it off:
// the toolkit checks its arguments against the format before it looks at the mask.
#define STOWLET_TRACE(...)                                                                         \
    do {                                                                                           \
        if (wxLog::IsAllowedTraceMask(wxStowletInternal::StowletTraceMask()))                      \
            wxLogTrace(wxStowletInternal::StowletTraceMask(), __VA_ARGS__);                        \
    } while (0)

#endif
