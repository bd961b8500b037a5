/*
 * Drives the toolkit until its work has reached the X server, and turns the collected samples into
 * tables and verdicts. Benches time a step with the pumping and repaint helpers, hand the samples
 * to a Report, and name pairs of stored figures as goals. Goals hold pointers into the report's
 * figures, and medians are worked out only when the report is rendered. GTK functions are looked
 * up by name at run time, so those helpers do nothing when the symbols are absent. Rendering
 * builds one text for either the terminal or Markdown, and the Markdown form can be set into an
 * existing file between two markers.
 */
#include "harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <unistd.h>

#include <X11/Xlib.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/utils.h>
#include <wx/version.h>
#include <wx/window.h>

// --- driving the toolkit ---------------------------------------------------------------------

void Pump()
{
    // Handling one batch can bring about another, such as a paint after a layout, so three rounds
    // are made. The number is fixed, so Pump returns even if handlers keep queuing work; use
    // PumpUntil to wait for a condition.
    for (int i = 0; i < 3; ++i) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
    }
}

bool PumpUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    const BenchClock::time_point start = BenchClock::now();
    // The condition is tested before the clock, so one that already holds returns true without
    // pumping. After the time limit it is asked once more, since it may have come true in the last
    // Pump. The loop does not sleep between rounds.
    while (!done()) {
        if (SecondsSince(start) > timeoutSeconds)
            return done();
        Pump();
    }
    return true;
}

void SyncX()
{
    // False leaves the events that arrive in the queue, for a later Pump to handle. Without an X11
    // display nothing is done.
    if (Display* display = wxGetX11Display())
        XSync(display, False);
}

void Repaint(wxWindow* window)
{
    // Refresh only marks the window as dirty and Update paints it now; without the sync the time
    // would end while drawing requests were still on their way to the server.
    window->Refresh();
    window->Update();
    SyncX();
}

namespace {

// The counts shared by CountPaints, its handlers and PaintCount, made on first use. A window is in
// the map from CountPaints until its destruction.
std::map<wxWindow*, int>& PaintCounts()
{
    static std::map<wxWindow*, int> counts;
    return counts;
}

} // namespace

void CountPaints(wxWindow* window)
{
    // A second pair of handlers would count each paint twice.
    if (PaintCounts().count(window))
        return;
    PaintCounts()[window] = 0;
    window->Bind(wxEVT_PAINT, [window](wxPaintEvent& event) {
        ++PaintCounts()[window];
        // Skipping passes the event on to the window's own paint handler; otherwise counting would
        // stop it from painting.
        event.Skip();
    });
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
        // Destroy events of child windows travel up to their parents, so the object is compared.
        // Erasing the entry also lets a new window at the same address start from 0.
        if (event.GetEventObject() == window)
            PaintCounts().erase(window);
        event.Skip();
    });
}

// Gives -1 for a window that is not being counted, which differs from 0, counted but not yet
// painted.
int PaintCount(wxWindow* window)
{
    auto found = PaintCounts().find(window);
    return found == PaintCounts().end() ? -1 : found->second;
}

double DeliverQueued()
{
    return TimeOnce([] {
        // Loops because a handler may queue more events; the time covers these too. Only queued
        // events are delivered here, not X events or idle work, and the application object must
        // exist.
        while (wxTheApp->HasPendingEvents())
            wxTheApp->ProcessPendingEvents();
    });
}

namespace {

int OnNativeDraw(void*, void*, void* counter)
{
    ++*static_cast<int*>(counter);
    return 0; // let the widget draw as usual
}

} // namespace

// The widget keeps the address of counter for as long as the signal is connected, so the int must
// live at least that long. Nothing resets it, so callers compare values before and after.
void CountNativeDraws(void* gtkWidget, int* counter)
{
    using ConnectFn = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    // The function types written here must match GLib's by hand, as no header checks them.
    auto connect = reinterpret_cast<ConnectFn>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    if (connect && gtkWidget)
        connect(gtkWidget, "draw", reinterpret_cast<void (*)()>(&OnNativeDraw), counter, nullptr,
            1 /* after the widget's own handler */);
}

void QueueNativeDraw(void* gtkWidget)
{
    using QueueFn = void (*)(void*);
    auto queue = reinterpret_cast<QueueFn>(dlsym(RTLD_DEFAULT, "gtk_widget_queue_draw"));
    if (queue && gtkWidget)
        queue(gtkWidget);
}

void DisableToolkitAnimations()
{
    // Looked up at run time: the toolkit's development headers are not needed for one setting.
    using SettingsFn = void* (*)();
    using SetFn = void (*)(void*, const char*, ...);
    auto getSettings
        = reinterpret_cast<SettingsFn>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    auto set = reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (!getSettings || !set)
        return;
    // g_object_set takes name and value pairs up to a null. The cast matters in a variadic call: a
    // bare 0 would be passed as an int, not as a pointer.
    if (void* settings = getSettings())
        set(settings, "gtk-enable-animations", 0, static_cast<void*>(nullptr));
}

// --- statistics ------------------------------------------------------------------------------

double Median(std::vector<double> values)
{
    // Sorts its own copy, so the caller's samples keep their order. {3, 1, 2, 10} gives (2 + 3) /
    // 2 = 2.5. No samples give NaN, which the formatting functions show as "-".
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

long ResidentBytes()
{
    // The first two fields of statm are the total and the resident size in pages: 2500 pages of
    // 4096 bytes are 10240000 bytes. If the file cannot be read the result is 0.
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

long HeapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // glibc maps large blocks separately and leaves them out of uordblks, so hblkhd is added to
    // include them.
    return long(info.uordblks + info.hblkhd);
}

// --- report ----------------------------------------------------------------------------------

Figure& Report::Add(const std::string& section, const std::string& name, const std::string& subject,
    int n, std::vector<double> samples, const std::string& unit)
{
    Figure figure;
    figure.section = section;
    figure.name = name;
    figure.subject = subject;
    figure.n = n;
    figure.samples = std::move(samples);
    figure.unit = unit;
    // Goals keep pointers to elements of this vector, so it must stay within the 512 places
    // reserved in the constructor; growing beyond them would move the figures.
    figures.push_back(figure);
    return figures.back();
}

Figure& Report::Skip(const std::string& section, const std::string& name,
    const std::string& subject, int n, const std::string& why, const std::string& unit)
{
    // The empty sample list makes the figure Missing(), and its note is then shown in place of a
    // value.
    Figure& figure = Add(section, name, subject, n, {}, unit);
    figure.note = why;
    return figure;
}

// The section is not compared, and the first match wins. A name used in two sections with the same
// subject and n would find the earlier one.
const Figure* Report::Find(const std::string& name, const std::string& subject, int n) const
{
    for (const Figure& figure : figures)
        if (figure.name == name && figure.subject == subject && figure.n == n)
            return &figure;
    return nullptr;
}

void Report::AddGoal(
    const std::string& text, const Figure* measured, const Figure* reference, double maxRatio)
{
    m_goals.push_back(Goal { text, measured, reference, maxRatio });
    // m_limits runs parallel to m_goals, so each goal adds to both. NaN marks a goal measured
    // against another figure.
    m_limits.push_back(NAN);
}

void Report::AddLimit(const std::string& text, const Figure* measured, double limit)
{
    m_goals.push_back(Goal { text, measured, nullptr, 1.0 });
    m_limits.push_back(limit);
}

std::string FormatValue(double value, const std::string& unit)
{
    if (std::isnan(value))
        return "-";
    char text[64];
    if (unit == "s") {
        if (value < 1e-3)
            std::snprintf(text, sizeof text, "%.3f ms", value * 1e3);
        else if (value < 1)
            std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
        else
            std::snprintf(text, sizeof text, "%.2f s", value);
    } else if (unit == "Ir") {
        std::snprintf(text, sizeof text, "%.2f M", value / 1e6);
    } else if (unit == "KB") {
        std::snprintf(text, sizeof text, "%.0f KB", value);
    } else {
        std::snprintf(text, sizeof text, "%.6g %s", value, unit.c_str());
    }
    return text;
}

namespace {

// Longer text is returned whole, never cut.
std::string Pad(const std::string& text, size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// An absent figure leaves the cell blank, and one without samples shows its note or "-". Otherwise
// the median is shown, followed by the number of samples if there are several, as in "412.30 ms
// (9x)".
std::string FigureCell(const Figure* figure)
{
    if (!figure)
        return "";
    if (figure->Missing())
        return figure->note.empty() ? "-" : figure->note;
    std::string cell = FormatValue(figure->Value(), figure->unit);
    if (figure->samples.size() > 1)
        cell += " (" + std::to_string(figure->samples.size()) + "x)";
    return cell;
}

std::string RatioText(double ratio)
{
    // A missing figure makes the ratio NaN and a zero divisor can make it infinite; both show as
    // "-".
    if (std::isnan(ratio) || std::isinf(ratio))
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, ratio < 10 ? "%.3f" : "%.1f", ratio);
    return text;
}

} // namespace

// Groups the flat list of figures into tables by section and name, then appends goals and notes.
// Both output forms use the same header and rows, so they differ only in layout.
std::string Report::Render(bool markdown) const
{
    std::ostringstream out;
    // Tables in the order their first figure was added.
    std::vector<std::pair<std::string, std::string>> tables;
    for (const Figure& figure : figures) {
        auto key = std::make_pair(figure.section, figure.name);
        // The linear search keeps the order of first appearance, which a sorted map would lose.
        if (std::find(tables.begin(), tables.end(), key) == tables.end())
            tables.push_back(key);
    }
    for (const auto& [section, name] : tables) {
        std::vector<std::string> subjects;
        std::vector<int> ns;
        std::string unit;
        for (const Figure& figure : figures) {
            if (figure.section != section || figure.name != name)
                continue;
            unit = figure.unit;
            if (std::find(subjects.begin(), subjects.end(), figure.subject) == subjects.end())
                subjects.push_back(figure.subject);
            if (std::find(ns.begin(), ns.end(), figure.n) == ns.end())
                ns.push_back(figure.n);
        }
        // Counts in one table describe one thing in several ways; a ratio means nothing there.
        const bool ratio = subjects.size() > 1 && unit != "count";
        std::vector<std::string> header { "N" };
        header.insert(header.end(), subjects.begin(), subjects.end());
        // Only the first two subjects are compared, so the order in which figures are added
        // decides which is divided by which. Further subjects get a column but no ratio.
        if (ratio)
            header.push_back("ratio " + subjects[0] + " / " + subjects[1]);
        std::vector<std::vector<std::string>> rows;
        for (int n : ns) {
            std::vector<std::string> row { n ? std::to_string(n) : "-" };
            for (const std::string& subject : subjects) {
                const Figure* cell = nullptr;
                // There is no break, so of several figures with the same key the last one is
                // shown.
                for (const Figure& figure : figures)
                    if (figure.section == section && figure.name == name
                        && figure.subject == subject && figure.n == n)
                        cell = &figure;
                row.push_back(FigureCell(cell));
            }
            if (ratio) {
                const Figure* a = nullptr;
                const Figure* b = nullptr;
                for (const Figure& figure : figures) {
                    if (figure.section != section || figure.name != name || figure.n != n)
                        continue;
                    if (figure.subject == subjects[0])
                        a = &figure;
                    if (figure.subject == subjects[1])
                        b = &figure;
                }
                row.push_back(a && b ? RatioText(a->Value() / b->Value()) : "-");
            }
            rows.push_back(row);
        }
        if (markdown) {
            out << "\n#### " << section << ": " << name << "\n\n|";
            for (const std::string& cell : header)
                out << " " << cell << " |";
            out << "\n|";
            // The first column is aligned left and the others right.
            for (size_t i = 0; i < header.size(); ++i)
                out << (i ? " ---: |" : " --- |");
            out << "\n";
            for (const auto& row : rows) {
                out << "|";
                for (const std::string& cell : row)
                    out << " " << cell << " |";
                out << "\n";
            }
        } else {
            // Each column is as wide as its longest cell, with two blanks added when printing.
            // Rows are built with the same columns as the header, so row[i] exists for each header
            // index.
            std::vector<size_t> widths(header.size());
            for (size_t i = 0; i < header.size(); ++i) {
                widths[i] = header[i].size();
                for (const auto& row : rows)
                    widths[i] = std::max(widths[i], row[i].size());
            }
            out << "\n== " << section << ": " << name << " ==\n";
            for (size_t i = 0; i < header.size(); ++i)
                out << Pad(header[i], widths[i] + 2);
            out << "\n";
            for (const auto& row : rows) {
                for (size_t i = 0; i < row.size(); ++i)
                    out << Pad(row[i], widths[i] + 2);
                out << "\n";
            }
        }
    }

    if (!m_goals.empty()) {
        out << (markdown ? "\n#### Goals\n\n| goal | measured | reference | ratio | result |\n"
                           "| --- | ---: | ---: | ---: | --- |\n"
                         : "\n== goals ==\n");
        int met = 0, missed = 0, unknown = 0;
        for (size_t i = 0; i < m_goals.size(); ++i) {
            const Goal& goal = m_goals[i];
            const double limit = m_limits[i];
            const bool haveMeasured = goal.measured && !goal.measured->Missing();
            // A fixed limit counts as a reference that is always there.
            const bool haveReference
                = !std::isnan(limit) || (goal.reference && !goal.reference->Missing());
            std::string measured = haveMeasured ? FigureCell(goal.measured) : "-";
            // The verdict stays "n/a" unless both sides have values.
            std::string reference, ratioText = "-", verdict = "n/a";
            double ratio = NAN;
            if (!std::isnan(limit)) {
                reference = "limit " + FormatValue(limit, goal.measured ? goal.measured->unit : "");
                // A limit of 0 gives no ratio, but the verdict compares the values directly, so 0
                // against 0 is still "met".
                if (haveMeasured)
                    ratio = limit ? goal.measured->Value() / limit : NAN;
                if (haveMeasured)
                    verdict = goal.measured->Value() <= limit ? "met" : "MISSED";
            } else {
                reference = goal.reference ? FigureCell(goal.reference) : "-";
                if (haveMeasured && haveReference) {
                    ratio = goal.measured->Value() / goal.reference->Value();
                    verdict = ratio <= goal.maxRatio ? "met" : "MISSED";
                }
            }
            ratioText = RatioText(ratio);
            // The allowed ratio is shown only when it is not 1, as in "1.250 (max 1.300)".
            if (std::isnan(limit) && goal.maxRatio != 1.0)
                ratioText += " (max " + RatioText(goal.maxRatio) + ")";
            if (verdict == "met")
                ++met;
            else if (verdict == "MISSED")
                ++missed;
            else
                ++unknown;
            if (markdown)
                out << "| " << goal.text << " | " << measured << " | " << reference << " | "
                    << ratioText << " | " << verdict << " |\n";
            else
                out << Pad(verdict, 8) << goal.text << ": " << measured << " vs " << reference
                    << ", ratio " << ratioText << "\n";
        }
        out << (markdown ? "\n" : "") << "goals: " << met << " met, " << missed << " missed, "
            << unknown << " not measured\n";
    }
    if (!m_notes.empty()) {
        out << (markdown ? "\n#### Notes\n\n" : "\n== notes ==\n");
        for (const std::string& note : m_notes)
            out << (markdown ? "- " : "") << note << "\n";
    }
    return out.str();
}

void Report::Print() const
{
    std::fputs(Render(false).c_str(), stdout);
    std::fflush(stdout);
}

bool Report::WriteMarkdown(const std::string& path, const std::string& heading) const
{
    const std::string tables = heading + "\n" + Render(true);
    // A file holding the markers keeps everything around them (bench/README.md's prose).
    const std::string begin = "<!-- stowlet-bench tables: begin -->";
    const std::string end = "<!-- stowlet-bench tables: end -->";
    std::string text;
    {
        // The inner block closes the file before it is opened for writing below, which empties it.
        // A file that does not exist reads as empty text and takes the path without markers.
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        text = content.str();
    }
    const size_t from = text.find(begin);
    // Looked for only after the begin marker, so an end marker further up does not count.
    const size_t to = from == std::string::npos ? std::string::npos : text.find(end, from);
    if (to != std::string::npos)
        text = text.substr(0, from + begin.size()) + "\n" + tables + "\n" + text.substr(to);
    else
        text = tables;
    std::ofstream file(path);
    file << text;
    return bool(file);
}

std::string SourceCommit()
{
#ifdef STOWLET_SOURCE_DIR
    // The error output is discarded, so a failing git leaves no text and the result becomes
    // "unknown".
    const std::string command = std::string("git -C '") + STOWLET_SOURCE_DIR
        + "' describe --always --dirty --abbrev=10 2>/dev/null";
    std::string commit;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[128];
        if (std::fgets(line, sizeof line, pipe))
            commit = line;
        pclose(pipe);
    }
    // fgets keeps the newline that ends the line, which would otherwise break up the text it is
    // put into.
    while (!commit.empty() && (commit.back() == '\n' || commit.back() == ' '))
        commit.pop_back();
    if (!commit.empty())
        return commit;
#endif
    return "unknown";
}

std::string MachineDescription()
{
    std::string cpu = "unknown CPU";
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        // rfind from position 0 tests for a prefix. Reading stops at the first processor listed.
        if (line.rfind("model name", 0) == 0) {
            // Skips the colon and the blank after it.
            cpu = line.substr(line.find(':') + 2);
            break;
        }
    }
    long memKb = 0;
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);) {
        if (line.rfind("MemTotal:", 0) == 0) {
            // The 9 is the length of "MemTotal:"; atol passes over the blanks and stops at the
            // unit after the digits.
            memKb = std::atol(line.c_str() + 9);
            break;
        }
    }
    char text[512];
    // Memory is given in kB, so 16777216 / 1048576 prints as 16 GiB. Text beyond the buffer is cut
    // off.
    std::snprintf(text, sizeof text, "%s, %ld cores, %.0f GiB, %s, display %s", cpu.c_str(),
        sysconf(_SC_NPROCESSORS_ONLN), memKb / 1048576.0,
        static_cast<const char*>(wxString(wxVERSION_STRING).utf8_str()),
        getenv("DISPLAY") ? getenv("DISPLAY") : "none");
    return text;
}
