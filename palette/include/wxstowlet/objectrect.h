// The rectangle of a tab or item. It reads and writes like a wxRect; an item held by a tab adds
// what its tab has since moved and resized all its cells by, so that a scroll step or a resize
// of a tab costs the same whether it holds ten items or a hundred thousand.
#ifndef WXSTOWLET_OBJECTRECT_H
#define WXSTOWLET_OBJECTRECT_H

#include <cstddef>

#include <wx/gdicmn.h>

#include "wxstowlet/export.h"

// What a tab has moved every cell down by (dy) and grown every cell by (dw, dh) since each cell
// was last written. Only the tab changes it, and only by a change that applies to every cell.
struct WXSTOWLET_EXPORT wxToolObjectShift
{
    int dy = 0; // added to y
    int dw = 0; // added to width
    int dh = 0; // added to height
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
        operator int() const { return Add(m_stored, Rect().ShiftOf(I)); }
        Coordinate& operator=(int value)
        {
            m_stored = Add(value, -Rect().ShiftOf(I));
            return *this;
        }
        Coordinate& operator=(const Coordinate& other) { return *this = int(other); }
        Coordinate& operator+=(int delta)
        {
            m_stored = Add(m_stored, delta);
            return *this;
        }
        Coordinate& operator-=(int delta)
        {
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
    wxToolObjectRect(const wxRect& r) { *this = r; } // that value, following no tab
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
        x = r.x;
        y = r.y;
        width = r.width;
        height = r.height;
        return *this;
    }
    operator wxRect() const { return wxRect(x, y, width, height); } // the value it reads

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

    // Makes the rectangle follow shift (null: none) and keeps the value it reads.
    void Follow(const wxToolObjectShift* shift)
    {
        const wxRect value = *this;
        m_shift = shift;
        *this = value;
    }
    const wxToolObjectShift* GetShift() const { return m_shift; } // what it follows, or null

private:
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
