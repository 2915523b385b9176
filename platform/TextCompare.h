#pragma once
#include <QString>

// The game compares and sorts text without regard to case, for every letter
// and not only A to Z: two texts compare by their character codes after case
// folding ("élan" matches "ÉLAN"). The database orders and finds by this rule
// too, and every sorted list of the screens uses it.
int CaseCompare(const QString& a, const QString& b);
bool CaseEqual(const QString& a, const QString& b);
// The same rule on UTF-8 text (the database's own form), without building a
// string where both texts are plain ASCII.
int CaseCompareUtf8(const char* a, int la, const char* b, int lb);

// For sorting: true when a comes before b.
struct CaseLess {
    bool operator()(const QString& a, const QString& b) const { return CaseCompare(a, b) < 0; }
};

// The name under which the database knows the rule.
inline constexpr const char* kCaseCollation = "RWCASE";
