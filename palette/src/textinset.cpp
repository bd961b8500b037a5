// The text inset of a one-line text control, from the toolkit's theme where it has one.
#include "textinset.h"

#include <algorithm>

#include <wx/textctrl.h>

#if defined(__WXGTK3__) && defined(STOWLET_HAVE_GTK3)
#include <gtk/gtk.h>
#endif

namespace wxStowletInternal {

#if defined(__WXGTK3__) && defined(STOWLET_HAVE_GTK3)
namespace {

GtkWidget* EntryOf(const wxTextCtrl& text)
{
    GtkWidget* entry = text.GetHandle(); // a one-line control is its entry
    return entry && GTK_IS_ENTRY(entry) ? entry : nullptr;
}

// The padding the theme asks for, and the border, on the left and at the top.
void EntryInsets(GtkWidget* entry, GtkBorder& padding, GtkBorder& border)
{
    GtkStyleContext* style = gtk_widget_get_style_context(entry);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
}

// The provider of the padding this library sets, one per entry (kept on it as data).
const char* const kProviderKey = "wxstowlet-text-inset";

} // namespace
#endif

wxSize StowletTextInset(const wxTextCtrl& text)
{
#if defined(__WXGTK3__) && defined(STOWLET_HAVE_GTK3)
    GtkWidget* entry = EntryOf(text);
    if (!entry)
        return wxSize();
    GtkBorder padding, border;
    EntryInsets(entry, padding, border);
    return wxSize(padding.left + border.left, padding.top + border.top);
#else
    (void)text;
    return wxSize();
#endif
}

bool StowletSetTextInset(wxTextCtrl& text, int left)
{
#if defined(__WXGTK3__) && defined(STOWLET_HAVE_GTK3)
    GtkWidget* entry = EntryOf(text);
    if (!entry)
        return false;
    GtkBorder padding, border;
    EntryInsets(entry, padding, border);
    const int wanted = std::max(0, left - border.left);
    if (wanted == padding.left)
        return true;
    GtkStyleContext* style = gtk_widget_get_style_context(entry);
    GtkCssProvider* provider
        = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(entry), kProviderKey));
    if (!provider) {
        provider = gtk_css_provider_new();
        // Above the theme and the toolkit's own settings; the entry keeps the reference.
        gtk_style_context_add_provider(
            style, GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
        g_object_set_data_full(G_OBJECT(entry), kProviderKey, provider, g_object_unref);
    }
    const wxString css = wxString::Format("entry { padding-left: %dpx; }", wanted);
    gtk_css_provider_load_from_data(provider, css.utf8_str(), -1, nullptr);
    return true;
#else
    (void)text;
    (void)left;
    return false;
#endif
}

} // namespace wxStowletInternal
