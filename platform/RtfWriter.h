#pragma once

#include <QString>

class QTextDocument;

// A styled text as a Rich Text Format document (version 1), as a word
// processor reads it: a font table of the families used, a colour table of
// black alone, and per run of like style its font, size (half points) and
// whether it is bold; all text is black, whatever colours the text area
// shows. Each block of the document is a paragraph ended by \par, except
// the last; a line break inside a block is \line, a TAB \tab. In a font's
// family name, which is plain text, both are characters like any other.
//
// The output is pure ASCII: every other character is \uN? (N the UTF-16
// unit as a signed 16-bit number, so that a character beyond the BMP is its
// surrogate pair), and "\", "{", "}" and every control character are
// escaped, so no text can change the document's structure. Every control
// word ends with a blank (or "?" after \uN), so no text that follows can
// run into it.
namespace RtfWriter {

QString fromDocument(const QTextDocument &document);

} // namespace RtfWriter
