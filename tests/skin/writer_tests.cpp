// The written skin: exact bytes for known settings, repeatability, the saved notification.
#include <cstdlib>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include "fixture.h"
#include "skinsupport.h"

namespace {

const char* const kGoldenFile = STOWLET_SOURCE_DIR "/tests/skin/data/known-settings.xml";

bool UpdatingGoldenFiles()
{
    const char* update = std::getenv("STOWLET_UPDATE_GOLDEN");
    return update && *update && std::string(update) != "0";
}

} // namespace

using SkinWriterTest = StowletTest;

// Every element and attribute in its order and encoding: numbers as unsigned 32-bit, flags,
// colours without alpha, paths as held and escaped, fonts with DefaultEncoding -1, weights in
// the classic codes or on the numeric scale, two spaces of indentation per level.
// STOWLET_UPDATE_GOLDEN=1 rewrites the golden file from this run.
TEST_F(SkinWriterTest, KnownSettingsGiveTheGoldenBytes)
{
    ApplyKnownSettings(*ctrl);
    ScratchDir dir;
    // Saved into the working directory, so every path is written as held.
    WorkingDirGuard cwd;
    wxSetWorkingDirectory(dir.Path());
    const wxString file = dir.File("known.xml");
    ASSERT_TRUE(ctrl->SaveSkin(file));
    const std::string bytes = ReadBytes(file);
    if (UpdatingGoldenFiles())
        WriteBytes(kGoldenFile, bytes);
    EXPECT_EQ(bytes, ReadBytes(kGoldenFile))
        << "rerun with STOWLET_UPDATE_GOLDEN=1 if the format change is intended";
}

TEST_F(SkinWriterTest, TwoSavesAreByteIdenticalAndEachIsAnnounced)
{
    ScratchDir dir;
    ASSERT_TRUE(ctrl->SaveSkin(dir.File("a.xml")));
    ASSERT_TRUE(ctrl->SaveSkin(dir.File("b.xml")));
    // Queued inside the call, delivered by the event loop afterwards.
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_SAVED), 0);
    Deliver();
    EXPECT_EQ(recorder.Names(), (std::vector<std::string> { "SKIN_SAVED", "SKIN_SAVED" }));
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].id, ctrl->GetId());
    EXPECT_EQ(recorder.events[0].tab, nullptr);
    EXPECT_EQ(recorder.events[0].item, nullptr);
    EXPECT_EQ(ReadBytes(dir.File("a.xml")), ReadBytes(dir.File("b.xml")));
}

// A control that was never given an image still writes every path attribute, empty; the 43
// elements are all there. An XML parser returns an escaped path unchanged.
TEST_F(SkinWriterTest, DefaultControlWritesEveryElementAndEmptyPaths)
{
    const wxString odd = "a<b>&\"c\"'d.png";
    ctrl->SetBackground(odd);
    ScratchDir dir;
    WorkingDirGuard cwd;
    wxSetWorkingDirectory(dir.Path());
    ASSERT_TRUE(ctrl->SaveSkin(dir.File("default.xml")));
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(dir.File("default.xml")));
    int elements = 0, emptyPaths = 0;
    wxString background;
    std::function<void(const wxXmlNode*)> visit = [&](const wxXmlNode* node) {
        ++elements;
        for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext()) {
            const wxString name = a->GetName();
            if ((name == "Path" || name == "Left" || name == "Middle" || name == "Right")
                && a->GetValue().empty())
                ++emptyPaths;
        }
        if (node->GetName() == "Background")
            background = node->GetAttribute("Path");
        for (const wxXmlNode* c = node->GetChildren(); c; c = c->GetNext())
            if (c->GetType() == wxXML_ELEMENT_NODE)
                visit(c);
    };
    visit(doc.GetRoot());
    EXPECT_EQ(elements, 43);
    // Two icon strips and nine bitmap sets of three paths each.
    EXPECT_EQ(emptyPaths, 2 + 27);
    EXPECT_EQ(background, odd);
}

// A setting added to the control's list is not forgotten in the file's groups: each entry's name
// is an element or an attribute of the written document.
TEST_F(SkinWriterTest, EveryEntryOfTheSettingsListIsWritten)
{
    // The optional elements are written once their colours are not the defaults.
    ctrl->SetFilterHighlightColour(wxColour(1, 2, 3));
    ctrl->SetFilterHighlightTextColour(wxColour(4, 5, 6));
    const std::string bytes = SkinBytes(*ctrl);
#define NAME(Name, member, Kind, Default, Effect) #Name,
    for (const std::string name : { WXSTOWLET_SETTINGS(NAME) }) {
        const bool element = bytes.find("<" + name + " ") != std::string::npos
            || bytes.find("<" + name + ">") != std::string::npos;
        EXPECT_TRUE(element || bytes.find(" " + name + "=\"") != std::string::npos) << name;
    }
#undef NAME
}

TEST_F(SkinWriterTest, SavingIntoAMissingFolderWritesNothingAndSendsNothing)
{
    ScratchDir dir;
    const wxString file = dir.File("no-such-folder/skin.xml");
    EXPECT_FALSE(ctrl->SaveSkin(file));
    EXPECT_FALSE(wxFileName::Exists(file));
    EXPECT_FALSE(wxFileName::DirExists(dir.File("no-such-folder")));
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_SAVED), 0);
}
