// Loading a skin whose slots all name one small picture with a large @2x file beside it, on a
// screen of scale 1, where no @2x picture is ever drawn: the time and the memory of the load,
// each sample in a fresh process so that nothing an earlier load left is counted or reused.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <wxstowlet/stowlet.h>

#include "sections.h"
#include "spawn.h"

namespace {

const char* const kSection = "skins";
const char* const kSubject = "wxStowlet";
constexpr size_t kPaddingBytes = size_t(63) << 20;

uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

std::string Be32(uint32_t v) { return { char(v >> 24), char(v >> 16), char(v >> 8), char(v) }; }

// A solid PNG of size x size, with a private ancillary chunk of padding bytes before its end.
std::string Png(int size, size_t padding)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), 40, 120, 200);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    if (padding == 0)
        return bytes;
    const std::string body = "prVt" + std::string(padding, '\0');
    const std::string chunk = Be32(uint32_t(padding)) + body + Be32(Crc32(body));
    bytes.insert(bytes.size() - 12, chunk); // before IEND
    return bytes;
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A skin naming name(i) in each of its 30 picture slots: the background, the two icon strips and
// the 27 pieces of the nine bitmap sets.
template <class Name> std::string SkinNaming(Name name)
{
    int slot = 0;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<wxStowletSkin>\n";
    xml += "  <Background Path=\"" + name(slot++) + "\"/>\n";
    xml += "  <TabIcons Path=\"" + name(slot++) + "\" ImageWidth=\"4\" ImageHeight=\"4\"/>\n";
    xml += "  <ItemIcons Path=\"" + name(slot++) + "\" ImageWidth=\"4\" ImageHeight=\"4\"/>\n";
    for (const char* group : { "Buttons", "Tabs", "Items" }) {
        xml += std::string("  <") + group + ">\n";
        for (const char* state : { "NormalBackground", "HoverBackground", "SelectedBackground" }) {
            xml += std::string("    <") + state + " Left=\"" + name(slot++);
            xml += "\" Middle=\"" + name(slot++);
            xml += "\" Right=\"" + name(slot++) + "\"/>\n";
        }
        xml += std::string("  </") + group + ">\n";
    }
    return xml + "</wxStowletSkin>\n";
}

// The two skins of the figure in folder: one path thirty times, and thirty hard links of the
// picture (each with a hard link of the @2x file beside it).
std::vector<std::pair<std::string, std::string>> MakeSkins(const std::string& folder)
{
    Write(folder + "/pic.png", Png(4, 0));
    Write(folder + "/pic@2x.png", Png(8, kPaddingBytes));
    for (int i = 0; i < 30; ++i) {
        const std::string link = folder + "/link" + std::to_string(i);
        ::link((folder + "/pic.png").c_str(), (link + ".png").c_str());
        ::link((folder + "/pic@2x.png").c_str(), (link + "@2x.png").c_str());
    }
    Write(folder + "/one.xml", SkinNaming([](int) { return std::string("pic.png"); }));
    Write(folder + "/links.xml",
        SkinNaming([](int i) { return "link" + std::to_string(i) + ".png"; }));
    return { { "30 slots naming one picture", folder + "/one.xml" },
        { "30 slots naming 30 hard links of it", folder + "/links.xml" } };
}

// The peak resident size of this process since the last reset, in bytes.
long PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6) * 1024;
    return 0;
}

void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace

int RunSkinProbe(const std::string& skin)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "skin probe");
    wxStowlet* control = new wxStowlet(frame, wxID_ANY, wxDefaultPosition, wxSize(160, 300));
    frame->Show();
    Pump();
    const long rss = ResidentBytes(), heap = HeapBytesInUse();
    ResetPeakResident();
    const long peakBefore = PeakResidentBytes();
    bool loaded = false;
    const double seconds = TimeOnce([&] { loaded = control->LoadSkin(skin); });
    const long peak = PeakResidentBytes();
    std::printf("SKINLOAD %d %.6f %ld %ld %ld\n", loaded ? 1 : 0, seconds, ResidentBytes() - rss,
        HeapBytesInUse() - heap, peak - std::max(peakBefore, rss));
    std::fflush(stdout);
    frame->Destroy();
    return loaded ? 0 : 1;
}

void RunSkinBench(Report& report, const Options& options)
{
    std::printf("bench: skins (a 30-slot skin with a 63 MB @2x file, at scale 1)\n");
    std::fflush(stdout);
    char pattern[] = "/tmp/stowlet-bench-skins-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::fprintf(stderr, "bench: no temporary folder for the skins\n");
        return;
    }
    const std::string folder = pattern;
    for (const auto& [name, skin] : MakeSkins(folder)) {
        std::vector<double> time, resident, heap, peak;
        for (int s = 0; s < options.Samples(5); ++s) {
            const ChildResult child
                = RunChild({ options.self, "--skin-probe", skin }, "", "SKINLOAD", 120);
            int loaded = 0;
            double seconds = 0;
            long rssBytes = 0, heapBytes = 0, peakBytes = 0;
            if (!child.ok
                || std::sscanf(child.line.c_str(), "SKINLOAD %d %lf %ld %ld %ld", &loaded, &seconds,
                       &rssBytes, &heapBytes, &peakBytes)
                    != 5
                || !loaded) {
                std::fprintf(stderr, "bench: skin probe failed: %s\n", child.error.c_str());
                continue;
            }
            time.push_back(seconds);
            resident.push_back(rssBytes / 1024.0);
            heap.push_back(heapBytes / 1024.0);
            peak.push_back(peakBytes / 1024.0);
        }
        report.Add(kSection, "LoadSkin, " + name + ": time", kSubject, 30, time);
        report.Add(
            kSection, "LoadSkin, " + name + ": peak resident growth", kSubject, 30, peak, "KB");
        report.Add(kSection, "LoadSkin, " + name + ": resident growth after", kSubject, 30,
            resident, "KB");
        report.Add(kSection, "LoadSkin, " + name + ": heap growth after", kSubject, 30, heap, "KB");
        report.AddLimit("LoadSkin, " + name + " <= 100 ms",
            report.Find("LoadSkin, " + name + ": time", kSubject, 30), 0.1);
        report.AddLimit("LoadSkin, " + name + ": peak resident growth <= 100 MB",
            report.Find("LoadSkin, " + name + ": peak resident growth", kSubject, 30), 100 * 1024);
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
