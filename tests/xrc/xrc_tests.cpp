// The XRC handler in a real frame: a resource file gives the same control, content, look and
// notifications as the same content built in code, and bad nodes are refused with a message.
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <wxstowlet/stowlet.h>
#include <wxstowlet/xrchandler.h>

#include "eventloop.h"
#include "eventrecorder.h"
#include "pixels.h"

namespace {

// Content reaches the control along two paths that must agree. The fixture writes or takes a
// resource file, loads its form into a shown frame and hands back the palette found in it, while
// the comparison case also builds a twin through the programming interface and holds the two
// against each other in properties, event order and pixels. Control events are queued while
// content is added, so recorders have to be attached before the queue is delivered. The failure
// cases instead swap the active log target during each load and look for a fragment of the
// expected message.
const wxString kDataDir = STOWLET_SOURCE_DIR "/tests/xrc/data";
const wxString kMeadow = STOWLET_RES_DIR "/skins/meadow.xml";

// Collects what the toolkit logs while it lives.
class LogCapture : public wxLog
{
public:
    // SetActiveTarget returns the target it replaces. It is kept so that the destructor can put it
    // back, which means nested captures must end in reverse order.
    LogCapture()
        : m_previous(wxLog::SetActiveTarget(this))
    {
    }
    ~LogCapture() override { wxLog::SetActiveTarget(m_previous); }
    wxString text;

protected:
    // The level is ignored, so warnings and errors end up in the same text, one message per line.
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { text << message << "\n"; }

private:
    wxLog* m_previous;
};

class XrcTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The standard handlers create the panel, text control and other stock classes; the
        // palette's own handler is added to them, and the resource object takes ownership of it.
        resource.InitAllHandlers();
        resource.AddHandler(new wxStowletXmlHandler);
        frame = new wxFrame(
            nullptr, wxID_ANY, "wxStowlet XRC test", wxPoint(20, 20), wxSize(420, 360));
        frame->Show();
        RunLoopUntil([&] { return frame->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        // Recorders let go while the windows they listen to still exist, so this comes before the
        // frame is destroyed.
        for (EventRecorder& r : recorders)
            r.Detach();
        DestroyNow(frame);
        DeliverQueuedEvents();
        if (!scratch.empty())
            wxFileName::Rmdir(scratch, wxPATH_RMDIR_RECURSIVE);
    }

    // Loads a resource file and returns the palette named "palette" in its panel "form".
    wxStowlet* LoadForm(const wxString& file)
    {
        if (!resource.Load(file))
            return nullptr;
        wxPanel* form = resource.LoadPanel(frame, "form");
        if (!form)
            return nullptr;
        // The lookup goes by the numeric id XRC assigns to the name, not by the window's class.
        return XRCCTRL(*form, "palette", wxStowlet);
    }

    // Writes a resource whose form holds one palette with the given inner XML, into a scratch
    // folder, and loads it.
    wxStowlet* LoadInline(const wxString& inner)
    {
        // CreateTempFileName claims a unique name by creating a file. That file has to go before a
        // folder can take the same name.
        if (scratch.empty())
            scratch = wxFileName::CreateTempFileName("stowlet-xrc");
        wxRemoveFile(scratch);
        wxFileName::Mkdir(scratch);
        const wxString file = scratch + "/form.xrc";
        wxFFile out(file, "w");
        // The inner text is inserted unescaped, so it must be well-formed XML that is valid inside
        // the palette's object.
        out.Write("<?xml version=\"1.0\"?><resource version=\"2.5.3.0\"><object class=\"wxPanel\" "
                  "name=\"form\"><object class=\"wxStowlet\" name=\"palette\">"
            + inner + "</object></object></resource>");
        // Closing flushes the buffered text; loading earlier could read an incomplete file.
        out.Close();
        return LoadForm(file);
    }

    wxXmlResource resource { wxXRC_USE_LOCALE };
    wxFrame* frame = nullptr;
    EventRecorder recorders[2];
    wxString scratch;
};

TEST_F(XrcTest, ResourceFileGivesTheControlBuiltInCode)
{
    const wxString cwd = wxGetCwd();
    wxStowlet* loaded = LoadForm(kDataDir + "/palette.xrc");
    ASSERT_NE(loaded, nullptr);
    // The skin is found beside the resource, and the host's working directory stays.
    EXPECT_EQ(wxGetCwd(), cwd);
    // Attached only after loading, yet expected below to see the skin event: nothing may deliver
    // queued events between LoadForm and this line.
    recorders[0].Attach(loaded->GetParent(), loaded);

    // The same content through the programming interface, beside it.
    wxPanel* side = new wxPanel(frame, wxID_ANY, wxPoint(200, 0), wxSize(200, 340));
    wxStowlet* built = new wxStowlet(side, wxID_ANY, wxPoint(4, 6), wxSize(170, 320),
        wxBORDER_NONE | wxWANTS_CHARS | wxSTOWLET_KEYBOARD | wxSTOWLET_REORDER);
    recorders[1].Attach(side, built);
    ASSERT_TRUE(built->LoadSkin(kMeadow));
    wxSetWorkingDirectory(cwd);
    wxStowletTab* shapes = new wxStowletTab("Shapes_and forms", 7, 1);
    shapes->SetToolTip("Things to draw");
    built->AddTab(shapes);
    wxStowletItem circle("Circle", 10, 0);
    circle.SetToolTip("A round one");
    shapes->AddItem(circle);
    // XRC ids given by name are assigned at run time, so the number is looked up rather than
    // written out.
    shapes->AddItem(wxStowletItem("Square", wxXmlResource::GetXRCID("ID_SQUARE"), 2));
    wxStowletTab* notes = new wxStowletTab("Notes", 0, -1);
    built->AddTab(notes);
    // Only the presence of a window is compared between the twins. This one is single-line, while
    // the one from the resource is checked separately for being multi-line.
    notes->SetWindow(new wxTextCtrl(built, wxID_ANY, "hosted"));
    built->AddTab(new wxStowletTab("Empty", 9, 0));
    DeliverQueuedEvents();
    Settle();

    EXPECT_EQ(loaded->GetPosition(), wxPoint(4, 6));
    EXPECT_EQ(loaded->GetSize(), built->GetSize());
    EXPECT_EQ(loaded->GetWindowStyleFlag(), built->GetWindowStyleFlag());
    EXPECT_EQ(loaded->GetToolTipText(), "the palette");
    EXPECT_EQ(loaded->GetTabHeight(), 24); // from the skin
    EXPECT_EQ(loaded->GetItemIconCount(), built->GetItemIconCount());
    // Equal counts alone would also hold if neither control had loaded icons.
    EXPECT_GT(loaded->GetItemIconCount(), 0);

    // The loops index the loaded control by the built one's counts, so a mismatch must end the
    // test here.
    ASSERT_EQ(loaded->GetTabCount(), built->GetTabCount());
    for (int t = 0; t < built->GetTabCount(); ++t) {
        const wxStowletTab* a = loaded->GetTab(t);
        const wxStowletTab* b = built->GetTab(t);
        SCOPED_TRACE(b->GetCaption());
        EXPECT_EQ(a->GetCaption(), b->GetCaption());
        EXPECT_EQ(a->GetId(), b->GetId());
        EXPECT_EQ(a->GetIconIndex(), b->GetIconIndex());
        EXPECT_EQ(a->GetToolTip(), b->GetToolTip());
        EXPECT_EQ(a->IsSelected(), b->IsSelected());
        EXPECT_EQ(a->GetWindow() != nullptr, b->GetWindow() != nullptr);
        ASSERT_EQ(a->GetItemCount(), b->GetItemCount());
        for (int i = 0; i < b->GetItemCount(); ++i) {
            EXPECT_EQ(a->GetItem(i)->GetCaption(), b->GetItem(i)->GetCaption());
            EXPECT_EQ(a->GetItem(i)->GetId(), b->GetItem(i)->GetId());
            EXPECT_EQ(a->GetItem(i)->GetIconIndex(), b->GetItem(i)->GetIconIndex());
            EXPECT_EQ(a->GetItem(i)->GetToolTip(), b->GetItem(i)->GetToolTip());
            EXPECT_EQ(a->GetItem(i)->IsSelected(), b->GetItem(i)->IsSelected());
        }
    }
    wxTextCtrl* hosted = wxDynamicCast(loaded->GetTab(1)->GetWindow(), wxTextCtrl);
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->GetParent(), loaded);
    EXPECT_EQ(hosted->GetValue(), "hosted");
    EXPECT_TRUE(hosted->IsMultiLine());
    EXPECT_EQ(hosted, XRCCTRL(*loaded, "notes", wxTextCtrl));

    EXPECT_EQ(recorders[0].Names(), recorders[1].Names());
    EXPECT_EQ(recorders[0].Count(wxEVT_STOWLET_SKIN_LOADED), 1);

    // The same pixels, the open tab's items in the meadow look included.
    const wxImage a = RenderControl(loaded);
    const wxImage b = RenderControl(built);
    ASSERT_EQ(a.GetSize(), b.GetSize());
    // Differences are summed so that a mismatch gives one failure, not up to 54,400 for a 170 by
    // 320 image.
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            differing += PixelText(a, x, y) != PixelText(b, x, y);
    EXPECT_EQ(differing, 0);
}

// Bad nodes: the control is still made, what is wrong is said in the log and skipped.
TEST_F(XrcTest, BadNodesAreReportedAndSkipped)
{
    struct Case
    {
        const char* inner;
        const char* logged;
    };
    const Case cases[] = {
        { "<skin>missing/skin.xml</skin>", "missing/skin.xml" },
        { "<object class=\"wxStowletTab\"><icon>first</icon></object>", "icon must be an index" },
        { "<object class=\"wxStowletTab\"><object class=\"wxPanel\" name=\"one\"/>"
          "<object class=\"wxPanel\" name=\"two\"/></object>",
            "one window only" },
        { "<object class=\"wxButton\" name=\"stray\"/>", "wxButton" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inner);
        // A new capture for each case starts with empty text, so a message from an earlier case
        // cannot satisfy this one.
        LogCapture log;
        wxStowlet* palette = LoadInline(c.inner);
        ASSERT_NE(palette, nullptr);
        EXPECT_NE(log.text.Find(c.logged), wxNOT_FOUND) << log.text;
        EXPECT_EQ(palette->GetTabHeight(), 20); // no skin applied
        if (palette->GetTabCount() > 0) {
            // Holds for both cases that make a tab: "first" is rejected as an index, and the tab
            // with two panels names no icon.
            EXPECT_EQ(palette->GetTab(0)->GetIconIndex(), -1);
            if (wxWindow* window = palette->GetTab(0)->GetWindow()) {
                EXPECT_EQ(window->GetName(), "one");
            }
            // The first window keeps the place in the tab, and the refused second one must not
            // linger as a child of the palette.
            EXPECT_EQ(wxWindow::FindWindowByName("two", palette), nullptr);
        }
        // Each case reuses the same file name and form name; left loaded, the earlier form could
        // be found instead of the new one.
        resource.Unload(scratch + "/form.xrc");
        // Destroying the form takes its palette along, so the pointer must not be used after this.
        palette->GetParent()->Destroy();
        DeliverQueuedEvents();
    }
}

} // namespace
