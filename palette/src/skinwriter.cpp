// Placeholder: the skin writer lands with the skin-file work.
#include "wxstowlet/control.h"

bool wxStowlet::SaveSkin(wxString) { return false; }
