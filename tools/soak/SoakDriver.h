#pragma once
#include "tools/soak/SoakCheck.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

// A career played headless: the office's automatic advance steps the days, and
// a scripted player answers the telephone, books fights, offers contracts,
// sets training and sits through the awards, each through the rules the
// screens' handlers call, in the same units of work. He keeps his stable busy
// (a programme in the gym for every idle boxer, a fight booked for every boxer
// without one) and steps onto his boxers' fight nights with Advance Day, so
// that he confirms their bill himself. Now and then he fills the month figures
// with the developer panel's test data. After every event the game file is
// checked; the run stops at the first broken rule.
class SoakDriver {
public:
    struct Options {
        QString folder;
        std::uint64_t seed = 1;
        int years = 2;
        // Print "step <date>" before every day step and every box as it shows
        // (the crash test reads them).
        bool announce = false;
        // No to the rollback question at the start.
        bool answerNo = false;
        // Once the career is up, one failure reaches the error report, whose
        // rollback question the player answers Yes.
        bool report = false;
    };
    struct Figures {
        int years = 0;
        long long days = 0;
        long long bouts = 0;
        long long checks = 0;
        // What the scripted player did: calls answered, bookings and
        // missions asked, offers sent, programmes set, bills confirmed,
        // ceremonies sat through, dialog boxes answered.
        long long calls = 0, bookings = 0, offers = 0, programmes = 0, bills = 0, ceremonies = 0, boxes = 0;
        // The player's own nights: fight nights on which a boxer of his fought.
        long long nights = 0;
        // Months that began with the Kudos below zero.
        long long debts = 0;
        std::optional<SoakCheck::Broken> broken;
        QDate brokenday;
    };

    explicit SoakDriver(Options options);
    ~SoakDriver();
    SoakDriver(const SoakDriver&) = delete;
    SoakDriver& operator=(const SoakDriver&) = delete;

    // Plays until the years have passed or a rule breaks. `yearDone` hears of
    // every finished game year.
    Figures run(const std::function<void(const Figures&, int year)>& yearDone);

private:
    struct State;
    std::unique_ptr<State> s_;
};
