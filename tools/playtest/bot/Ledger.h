#pragma once

#include <map>
#include <string>

// Everything that the player has earned, counted so that the same wealth reads the same in any form: a die whether it
// is still loot or lies in the tray, a resource whether it is in the air or in the purse.
class Ledger {
public:
    static Ledger Read();

    // How many dice and units of resources differ, and with `progressToo`, levels, flags and events.
    int Difference(const Ledger& other, bool progressToo) const;

    // Whether this is one of the two, as a whole. Timers and the lessons' bookkeeping are saved in steps of their own,
    // so each of those may be on either side.
    bool IsBetween(const Ledger& before, const Ledger& after) const;

private:
    std::map<std::string, int> wealth;
    std::map<std::string, int> progress;
};
