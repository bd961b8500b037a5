// Hostile and broken skin files: refused (false, nothing changed, nothing sent) or loaded
// harmlessly, never a crash or a hang. Each case's time is recorded in the test report.
#include <climits>
#include <cstdio>
#include <random>

#include <wx/log.h>
#include <wx/stopwatch.h>

#include "fixture.h"
#include "skinguard.h"
#include "skinsupport.h"

using namespace wxStowletInternal;

namespace {

std::string Repeat(const std::string& piece, size_t count)
{
    std::string out;
    out.reserve(piece.size() * count);
    for (size_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

// Each entity holds ten of the one before, so a single &f; stands for 100,000 copies of a's text.
// The four in the text case ask for 400,000 copies and the three in the attribute case for
// 300,000, from a document of a few hundred bytes.
const char* const kLaughs = "<!DOCTYPE s [<!ENTITY a \"hahahahahahahahahaha\">"
                            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                            "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                            "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                            "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>";

struct HostileCase
{
    const char* name;
    // A function rather than a string, so that the documents of several megabytes are built one at
    // a time, when their case runs, and freed after it.
    std::function<std::string()> content;
};

// Builds the table of documents LoadSkin has to turn down. realSkin must be a skin that was really
// saved, because the truncated case cuts it in half to get a file that starts well and then stops.
// Sizes vary on purpose: 200,000 nested pairs take 7 bytes each, 1.4 MB in all, while 100,000
// opening tags alone take 300 KB, so that depth is met in a much smaller file.
std::vector<HostileCase> RefusedCases(const std::string& realSkin)
{
    return {
        { "empty file", [] { return std::string(); } },
        { "truncated skin", [realSkin] { return realSkin.substr(0, realSkin.size() / 2); } },
        { "binary junk",
            [] {
                // The fixed seed gives the same bytes on every run, so a failure can be repeated.
                std::mt19937 random(4);
                std::string junk(4096, '\0');
                for (char& c : junk)
                    c = char(random());
                return junk;
            } },
        { "not UTF-8", [] { return std::string("<s><Background Path='\xff\xfe\xc3'/></s>"); } },
        { "entity expansion in text",
            [] { return std::string(kLaughs) + "<s><x>&f;&f;&f;&f;</x></s>"; } },
        { "entity expansion in an attribute",
            [] { return std::string(kLaughs) + "<s><Background Path='&f;&f;&f;'/></s>"; } },
        { "external entity",
            [] {
                return std::string("<!DOCTYPE s [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>"
                                   "<s><x>&x;</x></s>");
            } },
        { "bare DOCTYPE", [] { return std::string("<!DOCTYPE s><s/>"); } },
        { "attribute of 2 MB",
            [] { return "<s><Background Path='" + std::string(2 << 20, 'p') + "'/></s>"; } },
        { "attribute of 100 KB",
            [] { return "<s><Background Path='" + std::string(100 << 10, 'p') + "'/></s>"; } },
        { "text node of 4 MB", [] { return "<s>" + std::string(4 << 20, 't') + "</s>"; } },
        { "text node of 200 KB", [] { return "<s>" + std::string(200 << 10, 't') + "</s>"; } },
        { "3 text runs of 65,000 entity references (975 KB)",
            [] { return "<s>" + Repeat("<x>" + Repeat("&amp;", 65000) + "</x>\n", 3) + "</s>"; } },
        { "15 text runs of 13,100 character references (983 KB)",
            [] { return "<s>" + Repeat("<x>" + Repeat("&#65;", 13100) + "</x>\n", 15) + "</s>"; } },
        { "comment of 200 KB", [] { return "<s><!--" + std::string(200 << 10, 't') + "--></s>"; } },
        { "nested 200,000 deep", [] { return Repeat("<a>", 200000) + Repeat("</a>", 200000); } },
        { "nested 1,000,000 deep",
            [] { return Repeat("<a>", 1000000) + Repeat("</a>", 1000000); } },
        { "nested 100,000 deep within the size limit", [] { return Repeat("<a>", 100000); } },
        { "20,000 elements", [] { return "<s>" + Repeat("<Style/>", 20000) + "</s>"; } },
        { "100 attributes on one element",
            [] {
                // The names run from a0 to a99 because XML forbids a repeated attribute, which
                // would get the document refused for another reason than their number.
                std::string xml = "<s><Style";
                for (int i = 0; i < 100; ++i)
                    xml += " a" + std::to_string(i) + "='1'";
                return xml + "/></s>";
            } },
        { "undeclared encoding",
            [] { return std::string("<?xml version='1.0' encoding='x-no-such'?><s/>"); } },
    };
}

} // namespace

class SkinHostileTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        ApplyKnownSettings(*ctrl);
        // Taken after the known settings are applied, so that a refused file which resets or
        // alters one of them shows up as a difference.
        before = SkinBytes(*ctrl);
        // Events queued by the settings have to arrive before the recorder is cleared, or they
        // would be counted against the test.
        Deliver();
        recorder.Clear();
    }

    // Loads content as a skin file and returns the result; records the time taken.
    bool LoadTimed(const std::string& name, const std::string& content)
    {
        // Every case overwrites the same file, so the log names hostile.xml whichever case is
        // running.
        WriteBytes(dir.File("hostile.xml"), content);
        // Started after the file is written, so the recorded time covers LoadSkin alone.
        wxStopWatch watch;
        const bool loaded = ctrl->LoadSkin(dir.File("hostile.xml"));
        RecordProperty(name, std::to_string(watch.Time()) + " ms");
        return loaded;
    }

    WorkingDirGuard cwd;
    ScratchDir dir;
    std::string before;
};

TEST_F(SkinHostileTest, DocumentsNoSkinCanBeAreRefusedAndChangeNothing)
{
    for (const HostileCase& c : RefusedCases(before)) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadTimed(c.name, c.content()));
        EXPECT_EQ(SkinBytes(*ctrl), before);
        // A notification may still be queued when LoadSkin returns, so a count taken without
        // delivering first could miss it. The recorder is not cleared between cases; the zero
        // therefore holds for all cases so far.
        Deliver();
        EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_LOADED), 0);
    }
}

// The refusal names the limit in the toolkit's log.
TEST_F(SkinHostileTest, ARefusalSaysWhichLimitWasMet)
{
    struct Captured : wxLog
    {
        // Receives the finished text of each message; the added newline keeps neighbouring
        // messages apart in the joined string.
        void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { text += msg + "\n"; }
        wxString text;
    };
    Captured* log = new Captured;
    // SetActiveTarget hands back the old target without deleting it, so the test keeps ownership
    // of both. The old one must be active again before log is deleted, and the text is copied out
    // before that too. Failed EXPECT checks do not return, so the restore is still reached.
    wxLog* previous = wxLog::SetActiveTarget(log);
    // Each of the three documents is meant to meet a different check: 1000 levels against the
    // limit of 32, a DOCTYPE with no entities, and a stray "<" that the XML parser itself rejects.
    EXPECT_FALSE(LoadTimed("deep", Repeat("<a>", 1000)));
    EXPECT_FALSE(LoadTimed("doctype", "<!DOCTYPE s><s/>"));
    EXPECT_FALSE(LoadTimed("junk", "<s><</s>"));
    wxLog::SetActiveTarget(previous);
    const wxString text = log->text;
    delete log;
    EXPECT_NE(text.find("nested more than 32 deep"), wxString::npos) << text;
    EXPECT_NE(text.find("DOCTYPE"), wxString::npos) << text;
    EXPECT_NE(text.find("XML parsing error"), wxString::npos) << text;
    EXPECT_NE(text.find("hostile.xml"), wxString::npos) << text;
}

// Odd but harmless content loads: numbers far beyond 32 bits are clamped, single-byte encodings
// the toolkit knows are read, and images that cannot load leave empty images with their paths.
TEST_F(SkinHostileTest, HarmlessOddContentLoads)
{
    // One attribute list is shared by seven elements. Its sixteen names all differ, which keeps
    // every element well-formed.
    std::string huge;
    for (const char* attribute : { "StyleValue", "Red", "Green", "Blue", "ImageWidth",
             "ImageHeight", "TabHeight", "TabSpacing", "ItemHeight", "ItemSpacing", "PointSize",
             "Family", "Style", "Weight", "DefaultEncoding", "Underlined" })
        huge += std::string(" ") + attribute + "='99999999999999999999999'";
    const std::string everywhere = "<s><Style" + huge + "/><BackgroundColour" + huge + "/><TabIcons"
        + huge + "/>" + "<Tabs><Sizes" + huge + "/><TabNormalFont" + huge + "/></Tabs>"
        + "<Items><Sizes" + huge + "/><ItemHoverFont" + huge + "/></Items></s>";
    EXPECT_TRUE(LoadTimed("numbers beyond 32 bits", everywhere));
    // The width ends at the largest int instead of wrapping round or falling back to a default.
    EXPECT_EQ(ctrl->GetTabIconWidth(), INT_MAX);

    // For negative values only the successful load is checked, not what the control makes of them.
    // -99999999999 is also below the 32-bit minimum of -2147483648, so it tests the lower end of
    // the range.
    EXPECT_TRUE(LoadTimed("negative numbers", [] {
        std::string xml = "<s><Tabs><Sizes TabHeight='-99999999999' TabSpacing='-5'/>"
                          "<TabHoverFont PointSize='-3' Weight='-1' Family='-9'/></Tabs>"
                          "<Items><Sizes ItemHeight='-7' ItemSpacing='-99999999999'/></Items>";
        return xml + "<TabIcons ImageWidth='-1' ImageHeight='0'/></s>";
    }()));

    EXPECT_TRUE(LoadTimed("windows-1252",
        "<?xml version='1.0' encoding='windows-1252'?>"
        "<s><Background Path='\x80.png'/></s>"));
    // Byte 0x80 is the euro sign in windows-1252, U+20AC, which is E2 82 AC in UTF-8. The
    // comparison fails if the byte is passed through undecoded.
    EXPECT_EQ(ctrl->GetBackground(), wxString::FromUTF8("\xe2\x82\xac.png"));
}

TEST_F(SkinHostileTest, ImagesThatCannotLoadLeaveEmptyImagesAndKeepTheirPaths)
{
    // A folder with an image's name exists but cannot be read as a file, unlike missing.png, which
    // is never created.
    wxMkdir(dir.File("folder.png"));
    WriteBytes(dir.File("empty.png"), "");
    WriteBytes(dir.File("text.png"), "this is not an image\n");
    // A PNG header declaring 26,700 x 26,700 pixels.
    std::string bomb("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x68\x4c\0\0\x68\x4c\x08\0\0\0\0", 29);
    // The explicit 29 above is needed because the literal contains zero bytes: 8 of signature, 4
    // of length, 4 of chunk type and 13 of header data. 0x684C is 26,700, and at three bytes a
    // pixel the image would need 2,138,670,000 bytes, just under INT_MAX, so an overflow test on
    // int alone would let it through.
    bomb += std::string(4, '\0'); // the chunk's checksum
    WriteBytes(dir.File("oversized.png"), bomb + std::string(2 << 20, '\0'));
    for (const char* path :
        { "missing.png", "folder.png", "empty.png", "text.png", "oversized.png", "/dev/zero" }) {
        SCOPED_TRACE(path);
        // The same path goes to three places that load images. /dev/zero is in the list because
        // reading it never reaches an end.
        const std::string xml = std::string("<s><Background Path='") + path + "'/><TabIcons Path='"
            + path + "'/><Tabs><NormalBackground Left='" + path + "'/></Tabs></s>";
        // The skin itself is well-formed, so a bad image must not make the whole load fail.
        EXPECT_TRUE(LoadTimed(path, xml));
        EXPECT_FALSE(ctrl->GetBackgroundBitmap().IsOk());
        EXPECT_EQ(ctrl->GetTabIconCount(), 0);
        EXPECT_FALSE(ctrl->GetTabNormalBackground().left.IsOk());
        // The path is kept exactly as written in the skin, not expanded to a full one.
        EXPECT_EQ(ctrl->GetBackground(), path);
        EXPECT_EQ(ctrl->GetTabNormalBackground().GetLeft(), path);
    }
}

// The parser the check relies on must carry Debian's fixes for entity chains.
TEST(SkinParserLibrary, InstalledExpatIsNotOlderThanTheFixedRelease)
{
    FILE* pipe = popen("dpkg-query -W -f='${Version}' libexpat1 2>/dev/null", "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[128] = { 0 };
    const size_t got = fread(buffer, 1, sizeof buffer - 1, pipe);
    pclose(pipe);
    // Error output is discarded, so a missing dpkg-query and an unknown package both look like
    // empty output, and the test is skipped rather than failed.
    if (got == 0)
        GTEST_SKIP() << "not a Debian system: libexpat1 is not a dpkg package here";
    const std::string version(buffer, got);
    // dpkg compares by Debian's version rules, where a two-digit update number ranks above u2;
    // plain text order would put it below. The command exits with 0 when the relation holds.
    const std::string check = "dpkg --compare-versions '" + version + "' ge '2.5.0-1+deb12u2'";
    EXPECT_EQ(std::system(check.c_str()), 0)
        << "libexpat1 " << version << " is older than 2.5.0-1+deb12u2; run ./dev test to upgrade";
}
