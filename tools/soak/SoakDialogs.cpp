#include "tools/soak/SoakDialogs.h"

#include <vector>

SoakDialogs::SoakDialogs(std::mt19937_64& rng, QString managerName) : rng_(rng), managerName_(std::move(managerName)) {}

int SoakDialogs::msgBox(const QString&, int style, const QString& title)
{
    ++boxes;
    // The player always takes the offered backup (the crash test's rollbacks).
    if (title == QLatin1String("Database Rollback") && (style & 7) == vb::vbYesNo) return vb::vbYes;
    std::vector<int> allowed;
    switch (style & 7) {
        case vb::vbOKCancel: allowed = {vb::vbOK, vb::vbCancel}; break;
        case vb::vbYesNoCancel: allowed = {vb::vbYes, vb::vbNo, vb::vbCancel}; break;
        case vb::vbYesNo: allowed = {vb::vbYes, vb::vbNo}; break;
        default: allowed = {vb::vbOK}; break;
    }
    return allowed[std::uniform_int_distribution<std::size_t>(0, allowed.size() - 1)(rng_)];
}

QString SoakDialogs::inputBox(const QString&, const QString&, const QString&)
{
    ++boxes;
    return managerName_;
}
