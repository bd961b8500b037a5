// A right-to-left control is the left-to-right one mirrored (captions, items, frames, scroll
// buttons, icons), except that every text reads as written: read back from the X server, each
// text's box sits where the mirrored layout puts it and holds the pixels a plain left-to-right DC
// draws for the same string. The caption editor (the toolkit's own text box) reads as written
// too, against a plain left-to-right rendering of its text in its font; tooltips, shown by the
// toolkit in windows of their own after a hover delay, are not read back.
#include <algorithm>
#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/textctrl.h>

#include "paintsupport.h"

namespace {

const wxColour kText(255, 0, 0);
const wxColour kBack(190, 210, 230);
const wxColour kTabFill(200, 220, 240);
const wxColour kItemFill(210, 230, 250);
const wxColour kSelectedFill(180, 200, 255);

// Text ink: the red of the text, also where it is blended with a fill (whose red is never above
// its green or blue).
bool IsInk(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > std::max(image.GetGreen(x, y), image.GetBlue(x, y)) + 20;
}

// The smallest rectangle holding every ink pixel of area; empty for none.
wxRect InkBox(const wxImage& image, const wxRect& area)
{
    wxRect box;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (IsInk(image, x, y))
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
    return box;
}

int Differences(const wxImage& a, const wxRect& inA, const wxImage& b, const wxRect& inB)
{
    if (inA.GetSize() != inB.GetSize())
        return -1;
    int count = 0;
    for (int y = 0; y < inA.height; ++y)
        for (int x = 0; x < inA.width; ++x)
            count += PixelText(a, inA.x + x, inA.y + y) != PixelText(b, inB.x + x, inB.y + y);
    return count;
}

// True when two pixels differ by no more than the window corners' antialiasing does from one
// side to the other.
bool Near(const wxImage& a, int ax, int ay, const wxImage& b, int bx, int by)
{
    return std::abs(a.GetRed(ax, ay) - b.GetRed(bx, by)) <= 3
        && std::abs(a.GetGreen(ax, ay) - b.GetGreen(bx, by)) <= 3
        && std::abs(a.GetBlue(ax, ay) - b.GetBlue(bx, by)) <= 3;
}

// One row's text: its string, font and fill.
struct Row
{
    wxString text;
    wxRect rect; // in the left-to-right control
    wxFont font;
    wxColour fill;
};

// A row's string drawn by a plain left-to-right memory DC at (10, 10) on its fill.
struct PlainText
{
    explicit PlainText(const Row& row)
    {
        wxBitmap bitmap(64, 64, 24);
        wxMemoryDC dc(bitmap);
        dc.SetFont(row.font);
        const wxSize extent = dc.GetTextExtent(row.text);
        advance = extent.x;
        bitmap = wxBitmap(extent.x + 20, extent.y + 20, 24);
        dc.SelectObject(bitmap);
        dc.SetBackground(wxBrush(row.fill));
        dc.Clear();
        dc.SetTextForeground(kText);
        dc.DrawText(row.text, 10, 10);
        dc.SelectObject(wxNullBitmap);
        image = bitmap.ConvertToImage();
        ink = InkBox(image, wxRect(image.GetSize()));
    }
    int Lead() const { return ink.x - 10; } // from the text's origin to its ink

    wxImage image;
    wxRect ink;
    int advance = 0;
};

// The share of the pixels of box a (in image a) whose being ink agrees with box b, laid over it
// from the left or, mirrored, from the right.
double InkAgreement(
    const wxImage& a, const wxRect& inA, const wxImage& b, const wxRect& inB, bool mirrored)
{
    const int width = std::min(inA.width, inB.width), height = std::min(inA.height, inB.height);
    int agree = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int bx = mirrored ? inB.GetRight() - x : inB.x + x;
            agree += IsInk(a, inA.x + x, inA.y + y) == IsInk(b, bx, inB.y + y);
        }
    return width > 0 && height > 0 ? agree / double(width * height) : 0;
}

class RightToLeft : public testing::Test
{
protected:
    void SetUp() override
    {
        ltr = Make(wxLayout_LeftToRight, 20);
        rtl = Make(wxLayout_RightToLeft, 320);
        for (wxStowlet* c : { ltr, rtl })
            RunLoopUntil([c] { return c->IsShownOnScreen() && !c->IsAnimating(); });
    }
    void TearDown() override
    {
        for (wxStowlet* c : { ltr, rtl })
            DestroyNow(wxGetTopLevelParent(c));
        DeliverQueuedEvents();
    }

    const wxSize kSize { 1300, 260 };

    wxStowlet* Make(wxLayoutDirection direction, int y)
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "rtl", wxPoint(20, y));
        frame->SetLayoutDirection(direction);
        frame->SetClientSize(kSize);
        wxStowlet* c = new wxStowlet(frame, wxID_ANY, wxPoint(0, 0), kSize);
        c->SetBackgroundColour(kBack);
        c->SetTabTextColour(kText);
        c->SetItemTextColour(kText);
        c->SetTabNormalColour(kTabFill);
        c->SetTabHoverColour(kTabFill);
        c->SetTabSelectedColour(kTabFill);
        c->SetItemNormalColour(kItemFill);
        c->SetItemHoverColour(kItemFill);
        c->SetItemSelectedColour(kSelectedFill);
        c->SetSelectNewTab(false);
        const wxString captions[] = { "Tab 0 Latin", wxString::FromUTF8("שלום עולם"),
            // Past the longest text whose layout is kept: drawn by the context itself.
            "Long " + wxString('i', 252) };
        for (const wxString& caption : captions)
            c->AddTab(new wxStowletTab(caption));
        wxStowletTab* open = c->GetTab(0);
        for (const char* item : { "Item 0", "\xd7\xa4\xd7\xa8\xd7\x99\xd7\x98 1",
                 "Item 2 mixed \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d" })
            open->AddItem(wxStowletItem(wxString::FromUTF8(item)));
        open->GetItem(1)->Select(true);
        frame->Show();
        return c;
    }

    // Grabs both windows once their pictures are stable.
    void GrabBoth(wxImage& left, wxImage& right)
    {
        for (wxStowlet* c : { ltr, rtl }) {
            c->Refresh();
            c->Update();
        }
        RunLoopUntil([&] {
            const wxImage l = GrabFromScreen(ltr), r = GrabFromScreen(rtl);
            const bool stable = l.IsOk() && r.IsOk() && PixelIs(l, 100, 250, kBack)
                && PixelIs(r, 100, 250, kBack) && left.IsOk()
                && Differences(l, wxRect(l.GetSize()), left, wxRect(l.GetSize())) == 0
                && Differences(r, wxRect(r.GetSize()), right, wxRect(r.GetSize())) == 0;
            left = l;
            right = r;
            return stable;
        });
    }

    wxStowlet* ltr = nullptr;
    wxStowlet* rtl = nullptr;
};

TEST_F(RightToLeft, MirrorsTheLayoutAndKeepsEveryTextReadable)
{
    ASSERT_EQ(rtl->GetLayoutDirection(), wxLayout_RightToLeft);
    wxImage left, right;
    GrabBoth(left, right);
    const int w = left.GetWidth();

    std::vector<Row> rows;
    for (int i = 0; i < ltr->GetTabCount(); ++i) {
        const wxStowletTab* tab = ltr->GetTab(i);
        rows.push_back({ tab->caption, tab->rect, ltr->GetTabNormalFont(), kTabFill });
    }
    const wxStowletTab* open = ltr->GetTab(0);
    for (int i = 0; i < open->GetItemCount(); ++i) {
        const wxStowletItem* item = open->GetItem(i);
        rows.push_back({ item->caption, item->GetControlRect(), ltr->GetItemNormalFont(),
            i == 1 ? kSelectedFill : kItemFill });
    }
    std::vector<wxRect> boxes; // the text boxes of the left-to-right picture
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.text.utf8_str().data());
        const wxRect area = row.rect.Intersect(wxRect(left.GetSize()));
        const wxRect inLeft = InkBox(left, area);
        ASSERT_FALSE(inLeft.IsEmpty()) << "no text drawn";
        const wxRect inRight = InkBox(right, wxRect(0, area.y, w, area.height));
        // The text's box (its origin and advance, which its ink need not fill evenly) is
        // mirrored (within a pixel of hinting: the plain DC draws on an image, not the screen)...
        const PlainText plain(row);
        const int origin = inLeft.x - plain.Lead(); // where the text starts left to right
        EXPECT_NEAR(inRight.x, w - (origin + plain.advance) + plain.Lead(), 1);
        EXPECT_EQ(inRight.y, inLeft.y);
        // ... and holds the text as written: the left-to-right control's pixels, and ink where a
        // plain left-to-right DC puts it, not where the mirrored string would have it.
        EXPECT_EQ(Differences(right, inRight, left, inLeft), 0);
        if (inLeft.GetRight() < w - 1) { // not cut by the window's edge
            const double asWritten = InkAgreement(right, inRight, plain.image, plain.ink, false);
            const double asMirrored = InkAgreement(right, inRight, plain.image, plain.ink, true);
            // (Not all: the image's hinting differs from the screen's.)
            EXPECT_GT(asWritten, 0.75);
            EXPECT_GT(asWritten, asMirrored + 0.1);
        }
        boxes.push_back(wxRect(inLeft).Inflate(2)); // with the faint edges of its ink
    }

    // Everything else is the left-to-right picture mirrored: frames, fills, scroll buttons.
    int mismatches = 0;
    for (int y = 0; y < left.GetHeight(); ++y)
        for (int x = 0; x < w; ++x) {
            const bool inText = std::any_of(
                boxes.begin(), boxes.end(), [&](const wxRect& b) { return b.Contains(x, y); });
            if (!inText && !Near(left, x, y, right, w - 1 - x, y))
                ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
}

// The caption editor is the toolkit's text box: in a right-to-left window it may place its text
// elsewhere, but the text reads as written, a Latin caption and a mixed one alike.
TEST_F(RightToLeft, TheCaptionEditorsTextReadsAsWritten)
{
    wxStowletTab* tab = rtl->GetTab(0);
    for (wxStowletItem* object : { static_cast<wxStowletItem*>(tab), tab->GetItem(2) }) {
        SCOPED_TRACE(object->caption.utf8_str().data());
        rtl->CloseEditor(false);
        rtl->EditCaption(object);
        wxTextCtrl* editor = rtl->editor;
        ASSERT_TRUE(editor && editor->IsShown());
        // Red text on white, so that only the text is ink; no selection (the toolkit may select
        // the whole text when the box takes the focus), the caret at the end.
        editor->SetBackgroundColour(*wxWHITE);
        editor->SetForegroundColour(kText);
        Settle();
        editor->SetInsertionPointEnd();
        Settle();
        // The editor's rows of the control's picture, once two grabs agree.
        const int top = editor->GetScreenPosition().y - rtl->GetScreenPosition().y;
        const int height = editor->GetSize().y;
        wxImage shown;
        wxRect ink;
        ASSERT_TRUE(RunLoopUntil([&] {
            const wxImage grab = GrabFromScreen(rtl);
            const wxRect band(0, top, grab.GetWidth(), height);
            const wxRect now = InkBox(grab, band.Intersect(wxRect(grab.GetSize())));
            const bool stable
                = shown.IsOk() && !now.IsEmpty() && Differences(grab, band, shown, band) == 0;
            shown = grab;
            ink = now;
            return stable;
        }));
        const PlainText plain(Row { object->caption, wxRect(), editor->GetFont(), *wxWHITE });
        ASSERT_FALSE(plain.ink.IsEmpty());
        // The plain text laid over the editor's ink at the best place (the caret may add a
        // column at either end), as written and mirrored.
        double asWritten = 0, asMirrored = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -3; dx <= ink.width - plain.ink.width + 3; ++dx) {
                const wxRect at(ink.x + dx, ink.y + dy, plain.ink.width, plain.ink.height);
                if (!wxRect(shown.GetSize()).Contains(at))
                    continue;
                asWritten
                    = std::max(asWritten, InkAgreement(shown, at, plain.image, plain.ink, false));
                asMirrored
                    = std::max(asMirrored, InkAgreement(shown, at, plain.image, plain.ink, true));
            }
        EXPECT_GT(asWritten, 0.8); // (not all: the image's hinting differs from the screen's)
        EXPECT_GT(asWritten, asMirrored + 0.1);
    }
    rtl->CloseEditor(false);
}

} // namespace
