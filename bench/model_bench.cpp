// The control's model beside wxListCtrl: filling a shown tab one call at a time, filling it while
// frozen, one scroll step, one resize, and the memory the items take.
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <memory>

#include <wx/app.h>
#include <wx/listctrl.h>

#include <wxstowlet/stowlet.h>

#include "sections.h"
#include "spawn.h"
#include "subjects.h"

namespace {

const char* const kSection = "model";

// Guards a series of runs whose cost grows with N: once the runs at the previous N project
// past the budget at the next one, the rest are skipped.
class Projection
{
public:
    explicit Projection(double budget)
        : m_budget(budget)
    {
    }
    // Why n should be skipped, or empty to run it.
    std::string Check(int n) const
    {
        if (m_lastN == 0 || n <= m_lastN)
            return "";
        double exponent = 1;
        if (m_firstN && m_firstN < m_lastN && m_firstSeconds > 1e-3)
            exponent = std::max(1.0,
                std::log(m_lastSeconds / m_firstSeconds) / std::log(double(m_lastN) / m_firstN));
        const double projected = m_lastSeconds * std::pow(double(n) / m_lastN, exponent);
        if (projected <= m_budget)
            return "";
        char text[96];
        std::snprintf(text, sizeof text, "skipped: projected %.0f s", projected);
        return text;
    }
    void Record(int n, double seconds)
    {
        if (!m_firstN) {
            m_firstN = n;
            m_firstSeconds = seconds;
        }
        m_lastN = n;
        m_lastSeconds = seconds;
    }

private:
    double m_budget;
    int m_firstN = 0, m_lastN = 0;
    double m_firstSeconds = 0, m_lastSeconds = 0;
};

// One fill figure for both controls at every N, samples interleaved so that noise hits both.
void MeasureFill(Report& report, const Options& options, const std::vector<Host*>& hosts,
    const std::string& name, bool frozen)
{
    std::vector<Projection> projections(hosts.size(), Projection(options.budget));
    for (int n : options.ns) {
        Captions(n); // the shared input, made before anything is timed
        const int samples = options.Samples(n >= 100000 ? 3 : 5);
        std::vector<std::vector<double>> times(hosts.size()), deliveries(hosts.size());
        std::vector<std::string> skipped(hosts.size());
        for (size_t h = 0; h < hosts.size(); ++h)
            skipped[h] = projections[h].Check(n);
        for (int s = 0; s < samples; ++s) {
            for (size_t k = 0; k < hosts.size(); ++k) {
                const size_t h = (k + s) % hosts.size(); // alternate who goes first
                if (!skipped[h].empty())
                    continue;
                Host* host = hosts[h];
                host->Recreate();
                wxWindow* window = host->Window();
                const double seconds = TimeOnce([&] {
                    if (frozen)
                        window->Freeze();
                    host->Fill(n);
                    if (frozen)
                        window->Thaw();
                    host->RepaintFully();
                });
                times[h].push_back(seconds);
                // What the host's event loop pays afterwards for the queued notifications.
                deliveries[h].push_back(DeliverQueued());
                Pump();
                // A run this slow is shown once; more samples would only cost minutes.
                if (seconds > options.budget / 4)
                    skipped[h] = "budget";
            }
        }
        for (size_t h = 0; h < hosts.size(); ++h) {
            if (times[h].empty()) {
                report.Skip(kSection, name, hosts[h]->Name(), n, skipped[h]);
                continue;
            }
            projections[h].Record(n, Median(times[h]));
            report.Add(kSection, name, hosts[h]->Name(), n, times[h]);
            if (std::string(hosts[h]->Name()) != kStowlet)
                continue;
            report.Add(kSection, name + ": delivering the queued notifications afterwards",
                hosts[h]->Name(), n, deliveries[h]);
        }
    }
}

// Per-call figures (scroll step, resize) at every N, on controls filled while frozen.
void MeasureSteps(Report& report, const Options& options, const std::vector<Host*>& hosts)
{
    for (int n : options.ns) {
        for (Host* host : hosts)
            FillUntimed(*host, n, false);
        const int samples = options.Samples(200);
        std::vector<std::vector<double>> scrolls(hosts.size()), resizes(hosts.size());
        for (int warm = 0; warm < 5; ++warm)
            for (Host* host : hosts) {
                host->ScrollOne();
                host->ResizeOnce();
            }
        for (int s = 0; s < samples; ++s)
            for (size_t h = 0; h < hosts.size(); ++h)
                scrolls[h].push_back(TimeOnce([&] { hosts[h]->ScrollOne(); }));
        for (int s = 0; s < std::max(1, samples / 2); ++s)
            for (size_t h = 0; h < hosts.size(); ++h)
                resizes[h].push_back(TimeOnce([&] { hosts[h]->ResizeOnce(); }));
        for (size_t h = 0; h < hosts.size(); ++h) {
            report.Add(kSection, "scroll step with repaint (wxListCtrl: ScrollList one row)",
                hosts[h]->Name(), n, scrolls[h]);
            report.Add(
                kSection, "resize with relayout and repaint", hosts[h]->Name(), n, resizes[h]);
        }
        // Leave the controls at their normal height for what follows.
        for (Host* host : hosts)
            while (host->Window()->GetSize().y != kClientHeight)
                host->ResizeOnce();
    }
}

// Resident memory per 1,000 items, each control filled in a fresh process of its own so that
// memory freed by earlier figures does not hide the growth.
void MeasureMemory(Report& report, const Options& options, const std::vector<Host*>& hosts)
{
    for (int n : options.ns) {
        if (n < 10000)
            continue; // too small against the allocator's own granularity
        for (Host* host : hosts) {
            std::vector<double> rss, heap, queued;
            for (int s = 0; s < options.Samples(2); ++s) {
                ChildResult child
                    = RunChild({ options.self, "--memory-probe", host->Name(), std::to_string(n) },
                        "", "MEMORY", options.budget * 4);
                long rssBytes = 0, heapBytes = 0, queuedBytes = 0;
                if (!child.ok
                    || std::sscanf(child.line.c_str(), "MEMORY %ld %ld %ld", &rssBytes, &heapBytes,
                           &queuedBytes)
                        != 3) {
                    std::fprintf(stderr, "bench: memory probe of %s failed: %s\n", host->Name(),
                        child.error.c_str());
                    continue;
                }
                rss.push_back(rssBytes / 1024.0 / (n / 1000.0));
                heap.push_back(heapBytes / 1024.0 / (n / 1000.0));
                queued.push_back(queuedBytes / 1024.0 / (n / 1000.0));
            }
            report.Add(kSection, "resident memory per 1,000 items", host->Name(), n, rss, "KB");
            report.Add(kSection, "heap in use per 1,000 items", host->Name(), n, heap, "KB");
            report.Add(kSection,
                "heap in use per 1,000 items before the queued notifications are delivered",
                host->Name(), n, queued, "KB");
        }
    }
}

} // namespace

void RunModelBench(Report& report, const Options& options)
{
    std::printf("bench: model (fill, frozen fill, scroll step, resize, memory)\n");
    std::fflush(stdout);
    StowletHost stowlet(0);
    ListCtrlHost list(1);
    const std::vector<Host*> hosts { &stowlet, &list };

    MeasureFill(
        report, options, hosts, "fill: N calls into the shown control + first repaint", false);
    MeasureFill(report, options, hosts, "frozen fill: Freeze, N calls, Thaw + first repaint", true);
    MeasureSteps(report, options, hosts);
    MeasureMemory(report, options, hosts);

    const std::string fill = "fill: N calls into the shown control + first repaint";
    const std::string frozen = "frozen fill: Freeze, N calls, Thaw + first repaint";
    const std::string scroll = "scroll step with repaint (wxListCtrl: ScrollList one row)";
    report.AddGoal("fill of 10,000 <= wxListCtrl fill of 10,000",
        report.Find(fill, kStowlet, 10000), report.Find(fill, kListCtrl, 10000));
    report.AddGoal("frozen fill of 100,000 <= wxListCtrl fill of 10,000",
        report.Find(frozen, kStowlet, 100000), report.Find(fill, kListCtrl, 10000));
    report.AddGoal("scroll step at 100,000 <= wxListCtrl one-row scroll at 100,000",
        report.Find(scroll, kStowlet, 100000), report.Find(scroll, kListCtrl, 100000));
    report.AddGoal("resize at 100,000 <= wxListCtrl one-row scroll at 100,000",
        report.Find("resize with relayout and repaint", kStowlet, 100000),
        report.Find(scroll, kListCtrl, 100000));
    report.AddGoal("resident memory per 1,000 items (N = 100,000) <= wxListCtrl's",
        report.Find("resident memory per 1,000 items", kStowlet, 100000),
        report.Find("resident memory per 1,000 items", kListCtrl, 100000));
}

int RunMemoryProbe(const std::string& subject, int n)
{
    std::unique_ptr<Host> host;
    if (subject == kStowlet)
        host = std::make_unique<StowletHost>(0);
    else if (subject == kListCtrl)
        host = std::make_unique<ListCtrlHost>(0);
    else if (subject == kDataView)
        host = std::make_unique<DataViewHost>(0);
    else {
        std::fprintf(stderr, "bench: unknown subject '%s'\n", subject.c_str());
        return 2;
    }
    Captions(n); // the captions are shared input, not the control's memory
    host->RepaintFully();
    DeliverQueued();
    Pump();
    malloc_trim(0);
    const long rss = ResidentBytes(), heap = HeapBytesInUse();
    host->Window()->Freeze();
    host->Fill(n);
    host->Window()->Thaw();
    host->RepaintFully();
    const long queuedHeap = HeapBytesInUse(); // notifications still waiting for the loop
    DeliverQueued();
    Pump();
    malloc_trim(0);
    std::printf(
        "MEMORY %ld %ld %ld\n", ResidentBytes() - rss, HeapBytesInUse() - heap, queuedHeap - heap);
    std::fflush(stdout);
    return 0;
}
