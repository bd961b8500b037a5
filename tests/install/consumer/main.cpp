// Builds against the installed headers and library only: the umbrella header brings the whole
// public interface.
#include <cstdio>

#include <wxstowlet/stowlet.h>
#include <wxstowlet/xrchandler.h>

int main()
{
    wxStowletTab tab("Tab", 1, -1);
    wxStowletItem item("Item", 2, 0);
    // A tab that belongs to no control stores nothing.
    const bool refused = tab.AddItem(item) == -1;
    // The XRC handler's library links and knows its class.
    wxStowletXmlHandler handler;
    const bool named = handler.GetClassInfo()->GetClassName() == wxString("wxStowletXmlHandler");
    std::printf(
        "wxStowlet %s: %s\n", WXSTOWLET_VERSION_STRING, refused && named ? "ok" : "unexpected");
    return refused && named ? 0 : 1;
}
