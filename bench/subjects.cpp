/*
 * Puts three list controls and an empty window behind one Host interface, so that a benchmark can
 * recreate, fill, scroll and repaint each in the same way. A host makes its frame once, but
 * Recreate replaces the control inside it, hooks the counters to the new window and waits until it
 * is shown and painted. Those counters let later calls tell whether a repaint or resize has really
 * happened or must be waited for. All fills draw on the same cached captions and icon colours.
 */
#include "subjects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <map>

#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

#include <wxstowlet/stowlet.h>

#include "harness.h"

const char* const kStowlet = "wxStowlet";
const char* const kListCtrl = "wxListCtrl";
const char* const kDataView = "wxDataViewListCtrl";
const char* const kEmptyWindow = "empty wxWindow";

// --- shared content --------------------------------------------------------------------------

const std::vector<wxString>& Captions(int n)
{
    // Formatted once per n, so later fills do not pay for it. References handed out stay valid,
    // because a std::map does not move its values when others are added.
    static std::map<int, std::vector<wxString>> made;
    std::vector<wxString>& captions = made[n];
    if (captions.empty()) {
        captions.reserve(n);
        for (int i = 0; i < n; ++i)
            captions.push_back(wxString::Format("Item %06d", i));
    }
    return captions;
}

namespace {

wxBitmap IconStrip()
{
    static const unsigned char colours[kIconCount][3]
        = { { 200, 60, 60 }, { 60, 160, 60 }, { 60, 90, 200 }, { 210, 170, 40 } };
    wxBitmap strip(16 * kIconCount, 16, 24);
    wxMemoryDC dc(strip);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    for (int i = 0; i < kIconCount; ++i) {
        const wxColour colour(colours[i][0], colours[i][1], colours[i][2]);
        dc.SetPen(wxPen(colour.ChangeLightness(60)));
        dc.SetBrush(wxBrush(colour));
        // One pixel of margin on each side: icon 2 starts at x = 33 and ends at 46 within its cell
        // of 32 to 47.
        dc.DrawRoundedRectangle(16 * i + 1, 1, 14, 14, 3);
    }
    // The bitmap has to leave the DC before it is used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return strip;
}

} // namespace

namespace {

// Kept outside IconStripPath because an atexit handler takes no arguments. It is constructed
// before the handler is registered, so it is destroyed only after the handler has run.
std::string g_iconStripFile;

void RemoveIconStrip() { std::remove(g_iconStripFile.c_str()); }

} // namespace

const wxString& IconStripPath()
{
    static wxString path;
    if (path.empty()) {
        // The call creates an empty file to reserve the name. That file is removed, since the
        // picture goes to the same name with ".png" added.
        const wxString reserved = wxFileName::CreateTempFileName("stowlet-bench-icons");
        wxRemoveFile(reserved);
        path = reserved + ".png";
        IconStrip().SaveFile(path, wxBITMAP_TYPE_PNG);
        g_iconStripFile = path.utf8_string();
        std::atexit(RemoveIconStrip);
    }
    return path;
}

// The caller owns the list. The false means it is made without masks.
wxImageList* MakeImageList()
{
    const wxBitmap strip = IconStrip();
    wxImageList* list = new wxImageList(16, 16, false, kIconCount);
    for (int i = 0; i < kIconCount; ++i)
        list->Add(strip.GetSubBitmap(wxRect(16 * i, 0, 16, 16)));
    return list;
}

// --- frames ----------------------------------------------------------------------------------

wxFrame* MakeFrame(int slot, const wxString& title)
{
    // The frames are set side by side: slot 2 starts at x = 420.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, title, wxPoint(20 + slot * 200, 20),
        wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    frame->SetClientSize(kClientWidth, kClientHeight);
    frame->Show();
    return frame;
}

void WaitShown(wxWindow* window)
{
    // Showing and sizing depend on the window system and finish some time after the calls. The
    // size must match exactly, or controls would be compared at different areas.
    PumpUntil([&] {
        return window->IsShownOnScreen()
            && window->GetSize() == wxSize(kClientWidth, kClientHeight);
    });
    // The sync between the two pumps lets the server finish what the first one sent, and the
    // second handles the events that come back.
    Pump();
    SyncX();
    Pump();
}

// --- hosts -----------------------------------------------------------------------------------

Host::~Host()
{
    // Destroying a top-level window is deferred, so the Pump() after it gives the deletion a
    // chance to happen. The control goes with its frame.
    if (frame)
        frame->Destroy();
    Pump();
}

int Host::Paints() const { return PaintCount(PaintedWindow()); }

void Host::Invalidate() { Window()->Refresh(); }

// The order matters: Recreate makes a new window, so only then is there something to freeze, and
// the thaw comes before the repaint. Queued work is delivered before the optional return to the
// top, so none of it is left for the first timed sample.
void FillUntimed(Host& host, int n, bool toTop)
{
    host.Recreate();
    host.Window()->Freeze();
    host.Fill(n);
    host.Window()->Thaw();
    host.RepaintFully();
    DeliverQueued();
    if (toTop)
        host.ScrollToTop();
    Pump();
}

// True means the paint came within Update() or the sync. Otherwise the event loop is run until the
// counter moves or the wait is over, and the result is false in both cases.
bool Host::RepaintFully()
{
    const int before = Paints();
    Invalidate();
    Window()->Update();
    SyncX();
    if (Paints() != before)
        return true;
    PumpUntil([&] { return Paints() != before; }, 2);
    SyncX();
    return false;
}

void Host::CreateFrame(int slot) { frame = MakeFrame(slot, Name()); }

// Needed after every Recreate, because bindings belong to the window and go with it. The size
// counter lives in the host and simply runs on.
void Host::TrackSize()
{
    Window()->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        ++m_sizeEvents;
        event.Skip();
    });
    CountPaints(PaintedWindow());
}

// Alternates between the full size and one pixel less each way. The size event is awaited before
// Update(), so the repaint follows the new layout and not the old one.
void Host::ResizeOnce()
{
    m_tall = !m_tall;
    const int before = m_sizeEvents;
    // Width too: item cells follow the width, so this makes the relayout visit every item.
    const int shrink = m_tall ? 0 : 1;
    Window()->SetSize(0, 0, kClientWidth - shrink, kClientHeight - shrink);
    PumpUntil([&] { return m_sizeEvents != before; }, 2);
    Window()->Update();
    SyncX();
}

StowletHost::StowletHost(int slot)
{
    CreateFrame(slot);
    Recreate();
}

wxWindow* StowletHost::Window() const { return control; }

wxStowletTab* StowletHost::Tab() const { return control->GetTab(0); }

void StowletHost::Recreate()
{
    // Pointers to the old control or its tabs are dead after this, so callers must fetch them
    // again from the host.
    if (control) {
        control->Destroy();
        Pump();
    }
    control = new wxStowlet(
        frame, 10001, wxPoint(0, 0), wxSize(kClientWidth, kClientHeight), wxBORDER_NONE);
    control->SetItemIcons(IconStripPath(), 16, 16, true);
    // Three tabs with the first one open, as a host would typically show them.
    control->SetSelectNewTab(false);
    for (int i = 0; i < 3; ++i)
        control->AddTab(new wxStowletTab(wxString::Format("Tab %d", i), i, -1));
    // Lets the animation of the new tabs run out, or it would go on moving them during the
    // measurements.
    PumpUntil([&] { return !control->IsAnimating(); });
    control->UpdateLayout();
    TrackSize();
    WaitShown(control);
    RepaintFully(); // a new window paints its first time late, from the frame clock
}

void StowletHost::Fill(int n)
{
    const std::vector<wxString>& captions = Captions(n);
    wxStowletTab* tab = Tab();
    for (int i = 0; i < n; ++i)
        tab->AddItem(wxStowletItem(captions[i], i, i % kIconCount));
}

// Sets the direction back to down, so that the next ScrollOne starts with the downward code
// whatever the previous run ended on.
void StowletHost::ScrollToTop()
{
    control->UpdateLayout();
    m_down = true;
    RepaintFully();
}

bool StowletHost::ScrollOne()
{
    // ScrollStep is given 6 while m_down is set and 5 otherwise. When it returns false the flag
    // flips and the other direction is tried once, so a call made at one end still has a step to
    // take.
    const int direction = m_down ? 6 : 5;
    if (!Tab()->ScrollStep(direction, true)) {
        m_down = !m_down;
        Tab()->ScrollStep(m_down ? 6 : 5, true);
    }
    control->Update();
    SyncX();
    return true;
}

ListCtrlHost::ListCtrlHost(int slot)
    : m_images(MakeImageList())
{
    CreateFrame(slot);
    Recreate();
}

wxWindow* ListCtrlHost::Window() const { return list; }

// This decides where paints are counted and which window ScrollOne updates. The inner class is
// private to the toolkit, hence the search by name; without such a child the control itself is
// used.
wxWindow* ListCtrlHost::PaintedWindow() const
{
    // The generic list draws its rows in an inner window; the header is another child.
    for (wxWindow* child : list->GetChildren())
        if (wxString(child->GetClassInfo()->GetClassName()) == "wxListMainWindow")
            return child;
    return list;
}

void ListCtrlHost::Recreate()
{
    if (list) {
        list->Destroy();
        Pump();
    }
    // Shown as a host would put it beside a palette: one column, no column header (the header
    // alone is almost half of a report list's repaint).
    list = new wxListCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(kClientWidth, kClientHeight),
        wxLC_REPORT | wxLC_NO_HEADER | wxBORDER_NONE);
    list->InsertColumn(0, "Items", wxLIST_FORMAT_LEFT, kClientWidth - 20);
    // The control does not take ownership: m_images keeps the list alive for every control this
    // host creates.
    list->SetImageList(m_images.get(), wxIMAGE_LIST_SMALL);
    TrackSize();
    WaitShown(list);
    RepaintFully();
}

void ListCtrlHost::Fill(int n)
{
    const std::vector<wxString>& captions = Captions(n);
    for (int i = 0; i < n; ++i)
        list->InsertItem(i, captions[i], i % kIconCount);
}

int ListCtrlHost::RowHeight() const
{
    wxRect rect;
    // An empty list, or one that cannot give the rectangle, counts as having rows of 20 pixels.
    return list->GetItemCount() && list->GetItemRect(0, rect) ? rect.height : 20;
}

bool ListCtrlHost::ScrollOne()
{
    const int row = RowHeight();
    const long top = list->GetTopItem();
    // With 1000 items and 30 to a page, the end is reached at top item 970. The direction is
    // turned before the scroll, so the call does not push against the end.
    const bool atEnd = top + list->GetCountPerPage() >= list->GetItemCount();
    if (m_down && atEnd)
        m_down = false;
    else if (!m_down && top == 0)
        m_down = true;
    // In report view the vertical distance is in pixels, hence the row height and not a row count.
    list->ScrollList(0, m_down ? row : -row);
    PaintedWindow()->Update();
    SyncX();
    return true;
}

DataViewHost::DataViewHost(int slot)
{
    CreateFrame(slot);
    Recreate();
}

wxWindow* DataViewHost::Window() const { return list; }

void DataViewHost::Recreate()
{
    if (list) {
        list->Destroy();
        Pump();
    }
    list = new wxDataViewListCtrl(frame, wxID_ANY, wxPoint(0, 0),
        wxSize(kClientWidth, kClientHeight), wxDV_SINGLE | wxBORDER_NONE);
    list->AppendIconTextColumn("Items", wxDATAVIEW_CELL_INERT, kClientWidth - 20);
    // Each new control has its own tree view, so the counter is attached again. It writes through
    // the address of m_draws, which ScrollOne compares before and after.
    CountNativeDraws(list->GtkGetTreeView(), &m_draws);
    TrackSize();
    WaitShown(list);
    RepaintFully();
}

void DataViewHost::Invalidate()
{
    list->Refresh();
    // The tree view is a native widget inside the control, so its redraw is queued separately from
    // the control's own refresh.
    QueueNativeDraw(list->GtkGetTreeView());
}

bool DataViewHost::ScrollOne()
{
    // The native tree view scrolls through the adjustment of its scrolled window; one row is
    // the height of the first row's cell.
    using GetAdjustmentFn = void* (*)(void*);
    using GetFn = double (*)(void*);
    using SetFn = void (*)(void*, double);
    // The functions are looked up once among the libraries already loaded. If one is missing, or
    // the list is empty, the method returns false without scrolling.
    static auto getAdjustment = reinterpret_cast<GetAdjustmentFn>(
        dlsym(RTLD_DEFAULT, "gtk_scrolled_window_get_vadjustment"));
    static auto getValue = reinterpret_cast<GetFn>(dlsym(RTLD_DEFAULT, "gtk_adjustment_get_value"));
    static auto getUpper = reinterpret_cast<GetFn>(dlsym(RTLD_DEFAULT, "gtk_adjustment_get_upper"));
    static auto getPage
        = reinterpret_cast<GetFn>(dlsym(RTLD_DEFAULT, "gtk_adjustment_get_page_size"));
    static auto setValue = reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "gtk_adjustment_set_value"));
    void* adjustment
        = getAdjustment && list->GetItemCount() ? getAdjustment(list->GetHandle()) : nullptr;
    if (!adjustment || !getValue || !getUpper || !getPage || !setValue)
        return false;
    const int row = std::max(1, list->GetItemRect(list->RowToItem(0)).height);
    const double value = getValue(adjustment);
    // With a row of 24, a page of 600 and an upper bound of 1600, a value of 960 still goes down
    // (1584), but 984 would need 1608 and turns round. This keeps each step a whole row instead of
    // a clamped part.
    if (m_down && value + getPage(adjustment) + row > getUpper(adjustment))
        m_down = false;
    else if (!m_down && value < row)
        m_down = true;
    const int before = m_draws;
    setValue(adjustment, value + (m_down ? row : -row));
    list->Update();
    SyncX();
    // Nothing was drawn inside Update(), so the event loop runs until the draw arrives and its
    // time becomes part of the step.
    if (m_draws == before) {
        PumpUntil([&] { return m_draws != before; }, 2);
        SyncX();
    }
    return true;
}

void DataViewHost::Fill(int n)
{
    // The bundles are made on the first fill and shared by all later ones.
    static wxBitmapBundle icons[kIconCount];
    if (!icons[0].IsOk()) {
        std::unique_ptr<wxImageList> images(MakeImageList());
        for (int i = 0; i < kIconCount; ++i)
            icons[i] = wxBitmapBundle(images->GetBitmap(i));
    }
    // Appending to the shown control costs time linear in its rows for every row (the model
    // lists all its children for each addition), so the rows go into a detached store that the
    // control then takes over in one step.
    const std::vector<wxString>& captions = Captions(n);
    wxDataViewListStore* store = new wxDataViewListStore;
    // A detached store knows nothing of the control's columns, so the one it needs is declared
    // here; each row then holds one value.
    store->AppendColumn("wxDataViewIconText");
    wxVector<wxVariant> row(1);
    for (int i = 0; i < n; ++i) {
        row[0] << wxDataViewIconText(captions[i], icons[i % kIconCount]);
        store->AppendItem(row);
    }
    list->AssociateModel(store);
    // The control took its own reference when the store was associated. Dropping ours leaves the
    // control to free the store.
    store->DecRef();
}

namespace {

class EmptyWindow : public wxWindow
{
public:
    explicit EmptyWindow(wxWindow* parent)
        : wxWindow(
            parent, wxID_ANY, wxPoint(0, 0), wxSize(kClientWidth, kClientHeight), wxBORDER_NONE)
    {
        // Even with nothing to draw, a wxPaintDC must be made: it is what marks the area as
        // painted. Without Skip() no other paint handler runs after this one.
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { wxPaintDC dc(this); });
    }
};

} // namespace

// Nothing is ever filled into this window, so it is created once here and goes through the same
// waiting and first repaint as the others.
EmptyHost::EmptyHost(int slot)
{
    CreateFrame(slot);
    m_window = new EmptyWindow(frame);
    TrackSize();
    WaitShown(m_window);
    RepaintFully();
}
