/*
 * Bakes the sprites of an art folder into a second folder, prints the faults found, and exits with
 * 0 for none, 1 for faults or an exception and 2 for wrong arguments.
 */
#include "engine/render/SpriteBaker.h"

#include <fmt/core.h>

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "Usage: atlas-baker ART_FOLDER BAKED_FOLDER\n");
        return 2;
    }
    const std::vector<std::string> faults = BakeSprites(argv[1], argv[2]);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
