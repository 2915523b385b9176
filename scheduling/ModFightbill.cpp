#include "scheduling/ModFightbill.h"

#include "frame/GameState.h"
#include "frame/ModWeightCount.h"
#include "frame/Rankings.h"
#include "frame/modDatabase.h"
#include "platform/ErrorTrail.h"
#include "platform/Rnd.h"
#include "platform/VbText.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace ModFightbill {

namespace {

// What the draw needs of a boxer's row.
struct Row {
    int rank = 0;
    int gbfrank = 0;
    int booked = 0;
    bool player = false;
    int contractfights = 0;
};

// The slot of a boxer's rank band; 0 for a rank outside 1-101.
int slotOfRank(int rank)
{
    if (rank >= 1 && rank <= 25) return 1;
    if (rank >= 26 && rank <= 50) return 2;
    if (rank >= 51 && rank <= 75) return 3;
    if (rank >= 76 && rank <= Rankings::TempRank) return 4;
    return 0;
}

// The first rank of a computer bout in slot k.
int drawFirstRank(int k)
{
    switch (k) {
        case 1: return static_cast<int>(Int(Rnd() * 24 + 1));
        case 2: return static_cast<int>(Int(Rnd() * 24 + 26));
        case 3: return static_cast<int>(Int(Rnd() * 25 + 50));
        default: return static_cast<int>(Int(Rnd() * 24 + 76));
    }
}

// Where the fallback looks first for a pair of slot k.
int bandStart(int k)
{
    static const int start[5] = {0, 1, 26, 50, 76};
    return start[k];
}

// One weight class's table, read once and held open while its cards are drawn.
class ClassTable {
public:
    // `visit`, when given, sees each row first and may change it; the draw
    // reads the row as the visit left it.
    explicit ClassTable(int weight, const std::function<void(dao::Recordset&)>& visit = {}) : weight_(weight)
    {
        ModWeightCount::weightcounter(weight);
        db_ = modDatabase::OpenDatabase(kGameFile);
        rs_ = db_->OpenRecordset(gs().weighttable, dao::dbOpenDynaset);
        while (!rs_->eof()) {
            if (visit) visit(*rs_);
            Row r;
            r.rank = rs_->get(QStringLiteral("rank")).toInt();
            r.gbfrank = rs_->get(QStringLiteral("gbfrank")).toInt();
            r.booked = rs_->get(QStringLiteral("booked")).toInt();
            r.player = rs_->get(QStringLiteral("player")).toBool();
            r.contractfights = rs_->get(QStringLiteral("contractfights")).toInt();
            rows_.push_back(r);
            rs_->MoveNext();
        }
        cursor_ = rows_.size();
    }

    // The card of one week; true when the player's bout was written.
    bool cards(int week, bool useUBC, bool withPlayer, int opprank)
    {
        ModWeightCount::weightcounter(weight_);
        // A class that has a card for the week keeps it.
        for (const Row& r : rows_)
            if (r.booked == week) return false;

        useUBC_ = useUBC;
        at_.fill(-1);
        // A search by rank finds the first row of that rank (ties in stored order).
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const int r = rankOf(rows_[i]);
            if (r >= 1 && r <= Rankings::TempRank && at_[r] < 0) at_[r] = static_cast<int>(i);
        }

        held_ = {};
        const bool booked = withPlayer && bookPlayer(week, opprank);
        drawAndWrite(week);
        return booked;
    }

private:
    struct Held {
        int slot = 0;
        int first = 0;
        int second = 0;
    };
    using Pairs = std::array<std::pair<int, int>, 5>;  // slot 1-4: ranks a, b; 0 = none

    int rankOf(const Row& r) const { return useUBC_ ? r.rank : r.gbfrank; }

    bool isFree(int rank) const
    {
        if (rank < 1 || rank > Rankings::TempRank || at_[rank] < 0) return false;
        const Row& r = rows_[at_[rank]];
        return r.booked == 0 && !r.player && r.contractfights != 0;
    }

    void seek(std::size_t pos)
    {
        if (pos < cursor_) {
            rs_->MoveFirst();
            cursor_ = 0;
        }
        while (cursor_ < pos) {
            rs_->MoveNext();
            ++cursor_;
        }
    }

    void book(int row, int week, int slot, bool endOffers)
    {
        seek(static_cast<std::size_t>(row));
        rs_->Edit();
        rs_->set(QStringLiteral("booked"), week);
        rs_->set(QStringLiteral("fightno"), slot);
        rs_->set(QStringLiteral("lastaction"), 0);
        if (endOffers) {
            rs_->set(QStringLiteral("ubcfightoffer"), false);
            rs_->set(QStringLiteral("gbffightoffer"), false);
        }
        rs_->Update();
        rows_[row].booked = week;
    }

    bool bookPlayer(int week, int opprank)
    {
        // The player's boxer of the class (the best ranked, should there be more).
        int playerRow = -1;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (!rows_[i].player) continue;
            if (playerRow < 0 || rankOf(rows_[i]) < rankOf(rows_[playerRow])) playerRow = static_cast<int>(i);
        }
        if (playerRow < 0) return false;
        const int playerRank = rankOf(rows_[playerRow]);
        const int slot = slotOfRank(playerRank);
        if (slot == 0) return false;
        // The agreed opponent must be another boxer of the class.
        if (opprank < 1 || opprank > Rankings::TempRank || at_[opprank] < 0 || at_[opprank] == playerRow) return false;
        book(playerRow, week, slot, false);
        book(at_[opprank], week, slot, true);
        held_ = {slot, std::min(playerRank, opprank), std::max(playerRank, opprank)};
        return true;
    }

    // One pass over the open slots; false when a slot found no pair within its attempts.
    bool drawPass(Pairs& pairs) const
    {
        bool complete = true;
        for (int k = 1; k <= 4; ++k) {
            if (k == held_.slot) continue;
            pairs[k] = {0, 0};
            for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
                const int a = drawFirstRank(k);
                bool failed = !isFree(a);
                // The second rank is drawn and looked at even when the first has failed.
                const int b = a + static_cast<int>(Int(Rnd() * 8 + 2));
                if (!isFree(b)) failed = true;
                if (k == 4 && b > 100) failed = true;
                if (!failed) {
                    pairs[k] = {a, b};
                    break;
                }
            }
            if (pairs[k].first == 0) complete = false;
        }
        return complete;
    }

    bool distinct(const Pairs& pairs) const
    {
        std::vector<int> ranks;
        if (held_.slot) ranks = {held_.first, held_.second};
        for (int k = 1; k <= 4; ++k)
            if (k != held_.slot) ranks.insert(ranks.end(), {pairs[k].first, pairs[k].second});
        std::sort(ranks.begin(), ranks.end());
        return std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
    }

    // After a bound: keep the pairs of the last pass that clash with nothing
    // kept before them, then fill the other slots from the free boxers that are
    // not yet on the card, starting at the slot's own band.
    void fillOpenSlots(Pairs& pairs) const
    {
        std::vector<int> onCard;
        if (held_.slot) onCard = {held_.first, held_.second};
        auto taken = [&](int r) { return std::find(onCard.begin(), onCard.end(), r) != onCard.end(); };
        std::array<bool, 5> open{};
        for (int k = 1; k <= 4; ++k) {
            if (k == held_.slot) continue;
            const auto [a, b] = pairs[k];
            if (a != 0 && !taken(a) && !taken(b)) {
                onCard.insert(onCard.end(), {a, b});
            } else {
                open[k] = true;
                pairs[k] = {0, 0};
            }
        }
        for (int k = 1; k <= 4; ++k) {
            if (!open[k]) continue;
            std::vector<int> pool;
            for (int r = 1; r <= 100; ++r)
                if (isFree(r) && !taken(r)) pool.push_back(r);
            if (pool.size() < 2) continue;
            std::size_t i = 0;
            while (i < pool.size() && pool[i] < bandStart(k)) ++i;
            if (i + 1 >= pool.size()) i = pool.size() - 2;
            pairs[k] = {pool[i], pool[i + 1]};
            onCard.insert(onCard.end(), {pool[i], pool[i + 1]});
        }
    }

    void drawAndWrite(int week)
    {
        Pairs pairs{};
        bool accepted = false;
        for (int pass = 0; pass < MaxPasses && !accepted; ++pass) {
            Randomize();
            if (!drawPass(pairs)) break;
            accepted = distinct(pairs);
        }
        if (!accepted) fillOpenSlots(pairs);

        for (int k = 1; k <= 4; ++k) {
            if (k == held_.slot || pairs[k].first == 0) continue;
            book(at_[pairs[k].first], week, k, false);
            book(at_[pairs[k].second], week, k, false);
        }
    }

    int weight_;
    std::unique_ptr<Database> db_;
    std::shared_ptr<dao::Recordset> rs_;
    std::vector<Row> rows_;
    std::size_t cursor_ = 0;
    bool useUBC_ = true;
    std::array<int, Rankings::TempRank + 1> at_{};
    Held held_;
};

}  // namespace

bool fightsetup(int bookweeks, bool useUBC, int skipweight, int onlyweight, int opprank)
{
    TRAIL_BEGIN
    bool written = false;
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
        ERL(1);
        if (onlyweight > 0 ? c != onlyweight : c == skipweight) continue;
        ERL(2);
        ClassTable table(c);
        ERL(3);
        written = table.cards(bookweeks, useUBC, onlyweight > 0, opprank) || written;
    }
    return written;
    TRAIL_END("ModFightbill.fightsetup")
}

void weekturn(int bookweeks, bool useUBC, const std::function<void(int)>& beforeClass,
              const std::function<void(dao::Recordset&)>& visit)
{
    TRAIL_BEGIN
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
        ERL(1);
        if (beforeClass) beforeClass(c);
        ERL(2);
        ClassTable table(c, visit);
        ERL(3);
        table.cards(bookweeks, useUBC, false, 0);
    }
    TRAIL_END("ModFightbill.weekturn")
}

struct CardDrawer::Tables {
    std::array<std::unique_ptr<ClassTable>, ModWeightCount::ClassCount + 1> table;
};

CardDrawer::CardDrawer() : tables_(std::make_unique<Tables>()) {}

CardDrawer::~CardDrawer() = default;

void CardDrawer::draw(const Week& week)
{
    TRAIL_BEGIN
    for (int c = 1; c <= ModWeightCount::ClassCount; ++c) {
        ERL(2);
        auto& t = tables_->table[c];
        if (!t) t = std::make_unique<ClassTable>(c);
        ERL(3);
        t->cards(week.bookweeks, week.useUBC, false, 0);
    }
    TRAIL_END("ModFightbill.fightsetupweeks")
}

}  // namespace ModFightbill
