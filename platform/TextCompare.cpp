#include "platform/TextCompare.h"

int CaseCompare(const QString& a, const QString& b)
{
    const QString fa = a.toCaseFolded();
    const QString fb = b.toCaseFolded();
    const int n = static_cast<int>(std::min(fa.size(), fb.size()));
    for (int i = 0; i < n; ++i)
        if (fa.at(i) != fb.at(i)) return fa.at(i).unicode() < fb.at(i).unicode() ? -1 : 1;
    return fa.size() == fb.size() ? 0 : (fa.size() < fb.size() ? -1 : 1);
}

bool CaseEqual(const QString& a, const QString& b) { return CaseCompare(a, b) == 0; }

int CaseCompareUtf8(const char* a, int la, const char* b, int lb)
{
    // Plain ASCII folds A-Z to a-z and nothing else, and its bytes are its
    // character codes: up to the first other byte the texts compare here, and
    // the first difference decides. A text that is a prefix of the other comes
    // first. Anything else takes the full rule.
    const int n = std::min(la, lb);
    for (int i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80) return CaseCompare(QString::fromUtf8(a, la), QString::fromUtf8(b, lb));
        const int fa = ca >= 'A' && ca <= 'Z' ? ca + 32 : ca;
        const int fb = cb >= 'A' && cb <= 'Z' ? cb + 32 : cb;
        if (fa != fb) return fa < fb ? -1 : 1;
    }
    return la == lb ? 0 : (la < lb ? -1 : 1);
}
