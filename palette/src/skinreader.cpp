// Placeholder: the skin reader lands with the skin-file work.
#include "wxstowlet/control.h"

bool wxStowlet::LoadSkin(wxString) { return false; }
