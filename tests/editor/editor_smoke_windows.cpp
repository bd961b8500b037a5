// The skin editor as a Windows user starts it: the real program with a skin named on its command
// line. It must show its main window titled with that skin, with its five panes, and exit with
// status 0 when the window is closed. Every wait is bounded.
//   editor_smoke <editor.exe> <skin.xml>
#include <cstdio>
#include <string>

#include <windows.h>

namespace {

// A path as this process sees it: Wine maps the Unix paths CTest passes onto drive Z:.
std::wstring Native(const char* path)
{
    std::wstring wide;
    for (const char* p = path; *p; ++p)
        wide += wchar_t(*p == '/' ? '\\' : *p);
    return path[0] == '/' ? L"Z:" + wide : wide;
}

struct Search
{
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM data)
{
    Search* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    wchar_t title[512] = L"";
    ::GetWindowTextW(window, title, 512);
    if (owner == search->process && ::IsWindowVisible(window)
        && std::wstring(title).find(L"wxStowlet SkinEditor") == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The frame's own visible children other than its status bar: the panes the layout manager
// placed.
struct Panes
{
    HWND frame;
    int count;
};

BOOL CALLBACK CountPane(HWND window, LPARAM data)
{
    Panes* panes = reinterpret_cast<Panes*>(data);
    wchar_t kind[64] = L"";
    ::GetClassNameW(window, kind, 64);
    if (::GetAncestor(window, GA_PARENT) == panes->frame && ::IsWindowVisible(window)
        && std::wstring(kind) != L"msctls_statusbar32")
        ++panes->count;
    return TRUE;
}

int Fail(const char* what, PROCESS_INFORMATION& editor)
{
    std::fprintf(stderr, "editor smoke: %s\n", what);
    ::TerminateProcess(editor.hProcess, 99);
    ::WaitForSingleObject(editor.hProcess, 10000);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: editor_smoke <editor.exe> <skin.xml>\n");
        return 2;
    }
    const std::wstring skin = Native(argv[2]);
    std::wstring command = L"\"" + Native(argv[1]) + L"\" \"" + skin + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION editor = {};
    if (!::CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &editor)) {
        std::fprintf(
            stderr, "editor smoke: cannot start the editor (error %lu)\n", ::GetLastError());
        return 1;
    }

    // Its main window, titled with the skin once the skin is loaded.
    const std::wstring name = skin.substr(skin.find_last_of(L'\\') + 1);
    Search search = { editor.dwProcessId, nullptr };
    bool loaded = false;
    for (int waited = 0; waited < 120000 && !loaded; waited += 100) {
        if (::WaitForSingleObject(editor.hProcess, 100) == WAIT_OBJECT_0)
            return Fail("the editor ended before it showed its window", editor);
        search.found = nullptr;
        ::EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
        wchar_t title[512] = L"";
        if (search.found)
            ::GetWindowTextW(search.found, title, 512);
        loaded = std::wstring(title).find(name) != std::wstring::npos;
    }
    if (!loaded)
        return Fail("no main window titled with the skin within 120 s", editor);

    Panes panes = { search.found, 0 };
    ::EnumChildWindows(search.found, CountPane, reinterpret_cast<LPARAM>(&panes));
    if (panes.count < 5)
        return Fail("fewer than five panes are shown", editor);

    ::PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(editor.hProcess, 60000) != WAIT_OBJECT_0)
        return Fail("the editor did not exit within 60 s of its window closing", editor);
    DWORD status = 1;
    ::GetExitCodeProcess(editor.hProcess, &status);
    std::printf("editor smoke: the editor showed '%ls' with its panes and exited with %lu\n",
        name.c_str(), status);
    return status == 0 ? 0 : 1;
}
