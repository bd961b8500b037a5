// The controls being compared, each in its own shown top-level frame of client size 160 x 300 on
// the same display, filled with the same captions and the same 16 x 16 icons.
#ifndef STOWLET_BENCH_SUBJECTS_H
#define STOWLET_BENCH_SUBJECTS_H

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/string.h>

class wxDataViewListCtrl;
class wxListCtrl;
class wxStowlet;
class wxStowletTab;

constexpr int kClientWidth = 160;
constexpr int kClientHeight = 300;
constexpr int kIconCount = 4;

extern const char* const kStowlet; // "wxStowlet"
extern const char* const kListCtrl; // "wxListCtrl"
extern const char* const kDataView; // "wxDataViewListCtrl"
extern const char* const kEmptyWindow; // "empty wxWindow"

// "Item 000000" .. for 0 .. n-1, made once so that formatting is not timed. Of one length, so
// that the visible captions cost the same to draw whatever N is.
const std::vector<wxString>& Captions(int n);
// A strip of kIconCount distinct 16 x 16 icons, written once to a temporary PNG file.
const wxString& IconStripPath();
wxImageList* MakeImageList(); // the same icons; the caller owns the list

// A shown frame whose client area is exactly 160 x 300, at a spot of its own (slot 0, 1, ...)
// so that frames never overlap: an obscured window is not painted.
wxFrame* MakeFrame(int slot, const wxString& title);
// Waits until window is on screen at its final size and its first paints are done.
void WaitShown(wxWindow* window);

// One control of each kind in its own frame. Creating a host shows the frame with an empty
// control; Recreate replaces the control by a fresh empty one (not timed by callers).
class Host
{
public:
    virtual ~Host();
    virtual const char* Name() const = 0;
    virtual wxWindow* Window() const = 0;
    // The window that receives the paint events of the content (the control itself, or the
    // inner window of a composite control).
    virtual wxWindow* PaintedWindow() const { return Window(); }
    // Paint cycles of the content so far.
    virtual int Paints() const;
    // Marks the whole visible content for repainting (Refresh).
    virtual void Invalidate();
    // Refresh, Update and X sync; when the toolkit did not paint inside Update (a window that
    // has not painted since it was mapped), also the wait for the paint. True when it painted
    // synchronously.
    bool RepaintFully();
    virtual void Recreate() = 0;
    // Appends captions[0..n), one call each (wxDataViewListCtrl: in one step, see there).
    virtual void Fill(int n) = 0;
    // One row (or one scroll step) down, or up at the end, with its synchronous repaint. False
    // when the control offers no such call.
    virtual bool ScrollOne() { return false; }
    // Brings the first row to the top (no-op where filling leaves it there), so that every N
    // shows the same rows.
    virtual void ScrollToTop() { }
    // Alternates the control's size between 160 x 300 and 159 x 299 (the frame stays as it is)
    // and waits for the size handler; with the repaint that follows.
    void ResizeOnce();

    wxFrame* frame = nullptr;

protected:
    void CreateFrame(int slot);
    bool m_down = true;
    bool m_tall = true;
    int m_sizeEvents = 0;
    void TrackSize();
};

// Fills a fresh control while frozen and delivers its notifications, for figures that need the
// items but do not time the fill; with toTop the first row is then brought to the top.
void FillUntimed(Host& host, int n, bool toTop);

class StowletHost : public Host
{
public:
    explicit StowletHost(int slot);
    const char* Name() const override { return kStowlet; }
    wxWindow* Window() const override;
    void Recreate() override;
    void Fill(int n) override;
    bool ScrollOne() override;
    void ScrollToTop() override; // adding scrolls each new item into view
    wxStowlet* control = nullptr;
    wxStowletTab* Tab() const; // the open tab that receives the items
};

class ListCtrlHost : public Host
{
public:
    explicit ListCtrlHost(int slot);
    const char* Name() const override { return kListCtrl; }
    wxWindow* Window() const override;
    wxWindow* PaintedWindow() const override;
    void Recreate() override;
    void Fill(int n) override;
    bool ScrollOne() override; // ScrollList by one row height
    wxListCtrl* list = nullptr;
    int RowHeight() const;

private:
    std::unique_ptr<wxImageList> m_images;
};

class DataViewHost : public Host
{
public:
    explicit DataViewHost(int slot);
    const char* Name() const override { return kDataView; }
    wxWindow* Window() const override;
    void Recreate() override;
    void Fill(int n) override;
    bool ScrollOne() override; // one row through the tree view's vertical adjustment
    int Paints() const override { return m_draws; }
    // Refresh leaves the rows of the native tree view alone; they are invalidated too.
    void Invalidate() override;
    wxDataViewListCtrl* list = nullptr;

private:
    int m_draws = 0;
};

// A plain window whose paint handler only makes its paint DC: the floor of any paint cycle.
class EmptyHost : public Host
{
public:
    explicit EmptyHost(int slot);
    const char* Name() const override { return kEmptyWindow; }
    wxWindow* Window() const override { return m_window; }
    void Recreate() override { }
    void Fill(int) override { }

private:
    wxWindow* m_window = nullptr;
};

#endif
