#pragma once
#include <QDate>
#include <QString>

#include <cstdint>

// The fields a new bout starts with at 0, False or empty: the corner strategy
// choices, both corners' fight statistics, judges, counts, cuts, the exchange
// being played and the animation requests. `reset` clears them as one block.
struct BoutFightFields {
    // Corner strategy choices, red then blue.
    bool aimhead1 = false, aimbody1 = false, defencehead1 = false, defencebody1 = false;
    bool focusattack1 = false, focusdefence1 = false, rangeinside1 = false, rangeoutside1 = false;
    bool punchpoints1 = false, punchpower1 = false;
    bool aimhead2 = false, aimbody2 = false, defencehead2 = false, defencebody2 = false;
    bool focusattack2 = false, focusdefence2 = false, rangeinside2 = false, rangeoutside2 = false;
    bool punchpoints2 = false, punchpower2 = false;

    // Fight statistics of the red corner: points, power, body, head, all punches.
    int pointsthrown1 = 0, pointsthrownbout1 = 0, pointslanded1 = 0, pointslandedbout1 = 0, pointsmissed1 = 0;
    int pointsmissedbout1 = 0, pointslandedpct1 = 0, pointslandedpctbout1 = 0, pointslastlandedpct1 = 0;
    int pointslastlandedpctbout1 = 0;
    int powerthrown1 = 0, powerthrownbout1 = 0, powerlanded1 = 0, powerlandedbout1 = 0, powermissed1 = 0;
    int powermissedbout1 = 0, powerlandedpct1 = 0, powerlandedpctbout1 = 0, powerlastlandedpct1 = 0;
    int powerlastlandedpctbout1 = 0;
    int bodythrown1 = 0, bodythrownbout1 = 0, bodylanded1 = 0, bodylandedbout1 = 0, bodymissed1 = 0;
    int bodymissedbout1 = 0, bodylandedpct1 = 0, bodylandedpctbout1 = 0, bodylastlandedpct1 = 0;
    int bodylastlandedpctbout1 = 0;
    int headthrown1 = 0, headthrownbout1 = 0, headlanded1 = 0, headlandedbout1 = 0, headmissed1 = 0;
    int headmissedbout1 = 0, headlandedpct1 = 0, headlandedpctbout1 = 0, headlastlandedpct1 = 0;
    int headlastlandedpctbout1 = 0;
    int thrown1 = 0, thrownbout1 = 0, landed1 = 0, landedbout1 = 0, missed1 = 0, missedbout1 = 0;
    int landedpct1 = 0, landedpctbout1 = 0, lastlandedpct1 = 0, lastlandedpctbout1 = 0;
    // "+" when a percentage rose, else " ".
    QString upmark1, upmarkbout1, headupmark1, headupmarkbout1, bodyupmark1, bodyupmarkbout1;
    QString pointsupmark1, pointsupmarkbout1, powerupmark1, powerupmarkbout1;

    // The same fifty counters of the blue corner.
    int pointsthrown2 = 0, pointsthrownbout2 = 0, pointslanded2 = 0, pointslandedbout2 = 0, pointsmissed2 = 0;
    int pointsmissedbout2 = 0, pointslandedpct2 = 0, pointslandedpctbout2 = 0, pointslastlandedpct2 = 0;
    int pointslastlandedpctbout2 = 0;
    int powerthrown2 = 0, powerthrownbout2 = 0, powerlanded2 = 0, powerlandedbout2 = 0, powermissed2 = 0;
    int powermissedbout2 = 0, powerlandedpct2 = 0, powerlandedpctbout2 = 0, powerlastlandedpct2 = 0;
    int powerlastlandedpctbout2 = 0;
    int bodythrown2 = 0, bodythrownbout2 = 0, bodylanded2 = 0, bodylandedbout2 = 0, bodymissed2 = 0;
    int bodymissedbout2 = 0, bodylandedpct2 = 0, bodylandedpctbout2 = 0, bodylastlandedpct2 = 0;
    int bodylastlandedpctbout2 = 0;
    int headthrown2 = 0, headthrownbout2 = 0, headlanded2 = 0, headlandedbout2 = 0, headmissed2 = 0;
    int headmissedbout2 = 0, headlandedpct2 = 0, headlandedpctbout2 = 0, headlastlandedpct2 = 0;
    int headlastlandedpctbout2 = 0;
    int thrown2 = 0, thrownbout2 = 0, landed2 = 0, landedbout2 = 0, missed2 = 0, missedbout2 = 0;
    int landedpct2 = 0, landedpctbout2 = 0, lastlandedpct2 = 0, lastlandedpctbout2 = 0;

    // Seconds at each range, this round and in the bout.
    int timeinside = 0, timeinsidebout = 0, timeinrange = 0, timeinrangebout = 0;
    int timeoutside = 0, timeoutsidebout = 0;
    // Punches landed in a row.
    int headstreak1 = 0, bodystreak1 = 0, headstreak2 = 0, bodystreak2 = 0;
    QString punchdraw;
    QString stunstate;
    int stuntick = 0;
    int stunframe = 0;

    QString upmark2, upmarkbout2, headupmark2, headupmarkbout2, bodyupmark2, bodyupmarkbout2;
    QString pointsupmark2, pointsupmarkbout2, powerupmark2, powerupmarkbout2;

    // Judges, counts and cuts.
    int roundhits1 = 0, scorehits1 = 0, judgeonepoints1 = 0, judgetwopoints1 = 0, judgethreepoints1 = 0;
    int bouthits1 = 0;
    int roundhits2 = 0, scorehits2 = 0, judgeonepoints2 = 0, judgetwopoints2 = 0, judgethreepoints2 = 0;
    int bouthits2 = 0;
    int judgeoneverdict = 0, judgetwoverdict = 0, judgethreeverdict = 0;
    int verdictsum = 0;
    QString judgeonetext, judgetwotext, judgethreetext;
    QString decisiontext;
    int downframe = 0;
    int countnumber = 0;
    bool down1 = false;
    int roundknockdowns1 = 0, knockdowns1 = 0;
    bool down2 = false;
    int roundknockdowns2 = 0, knockdowns2 = 0;
    int cutlevel1 = 0, cutlevel2 = 0;
    // Places the winner moves up in the other federation.
    int rankmove = 0;
    // Minutes x 100 + seconds (300 = 3:00); the reset sets it back to 300.
    int roundclock = 0;
    QString animkey;
    // The report of the bout in progress.
    QString fightreport;
    bool roundstartanim = false;

    // Animation requests: left red, left blue, right red, right blue per kind.
    bool animjableft1 = false, animjableft2 = false, animjabright1 = false, animjabright2 = false;
    bool animhookleft1 = false, animhookleft2 = false, animhookright1 = false, animhookright2 = false;
    bool animbodyhookleft1 = false, animbodyhookleft2 = false, animbodyhookright1 = false, animbodyhookright2 = false;
    bool animhookblockedleft1 = false, animhookblockedleft2 = false;
    bool animhookblockedright1 = false, animhookblockedright2 = false;
    bool animinjableft1 = false, animinjableft2 = false, animinjabright1 = false, animinjabright2 = false;
    bool animinjabblockedleft1 = false, animinjabblockedleft2 = false;
    bool animinjabblockedright1 = false, animinjabblockedright2 = false;
    bool animinjabbodyleft1 = false, animinjabbodyleft2 = false;
    bool animinjabbodyright1 = false, animinjabbodyright2 = false;
    bool animoutjabmissedleft1 = false, animoutjabmissedleft2 = false;
    bool animoutjabmissedright1 = false, animoutjabmissedright2 = false;
    // Range shared by both corners; none set means medium range.
    bool distanceinside = false, distanceoutside = false, distanceclinch = false;
    bool animjabbodyleft1 = false, animjabbodyleft2 = false, animjabbodyright1 = false, animjabbodyright2 = false;
    bool animjabblockedleft1 = false, animjabblockedleft2 = false;
    bool animjabblockedright1 = false, animjabblockedright2 = false;
};

// The whole state of a fight night: the night and bout set-up, the two corners,
// the bout's fight fields (above), the quick simulation's cards and the
// reports. Created all 0, False or empty with the fight-night screen.
struct BoutState : BoutFightFields {
    // Read and written by the ring view.
    int turnamount = 0;
    int boxerx = 0, boxery = 0;
    int specialx = 0, specialy = 0;
    QString RedFlag, BlueFlag;
    bool playercontrol1 = false, playercontrol2 = false;
    int stratpower1 = 0, stratpower2 = 0, stratdefence1 = 0, stratdefence2 = 0;
    int stratspeed1 = 0, stratspeed2 = 0, strataccuracy1 = 0, strataccuracy2 = 0;
    int frame = 0;

    // Night and bout set-up.
    int movechoice = 0;
    int turndraw = 0;
    int watchweight = 0;
    int awatchweight = 0;
    // 5 before the night's first bout, then 4 (warm-up) down to 1 (main event).
    int fightslot = 0;
    int weekcount = 0;
    QDate datecount;
    // Scheduled rounds plus one: 7, 9, 11 or 13.
    int scheduledrounds = 0;
    int currentround = 0;
    bool unwatched = false;
    QString org;
    bool canstop = false, threeknockdowns = false, bellsaves = false, standingeight = false;

    // Results and messages.
    int othernewrank = 0;
    // The winner's row in the class table (0 = none).
    std::int64_t winnerrow = 0;
    // " W KO ", " W TKO ", " W RSF ", " W PTS ", " W CUT ", " DRAW ", " Draw "; empty = knockout.
    QString resultcode;
    QString resultmessage;
    // The player's share of tonight's purses so far, in whole Kudos.
    long long nightincome = 0;
    QString slottitle;
    QString titletext;
    QString welcometext;
    QString introtext1, introvs, introtext2;
    int msgstep = 0;
    QString msgstate;
    // The watched class has had its welcome and rules tonight.
    bool welcomed = false;

    // The two corners. Each is found again by its row in the class table:
    // two boxers of a class may share a name.
    std::int64_t row1 = 0, row2 = 0;
    QString name1, fullname1, name2, fullname2;
    QString firstname1, firstname2, surname1, surname2;
    QString manager1, manager2;
    QString nation1, nation2;
    int rank1 = 0, rank2 = 0;
    int otherrank2 = 0;
    QString weight1;
    int wins1 = 0, wins2 = 0, losses1 = 0, losses2 = 0, draws1 = 0, draws2 = 0;
    int kos1 = 0, kos2 = 0, fights1 = 0, fights2 = 0;
    int endurance1 = 0, endurance2 = 0;
    int power1 = 0, power2 = 0, defence1 = 0, defence2 = 0, speed1 = 0, speed2 = 0;
    int accuracy1 = 0, accuracy2 = 0;
    int resistance1 = 0, resistance2 = 0;
    bool viewed1 = false, viewed2 = false;
    bool player1 = false, player2 = false;
    int contractpercent1 = 0, contractpercent2 = 0;
    double managershare = 0;
    double purse = 0;

    // The quick simulation's points decision: each judge's total for the winner and the loser.
    int autowinpoints1 = 0, autowinpoints2 = 0, autowinpoints3 = 0;
    int autolosepoints1 = 0, autolosepoints2 = 0, autolosepoints3 = 0;

    // What the screen shows of the set-up: the corners' information, the rules
    // and the header of a watched bout.
    QString redinfo, blueinfo, rulestext, headertext;
    // The message timer of the screen: whether it runs, and its interval in ms.
    bool tmrMsg = false;
    int tmrMsgInterval = 1500;
    bool TimerAmbience = false;
    // The night runs without the player: every class is staged unwatched.
    bool automaticnight = false;

    // The watched bout's clocks: the round clock, the punch animation, the
    // fall and the count; whether each runs and its interval in ms.
    bool Timer1 = false, TimerAnim = false, tmrCount = false, tmrCountAnim = false;
    int timer1interval = 500, animinterval = 50, countinterval = 500, countaniminterval = 10;
    // What the ring screen shows: the round and clock captions, the message
    // frame with its buttons, the strategy panel, the cut marks shown per
    // corner, the stat labels' suffixes and the belts (0 none, else the belt
    // frame's sub-code).
    QString roundcaption, timercaption;
    bool timervisible = false;
    QString msgtext;
    // The message's type size in points; every tick of the messages sets it.
    int msgpoints = 12;
    bool msgvisible = false, showwatch = false, shownext = false, showskip = false;
    bool strategyvisible = false;
    int redmarks = 0, bluemarks = 0;
    QString powsuffix1, defsuffix1, spdsuffix1, accsuffix1;
    QString powsuffix2, defsuffix2, spdsuffix2, accsuffix2;
    int redbelt = 0, bluebelt = 0;
    // The ring view's pictures: the boxers' sprite and the second sprite
    // (empty = none).
    QString spritepicture, specialpicture;
};
