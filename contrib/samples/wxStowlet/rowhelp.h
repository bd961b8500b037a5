// The one-line description of each property sheet row, shown in the help area under the sheet.
#ifndef STOWLET_EDITOR_ROWHELP_H
#define STOWLET_EDITOR_ROWHELP_H

#include <wx/string.h>

// The description of the row (or sub-row, by its parent's name) named name; empty for none.
wxString RowDescription(const wxString& name);

#endif
