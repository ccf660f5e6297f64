#pragma once

#include "playtest/Playtest.h"

#include <iosfwd>

// Plays a script of one step a line; a line that starts with # is a comment. Throws, naming the line, at the first
// step that fails. Targets are those of Playtest.
//
//     tap TARGET          drag TARGET TARGET    key escape|o|p
//     wait SECONDS        wait-for TARGET       absent TARGET (fails if it shows)
//     clock SECONDS       restart [SECONDS]     (the wall clock jumps; the game quits, and starts that much later)
//     texts               shot FILE.png         gizmos (shows the debug lines from here on)
void RunScript(Playtest& game, std::istream& script, std::ostream& output);
