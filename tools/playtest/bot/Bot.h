#pragma once

#include "engine/core/Random.h"
#include "playtest/Playtest.h"

// A sensible player. It decides each move from what is on the screen at that moment and remembers no plan, so it can
// take over anywhere: after a restart, or after someone else has had the pointer.
class Bot {
public:
    // One battle that was fought to its end.
    struct Battle {
        int chapter = 0;
        int event = 0;
        bool isLesson = false;
        bool isBoss = false;
        bool won = false;
    };

    Bot(Playtest& game, std::uint64_t seed);

    // Takes a moment to look, then makes a move if there is one to make.
    void Act();

    // Acts until the goal holds. Throws, saying what is on the screen, if the game stops getting anywhere.
    void PlayUntil(const std::function<bool()>& goal);

    const std::vector<Battle>& Battles() const { return battles; }

    // How many events of the campaign are complete.
    static int Progress();

    // Whether the last event is complete, and whether the ending has been played too.
    static bool HasWon();
    static bool HasFinished();

    // Raised before each move, with the screen as the bot sees it.
    Event<> onLooking;

private:
    // When the game last moved on. It outlasts a kill, or a run that is killed often could be stuck for ever.
    struct Headway {
        int progress = -1;
        std::size_t battles = 0;
        std::size_t battlesAtProgress = 0;
        double time = 0;
    };

    void Look();
    void Move();
    void CheckForHeadway();
    bool AnswerPrompt();
    bool FollowHand();
    void WatchBattle();

    Playtest& game;
    Random random;
    std::vector<Battle> battles;
    Ref<Scene> recordedScene;
    Ref<Scene> seenScene;
    double arrivedAt = 0;
    Headway headway;
    Subscription watching;
};
