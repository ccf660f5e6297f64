/*
 * Checks when components wake, update and die, and what becomes of the tasks, subscriptions,
 * pooled objects and scenes tied to them. Probes write their hooks into a journal held as an
 * engine service, and tests take the journal and compare it line by line, so the order of events
 * is checked as well as their presence. Exceptions from running code are collected as errors and
 * taken in the same way. Destruction is deferred to a frame, so tests run frames before they look
 * for its effects.
 */
#include "engine/core/PassList.h"
#include "engine/di/MemoryPool.h"
#include "engine/di/SignalBus.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// Hands over the lines and leaves the journal empty, so that each check sees only what happened
// since the last take.
std::vector<std::string> TakeJournal() {
    return std::exchange(Engine::Service<Journal>().lines, {});
}

// Writes down everything that happens to it.
class Probe : public Component {
public:
    void Note(std::string_view what) const {
        Engine::Service<Journal>().lines.push_back(fmt::format("{} {}", Object().Name(), what));
    }

    // Leaves both a journal line and a result, so a test can tell a task that was cut short from
    // one that ran through.
    Task<int> Count(float seconds) {
        co_await Delay(seconds);
        Note("counted");
        co_return 7;
    }

    // Notes before it waits, so the first line appears as soon as the routine is started.
    Routine Tick() {
        for (;;) {
            Note("tick");
            co_await NextFrame();
        }
    }

    // Left empty, so pool traffic shows in the journal only through enabling and disabling.
    void OnSpawned(MemoryPool<Probe>& /*pool*/) {}
    void OnDespawned() {}

    std::function<void()> onUpdate;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

struct Ping {};

class LifetimeTest : public EngineTest {
protected:
    // The type has to be known before YAML that names Probe can be read.
    LifetimeTest() { AddTypes<Probe>(); }

    // Runs past the creation and first-frame hooks and drops their lines, so the journal starts
    // with what the test itself causes.
    Probe& Settled(const std::string& name) {
        auto& probe = Spawn<Probe>("{name: " + name + ", Probe: {}}");
        RunFrames();
        TakeJournal();
        return probe;
    }
};

// B sits on an inactive object and gets no hook at all. C is disabled on an active object, so it
// is created and destroyed but gets no enable, first-frame or disable hook.
TEST_F(LifetimeTest, HooksRunInFileOrderAndOnlyForWhatIsActive) {
    SceneObject& top = Spawn(R"({name: A, Probe: {}, children: [
        {name: B, active: false, Probe: {}}, {name: C, Probe: {enabled: false}}]})");
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable", "C create", "A first"));

    // Destroy only marks the object: the reference stays good until a frame has carried it out.
    const Ref<Probe> child = &Get<Probe>(top, "C");
    top.Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A destroy", "C destroy"));
    EXPECT_FALSE(child);
    // A new probe may take the place in memory that C had. The old reference must still refuse,
    // rather than reach the newcomer.
    Settled("Successor");
    EXPECT_THROW(child->Note("late"), std::logic_error);
}

// In the first frame A runs and disables itself and B, so B is passed over; C runs and enables B,
// too late for that frame. In the second, B has rejoined behind C, which gives "ac" and then "cb".
// C throws both times, yet B still gets its turn after it.
TEST_F(LifetimeTest, UpdatesSurviveComponentsComingAndGoingMidPass) {
    Probe& a = Settled("A");
    Probe& b = Settled("B");
    Probe& c = Settled("C");
    std::string order;
    a.onUpdate = [&] {
        order += 'a';
        a.SetEnabled(false);
        b.SetEnabled(false);
    };
    b.onUpdate = [&] { order += 'b'; };
    c.onUpdate = [&] {
        order += 'c';
        b.SetEnabled(true);
        throw std::runtime_error("mishap");
    };
    RunFrames(2);
    EXPECT_EQ(order, "accb");
    EXPECT_THAT(TakeErrors(), ElementsAre("mishap", "mishap"));
}

// The short count finishes while the object is inactive, but the long one dies with it. The
// routine ticks once on starting and ends with the deactivation, so no second tick follows.
TEST_F(LifetimeTest, TaskOutlastsDeactivationButNotDestructionAndRoutineNeither) {
    Probe& probe = Settled("A");
    probe.Start(probe.Count(0.1F));
    probe.Start(probe.Count(1));
    probe.StartRoutine(probe.Tick());
    probe.Object().SetActive(false);
    RunFor(0.1F);
    probe.Object().Destroy();
    RunFor(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("A tick", "A disable", "A counted", "A destroy"));
}

// The result is written only if the awaited count returns, so a zero afterwards means that this
// flow was cut off.
Task<> AwaitCount(Ref<Probe> probe, int* result) {
    *result = co_await probe->Count(1);
}

TEST_F(LifetimeTest, FlowAwaitingAMethodOfADestroyedObjectIsUnwound) {
    int survivor = 0;
    int victim = 0;
    Probe& doomed = Settled("Doomed");
    owner.Start(AwaitCount(&Settled("A"), &survivor));
    // The flow belongs to the test's owner, which lives on. It is the death of the awaited probe
    // that has to end it.
    const TaskHandle flow = owner.Start(AwaitCount(&doomed, &victim));
    doomed.Object().Destroy();
    RunFor(1);
    EXPECT_EQ(survivor, 7);
    EXPECT_EQ(victim, 0);
    EXPECT_FALSE(flow.IsRunning());
}

Task<> EndOwnOwner(std::unique_ptr<Owner>* holder, int* steps) {
    co_await NextFrame();
    // Destroys the owner that is running this very task. The code up to the next wait still runs,
    // and what follows that wait must not, so the count stays at 1.
    holder->reset();
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

// Throws once the inner task has returned, so the error log shows whether the waiting flow went
// on.
Task<> Wrap(Task<> inner) {
    co_await inner;
    throw std::runtime_error("reached the end");
}

TEST_F(LifetimeTest, FlowThatDestroysItsOwnOwnerStopsAtItsNextWait) {
    auto holder = std::make_unique<Owner>();
    int steps = 0;
    holder->Start(Wrap(EndOwnOwner(&holder, &steps)));
    RunFrames(5);
    EXPECT_EQ(steps, 1);
}

Task<> Await(Wait wait) {
    co_await wait;
}

TEST_F(LifetimeTest, CancellationEndsAWaitQuietlyAndFailuresAreLogged) {
    const CancellationSource source;
    // Cancelling ends the inner wait as if it were done, so the wrapper carries on and reports
    // reaching its end; the cancellation itself logs nothing.
    owner.Start(Wrap(Await(Delay(100.0F, source.Token()))));
    // Throws only once a frame has been counted, so the failure comes from a frame's check of the
    // condition and not from starting the task.
    owner.Start(Await(WaitUntil([]() -> bool { return Time::Frame() > 0 ? throw std::runtime_error("bad") : false; })));
    source.Cancel();
    // With a token cancelled beforehand the task is finished at once, without a frame.
    EXPECT_TRUE(Await(Delay(100.0F, source.Token())).IsFinished());
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre("reached the end", "bad"));
}

// At half speed one second of game time takes two real ones. The real delay ends within the first,
// and the game delay on the last of sixty further frames.
TEST_F(LifetimeTest, DelaysFollowTheTimeScale) {
    Time::SetScale(0.5F);
    const Task<> game = Await(Delay(1.0F));
    const Task<> real = Await(Delay(1, Clock::Real));
    RunFor(1);
    EXPECT_TRUE(real.IsFinished());
    RunFrames(59);
    EXPECT_FALSE(game.IsFinished());
    RunFrames();
    EXPECT_TRUE(game.IsFinished());
}

TEST_F(LifetimeTest, DeliveryToleratesHandlersThatChangeTheSubscribers) {
    Project().Bind<SignalBus>().PerScope();
    auto& bus = Project().Resolve<SignalBus>();
    EXPECT_THROW(bus.Fire<Ping>(), std::logic_error);
    bus.Declare<Ping>();

    std::string order;
    auto first = std::make_unique<Owner>();
    auto second = std::make_unique<Owner>();
    // The handler ends its own subscription and goes on using its captures, so delivery has to
    // keep a running handler alive. The inner fire reaches 3 and 4, giving "134". The outer one
    // then skips 2, which is gone, reaches 3, and leaves out 4, which joined after it began.
    first->Listen(bus.On<Ping>(), [&] {
        order += '1';
        first.reset();
        second.reset();
        owner.Listen(bus.On<Ping>(), [&] { order += '4'; });
        bus.Fire<Ping>();
    });
    second->Listen(bus.On<Ping>(), [&] { order += '2'; });
    owner.Listen(bus.On<Ping>(), [&] { order += '3'; });
    bus.Fire<Ping>();
    EXPECT_EQ(order, "1343");
}

// One object is still out when its scene goes and dies with it; the other was given back, so the
// pool keeps it although it had been moved into that scene.
TEST_F(LifetimeTest, PoolNeverHandsOutWhatDiedWithAScene) {
    AddFile("templates/probe.yaml", "{Probe: {}}");
    AddFile("scenes/Room.yaml", "objects: [{name: Floor}]");
    Project().Bind<MemoryPool<Probe>>("Probe Pool", Template<Probe>(&Content::Get().LoadTemplate("probe")), 2);
    auto& pool = Project().Resolve<MemoryPool<Probe>>();
    Scene& room = LoadScene("Room");

    const Ref<Probe> lost = &pool.Create();
    const Ref<Probe> returned = &pool.Create();
    lost->GetTransform().SetParent(room.Root());
    returned->GetTransform().SetParent(room.Root());
    pool.Despawn(*returned);
    // Giving an object back twice must file it once, or the two creates at the end would hand out
    // the same object.
    pool.Despawn(*returned);
    UnloadScene("Room");

    EXPECT_FALSE(lost);
    EXPECT_EQ(&pool.Create(), returned.Get());
    EXPECT_NE(&pool.Create(), returned.Get());
}

// Waking does in advance what a first spawn would otherwise do in its own frame, without showing anything.
TEST_F(LifetimeTest, PoolWokenAheadHasStartedItsObjectsOnceAndKeepsThemIdle) {
    AddFile("templates/probe.yaml", "{name: P, Probe: {}}");
    Project().Bind<MemoryPool<Probe>>("Probe Pool", Template<Probe>(&Content::Get().LoadTemplate("probe")), 2);
    auto& pool = Project().Resolve<MemoryPool<Probe>>();
    // Drops whatever making the pool may have noted, so that the next lines come from waking
    // alone.
    TakeJournal();

    pool.WakeIdle();
    EXPECT_THAT(TakeJournal(), ElementsAre("P create", "P enable", "P disable", "P create", "P enable", "P disable"));
    EXPECT_EQ(pool.IdleCount(), 2);

    // Objects already woken are left alone, and a spawn afterwards only has to enable one.
    pool.WakeIdle();
    Probe& spawned = pool.Create();
    EXPECT_TRUE(spawned.Object().ActiveSelf());
    EXPECT_THAT(TakeJournal(), ElementsAre("P enable"));
    pool.Despawn(spawned);
    EXPECT_THAT(TakeJournal(), ElementsAre("P disable"));
}

// The failing request stands between the two for Room and must not hold them up. Room's hooks
// appear once although it was asked for twice.
TEST_F(LifetimeTest, SceneRequestedTwiceLoadsOnceAndAMissingOneFailsItsTask) {
    AddFile("scenes/Room.yaml", "objects: [{name: A, Probe: {}}]");
    owner.Start(SceneManager::Get().Load("Room"));
    owner.Start(SceneManager::Get().Load("Nowhere"));
    LoadScene("Room");
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable", "A first"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_THAT(SceneManager::Get().LoadFailure(), HasSubstr("Nowhere"));
}

TEST_F(LifetimeTest, APreparedSceneLoadsAsItWouldHaveAndAFaultyOneFailsEveryLoad) {
    AddFile("scenes/Room.yaml", "objects: [{name: A, Probe: {}}]");
    AddFile("scenes/Faulty.yaml", "objects: [{name: B, template: no/such}]");
    std::vector<std::string> prepared;
    const Subscription noted = SceneManager::Get().onScenePreparing.Subscribe(
        [&prepared](const std::string& scene) { prepared.push_back(scene); });
    // Only Room can be prepared: Faulty names a template that does not exist and Nowhere has no
    // file. Neither stops the caller, and no probe wakes yet.
    SceneManager::Get().Prepare("Room");
    SceneManager::Get().Prepare("Faulty");
    SceneManager::Get().Prepare("Nowhere");
    EXPECT_THAT(prepared, ElementsAre("Room"));
    EXPECT_TRUE(TakeJournal().empty());

    LoadScene("Room");
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable", "A first"));
    // Loaded twice, because the first failure must not leave something behind that lets the second
    // load pass.
    for (int load = 0; load < 2; ++load) {
        owner.Start(SceneManager::Get().Load("Faulty"));
        RunFrames();
        EXPECT_EQ(SceneManager::Get().Find("Faulty"), nullptr);
        EXPECT_THAT(SceneManager::Get().LoadFailure(), HasSubstr("Faulty"));
    }
    TakeErrors();
    EXPECT_TRUE(TakeJournal().empty());
}

// Needs a service that nobody binds.
class Needy : public Component {
    // Journal is an engine service here but is not bound in the container, so this throws while
    // the object is being built.
    void Construct(Container& container) override { container.Resolve<Journal>(); }
};

// Adds to its object while that is being destroyed.
class Heir : public Component {
    void OnDestroy() override { Object().AddComponent<Probe>(); }
};

// One failing object takes down the whole spawn or scene: the probe beside it was fine, yet it
// never gets its create hook. A probe added while its object is being destroyed stays silent too,
// so the journal remains empty to the end.
TEST_F(LifetimeTest, NothingHalfMadeOrMadeTooLateEverWakes) {
    Content::Get().Types().Add<Needy, Heir>();
    EXPECT_ANY_THROW(Spawn("{Probe: {}, children: [{Needy: {}}]}"));
    EXPECT_TRUE(Project().Root().Children().empty());

    AddFile("scenes/Broken.yaml", "objects: [{Probe: {}}, {Needy: {}}]");
    AddFile("scenes/Room.yaml", "objects: [{Heir: {}}]");
    owner.Start(SceneManager::Get().Load("Broken"));
    LoadScene("Room");
    EXPECT_EQ(SceneManager::Get().Find("Broken"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nothing is bound for Journal")));
    UnloadScene("Room");
    EXPECT_THAT(TakeJournal(), ElementsAre());
}

// The frame's lists end with the engine's services, while what they listed may live on into a later list.
TEST(PassListTest, AnItemThatOutlivesItsListStartsAfreshInTheNext) {
    struct Item {
        ListPlace place;
    };
    std::array<Item, 3> items;
    {
        // This list ends with the block, while the items keep the places it gave them, 0 to 2.
        PassList<Item> first(&Item::place);
        for (Item& item : items) {
            first.Add(item);
        }
    }
    PassList<Item> second(&Item::place);
    // A place left over from the first list must not count as membership in this one.
    EXPECT_FALSE(second.Has(items[2]));
    second.Add(items[0]);
    // Its place in the first list is past the end of this one.
    second.Remove(items[2]);
    std::vector<Item*> walked;
    second.Run([&walked](Item& item) { walked.push_back(&item); });
    EXPECT_THAT(walked, ElementsAre(&items[0]));
}

} // namespace
