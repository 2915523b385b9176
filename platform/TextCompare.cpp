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
