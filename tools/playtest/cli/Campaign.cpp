#include "battle/presentation/screens/UIVictoryForm.h"
#include "engine/core/TypeName.h"
#include "foundation/data/progress/TutorialState.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/Ledger.h"
#include "playtest/bot/Monkey.h"
#include "playtest/cli/Commands.h"
#include "world/map/Chapter.h"

namespace {

// Thrown between two frames, to drop whatever the bot was in the middle of.
struct Killed {};

bool HasReached(const std::string& goal) {
    const auto& tutorial = Hands::Read<TutorialState>();
    if (goal == "first-battle") {
        return Hands::VisibleForm<UI::Forms::UIVictoryForm>() != nullptr;
    }
    if (goal == "village") {
        return tutorial.IsComplete(ETutorialStep::FirstMetaTutorial) && Hands::IsInScene("World");
    }
    if (goal.starts_with("chapter-")) {
        // Back in the village, with the chapter open: the save is then at rest.
        return Hands::Read<ChapterCollection>().Index() + 1 >= std::stoi(goal.substr(goal.find('-') + 1)) &&
               Hands::IsInScene("World") && Hands::VisibleForm<UI::Forms::UIVictoryForm>() == nullptr;
    }
    return goal == "tutorial" ? tutorial.IsComplete(ETutorialStep::All) : Bot::HasFinished();
}

// Wins and tries, chapter by chapter.
Report Balance(const std::vector<Bot::Battle>& battles) {
    Report chapters = Report::array();
    std::map<std::pair<int, int>, int> tries;
    for (const Bot::Battle& battle : battles) {
        Report& chapter = chapters[battle.chapter];
        const auto add = [&chapter](const std::string& key, int amount) {
            chapter[key] = (chapter.contains(key) ? chapter[key].get<int>() : 0) + amount;
        };
        const std::string kind = battle.isLesson ? "lessons" : battle.isBoss ? "bosses" : "ordinary";
        add(kind, 1);
        add(kind + "_won", battle.won ? 1 : 0);
        chapter["tries"][std::to_string(battle.event)] = ++tries[{battle.chapter, battle.event}];
    }
    return chapters;
}

// Saves a picture whenever the texts on the screen have changed, numbers aside, to ones not seen before.
class Album {
public:
    explicit Album(std::filesystem::path folder) : folder(std::move(folder)) {}

    void Look(Playtest& game) {
        // A form that is still sliding in, or dice that still tumble, make a poor picture.
        constexpr float SettleTime = 0.4F;
        game.Wait(SettleTime);

        std::string words = std::to_string(Bot::Progress());
        for (const Sight::Text& shown : Sight::Texts()) {
            std::ranges::copy_if(shown.text, std::back_inserter(words),
                                 [](unsigned char c) { return std::isalpha(c); });
        }
        words += Playtest::Locate("Hand") ? "+hand" : "";
        if (seen.insert(words).second) {
            std::filesystem::create_directories(folder);
            game.Capture().SavePng(folder / fmt::format("{:04}-event-{:02}.png", seen.size(), Bot::Progress()));
        }
    }

private:
    std::filesystem::path folder;
    std::set<std::string> seen;
};

// Kills the game, and counts what is missing or doubled as it starts again and once it has settled.
int KillAndAudit(Playtest& game) {
    constexpr float SettleTime = 3;
    const Ledger before = Ledger::Read();
    game.KillAndRestart();
    const int atOnce = before.Difference(Ledger::Read(), true);
    game.Wait(SettleTime);
    return atOnce > 0 ? atOnce : before.Difference(Ledger::Read(), false);
}

} // namespace

void RunCampaign(Playtest& game, Report& report, const CampaignOptions& options) {
    constexpr float CarelessShare = 0.15F;

    const auto start = std::chrono::steady_clock::now();
    Random random(game.Seed());
    Bot bot(game, game.Seed());
    Monkey monkey(game, game.Seed());
    Album album(options.shots);
    const Subscription looking = bot.onLooking.Subscribe([&] {
        if (!options.shots.empty()) {
            album.Look(game);
        }
        if (options.careless && random.Value() < CarelessShare) {
            monkey.Act();
        }
    });

    int kills = 0;
    int lost = 0;
    bool finished = false;
    const auto summarize = [&] {
        const std::chrono::duration<double> realTime = std::chrono::steady_clock::now() - start;
        report["finished"] = finished;
        report["battles"] = bot.Battles().size();
        report["defeats"] = std::ranges::count(bot.Battles(), false, &Bot::Battle::won);
        report["game_minutes"] = std::round(game.SecondsPlayed() / 6) / 10;
        report["speedup"] = std::round(game.SecondsPlayed() / realTime.count());
        report["kills"] = kills;
        report["lost"] = lost;
        report["chapters"] = Balance(bot.Battles());
    };

    std::size_t battlesFought = 0;
    int killsBefore = 0;
    while (!finished) {
        try {
            // A killed battle starts over, so a long one is given more time with each kill until it has been fought.
            if (std::exchange(battlesFought, bot.Battles().size()) != bot.Battles().size()) {
                killsBefore = kills;
            }
            const float mean = options.killEvery * (1 + static_cast<float>(kills - killsBefore) / 4);
            const double killAt = game.SecondsPlayed() - mean * std::log(std::max(random.Value(), 1e-6F));
            const Subscription killer = game.onStep.Subscribe([&] {
                if (options.killEvery > 0 && game.SecondsPlayed() >= killAt) {
                    throw Killed();
                }
            });
            bot.PlayUntil([&options] { return HasReached(options.until); });
            finished = true;
        } catch (const Killed&) {
            ++kills;
            lost += KillAndAudit(game);
        } catch (const std::exception&) {
            summarize();
            throw;
        }
    }
    if (!options.shots.empty()) {
        album.Look(game);
    }
    summarize();
}

void RunMonkey(Playtest& game, Report& report, float minutes) {
    // The bot takes turns with the monkey, who would never get far enough to see the whole game.
    constexpr float LongestTurn = 30;

    Random random(game.Seed());
    Bot bot(game, game.Seed());
    Monkey monkey(game, game.Seed());
    // Where the taps fell: each scene, and each form that was up in it. The bot hands over as it looks at a screen that
    // the monkey has not had yet, or short-lived ones such as dialogs would hardly ever get its taps.
    std::set<std::string> seen;
    const auto screen = [] {
        const Scene* scene = SceneManager::Get().ActiveScene();
        const std::string name = scene != nullptr ? scene->Name() : "none";
        std::vector<std::string> names{name};
        std::vector<Orrelin::UI::UIForm*> forms = Orrelin::UI::Management::UIActivityList::GetAll(true);
        std::ranges::copy(Hands::OwnersOfControls<Orrelin::UI::UIForm>(), std::back_inserter(forms));
        for (const Orrelin::UI::UIForm* form : forms) {
            names.push_back(name + "/" + TypeName(typeid(*form)));
        }
        return names;
    };
    const auto isNew = [&] {
        return std::ranges::any_of(screen(), [&](const auto& name) { return !seen.contains(name); });
    };
    const auto takeTurn = [&](auto& player, bool isMonkey) {
        const double start = game.SecondsPlayed();
        for (const double end = start + random.Range(1.0F, LongestTurn); game.SecondsPlayed() < end;) {
            if (isMonkey) {
                std::ranges::copy(screen(), std::inserter(seen, seen.end()));
            }
            player.Act();
        }
        return game.SecondsPlayed() - start;
    };
    report["events_before"] = Bot::Progress();
    report["chapter_before"] = Hands::Read<ChapterCollection>().Index() + 1;
    double monkeyed = 0;
    const Subscription handingOver = bot.onLooking.Subscribe([&] {
        if (isNew()) {
            monkeyed += takeTurn(monkey, true);
        }
    });
    while (monkeyed < minutes * 60) {
        takeTurn(bot, false);
        monkeyed += takeTurn(monkey, true);
    }

    report["taps"] = monkey.Taps();
    report["events"] = Bot::Progress();
    report["chapter"] = Hands::Read<ChapterCollection>().Index() + 1;
    report["seen"] = seen;
    report["stuck"] = true;
    bot.PlayUntil([progress = Bot::Progress()] { return Bot::Progress() > progress || Bot::HasWon(); });
    report["stuck"] = false;
}
