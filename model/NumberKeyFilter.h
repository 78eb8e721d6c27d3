#pragma once

#include <QString>
#include <Qt>

// Which keys an input field of plain unsigned decimal numbers lets in: the
// digits, the decimal separator and the editing keys. A key is known by a
// one-character text: the character it types, or for the editing and
// navigation keys a control code (keyText()).
namespace NumberKeyFilter {

// The codes of the editing keys that pass.
inline constexpr char16_t kHome = 1;
inline constexpr char16_t kEnd = 4;
inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kTab = 9;
inline constexpr char16_t kLeft = 28;
inline constexpr char16_t kRight = 29;
inline constexpr char16_t kDelete = 127;

// The text of a key: the code of an editing or navigation key (Home, End,
// Backspace, Tab, Left, Right, Delete above; Return and Enter 13, Escape 27,
// Up 30, Down 31, Page Up 11, Page Down 12), otherwise the text the key
// types, which is empty for a key that types nothing.
QString keyText(int qtKey, const QString &typedText);

// The digits, then the decimal separator, then the editing keys' codes.
QString allowedKeys(const QString &decimalSep);

// True for a separator key that must not go into a field holding
// currentText. With "." as the locale's separator: "," always, "." when the
// text holds one already. With any other separator: "." always, "," when
// the text holds one already. Another locale's own separator (neither "."
// nor ",") is thus never counted.
bool isSecondDecimalSeparator(const QString &key, const QString &currentText, const QString &decimalSep);

// True for a key to swallow: one not in allowedKeys (anything but a single
// character is not), or a separator that isSecondDecimalSeparator refuses.
// The whole current text counts, whatever is selected.
bool isInvalidKey(const QString &key, const QString &currentText, const QString &decimalSep);

// True when text that arrives whole (pasted, dropped) may go in: when typing
// its characters one by one would have let every one in. The first meets
// the field's whole current text, as a typed key does whatever is
// selected; each further one the text that typing has made by then, with
// the selection replaced (textWithoutSelection). A character that types
// nothing (a line end, a tab, the editing keys' codes) is refused; nothing
// at all is taken.
bool isTypeable(const QString &inserted, const QString &currentText, const QString &textWithoutSelection,
                const QString &decimalSep);

// True when a number could stand in such a field by typing: a finite one,
// not below zero, as no key types a sign. Numbers that come from elsewhere
// (a file) and fail this are taken as missing, or a field would hold what
// the user could never have typed there.
bool isTypeableNumber(double value);

// True when a key pressed with these modifiers and typing this text is a
// shortcut of the text field (copy, paste, select all, undo, word moves)
// rather than typing: Ctrl or Meta is held and the field would type
// nothing. Such keys reach the field unfiltered.
bool isShortcut(Qt::KeyboardModifiers modifiers, const QString &typedText);

} // namespace NumberKeyFilter
