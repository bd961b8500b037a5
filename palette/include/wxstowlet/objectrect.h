// The rectangle of a tab or item. It reads and writes like a wxRect; an item held by a tab adds
// what its tab has since moved and resized all its cells by, so that a scroll step or a resize
// of a tab costs the same whether it holds ten items or a hundred thousand. An item of a
// control's tab reads through the control's layout gate, so that no reader sees the cells from
// before a layout the control deferred while frozen.
#ifndef WXSTOWLET_OBJECTRECT_H
#define WXSTOWLET_OBJECTRECT_H

#include <cstddef>

#include <wx/gdicmn.h>

#include "wxstowlet/export.h"

class wxStowlet;

// The one gate of a control's deferred geometry. While frozen, the control leaves the scrolling
// into view of items added to its open tab to be done once, later; the gate is shut meanwhile,
// and the first read of a cell (or of anything else the work changes) does the work before it
// reads. Passing an open gate is one flag check.
class WXSTOWLET_EXPORT wxStowletLayoutGate
{
public:
    // The gate of control's geometry, open.
    explicit wxStowletLayoutGate(wxStowlet* control)
        : m_control(control)
    {
    }
    wxStowletLayoutGate(const wxStowletLayoutGate&) = delete;
    wxStowletLayoutGate& operator=(const wxStowletLayoutGate&) = delete;

    // Brings the deferred layout up to date, if there is one.
    void Pass() const
    {
        if (m_shut)
            Open();
    }
    bool IsShut() const { return m_shut; } // layout work is deferred
    void Shut() { m_shut = true; } // the control deferred layout work
    // The control's deferred work, done now; the control opens the gate before it starts, so
    // that the work reads its own geometry freely.
    void Open() const;
    void Clear() { m_shut = false; } // the deferred work is being done or was dropped

private:
    wxStowlet* m_control;
    bool m_shut = false;
};

// What a tab has moved every cell down by (dy) and grown every cell by (dw, dh) since each cell
// was last written, and the gate of the control the rectangles following it belong to. Only the
// tab changes the offsets, and only by a change that applies to every cell.
struct WXSTOWLET_EXPORT wxToolObjectShift
{
    int dy = 0; // added to y
    int dw = 0; // added to width
    int dh = 0; // added to height
    const wxStowletLayoutGate* gate = nullptr; // passed before every read; null: none
};

// A wxRect in use; see the top of this file.
class WXSTOWLET_EXPORT wxToolObjectRect
{
    // One coordinate: the stored value plus the matching part of the shift. Sums wrap (as the
    // library's own geometry does) instead of overflowing.
    template <int I> class Coordinate
    {
    public:
        Coordinate() = default;
        // Never copied on its own: a copy would not know its rectangle ("int v = rect.y").
        Coordinate(const Coordinate&) = delete;
        operator int() const
        {
            const wxToolObjectRect& rect = Rect();
            rect.PassGate();
            return Add(m_stored, rect.ShiftOf(I));
        }
        Coordinate& operator=(int value)
        {
            const wxToolObjectRect& rect = Rect();
            rect.PassGate();
            m_stored = Add(value, -rect.ShiftOf(I));
            return *this;
        }
        Coordinate& operator=(const Coordinate& other) { return *this = int(other); }
        Coordinate& operator+=(int delta)
        {
            Rect().PassGate();
            m_stored = Add(m_stored, delta);
            return *this;
        }
        Coordinate& operator-=(int delta)
        {
            Rect().PassGate();
            m_stored = Add(m_stored, -delta);
            return *this;
        }

    private:
        friend class wxToolObjectRect;
        static int Add(int a, int b) { return int(unsigned(a) + unsigned(b)); }
        const wxToolObjectRect& Rect() const
        {
            return *reinterpret_cast<const wxToolObjectRect*>(
                reinterpret_cast<const char*>(this) - I * sizeof(Coordinate));
        }
        int m_stored = 0;
    };

public:
    wxToolObjectRect() = default; // empty, following no tab
    wxToolObjectRect(const wxRect& r) { Store(r); } // that value, following no tab
    // A copy holds the value; it follows no tab.
    wxToolObjectRect(const wxToolObjectRect& other)
        : wxToolObjectRect(wxRect(other))
    {
    }
    // Assigning keeps the tab this rectangle follows.
    wxToolObjectRect& operator=(const wxToolObjectRect& other) { return *this = wxRect(other); }
    // Stores r; keeps the tab this rectangle follows.
    wxToolObjectRect& operator=(const wxRect& r)
    {
        PassGate();
        Store(r);
        return *this;
    }
    // The value it reads.
    operator wxRect() const
    {
        PassGate();
        return Ungated();
    }

    // The public members of wxRect: each reads and assigns as an int.
    //@{
    Coordinate<0> x;
    Coordinate<1> y;
    Coordinate<2> width;
    Coordinate<3> height;
    //@}

    // The members of wxRect that the library and hosts use, with wxRect's meaning.
    //@{
    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetLeft() const { return x; }
    int GetTop() const { return y; }
    int GetRight() const { return wxRect(*this).GetRight(); }
    int GetBottom() const { return wxRect(*this).GetBottom(); }
    wxPoint GetPosition() const { return wxPoint(x, y); }
    wxPoint GetTopLeft() const { return GetPosition(); }
    wxSize GetSize() const { return wxSize(width, height); }
    bool IsEmpty() const { return wxRect(*this).IsEmpty(); }
    bool Contains(int px, int py) const { return wxRect(*this).Contains(px, py); }
    bool Contains(const wxPoint& p) const { return wxRect(*this).Contains(p); }
    bool Intersects(const wxRect& r) const { return wxRect(*this).Intersects(r); }
    void SetX(int value) { x = value; }
    void SetY(int value) { y = value; }
    void SetWidth(int value) { width = value; }
    void SetHeight(int value) { height = value; }
    void SetPosition(const wxPoint& p)
    {
        x = p.x;
        y = p.y;
    }
    void SetSize(const wxSize& s)
    {
        width = s.x;
        height = s.y;
    }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    //@}

    // Makes the rectangle follow shift (null: none) and keeps the value it holds. Passes no
    // gate: a control that defers layout hands new items to their tab with it.
    void Follow(const wxToolObjectShift* shift)
    {
        const wxRect value = Ungated();
        m_shift = shift;
        Store(value);
    }
    const wxToolObjectShift* GetShift() const { return m_shift; } // what it follows, or null

private:
    // The tab reads and writes its cells in passes over all of them, after passing the gate once.
    friend class wxStowletTab;
    // Every read and write of the value passes the gate of what the rectangle follows first.
    void PassGate() const
    {
        if (m_shift && m_shift->gate)
            m_shift->gate->Pass();
    }
    wxRect Ungated() const
    {
        return wxRect(x.Add(x.m_stored, ShiftOf(0)), y.Add(y.m_stored, ShiftOf(1)),
            width.Add(width.m_stored, ShiftOf(2)), height.Add(height.m_stored, ShiftOf(3)));
    }
    void Store(const wxRect& r)
    {
        x.m_stored = x.Add(r.x, -ShiftOf(0));
        y.m_stored = y.Add(r.y, -ShiftOf(1));
        width.m_stored = width.Add(r.width, -ShiftOf(2));
        height.m_stored = height.Add(r.height, -ShiftOf(3));
    }
    int ShiftOf(int coordinate) const
    {
        if (!m_shift)
            return 0;
        return coordinate == 1 ? m_shift->dy
            : coordinate == 2  ? m_shift->dw
            : coordinate == 3  ? m_shift->dh
                               : 0;
    }
    const wxToolObjectShift* m_shift = nullptr;
};

// The coordinates find their rectangle from their own address: they must lie first and
// unpadded.
static_assert(sizeof(wxToolObjectRect) == 4 * sizeof(int) + sizeof(void*),
    "unexpected layout of wxToolObjectRect");

// Comparisons by the values the rectangles read.
//@{
inline bool operator==(const wxToolObjectRect& a, const wxRect& b) { return wxRect(a) == b; }
inline bool operator==(const wxRect& a, const wxToolObjectRect& b) { return a == wxRect(b); }
inline bool operator==(const wxToolObjectRect& a, const wxToolObjectRect& b)
{
    return wxRect(a) == wxRect(b);
}
inline bool operator!=(const wxToolObjectRect& a, const wxRect& b) { return !(a == b); }
inline bool operator!=(const wxRect& a, const wxToolObjectRect& b) { return !(a == b); }
inline bool operator!=(const wxToolObjectRect& a, const wxToolObjectRect& b) { return !(a == b); }
//@}

#endif
