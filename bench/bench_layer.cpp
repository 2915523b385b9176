// The floor and the database layer's own costs.
#include "BenchSupport.h"

#include "frame/ModWeightCount.h"
#include "frame/modDatabase.h"
#include "platform/EventScope.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Raw sqlite3 reading every column of each class table and rewriting every row by rowid, all in
// one transaction per iteration; bench_main looks up this benchmark by the name "floor" and
// divides every other median by its median.
void floor(benchmark::State& state)
{
    BenchWorld& world = benchWorld();
    // The layer's own connection to the game file is closed first, so the floor runs on this raw
    // handle alone.
    dao::closeConnection(world.gameFile());
    sqlite3* db = nullptr;
    sqlite3_open_v2(world.gameFile().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        double sink = 0;
        for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
            const std::string table = ModWeightCount::names(c).table;
            sqlite3_stmt* select = nullptr;
            // Column 0 is the rowid, which is why the column loop below starts at 1.
            sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + table + "\"").c_str(), -1, &select, nullptr);
            sqlite3_stmt* update = nullptr;
            // Setting age to itself writes each row without changing any value.
            sqlite3_prepare_v2(db, ("UPDATE \"" + table + "\" SET \"age\"=\"age\" WHERE rowid=?").c_str(), -1, &update,
                               nullptr);
            std::vector<sqlite3_int64> rows;
            while (sqlite3_step(select) == SQLITE_ROW) {
                rows.push_back(sqlite3_column_int64(select, 0));
                const int n = sqlite3_column_count(select);
                for (int i = 1; i < n; ++i) {
                    // Text columns count their byte length and numbers their value, so every
                    // column is read into the sink.
                    if (sqlite3_column_type(select, i) == SQLITE_TEXT)
                        sink += sqlite3_column_bytes(select, i) + (sqlite3_column_text(select, i) ? 0 : 1);
                    else
                        sink += sqlite3_column_double(select, i);
                }
            }
            sqlite3_finalize(select);
            // The rowids were gathered and the select finalized first, so no read cursor is open
            // on the table while its rows are written.
            for (sqlite3_int64 row : rows) {
                sqlite3_bind_int64(update, 1, row);
                sqlite3_step(update);
                sqlite3_reset(update);
            }
            sqlite3_finalize(update);
        }
        // Committing once per iteration keeps all fifteen tables' updates in a single transaction.
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(sink);
    }
    sqlite3_close_v2(db);
}

// The floor's read pass through the database layer, with one dynaset per class table.
void layer_read(benchmark::State& state)
{
    for (auto _ : state) {
        double sink = 0;
        EventScope(QStringLiteral("bench.layer_read")).run([&] {
            for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
                auto db = modDatabase::OpenDatabase(kGameFile);
                auto rs = db->OpenRecordset(QString::fromLatin1(ModWeightCount::names(c).table), dao::dbOpenDynaset);
                QStringList fields;
                while (!rs->eof()) {
                    // Field names are fetched once per table, from its first row, and reused for
                    // every later row.
                    if (fields.isEmpty()) fields = rs->fieldNames();
                    for (const QString& f : fields) sink += rs->get(f).variant().isValid() ? 1 : 0;
                    rs->MoveNext();
                }
            }
        });
        benchmark::DoNotOptimize(sink);
    }
}

// The floor's update pass through the layer: each row's age is written back through Edit, set and
// Update.
void layer_edit(benchmark::State& state)
{
    for (auto _ : state) {
        EventScope(QStringLiteral("bench.layer_edit")).run([&] {
            for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
                auto db = modDatabase::OpenDatabase(kGameFile);
                auto rs = db->OpenRecordset(QString::fromLatin1(ModWeightCount::names(c).table), dao::dbOpenDynaset);
                while (!rs->eof()) {
                    rs->Edit();
                    rs->set(QStringLiteral("age"), rs->get(QStringLiteral("age")));
                    rs->Update();
                    rs->MoveNext();
                }
            }
        });
    }
}

}  // namespace

BENCHMARK(floor)->Repetitions(5)->Iterations(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(layer_read)->Repetitions(5)->Iterations(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(layer_edit)->Repetitions(5)->Iterations(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
