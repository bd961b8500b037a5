/*
 * Runs a skin document once through expat and answers whether it may go on to the toolkit's
 * loader, building no tree of its own. StowletCheckSkinDocument makes one SkinGuard for each
 * document, and Check feeds it the whole buffer. While XML_Parse runs, expat calls the static
 * handlers, which find the object again through the user data pointer and update its counters. A
 * handler that meets a limit calls Refuse, which records the message and stops the parser. Check
 * then logs either that refusal or expat's own syntax error, so a failed document gives one log
 * line.
 */
#include "skinguard.h"
#include "translate.h"

#include <expat.h>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>

namespace wxStowletInternal {

namespace {

// Holds the parser and the counters for a single document. Nothing resets the counters or the
// refusal, so an object must not be used for a second Check.
class SkinGuard
{
public:
    SkinGuard()
        : m_parser(XML_ParserCreate(nullptr))
    {
        // A failed creation leaves m_parser null; Check reports it, since the constructor has no
        // file name to log.
        if (!m_parser)
            return;
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &SkinGuard::OnStart, &SkinGuard::OnEnd);
        XML_SetCharacterDataHandler(m_parser, &SkinGuard::OnText);
        XML_SetCommentHandler(m_parser, &SkinGuard::OnComment);
        XML_SetProcessingInstructionHandler(m_parser, &SkinGuard::OnInstruction);
        XML_SetStartDoctypeDeclHandler(m_parser, &SkinGuard::OnDoctype);
        XML_SetEntityDeclHandler(m_parser, &SkinGuard::OnEntity);
        XML_SetUnknownEncodingHandler(m_parser, &SkinGuard::OnUnknownEncoding, nullptr);
    }
    ~SkinGuard()
    {
        if (m_parser)
            XML_ParserFree(m_parser);
    }
    // The parser holds this object's address as user data and the destructor frees the parser, so
    // a copy would share both and free the parser twice.
    SkinGuard(const SkinGuard&) = delete;
    SkinGuard& operator=(const SkinGuard&) = delete;

    bool Check(const std::string& bytes, const wxString& fileName)
    {
        if (!m_parser) {
            wxLogError(
                STOWLET_TR("Skin file '%s' refused: out of memory for the XML parser."), fileName);
            return false;
        }
        // This test comes before the parse, so the cast of the size to int below cannot overflow.
        // A file of exactly the limit passes.
        if (bytes.size() > kStowletMaxSkinFileBytes) {
            wxLogError(STOWLET_TR("Skin file '%s' refused: it has more than %zu bytes."), fileName,
                kStowletMaxSkinFileBytes);
            return false;
        }
        // One call: the buffer is at most a megabyte and expat keeps no more than it needs.
        if (XML_Parse(m_parser, bytes.data(), int(bytes.size()), XML_TRUE) == XML_STATUS_OK)
            return true;
        // Expat's position is still where the parse stopped, so this is the line of the refusal or
        // syntax error.
        const int line = int(XML_GetCurrentLineNumber(m_parser));
        // A refusal is looked for first, because after XML_StopParser expat's own error code says
        // only that parsing was aborted.
        if (m_refusal) {
            const wxString& format = StowletTr(m_refusal);
            // The finished text goes through "%s" so that a percent sign in the file name is not
            // read as a placeholder. Messages without a limit have two placeholders and get two
            // arguments.
            wxLogError("%s",
                m_refusalHasLimit ? wxString::Format(format, fileName, line, m_refusalLimit)
                                  : wxString::Format(format, fileName, line));
        } else {
            // The toolkit's own wording, as its loader would have reported the same error.
            wxLogError(STOWLET_TR("XML parsing error: '%s' at line %d"),
                wxString::FromUTF8(XML_ErrorString(XML_GetErrorCode(m_parser))), line);
        }
        return false;
    }

private:
    static SkinGuard& Of(void* data) { return *static_cast<SkinGuard*>(data); }

    // Stops the parse; the first refusal given is the one reported. message is a whole log line
    // with the file's name and the line as its first placeholders and limit, when given, as its
    // third.
    void Refuse(const char* message, size_t limit, bool hasLimit = true)
    {
        // Expat may still deliver some callbacks after it is told to stop, so a later refusal must
        // not replace the first.
        if (!m_refusal) {
            m_refusal = message;
            m_refusalLimit = limit;
            m_refusalHasLimit = hasLimit;
        }
        // XML_FALSE makes the stop final rather than a pause, and XML_Parse then returns an error
        // to Check.
        XML_StopParser(m_parser, XML_FALSE);
    }

    static void OnStart(void* data, const XML_Char*, const XML_Char** attributes)
    {
        SkinGuard& self = Of(data);
        self.m_textRun = 0;
        // The root counts as depth 1, so 32 nested levels pass and the 33rd is refused. OnEnd
        // takes the level off again.
        if (++self.m_depth > kStowletMaxSkinDepth)
            return self.Refuse(
                STOWLET_TR_NOOP("Skin file '%s' refused at line %d: elements are nested more "
                                "than %zu deep."),
                size_t(kStowletMaxSkinDepth));
        if (++self.m_elements > kStowletMaxSkinElements)
            return self.Refuse(
                STOWLET_TR_NOOP("Skin file '%s' refused at line %d: it has more than %zu "
                                "elements."),
                size_t(kStowletMaxSkinElements));
        int count = 0;
        // Expat passes names and values in turn, ended by a null name, so the step is two and a[1]
        // is the value of a[0].
        for (const XML_Char** a = attributes; a[0]; a += 2) {
            if (++count > kStowletMaxSkinAttributes)
                return self.Refuse(
                    STOWLET_TR_NOOP("Skin file '%s' refused at line %d: an element has more "
                                    "than %zu attributes."),
                    size_t(kStowletMaxSkinAttributes));
            if (std::char_traits<char>::length(a[1]) > kStowletMaxSkinAttributeBytes)
                return self.Refuse(
                    STOWLET_TR_NOOP("Skin file '%s' refused at line %d: an attribute value is "
                                    "longer than %zu bytes."),
                    kStowletMaxSkinAttributeBytes);
        }
    }

    static void OnEnd(void* data, const XML_Char*)
    {
        SkinGuard& self = Of(data);
        self.m_textRun = 0;
        --self.m_depth;
    }

    // Consecutive pieces of text between two tags make one text node in the toolkit's tree.
    static void OnText(void* data, const XML_Char*, int length)
    {
        SkinGuard& self = Of(data);
        // Adds the length of the run before this piece, which is what joining the piece would
        // copy. Pieces of 10, 20 and 30 bytes add 0, 10 and 30, so 40 in total for a run of 60.
        self.m_textCopies += self.m_textRun;
        self.m_textRun += size_t(length);
        if (self.m_textRun > kStowletMaxSkinTextBytes)
            return self.Refuse(
                STOWLET_TR_NOOP("Skin file '%s' refused at line %d: a text run is longer "
                                "than %zu bytes."),
                kStowletMaxSkinTextBytes);
        // Catches runs that are short but finely split: 2,897 one-byte pieces would copy 4,194,856
        // bytes, just over the 4 MiB limit, though the run is far below its own. The total is
        // never reset between runs.
        if (self.m_textCopies > kStowletMaxSkinTextCopyBytes)
            self.Refuse(STOWLET_TR_NOOP("Skin file '%s' refused at line %d: its text is split into "
                                        "too many pieces (by entity or character references) to be "
                                        "joined in %zu bytes."),
                kStowletMaxSkinTextCopyBytes);
    }

    // Leaves m_textRun alone, so text before and after a comment counts as one run.
    static void OnComment(void* data, const XML_Char* text)
    {
        if (std::char_traits<char>::length(text) > kStowletMaxSkinTextBytes)
            Of(data).Refuse(
                STOWLET_TR_NOOP("Skin file '%s' refused at line %d: a comment is longer "
                                "than %zu bytes."),
                kStowletMaxSkinTextBytes);
    }

    static void OnInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        // Target and text share one limit, so neither can be used to exceed it beside the other.
        if (std::char_traits<char>::length(target) + std::char_traits<char>::length(text)
            > kStowletMaxSkinTextBytes)
            Of(data).Refuse(STOWLET_TR_NOOP("Skin file '%s' refused at line %d: a processing "
                                            "instruction is longer than %zu bytes."),
                kStowletMaxSkinTextBytes);
    }

    // No skin has a document type; refusing it rules out entity expansion and external entities.
    static void OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        // The message has no third placeholder, hence the unused limit of 0 and false.
        Of(data).Refuse(STOWLET_TR_NOOP("Skin file '%s' refused at line %d: it has a DOCTYPE "
                                        "declaration, which skin files never have."),
            0, false);
    }

    static void OnEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
        const XML_Char*, const XML_Char*, const XML_Char*)
    {
        Of(data).Refuse(STOWLET_TR_NOOP("Skin file '%s' refused at line %d: it declares an entity, "
                                        "which skin files never do."),
            0, false);
    }

    // Single-byte encodings the toolkit's converters know, as the toolkit's loader accepts them;
    // any other declared encoding is an error.
    static int OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
    {
        // Expat calls this only for encodings it does not handle itself.
        wxCSConv conv(wxString::FromUTF8(name));
        if (!conv.IsOk())
            return XML_STATUS_ERROR;
        // Fills expat's table from byte to code point by converting each byte alone. A byte that
        // fails, or does not give exactly one character, becomes -1, which expat treats as
        // malformed input if it occurs.
        for (int byte = 0; byte < 256; ++byte) {
            const char in[2] = { char(byte), 0 };
            wchar_t out[4] = { 0 };
            // Byte 0 is not converted, because it is also the string terminator; it maps to 0
            // directly. For other bytes a zero result counts as no character.
            const size_t n = byte == 0 ? 1 : conv.ToWChar(out, 4, in, 1);
            info->map[byte] = (n == 1 && (byte == 0 || out[0] != 0)) ? int(out[0]) : -1;
        }
        info->data = nullptr;
        // No entry in the table announces a multi-byte sequence, so expat needs no convert
        // function.
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    XML_Parser m_parser;
    // Points at a string literal, so nothing is owned. Check translates it when it logs.
    const char* m_refusal = nullptr; // the message of the first refusal, untranslated
    size_t m_refusalLimit = 0;
    bool m_refusalHasLimit = false;
    int m_depth = 0;
    int m_elements = 0;
    size_t m_textRun = 0;
    size_t m_textCopies = 0; // what joining the pieces of every text run so far copies
};

} // namespace

bool StowletCheckSkinDocument(const std::string& bytes, const wxString& fileName)
{
    SkinGuard guard;
    return guard.Check(bytes, fileName);
}

} // namespace wxStowletInternal
