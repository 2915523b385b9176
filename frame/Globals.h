#pragma once
#include <QString>

// The few values that cross the game's modules.

// The weight class being worked on; the loop variable of most passes over the
// fifteen classes (16 after a full pass). 0 = none.
inline int currentweight = 0;
// Set by ModWeightCount::weightcounter from a class code.
inline QString weighttable;
inline QString weightshort;
inline QString weightsingular;

// The boxer whose contract offer is being handled: class code and UBC rank.
inline int offerweight = 0;
inline int offerrank = 0;
// The manager's name found by getmanager.
inline QString managername;
