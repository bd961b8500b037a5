// The mask of the library's traces. They go through wxLogTrace, so a host sees them only after
// wxLog::AddTraceMask("wxstowlet") (or WXTRACE=wxstowlet in the environment), in a toolkit
// built with debug logging; otherwise a trace costs one look at the host's masks and is never
// formatted.
#ifndef STOWLET_TRACE_H
#define STOWLET_TRACE_H

#include <wx/string.h>

namespace wxStowletInternal {

// Made once, so that a hidden trace builds no string.
inline const wxString& StowletTraceMask()
{
    static const wxString mask(wxS("wxstowlet"));
    return mask;
}

} // namespace wxStowletInternal

#endif
