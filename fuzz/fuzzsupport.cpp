#include "fuzzsupport.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

// A failed toolkit assertion is a finding like a crash: the toolkit would open a dialog.
void AbortOnAssert(
    const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    std::fprintf(stderr, "toolkit assertion \"%s\" failed in %s() at %s:%d: %s\n",
        (const char*)cond.utf8_str(), (const char*)func.utf8_str(), (const char*)file.utf8_str(),
        line, (const char*)msg.utf8_str());
    std::abort();
}

// Messages are still formatted (so every format string and its arguments run) but go nowhere:
// the reader's inputs are mostly broken and printing them would only slow the run down.
class SilentLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { }
};

class FuzzApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

void RemoveScratchDir()
{
    const std::string command = "rm -rf '" + FuzzScratchDir() + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", FuzzScratchDir().c_str());
}

} // namespace

const std::string& FuzzScratchDir()
{
    static const std::string dir = [] {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp")
            + std::string("/stowlet-fuzz-XXXXXX");
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::string(buffer.data());
    }();
    return dir;
}

void FuzzWriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
}

wxFrame* FuzzInitialise()
{
    static wxFrame* frame = nullptr;
    if (frame)
        return frame;
    static int argc = 1;
    static char name[] = "stowlet-fuzzer";
    static char* argv[] = { name, nullptr };
    wxApp::SetInstance(new FuzzApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "cannot start the toolkit (is there an X display?)\n");
        std::exit(1);
    }
    wxSetAssertHandler(&AbortOnAssert);
    delete wxLog::SetActiveTarget(new SilentLog);
    wxInitAllImageHandlers();
    // Created before the exit handler is registered, so the folder's name outlives the handler.
    FuzzScratchDir();
    std::atexit(RemoveScratchDir);
    frame = new wxFrame(nullptr, wxID_ANY, "fuzz");
    return frame;
}
