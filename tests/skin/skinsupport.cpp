/*
 * Test support for skins: scratch folders that remove themselves, a guard that puts the working
 * directory back, whole-file reads and writes, and two fixed sets of settings to load into a
 * control. A test can apply settings, save, and compare what ReadBytes finds in the file with what
 * SkinBytes builds from the control. The working directory is shared state here, because a
 * relative picture path is looked up from it when it is set. Failures are reported through
 * GoogleTest, so the helpers belong inside a running test.
 */
#include "skinsupport.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <direct.h>
#endif

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <wxstowlet/stowlet.h>

#include "skinformat.h"

using namespace wxStowletInternal;

#ifdef _WIN32
// No mkdtemp: names are tried until a folder of that name can be created (_wmkdir refuses one
// that exists).
ScratchDir::ScratchDir()
{
    std::random_device seed;
    std::mt19937 rng(seed());
    // Only a name already taken is worth another try; any other error ends the loop at once, and
    // m_path stays empty.
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
        // The number is padded to eight hex digits: 255 gives stowlet-skin-000000ff.
        const wxString path
            = wxFileName::GetTempDir() + wxString::Format("\\stowlet-skin-%08x", unsigned(rng()));
        if (::_wmkdir(path.wc_str()) == 0)
            m_path = path;
        else if (errno != EEXIST)
            break;
    }
    EXPECT_FALSE(m_path.empty()) << "cannot create a scratch folder";
}
#else
ScratchDir::ScratchDir()
{
    std::string pattern = wxFileName::GetTempDir().ToStdString() + "/stowlet-skin-XXXXXX";
    // mkdtemp replaces the six X characters in place, so it needs a writable, null-terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()))
        m_path = wxString::FromUTF8(buffer.data());
    // A failure is recorded but does not stop the test; m_path is then empty.
    EXPECT_FALSE(m_path.empty()) << "cannot create a scratch folder";
}
#endif

// The empty check keeps a failed construction from starting a recursive removal on an empty path.
ScratchDir::~ScratchDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

// Only joins the names; nothing is created, and sub-folders inside name must already exist before
// a file is written there.
wxString ScratchDir::File(const wxString& name) const { return m_path + wxFILE_SEP_PATH + name; }

// The directory is taken at construction, so the guard must exist before the test moves. Declared
// after a ScratchDir, it is destroyed first and leaves that folder before it is removed.
WorkingDirGuard::WorkingDirGuard()
    : m_saved(wxGetCwd())
{
}

WorkingDirGuard::~WorkingDirGuard() { wxSetWorkingDirectory(m_saved); }

// A file that cannot be opened gives an empty string, just as an empty file does. Binary mode
// keeps line endings as they are on disk.
std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // A fatal assertion returns from this function only; the calling test carries on unless it
    // checks for the failure.
    ASSERT_TRUE(out.good()) << path;
}

std::string SkinBytes(const wxStowlet& control)
{
    std::string bytes;
    EXPECT_TRUE(StowletSkinDocumentBytes(control, bytes));
    return bytes;
}

// No two colours here share a triple, so a value written to or read from the wrong field shows up
// in a comparison.
void ApplyKnownSettings(wxStowlet& c)
{
    // The paths name no files on purpose; their load errors would only fill the test output.
    wxLogNull quiet;
    c.SetStyle(wxSTOWLET_STYLE_THUMBNAILS);
    c.SetBackgroundColour(wxColour(10, 20, 30));
    c.SetBorderHighlightColour(wxColour(200, 201, 202));
    // Alpha is not stored.
    c.SetBorderShadowColour(wxColour(50, 51, 52, 128));
    // Markup characters in a path are escaped in the file.
    c.SetBackground("missing/<bg> & \"tile\".png");
    c.SetTabIcons("missing/tab-icons.png", 24, 12, true);
    c.SetItemIcons("", 32, 8, true);
    c.SetItemsTransparent(true);
    c.SetSelectedItemTransparent(false);
    c.SetUseBackground(false);
    c.SetUseStdArrows(false);
    c.SetSelectNewTab(false);
    c.SetPreDrawBackgrounds(false);
    c.SetShowSelectionAlways(false);

    c.SetButtonHoverColour(wxColour(1, 2, 3));
    c.SetButtonNormalColour(wxColour(4, 5, 6));
    c.SetButtonSelectedColour(wxColour(7, 8, 9));
    c.SetUseButtonBackground(true);
    // The sets are normal, hover and selected, each with left, middle and right. Together they
    // cover a set lacking its middle, a wholly empty set and one with only a middle.
    c.SetButtonBackground(wxStowletBitmapSet("b-left.png", "", "b-right.png"), wxStowletBitmapSet(),
        wxStowletBitmapSet("", "b-sel-mid.png", ""));

    c.SetTabHoverColour(wxColour(11, 12, 13));
    c.SetTabNormalColour(wxColour(14, 15, 16));
    c.SetTabSelectedColour(wxColour(17, 18, 19));
    c.SetTabTextColour(wxColour(20, 21, 22));
    c.SetUseTabBackground(true);
    c.SetTabHeight(31);
    // A negative number is written in its two's-complement form.
    c.SetTabSpacing(-1);
    // One set per kind of path: absolute, beside the skin and in the parent folder.
    c.SetTabBackground(wxStowletBitmapSet("/abs/t-l.png", "/abs/t-m.png", "/abs/t-r.png"),
        wxStowletBitmapSet("t-h-l.png", "t-h-m.png", "t-h-r.png"),
        wxStowletBitmapSet("../t-s-l.png", "../t-s-m.png", "../t-s-r.png"));
    c.SetTabNormalFont(wxFont(wxFontInfo(9).FaceName("DejaVu Sans")));
    c.SetTabHoverFont(wxFont(wxFontInfo(11).FaceName("DejaVu Sans").Bold().Underlined()));
    // The font's own encoding is not what DefaultEncoding records.
    c.SetTabSelectedFont(wxFont(
        wxFontInfo(12).FaceName("DejaVu Serif").Italic().Encoding(wxFONTENCODING_ISO8859_1)));

    c.SetItemHoverColour(wxColour(23, 24, 25));
    c.SetItemNormalColour(wxColour(26, 27, 28));
    c.SetItemSelectedColour(wxColour(29, 30, 31));
    c.SetItemTextColour(wxColour(32, 33, 34));
    c.SetUseItemNormalBackground(true);
    // Off between two that are on, so mixing up neighbouring flags changes the result.
    c.SetUseItemHoverBackground(false);
    c.SetUseItemSelectedBackground(true);
    c.SetItemHeight(37);
    c.SetItemSpacing(3);
    c.SetItemBackground(wxStowletBitmapSet("i-n-l.png", "i-n-m.png", "i-n-r.png"),
        wxStowletBitmapSet("i-h-l.png", "i-h-m.png", "i-h-r.png"),
        wxStowletBitmapSet("i-s-l.png", "i-s-m.png", "i-s-r.png"));
    c.SetItemNormalFont(wxFont(wxFontInfo(8).FaceName("DejaVu Sans Mono").Light()));
    // A weight without a classic code is written on the numeric scale.
    c.SetItemHoverFont(wxFont(wxFontInfo(10).FaceName("DejaVu Sans").Weight(600)));
    c.SetItemSelectedFont(wxFont(wxFontInfo(14).FaceName("DejaVu Sans").Slant()));
}

// The pictures are looked up one folder above the working directory, so set that first. Tab hover,
// button hover and button selected colours are not set here and keep the control's values.
void ApplyDemoSettings(wxStowlet& c)
{
    c.SetBackground("../Background.png");
    c.SetItemsTransparent(true);
    c.SetTabHeight(26);
    c.SetTabTextColour(*wxWHITE);
    c.SetItemTextColour(*wxWHITE);
    // The change is made to a copy, so the control's own font stays as it was.
    wxFont bold = c.GetFont();
    bold.MakeBold();
    c.SetTabHoverFont(bold);
    c.SetTabIcons("../TabIcons.png", 16, 16, false);
    c.SetItemIcons("../ItemIcons.png", 16, 16, false);
    const wxStowletBitmapSet normal(
        "../TAB_Skin_Left.PNG", "../TAB_Skin_Middle.PNG", "../TAB_Skin_Right.PNG");
    const wxStowletBitmapSet hover(
        "../TAB_Skin_Left_Hov.PNG", "../TAB_Skin_Middle_Hov.PNG", "../TAB_Skin_Right_Hov.PNG");
    const wxStowletBitmapSet selected(
        "../TAB_Skin_Left_Sel.PNG", "../TAB_Skin_Middle_Sel.PNG", "../TAB_Skin_Right_Sel.PNG");
    // Tabs and buttons take the same three sets, so both name the same nine files.
    c.SetTabBackground(normal, hover, selected);
    c.SetUseTabBackground(true);
    c.SetButtonBackground(normal, hover, selected);
    c.SetUseButtonBackground(true);
    c.SetBackgroundColour(wxColour(35, 42, 68));
    c.SetItemNormalColour(wxColour(35, 42, 68));
    c.SetItemHoverColour(wxColour(79, 95, 121));
    c.SetItemSelectedColour(wxColour(146, 151, 164));
    c.SetTabNormalColour(wxColour(170, 170, 170));
    c.SetTabSelectedColour(wxColour(236, 233, 216));
    c.SetButtonNormalColour(wxColour(170, 170, 170));
}
