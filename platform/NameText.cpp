/*
 * Tells whether a name holds a character it may not: a dollar sign, a control or format character,
 * a line or paragraph separator, or a surrogate without its partner. A valid surrogate pair is
 * judged as the one code point it forms.
 */
#include "platform/NameText.h"

namespace {
bool refused(char32_t c)
{
    if (c == U'$') return true;
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return true;
        default: return false;
    }
}
}  // namespace

bool NameHasRefusedCharacter(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            if (refused(QChar::surrogateToUcs4(c, name.at(i + 1)))) return true;
            ++i;
        } else if (c.isSurrogate() || refused(c.unicode())) {
            return true;
        }
    }
    return false;
}
