#pragma once
// What the telephone's steps read of the boxers of one class table.
#include "frame/modDatabase.h"

#include <QString>

#include <memory>

namespace ModTelephone {

// One boxer as his row stands; `row` is his place in the table's stored order.
struct Boxer {
    bool found = false;
    int row = -1;
    QString fname, sname, name, manager, injurymessage;
    int rank = 0, gbfrank = 0, booked = 0, contractfights = 0;
    bool player = false, ubcfightoffer = false, gbffightoffer = false;
    int rankIn(bool useUBC) const { return useUBC ? rank : gbfrank; }
};

// A class table opened in stored order (weightcounter has named it).
class ClassRows {
public:
    explicit ClassRows(int weight);
    // The boxer at a stored place; not found for -1 or a place past the end.
    Boxer at(int row);
    // Every boxer, in stored order.
    template <class F>
    void each(F&& visit)
    {
        if (rs_->RecordCount() == 0) return;
        int row = 0;
        for (rs_->MoveFirst(); !rs_->eof(); rs_->MoveNext()) visit(current(row++));
    }
    // The recordset, on the row last read.
    dao::Recordset& rs() { return *rs_; }

private:
    Boxer current(int row) const;
    std::unique_ptr<Database> db_;
    std::shared_ptr<dao::Recordset> rs_;
};

// The first refusal of a bout between the two, as the weight step words it
// (the opponent's first, then the player's boxer's); empty when both are free.
QString freeRefusal(const Boxer& opp, const Boxer& player);

}  // namespace ModTelephone
