#pragma once

// Discards what is written to standard error for as long as it lives. Drivers print pages there while they look for
// a device, where the player needs one line.
class MutedErrorStream {
public:
    MutedErrorStream();
    ~MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int original = -1;
};
