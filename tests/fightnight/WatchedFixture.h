#pragma once
// A watched bout set up by hand on the crafted world, with the sounds and the
// ring view's frames it asks for recorded, and the fight's draws scriptable.
#include "BoutFixture.h"

#include "fightnight/ModFightNightParts.h"
#include "frame/OfficeEvents.h"

#include <utility>
#include <vector>

namespace fightnight {

class WatchedFixture : public BoutFixture {
protected:
    void SetUp() override
    {
        BoutFixture::SetUp();
        auto& ev = OfficeEvents::instance();
        conns.push_back(QObject::connect(&ev, &OfficeEvents::soundRequested, [this](int id) { sounds.push_back(id); }));
        conns.push_back(QObject::connect(&ev, &OfficeEvents::fightFrame,
                                         [this](int code, int sub) { frames.emplace_back(code, sub); }));
    }
    void TearDown() override
    {
        for (auto& c : conns) QObject::disconnect(c);
        ModFightNight::detail::scriptdraws({});
        BoutFixture::TearDown();
    }

    // A watched bout of rows 1 (red) and 2 (blue) in week `week`, with every
    // attribute at 50 and the fight's fields as a new bout has them.
    BoutState& watched(int week = 1, int slot = 1)
    {
        // Each case of a table starts from the crafted world as it was built.
        if (used) restart();
        used = true;
        BoutState& b = bout(1, 2, week, slot);
        ModFightNight::reset();
        b.unwatched = false;
        const bool ubc = week == 1 || week == 3;
        b.canstop = b.bellsaves = ubc;
        b.threeknockdowns = b.standingeight = !ubc;
        b.power1 = b.power2 = b.defence1 = b.defence2 = b.speed1 = b.speed2 = 50;
        b.accuracy1 = b.accuracy2 = b.resistance1 = b.resistance2 = 50;
        b.stratpower1 = b.stratpower2 = b.stratdefence1 = b.stratdefence2 = 50;
        b.stratspeed1 = b.stratspeed2 = b.strataccuracy1 = b.strataccuracy2 = 50;
        b.endurance1 = b.endurance2 = 1000;
        sounds.clear();
        frames.clear();
        return b;
    }

    // Runs a rule as an event does.
    template <class F>
    bool event(F&& f)
    {
        return EventScope(QStringLiteral("test.fight")).run(std::forward<F>(f));
    }

    bool used = false;
    std::vector<int> sounds;
    std::vector<std::pair<int, int>> frames;
    std::vector<QMetaObject::Connection> conns;
};

}  // namespace fightnight
