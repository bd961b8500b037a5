// Stand-in for the property sheet until its own code lands: the sheet stays empty, and a
// refresh only sets the "Toggle skin" check box from the control's six background flags.
#include <wx/checkbox.h>
#include <wx/propgrid/propgrid.h>

#include <wxstowlet/stowlet.h>

#include "mainframe.h"

void StowletTestFrame::PopulatePropertyGrid() { }

void StowletTestFrame::UpdatePropertyGrid()
{
    const wxStowlet* p = m_palette;
    m_toggleSkin->SetValue(p->GetUseBackground() || p->GetUseTabBackground()
        || p->GetUseButtonBackground() || p->GetUseItemNormalBackground()
        || p->GetUseItemHoverBackground() || p->GetUseItemSelectedBackground());
}

void StowletTestFrame::OnPropertyGridChanged(wxPropertyGridEvent&) { }
