// Fuzzes LoadSkin with arbitrary files. Any crash, toolkit assertion, sanitizer report, leak or
// hang is a finding; so is a skin that does not settle: for every input that loads, save it, load
// the saved file and save again, and from the second save on every load and save must give the
// same bytes. Every skin that loads is also laid out, scrolled, slid and painted with demo-like
// content, so a loop that runs to a size instead of to the visible area is a finding too.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <wxstowlet/control.h>

#include "fuzzsupport.h"

namespace {

std::string ReadAll(const std::string& path)
{
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[8192];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, got);
        std::fclose(file);
    }
    return bytes;
}

void Copy(const std::string& from, const std::string& to)
{
    const std::string bytes = ReadAll(from);
    FuzzWriteFile(to, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Files the inputs can name (the dictionary lists them): real artwork, and what must fail
// harmlessly — an oversized header, an empty file, a folder, text.
void PrepareImages(const std::string& dir)
{
    Copy(STOWLET_RES_DIR "/Background.png", dir + "/bg.png");
    Copy(STOWLET_RES_DIR "/TabIcons.png", dir + "/icons.png");
    Copy(STOWLET_RES_DIR "/TAB_Skin_Left.PNG", dir + "/left.PNG");
    Copy(STOWLET_RES_DIR "/TAB_Skin_Middle.PNG", dir + "/middle.PNG");
    static const uint8_t huge[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I',
        'H', 'D', 'R', 0, 0, 0x68, 0x4c, 0, 0, 0x68, 0x4c, 8, 0, 0, 0, 0, 0, 0, 0, 0 };
    FuzzWriteFile(dir + "/huge.png", huge, sizeof huge);
    FuzzWriteFile(dir + "/empty.png", nullptr, 0);
    static const uint8_t text[] = "not an image\n";
    FuzzWriteFile(dir + "/text.png", text, sizeof text - 1);
    mkdir((dir + "/folder.png").c_str(), 0700);
}

// Three tabs with icons, the middle one open with a dozen items (one hovered, one pressed),
// painted into a 160 x 300 bitmap, then a slide to the last tab painted again.
void Render(wxStowlet& control)
{
    for (int t = 0; t < 3; ++t)
        control.AddTab(new wxStowletTab(wxString::Format("Tab %d", t), t, t));
    wxStowletTab* open = control.GetTab(1);
    for (int i = 0; i < 12; ++i)
        open->AddItem(wxStowletItem(wxString::Format("Item %d", i), i, i % 4));
    open->Select(true);
    control.timer->Stop();
    while (!control.AnimateStep(control.previousTab)) { }
    control.UpdateLayout();
    open->GetItem(1)->hover = true;
    open->GetItem(2)->pressed = true;
    control.GetTab(0)->hover = true;
    open->ScrollStep(wxSTOWLET_SCROLL_DOWN, false);
    open->EnsureItemVisible(open->GetItemCount() - 1);
    control.PreDrawBackgroundBitmaps();
    wxBitmap bitmap(160, 300, 24);
    wxMemoryDC dc(bitmap);
    control.Render(dc, wxRect(0, 0, 160, 300));
    control.GetTab(2)->Select(true);
    control.timer->Stop();
    while (!control.AnimateStep(control.previousTab)) { }
    control.UpdateLayout();
    control.Render(dc, wxRect(0, 0, 160, 300));
}

bool Save(wxStowlet& control, const std::string& path, std::string& bytes)
{
    if (!control.SaveSkin(path))
        return false;
    bytes = ReadAll(path);
    return true;
}

// One control for the whole run: creating and destroying its windows took most of the time of
// an input. After an input that loaded, it is brought back to what a fresh control is: no tab,
// no queued notification and every setting a skin can change at its default, by loading the
// skin saved from the control when it was new (a skin that does not load changes nothing). So
// every finding still reproduces from its input alone.
wxStowlet* g_control = nullptr;
std::string g_defaults;
// Loading a skin moves the working directory into the skin's folder (where the saves and loads of
// an input must stay); libFuzzer writes its job logs, and the corpus and artifact paths it was
// given, relative to the directory it started in, so each input ends back there.
std::string g_startDir;

void ResetControl()
{
    wxStowlet& control = *g_control;
    while (control.GetTabCount() > 0) {
        if (!control.DeleteTab(control.GetTabCount() - 1)) {
            std::fprintf(stderr, "a tab of the fuzzer's own could not be deleted\n");
            std::abort();
        }
    }
    if (!control.LoadSkin(g_defaults)) {
        std::fprintf(stderr, "the defaults skin could not be loaded again\n");
        std::abort();
    }
    wxTheApp->ProcessPendingEvents();
}

void ReturnToStartDir()
{
    if (chdir(g_startDir.c_str()) != 0) {
        std::perror(g_startDir.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char* startDir = getcwd(nullptr, 0);
    if (!startDir) {
        std::perror("getcwd");
        std::abort();
    }
    g_startDir = startDir;
    std::free(startDir);
    wxFrame* frame = FuzzInitialise();
    const std::string& dir = FuzzScratchDir();
    PrepareImages(dir);
    g_control = new wxStowlet(frame, 10001, wxDefaultPosition, wxSize(160, 300));
    g_defaults = dir + "/defaults.xml";
    if (!g_control->SaveSkin(g_defaults)) {
        std::fprintf(stderr, "the defaults skin could not be saved\n");
        std::abort();
    }
    ResetControl();
    ReturnToStartDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& dir = FuzzScratchDir();
    const std::string input = dir + "/input.xml";
    FuzzWriteFile(input, data, size);

    wxStowlet& control = *g_control;
    if (!control.LoadSkin(input)) {
        ReturnToStartDir();
        return 0;
    }
    Render(control);
    std::string first, second, third;
    const std::string a = dir + "/a.xml", b = dir + "/b.xml", c = dir + "/c.xml";
    if (!Save(control, a, first) || !control.LoadSkin(a) || !Save(control, b, second)
        || !control.LoadSkin(b) || !Save(control, c, third)) {
        std::fprintf(stderr, "a saved skin could not be saved or loaded again\n");
        std::abort();
    }
    if (second != third) {
        std::fprintf(stderr, "the skin does not settle:\n--- second save\n%s\n--- third save\n%s\n",
            second.c_str(), third.c_str());
        std::abort();
    }
    // Within the input's own run, so what it allocated is given back before the leak check.
    ResetControl();
    ReturnToStartDir();
    return 0;
}
