// The benchmark harness: wall-clock timing of toolkit work that has really reached the screen,
// medians of repeated samples, and a report that puts the controls side by side with their ratios
// and the goals they are held to.
#ifndef STOWLET_BENCH_HARNESS_H
#define STOWLET_BENCH_HARNESS_H

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class wxWindow;

using BenchClock = std::chrono::steady_clock;

inline double SecondsSince(BenchClock::time_point start)
{
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Wall time of one call of f, in seconds.
template <class F> double TimeOnce(F&& f)
{
    const BenchClock::time_point start = BenchClock::now();
    f();
    return SecondsSince(start);
}

// --- driving the toolkit ---------------------------------------------------------------------
// Handles everything the toolkit has pending (X events, paints, idle work, queued events)
// without sleeping.
void Pump();
// Pumps until done() holds or timeoutSeconds pass; returns done().
bool PumpUntil(const std::function<bool()>& done, double timeoutSeconds = 10);
// Waits until the X server has carried out every request sent so far.
void SyncX();
// The repaint being timed everywhere: invalidate all, paint synchronously, wait for the server.
void Repaint(wxWindow* window);
// Paint events a window has received so far (counted for windows passed to CountPaints).
void CountPaints(wxWindow* window);
int PaintCount(wxWindow* window);
// Delivers every queued event (the control's notifications); returns the time it took.
double DeliverQueued();
// Counts the toolkit's own "draw" signals of a native widget (a GtkWidget*) into *counter:
// native controls paint without wx paint events.
void CountNativeDraws(void* gtkWidget, int* counter);
// Invalidates all of a native widget (a GtkWidget*), its inner windows included.
void QueueNativeDraw(void* gtkWidget);
// Turns GTK's animations off so that a repaint never waits for a transition.
void DisableToolkitAnimations();

// --- statistics ------------------------------------------------------------------------------
double Median(std::vector<double> values);

// Resident set size and heap bytes in use of this process, in bytes.
long ResidentBytes();
long HeapBytesInUse();

// --- report ----------------------------------------------------------------------------------
struct Figure
{
    std::string section; // e.g. "model"
    std::string name; // e.g. "fill"
    std::string subject; // e.g. "wxStowlet"
    int n = 0; // items in the control (0 when it does not apply)
    std::vector<double> samples;
    std::string unit; // "s" (shown as ms or s), "KB", "Ir" (instructions), "count"
    std::string note; // e.g. "skipped: projected 400 s"
    double Value() const { return Median(samples); }
    bool Missing() const { return samples.empty(); }
};

struct Goal
{
    std::string text;
    const Figure* measured = nullptr;
    const Figure* reference = nullptr; // null: compared with a fixed limit
    double maxRatio = 1.0; // measured <= maxRatio * reference (or <= limit)
};

class Report
{
public:
    Figure& Add(const std::string& section, const std::string& name, const std::string& subject,
        int n, std::vector<double> samples, const std::string& unit = "s");
    Figure& Skip(const std::string& section, const std::string& name, const std::string& subject,
        int n, const std::string& why, const std::string& unit = "s");
    const Figure* Find(const std::string& name, const std::string& subject, int n) const;
    // A goal "measured <= maxRatio x reference"; either figure may be missing (then "n/a").
    void AddGoal(const std::string& text, const Figure* measured, const Figure* reference,
        double maxRatio = 1.0);
    // A goal "measured <= limit" in the figure's own unit.
    void AddLimit(const std::string& text, const Figure* measured, double limit);
    void AddNote(const std::string& text) { m_notes.push_back(text); }

    // Tables, one per figure: a row per N, a column per subject, and the ratio of the first
    // subject to the reference subject.
    void Print() const;
    // Writes heading and the tables as Markdown. A file that holds the markers
    // "<!-- stowlet-bench tables: begin -->" and "... end -->" has only what lies between
    // them replaced; any other file is overwritten. False when it cannot be written.
    bool WriteMarkdown(const std::string& path, const std::string& heading) const;

    std::vector<Figure> figures; // stable addresses: reserved up front
    Report() { figures.reserve(512); }

private:
    std::vector<Goal> m_goals;
    std::vector<double> m_limits;
    std::vector<std::string> m_notes;
    std::string Render(bool markdown) const;
};

// "12.3 ms", "3.41 s", "312 KB", "3.41 M"
std::string FormatValue(double value, const std::string& unit);

// The source tree's commit, as `git describe --always --dirty` names it ("unknown" outside a
// work tree).
std::string SourceCommit();

// One line describing this machine (CPU, cores, memory, toolkit versions).
std::string MachineDescription();

#endif
