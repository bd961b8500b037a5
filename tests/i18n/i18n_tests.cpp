// The editor and the library under a German locale (LC_ALL=de_DE.UTF-8 from a locale compiled for
// the test): the editor's menus, pane captions and sheet rows and the library's messages come
// from the German catalogs, and skin files are the same bytes whatever the locale.
#include <clocale>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>

#include "editorfixture.h"
#include "logcapture.h"
#include "translations.h"

namespace {

std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

wxString TempPath(const wxString& name)
{
    return wxFileName::GetTempDir() + "/stowlet-i18n-" + wxString::Format("%d-", int(getpid()))
        + name;
}

} // namespace

// Runs first, before the editor takes the user's locale: the same control saved under "C" and
// under the German locale (decimal comma, other collation and character classes) gives the same
// file, and reading it there gives the control back.
TEST(SkinLocale, SavedAndReadTheSameUnderAGermanLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "skin");
    wxStowlet* ctrl = new wxStowlet(frame, wxID_ANY);
    frame->Show();
    ctrl->SetTabHeight(23);
    ctrl->SetItemSpacing(1234);
    ctrl->SetTabTextColour(wxColour(12, 34, 56));
    ctrl->SetItemNormalFont(wxFontInfo(10.5).FaceName("DejaVu Sans").Bold().Italic());
    const wxString inC = TempPath("c.xml"), inGerman = TempPath("de.xml"),
                   again = TempPath("again.xml");
    ASSERT_TRUE(ctrl->SaveSkin(inC));

    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the test's German locale is missing";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ASSERT_TRUE(ctrl->SaveSkin(inGerman));
    EXPECT_EQ(ReadBytes(inGerman), ReadBytes(inC));
    ctrl->SetTabHeight(5);
    ASSERT_TRUE(ctrl->LoadSkin(inGerman));
    EXPECT_EQ(ctrl->GetTabHeight(), 23);
    ASSERT_TRUE(ctrl->SaveSkin(again));
    EXPECT_EQ(ReadBytes(again), ReadBytes(inC));

    std::setlocale(LC_ALL, "C");
    frame->Destroy();
    DeliverQueuedEvents();
    for (const wxString& path : { inC, inGerman, again })
        wxRemoveFile(path);
}

class GermanEditorTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // As the editor's start-up does, with the build's catalogs in place of the installed.
        static bool translated = false;
        if (!translated) {
            wxArrayString folders;
            folders.Add(STOWLET_LOCALE_BUILD_DIR);
            SetUpTranslations(folders);
            translated = true;
        }
        EditorTest::SetUp();
    }
};

TEST_F(GermanEditorTest, MenusPanesAndRowsAreGerman)
{
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabelText(0), "Datei");
    EXPECT_EQ(bar->GetMenuLabelText(1), "Bearbeiten");
    EXPECT_EQ(bar->GetMenuLabelText(2), "Ansicht");
    EXPECT_EQ(bar->FindItem(ID_UNDO)->GetItemLabelText(), wxString::FromUTF8("Rückgängig"));
    EXPECT_TRUE(frame->GetTitle().Contains("Skin-Editor")) << frame->GetTitle();

    // Panes keep their names, the keys of the View menu; only the captions are translated.
    const struct
    {
        const char* name;
        const char* caption;
    } panes[] = {
        { "Properties", "Eigenschaften" },
        { "Event LOG", "Ereignisprotokoll" },
        { "Canvas", "Zeichenfläche" },
    };
    for (const auto& pane : panes) {
        const wxAuiPaneInfo& info = frame->m_manager.GetPane(pane.name);
        ASSERT_TRUE(info.IsOk()) << pane.name;
        EXPECT_EQ(info.caption, wxString::FromUTF8(pane.caption)) << pane.name;
    }

    // Rows keep their names too: categories, the background rows and their sub-rows.
    const struct
    {
        const char* name;
        const char* label;
    } rows[] = {
        { "Appearance", "Aussehen" },
        { "Tab Background", "Reiterhintergrund" },
        { "Tab Background.Hover", "Unter dem Zeiger" },
        { "Item Background.Selected.Left", "Links" },
    };
    for (const auto& row : rows) {
        wxPGProperty* property = frame->m_propertyGrid->GetPropertyByName(row.name);
        ASSERT_NE(property, nullptr) << row.name;
        EXPECT_EQ(property->GetLabel(), wxString::FromUTF8(row.label)) << row.name;
    }
    EXPECT_EQ(frame->m_log->GetValue().BeforeFirst('\n'), "Protokollmeldungen:\r");
}

TEST_F(GermanEditorTest, LibraryMessagesAreGerman)
{
    ASSERT_NE(palette()->upButton, nullptr);
    EXPECT_EQ(palette()->upButton->toolTip, wxString::FromUTF8("Nach oben blättern"));
    EXPECT_EQ(palette()->downButton->toolTip, wxString::FromUTF8("Nach unten blättern"));

    const wxString path = TempPath("doctype.xml");
    {
        std::ofstream out(path.fn_str(), std::ios::binary);
        out << "<?xml version=\"1.0\"?>\n<!DOCTYPE x>\n<wxStowletSkin/>\n";
    }
    LogCapture log;
    EXPECT_FALSE(palette()->LoadSkin(path));
    wxRemoveFile(path);
    const wxString expected = wxString::Format(wxString::FromUTF8("Skin-Datei '%s' in Zeile 2 "
                                                                  "abgelehnt: Sie hat eine "
                                                                  "DOCTYPE-Deklaration, die "
                                                                  "Skin-Dateien nie haben."),
        path);
    EXPECT_TRUE(log.Has(expected)) << log.text;
}
