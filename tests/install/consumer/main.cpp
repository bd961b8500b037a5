// Builds against the installed headers and library only: the umbrella header brings the whole
// public interface. Without CONSUMER_WITHOUT_XRC, the XRC handler's library too.
#include <cstdio>

#include <wxstowlet/stowlet.h>
#ifndef CONSUMER_WITHOUT_XRC
#include <wxstowlet/xrchandler.h>
#endif

int main()
{
    wxStowletTab tab("Tab", 1, -1);
    wxStowletItem item("Item", 2, 0);
    // A tab that belongs to no control stores nothing.
    bool ok = tab.AddItem(item) == -1;
    // The class information and the event types cross the library's boundary.
    ok = ok && wxCLASSINFO(wxStowlet)->IsKindOf(wxCLASSINFO(wxControl))
        && wxStowletEvent(wxEVT_STOWLET_TAB_SELECTED).GetEventType() == wxEVT_STOWLET_TAB_SELECTED
        && wxEVT_STOWLET_TAB_SELECTED != wxEVT_STOWLET_ITEM_SELECTED;
#ifndef CONSUMER_WITHOUT_XRC
    // The XRC handler's library links and knows its class.
    wxStowletXmlHandler handler;
    ok = ok && handler.GetClassInfo()->GetClassName() == wxString("wxStowletXmlHandler");
#endif
    std::printf("wxStowlet %s: %s\n", WXSTOWLET_VERSION_STRING, ok ? "ok" : "unexpected");
    return ok ? 0 : 1;
}
