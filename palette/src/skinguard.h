// The check a skin document passes before the toolkit's XML loader sees it. The loader builds a
// tree recursively, is quadratic in the length of a text node and expands entities; a real skin
// is three levels deep, has no text, no DOCTYPE and a few dozen elements, so a document far beyond
// that is refused as not well-formed, in one streaming pass with the same parser the toolkit uses.
// Internal to the library.
#ifndef STOWLET_SKINGUARD_H
#define STOWLET_SKINGUARD_H

#include <cstddef>
#include <string>

#include <wx/string.h>

namespace wxStowletInternal {

// Limits far beyond any real skin (a saved skin has 43 elements, 4 levels counting the root,
// at most 7 attributes on an element and no text).
constexpr size_t kStowletMaxSkinFileBytes = size_t(1) << 20;
constexpr int kStowletMaxSkinDepth = 32;
constexpr int kStowletMaxSkinElements = 10000;
constexpr int kStowletMaxSkinAttributes = 64; // on one element
constexpr size_t kStowletMaxSkinAttributeBytes = 16384; // one value, as decoded
constexpr size_t kStowletMaxSkinTextBytes = 65536; // one run of text, comment or instruction
// The toolkit's loader joins the pieces a run of text arrives in (every entity or character
// reference starts a new one) by copying the run so far for each piece; the bytes copied that
// way, over the whole file, are bounded so that joining stays linear in practice.
constexpr size_t kStowletMaxSkinTextCopyBytes = size_t(4) << 20;

// Checks the document in bytes (the whole file). True when the toolkit's loader may parse it;
// otherwise logs one error naming fileName and the parse error or the limit exceeded, and returns
// false.
bool StowletCheckSkinDocument(const std::string& bytes, const wxString& fileName);

} // namespace wxStowletInternal

#endif
