// Builds against the installed headers and library only: the umbrella header brings the whole
// public interface.
#include <cstdio>

#include <wxstowlet/stowlet.h>

int main()
{
    wxStowletTab tab("Tab", 1, -1);
    wxStowletItem item("Item", 2, 0);
    // A tab that belongs to no control stores nothing.
    const bool refused = tab.AddItem(item) == -1;
    std::printf("wxStowlet %s: %s\n", WXSTOWLET_VERSION_STRING, refused ? "ok" : "unexpected");
    return refused ? 0 : 1;
}
