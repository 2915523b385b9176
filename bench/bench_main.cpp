// Whole game operations measured against a floor taken in the same run: the raw
// sqlite3 reading every column of the fifteen boxer tables and updating every row
// by rowid in one transaction. Each operation is reported as
//   ratio <operation> <median time / median floor time>
#include "BenchSupport.h"

#include "platform/qt/AppSetup.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstdio>
#include <map>
#include <string>

namespace {
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication();
    benchWorld();

    benchmark::Initialize(&argc, argv);
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto floor = reporter.medians.find("floor");
    if (floor == reporter.medians.end() || floor->second <= 0) {
        std::fprintf(stderr, "no floor measured\n");
        return 1;
    }
    for (const auto& [name, median] : reporter.medians) {
        if (name == "floor") continue;
        std::printf("ratio %s %.2f\n", name.c_str(), median / floor->second);
    }
    return 0;
}
