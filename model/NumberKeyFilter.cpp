/*
 * Decides from one-character key texts what a field of unsigned decimal numbers lets in. keyText
 * maps Qt keys to those texts, isInvalidKey checks a single key against allowedKeys and the
 * separator rule, and isTypeable replays whole pasted text through isInvalidKey one character at a
 * time. isShortcut uses typesWithControl to pick out Ctrl and Meta keys that type nothing, which
 * then bypass the filter.
 */
#include "model/NumberKeyFilter.h"

#include <cmath>

namespace {

const QString kPoint = QStringLiteral(".");
const QString kComma = QStringLiteral(",");

// Whether a text field types this text when it comes with Ctrl and Meta
// held: it refuses plain Ctrl and Ctrl+Shift (the shortcuts), but still
// types format characters, and types anything printable that comes with
// Meta or Ctrl+Alt (AltGr on some keyboards).
bool typesWithControl(Qt::KeyboardModifiers modifiers, QChar first, const QString &typedText)
{
    // Format characters (Unicode category Cf) count as typed with any modifiers, even plain Ctrl.
    if (first.category() == QChar::Other_Format)
        return true;
    // Exactly Ctrl, or Ctrl+Shift, with no Alt or Meta: the key is a shortcut even if its text
    // would be printable.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && typedText.size() > 1 && typedText.at(1).isLowSurrogate());
}

} // namespace

namespace NumberKeyFilter {

QString keyText(int qtKey, const QString &typedText)
{
    char16_t code = 0;
    switch (qtKey) {
    case Qt::Key_Home: code = kHome; break;
    case Qt::Key_End: code = kEnd; break;
    case Qt::Key_Backspace: code = kBackspace; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: code = kTab; break;
    case Qt::Key_PageUp: code = 11; break;
    case Qt::Key_PageDown: code = 12; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: code = 13; break;
    case Qt::Key_Escape: code = 27; break;
    case Qt::Key_Left: code = kLeft; break;
    case Qt::Key_Right: code = kRight; break;
    case Qt::Key_Up: code = 30; break;
    case Qt::Key_Down: code = 31; break;
    case Qt::Key_Delete: code = kDelete; break;
    // Any other key gives its typed text, which may be empty or several characters long;
    // isInvalidKey swallows both.
    default: return typedText;
    }
    return QString(QChar(code));
}

QString allowedKeys(const QString &decimalSep)
{
    QString keys = QStringLiteral("0123456789") + decimalSep;
    for (const char16_t code : {kHome, kEnd, kBackspace, kTab, kLeft, kRight, kDelete})
        keys += QChar(code);
    return keys;
}

bool isSecondDecimalSeparator(const QString &key, const QString &currentText, const QString &decimalSep)
{
    // Only "." and "," are judged here. In a point locale "," is refused outright, and "." is
    // refused into "3.1"; in any other locale the two swap roles.
    const bool pointLocale = decimalSep == kPoint;
    const QString &refused = pointLocale ? kComma : kPoint;
    const QString &counted = pointLocale ? kPoint : kComma;
    if (key == refused)
        return true;
    return key == counted && currentText.contains(counted);
}

bool isInvalidKey(const QString &key, const QString &currentText, const QString &decimalSep)
{
    // The size check also keeps a text of several characters that is a substring of allowedKeys,
    // such as "12", from passing.
    if (key.size() != 1 || !allowedKeys(decimalSep).contains(key))
        return true;
    return isSecondDecimalSeparator(key, currentText, decimalSep);
}

bool isTypeableNumber(double value)
{
    // NaN fails both tests; -0.0 passes, as it compares equal to 0.
    return std::isfinite(value) && value >= 0;
}

bool isTypeable(const QString &inserted, const QString &currentText, const QString &textWithoutSelection,
                const QString &decimalSep)
{
    // Only whether the text holds a separator counts, never where: the
    // typed characters may as well be appended.
    QString typed = currentText;
    // Each character meets the text typed so far, so "1.2.3" fails at its second "." even in an
    // empty field.
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QString key(inserted.at(i));
        // isPrint refuses control characters that isInvalidKey would let through as editing codes,
        // such as a tab (9).
        if (!inserted.at(i).isPrint() || isInvalidKey(key, typed, decimalSep))
            return false;
        // Once the first character lands, the selection counts as replaced, as it is when a typed
        // key arrives.
        if (i == 0)
            typed = textWithoutSelection;
        typed += key;
    }
    // An empty inserted text never enters the loop and is accepted.
    return true;
}

bool isShortcut(Qt::KeyboardModifiers modifiers, const QString &typedText)
{
    // Without Ctrl or Meta nothing is a shortcut, so Alt or Shift alone leaves the key to the
    // filter.
    if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    // A key that types nothing with Ctrl or Meta held is a shortcut; otherwise typesWithControl
    // decides from the first character.
    return typedText.isEmpty() || !typesWithControl(modifiers, typedText.front(), typedText);
}

} // namespace NumberKeyFilter
