// The skin editor: start-up to the first complete paint beside the baseline program, each in a
// fresh process started from the repository root (where the demo images are found).
#include <cstdio>
#include <map>
#include <unistd.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stdpaths.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <wxstowlet/stowlet.h>

#include "sections.h"
#include "spawn.h"

#ifdef STOWLET_BENCH_EDITOR
#include "mainframe.h"
#endif

namespace {

// Printed as table titles and column heads and also used as lookup keys: Report::Find compares
// them by exact text, so the figures and the goal must share these constants.
const char* const kSection = "editor";
const char* const kStartup = "start-up to the first complete paint of the main frame";
const char* const kEditor = "skin editor";
const char* const kBaseline = "baseline (same frame and panes, empty)";

#ifdef STOWLET_BENCH_EDITOR
// Runs both programs in turn through RunChild, takes the whole duration from the child's wall time
// and the split into parts from the PAINTED line it prints. The line's values are milliseconds and
// are divided by 1e3, because figures default to the unit "s".
void MeasureStartup(Report& report, const Options& options)
{
    const std::vector<std::pair<const char*, std::string>> programs {
        { kEditor, STOWLET_STARTUP_EDITOR }, { kBaseline, STOWLET_STARTUP_BASELINE }
    };
    // Four parallel sets of samples, with the outer index the same as in programs.
    std::vector<std::vector<double>> times(programs.size()), inits(programs.size()),
        frames(programs.size()), paints(programs.size());
    // Holds the last failure of each program; it is shown only when that program gave no sample at
    // all.
    std::vector<std::string> errors(programs.size());
    const int samples = options.Samples(9);
    // One start each first, uncounted, so that both find the libraries in the page cache.
    for (int s = -1; s < samples; ++s) {
        for (size_t k = 0; k < programs.size(); ++k) {
            // Swaps which program goes first from round to round, so a slow drift of the machine
            // hits both alike. Round -1 begins with index 0, round 0 with index 1, round 1 with
            // index 0 again. Adding 1 also keeps the cast to size_t from seeing a negative number.
            const size_t p = (k + size_t(s + 1)) % programs.size();
            ChildResult child = RunChild({ programs[p].second }, STOWLET_SOURCE_DIR, "PAINTED", 60);
            if (!child.ok) {
                errors[p] = child.error + (child.line.empty() ? "" : " (" + child.line + ")");
                continue;
            }
            double total = 0, init = 0, frame = 0;
            // The test for the uncounted round comes first, so its line is not even parsed. A line
            // that does not give all three numbers adds no sample to any of the four sets, which
            // keeps their lengths equal.
            if (s < 0
                || std::sscanf(child.line.c_str(), "PAINTED total_ms=%lf init_ms=%lf frame_ms=%lf",
                       &total, &init, &frame)
                    != 3)
                continue;
            times[p].push_back(child.seconds);
            inits[p].push_back(init / 1e3);
            frames[p].push_back(frame / 1e3);
            // The last part is what remains: with total 900, init 300 and frame 200 it is 400 ms,
            // stored as 0.4.
            paints[p].push_back((total - init - frame) / 1e3);
        }
    }
    // A program without samples still gets a figure through Skip, so the goal below finds it and
    // reads "n/a".
    for (size_t p = 0; p < programs.size(); ++p) {
        if (times[p].empty())
            report.Skip(kSection, kStartup, programs[p].first, 0, "failed: " + errors[p]);
        else
            report.Add(kSection, kStartup, programs[p].first, 0, times[p]);
    }
    // Where the time goes, as each program measured it from its own main().
    const std::pair<const char*, std::vector<std::vector<double>>*> parts[]
        = { { "start-up part: main() to OnInit (toolkit and display set-up)", &inits },
              { "start-up part: frame constructor", &frames },
              { "start-up part: Show() to the first complete paint (queued notifications, paints)",
                  &paints } };
    for (const auto& [name, values] : parts)
        for (size_t p = 0; p < programs.size(); ++p)
            report.Add(kSection, name, programs[p].first, 0, (*values)[p]);
    // The medians are compared: 0.50 s against 0.40 s is a ratio of 1.25 and meets the goal.
    report.AddGoal("editor start-up <= 1.3 x baseline start-up", report.Find(kStartup, kEditor, 0),
        report.Find(kStartup, kBaseline, 0), 1.3);
}

// --- property sheet --------------------------------------------------------------------------

// Counts every PNG decode by the file it came from: the stock handler, observed.
class CountingPNGHandler : public wxPNGHandler
{
public:
    // Counts before decoding, so an attempt that fails counts too. FileOf only looks at the
    // stream's buffer or descriptor and leaves the read position alone, so the stock handler still
    // starts at the right byte.
    bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
    {
        ++decodes[FileOf(stream)];
        return wxPNGHandler::LoadFile(image, stream, verbose, index);
    }

    // Static because wxImage owns the handler once it is inserted; the bench reads and empties the
    // counts without holding a pointer to it.
    static std::map<wxString, int> decodes; // by base name ("<stream>" when not known)
    // Names for images decoded from memory: the base name of each file, by its contents.
    static std::map<size_t, wxString> namesByContent;

    // Reads the files directly in folder, not those in subfolders. Files with identical contents
    // share one key, and the one read last gives the name.
    static void NameContents(const wxString& folder)
    {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, "", wxDIR_FILES);
        for (const wxString& path : files) {
            wxFFile file(path, "rb");
            // Length() is negative for a file that could not be opened; the clamp to 0 keeps that
            // from turning into a huge size.
            std::string bytes(size_t(std::max<wxFileOffset>(0, file.Length())), '\0');
            if (file.IsOpened() && file.Read(bytes.data(), bytes.size()) == bytes.size())
                namesByContent[std::hash<std::string>()(bytes)] = wxFileName(path).GetFullName();
        }
    }

private:
    static wxString FileOf(wxInputStream& outer)
    {
        // wxImage wraps a file in a buffering filter; the file is underneath.
        wxInputStream* inner = &outer;
        while (auto* filter = dynamic_cast<wxFilterInputStream*>(inner)) {
            // Without this test a filter with nothing beneath it would leave inner null for the
            // dereference after the loop.
            if (!filter->GetFilterInputStream())
                break;
            inner = filter->GetFilterInputStream();
        }
        wxInputStream& stream = *inner;
        // The control's loader reads a file whole and decodes it from memory.
        if (auto* memory = dynamic_cast<wxMemoryInputStream*>(&stream)) {
            // For a memory stream the buffer is the whole data, whatever has been read so far, so
            // its hash equals the one NameContents took of the file on disk.
            wxStreamBuffer* buffer = memory->GetInputStreamBuffer();
            const std::string bytes(
                static_cast<const char*>(buffer->GetBufferStart()), buffer->GetBufferSize());
            auto found = namesByContent.find(std::hash<std::string>()(bytes));
            return found == namesByContent.end() ? wxString("<stream>") : found->second;
        }
        // File streams are named through their descriptor: Linux keeps a link to the open file
        // under /proc/self/fd. Images that cannot be named share the key "<stream>", and their
        // counts add up there as if they were one file.
        int fd = -1;
        if (auto* file = dynamic_cast<wxFFileInputStream*>(&stream))
            fd = file->GetFile() && file->GetFile()->fp() ? fileno(file->GetFile()->fp()) : -1;
        else if (auto* plain = dynamic_cast<wxFileInputStream*>(&stream))
            fd = plain->GetFile() ? plain->GetFile()->fd() : -1;
        if (fd < 0)
            return "<stream>";
        char target[4096];
        const ssize_t length
            = readlink(wxString::Format("/proc/self/fd/%d", fd).utf8_str(), target, sizeof target);
        if (length <= 0)
            return "<stream>";
        // readlink writes no terminating zero, so the length has to be passed on.
        return wxFileName(wxString::FromUTF8(target, size_t(length))).GetFullName();
    }
};

std::map<wxString, int> CountingPNGHandler::decodes;
std::map<size_t, wxString> CountingPNGHandler::namesByContent;

// Decode counts that can be merged. total is the sum over files and mostOfOneFile the largest
// single entry. Adding {a: 1, b: 2} and then {a: 2} gives a: 3, b: 2, total 5, mostOfOneFile 3.
struct Decodes
{
    std::map<wxString, int> files;
    int total = 0;
    int mostOfOneFile = 0;

    void Add(const std::map<wxString, int>& more)
    {
        for (const auto& [name, count] : more) {
            total += count;
            // The += yields the file's new sum, so the maximum sees merged counts, not just the
            // latest addition.
            mostOfOneFile = std::max(mostOfOneFile, files[name] += count);
        }
    }
};

// Returns the counts since the previous call and empties them. Calls therefore mark the borders
// between measured steps, and a call whose result is dropped is a plain reset.
Decodes TakeDecodes()
{
    Decodes result;
    result.Add(CountingPNGHandler::decodes);
    CountingPNGHandler::decodes.clear();
    return result;
}

// A copy of the demo images beside a saved copy of the demo skin, so that loading it (which
// moves the working directory to the skin's folder) finds the images by the same relative paths.
wxString PrepareDemoSkin(wxStowlet* palette, const wxString& folder)
{
    wxFileName::Mkdir(folder + "/res", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxArrayString images;
    wxDir::GetAllFiles(wxString(STOWLET_SOURCE_DIR) + "/res", &images, "", wxDIR_FILES);
    // The base names and bytes stay the same, so decodes of the copies are counted under the names
    // recorded from the original folder.
    for (const wxString& image : images)
        wxCopyFile(image, folder + "/res/" + wxFileName(image).GetFullName());
    const wxString skin = folder + "/demo-skin.xml";
    palette->SaveSkin(skin);
    // Delivers what saving may have queued here, ahead of the timed loads.
    DeliverQueued();
    return skin;
}

// Builds the real frame in this process, loads one prepared skin again and again, and takes the
// decode counts after each step so that every decode is charged to the step that caused it. Global
// state changed on the way, the chooser and the working directory, is put back at the end.
void MeasurePropertySheet(Report& report, const Options& options)
{
    const wxString startDir = wxGetCwd();
    // wxImage discards an inserted handler when one of the same type is registered, so the stock
    // one has to go first.
    if (wxImageHandler* stock = wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::RemoveHandler(stock->GetName());
    wxImage::InsertHandler(new CountingPNGHandler);
    CountingPNGHandler::NameContents(wxString(STOWLET_SOURCE_DIR) + "/res");
    wxSetWorkingDirectory(STOWLET_SOURCE_DIR); // the demo content reads ./res/

    StowletTestFrame* frame = new StowletTestFrame(nullptr);
    frame->Show();
    PumpUntil([&] { return frame->m_propertyGrid->IsShownOnScreen(); });
    DeliverQueued();
    Pump();
    // After the server has caught up, a second Pump handles the events it sent back, so late
    // paints still count as building the editor.
    SyncX();
    Pump();
    const Decodes atStart = TakeDecodes();

    wxString folder = wxFileName::CreateTempFileName("stowlet-bench-skin");
    // The call above creates an empty file to reserve a unique name; it must go before a folder
    // can take that name.
    wxRemoveFile(folder);
    const wxString skin = PrepareDemoSkin(frame->m_palette, folder);
    const StowletTestFrame::SkinFileChooser chooser = StowletTestFrame::chooseSkinFile;
    // Answers the file question at once, so the load command does not wait for a dialog. The
    // previous chooser is kept and restored below.
    StowletTestFrame::chooseSkinFile = [skin](wxWindow*) { return std::optional<wxString>(skin); };

    wxPropertyGrid* grid = frame->m_propertyGrid;
    const int samples = options.Samples(10);
    std::vector<double> loads, refreshes, firstRepaints, updates, repaints;
    Decodes loadDecodes, refreshDecodes, firstRepaintDecodes, laterDecodes;
    TakeDecodes();
    for (int s = 0; s < samples; ++s) {
        // The user's path: File > Load skin, then the event loop delivers SKIN_LOADED, whose
        // handler refills the sheet.
        wxCommandEvent command(wxEVT_MENU, wxID_OPEN);
        command.SetEventObject(frame);
        // The handler runs before ProcessWindowEvent returns, while events it queues wait for
        // DeliverQueued; that is what separates the load time from the refill time.
        loads.push_back(TimeOnce([&] { frame->ProcessWindowEvent(command); }));
        const Decodes load = TakeDecodes();
        refreshes.push_back(DeliverQueued());
        const Decodes refresh = TakeDecodes();
        firstRepaints.push_back(TimeOnce([&] { Repaint(grid); }));
        const Decodes firstRepaint = TakeDecodes();
        // The first load is kept apart because images may still have to be decoded then; refills
        // and first repaints of later rounds are summed.
        if (s == 0) {
            loadDecodes = load;
            refreshDecodes = refresh;
            firstRepaintDecodes = firstRepaint;
        } else {
            laterDecodes.Add(refresh.files);
            laterDecodes.Add(firstRepaint.files);
        }
        Pump();
    }
    for (int s = 0; s < samples; ++s)
        updates.push_back(TimeOnce([&] { frame->UpdatePropertyGrid(); }));
    Pump();
    // Drops the decodes of the first batch of updates, so the next count holds repaints alone. The
    // second batch below is counted, and both batches are timed.
    TakeDecodes();
    for (int s = 0; s < samples * 5; ++s)
        repaints.push_back(TimeOnce([&] { Repaint(grid); }));
    const Decodes repaintDecodes = TakeDecodes();
    for (int s = 0; s < samples; ++s)
        updates.push_back(TimeOnce([&] { frame->UpdatePropertyGrid(); }));
    const Decodes updateDecodes = TakeDecodes();

    StowletTestFrame::chooseSkinFile = chooser;
    frame->Destroy();
    // Destroy() only schedules a top-level window for deletion; pumping carries it out.
    Pump();
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    wxSetWorkingDirectory(startDir);

    const char* const who = "property sheet";
    report.Add(kSection, "load skin command (LoadSkin, UpdateLayout)", who, 0, loads);
    report.Add(kSection, "sheet refill after the load (SKIN_LOADED delivered: UpdatePropertyGrid)",
        who, 0, refreshes);
    report.Add(kSection, "first sheet repaint after the load", who, 0, firstRepaints);
    report.Add(kSection, "UpdatePropertyGrid again", who, 0, updates);
    report.Add(kSection, "sheet repaint (Refresh, Update, X sync)", who, 0, repaints);
    const std::pair<const char*, Decodes> counts[]
        = { { "PNG decodes: building the editor", atStart },
              { "PNG decodes: load skin command", loadDecodes },
              { "PNG decodes: sheet refill after the first load", refreshDecodes },
              { "PNG decodes: first sheet repaint after the first load", firstRepaintDecodes },
              { "PNG decodes: refills and first repaints after later loads", laterDecodes },
              { "PNG decodes: later UpdatePropertyGrid calls", updateDecodes },
              { "PNG decodes: later sheet repaints", repaintDecodes } };
    for (const auto& [name, decodes] : counts) {
        report.Add(kSection, name, "all files", 0, { double(decodes.total) }, "count");
        report.Add(
            kSection, name, "most of one file", 0, { double(decodes.mostOfOneFile) }, "count");
    }
    if (refreshDecodes.total) {
        std::string files;
        for (const auto& [name, count] : refreshDecodes.files)
            files += (files.empty() ? "" : ", ") + std::string(name.utf8_str()) + " x"
                + std::to_string(count);
        report.AddNote("PNG decodes of the sheet refill after the first load: " + files);
    }
    // Merged by file across the steps: one decode in the refill and one in a repaint make 2 for
    // that file and miss the limit of 1. Decodes while building the editor or inside the load
    // command are left out.
    Decodes thumbnails = refreshDecodes;
    thumbnails.Add(firstRepaintDecodes.files);
    thumbnails.Add(laterDecodes.files);
    thumbnails.Add(updateDecodes.files);
    thumbnails.Add(repaintDecodes.files);
    report.AddLimit("thumbnails: each file decoded at most once by all refills and repaints",
        &report.Add(kSection, "PNG decodes: all refills and repaints after loads",
            "most of one file", 0, { double(thumbnails.mostOfOneFile) }, "count"),
        1);
    // With a limit of 0 a single decode misses the goal.
    report.AddLimit("a sheet repaint decodes nothing",
        report.Find("PNG decodes: later sheet repaints", "all files", 0), 0);
}
#endif

} // namespace

void RunEditorBench(Report& report, const Options& options)
{
    std::printf("bench: editor (start-up, property sheet)\n");
    // Flushed so that the line is visible before the long measurements begin.
    std::fflush(stdout);
#ifdef STOWLET_BENCH_EDITOR
    MeasureStartup(report, options);
    MeasurePropertySheet(report, options);
#else
    (void)options;
    report.AddNote("editor figures skipped: the skin editor is not part of this build");
#endif
}
