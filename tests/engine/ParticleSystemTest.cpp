/*
 * Checks particle systems by the numbers they keep rather than by pixels: how many particles live,
 * where they are and whether emission goes on. Keys given as texts become a property list, which
 * is either parsed straight into settings or written to a file from which a system is created, as
 * in the running program. Tests then step the shared director in frames of a chosen length, so
 * births and deaths can be worked out beforehand. The fixture seeds the random numbers and sets a
 * scene before each test, and shuts the director down after it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/storage/Plist.h"
#include "tests/support/ScratchFiles.h"

namespace engine {
namespace {

using testing::ElementsAre;

using Keys = std::map<std::string, std::string>;

// A particle property list as the bake writes it: a dot that stands still for ten seconds, unless `keys`
// say otherwise.
std::string definition(const Keys& keys) {
    // A count of 10 and a life of 10 seconds give one birth a second, as the emission rate is
    // count divided by life. No particle dies within the tests that keep this life.
    Keys all{{"texture", "dot.png"}, {"count", "10"}, {"life", "10"}, {"speed", "0"}, {"angle", "90"}};
    // Replaces a default or adds a key that the defaults lack.
    for (const auto& [key, value] : keys) all[key] = value;
    std::string xml = R"(<?xml version="1.0"?><plist version="1.0"><dict>)";
    for (const auto& [key, value] : all) {
        // An empty value leaves the key out altogether, which is how a test gets a list without a
        // default key such as the texture.
        if (value.empty()) continue;
        xml += "<key>" + key + "</key>";
        if (key == "texture") {
            xml += "<string>" + value + "</string>";
        } else if (key == "count") {
            xml += "<integer>" + value + "</integer>";
        } else if (key == "additive") {
            // A boolean in a property list is an element named after its value, so this key must
            // be given as "true" or "false".
            xml += "<" + value + "/>";
        } else {
            xml += "<real>" + value + "</real>";
        }
    }
    return xml + "</dict></plist>";
}

std::optional<ParticleSettings> settingsOf(const Keys& keys) {
    const auto plist = Plist::parse(definition(keys));
    // Empty both when the text does not parse and when the settings in it are refused.
    return plist ? readParticleSettings(*plist) : std::nullopt;
}

struct ParticleSystemTest : ScratchFiles {
    ParticleSystemTest() {
        // The default picture must exist before a system is created, or each test would also
        // report a missing file.
        files().write("dot.png", encodePng(Image(4, 4, Color{}), PngFormat::kRgba));
        seedRandom(7);
        director().runWithScene(scene);
        // A frame of no length, so that no time has passed when a test begins to count.
        director().step(0);
    }
    ~ParticleSystemTest() override { director().shutDown(); }

    // A system from a property list with these keys, on the stage.
    ParticleSystem* add(const Keys& keys, Node* parent = nullptr) {
        // Every call rewrites the same file, so two systems with different keys come from one
        // name. This works only as long as the system reads the file afresh at each creation.
        files().write("test.plist", definition(keys));
        return (parent ? parent : scene.get())->addChild(ParticleSystem::create("test.plist"));
    }

    void run(float seconds, float frame = 0.25f) {
        // Time passes in whole frames, rounded to the nearest count: 0.75 s at the default length
        // is 3 frames. Rounding also keeps a quotient such as 53.9999 from losing a frame.
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) director().step(frame);
    }

    Ref<Scene> scene = make<Scene>();
};

TEST_F(ParticleSystemTest, ReadsEveryKeyThatTheBakeWrites) {
    const auto settings = settingsOf({{"count", "130"},
                                      {"duration", "0.2"},
                                      {"additive", "true"},
                                      {"life", "0.5"},
                                      {"lifeVariance", "0.25"},
                                      {"angle", "270"},
                                      {"angleVariance", "40"},
                                      {"speed", "190"},
                                      {"gravityX", "3"},
                                      {"gravityY", "-110"},
                                      {"positionVarianceX", "640"},
                                      {"positionVarianceY", "10"},
                                      {"radialAcceleration", "-160"},
                                      {"tangentialAcceleration", "20"},
                                      {"startSize", "30"},
                                      {"endSize", "24"},
                                      {"endSpin", "720"},
                                      {"startRed", "1"},
                                      {"startGreen", "0.5"},
                                      {"startBlue", "0.25"},
                                      {"startAlpha", "1"},
                                      {"startGreenVariance", "0.125"},
                                      {"endRed", "0"},
                                      {"endGreen", "1"},
                                      {"endBlue", "0"},
                                      {"endAlpha", "0.5"}});
    // The lines below dereference the settings, so the test must stop here if there are none.
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->texture, "dot.png");
    EXPECT_EQ(settings->totalParticles, 130);
    // Enough births to keep the count out, each living half a second.
    EXPECT_FLOAT_EQ(settings->emissionRate, 260);
    EXPECT_FLOAT_EQ(settings->duration, 0.2f);
    EXPECT_TRUE(settings->additive);
    EXPECT_FLOAT_EQ(settings->life.variance, 0.25f);
    EXPECT_FLOAT_EQ(settings->angle.value, 270);
    EXPECT_FLOAT_EQ(settings->angle.variance, 40);
    EXPECT_FLOAT_EQ(settings->speed.value, 190);
    EXPECT_EQ(settings->gravity, (Vec2{3, -110}));
    EXPECT_EQ(settings->positionVariance, (Vec2{640, 10}));
    EXPECT_FLOAT_EQ(settings->radialAcceleration.value, -160);
    EXPECT_FLOAT_EQ(settings->tangentialAcceleration.value, 20);
    EXPECT_FLOAT_EQ(settings->startSize.value, 30);
    EXPECT_FLOAT_EQ(settings->endSize.value, 24);
    EXPECT_FLOAT_EQ(settings->endSpin.value, 720);
    EXPECT_FLOAT_EQ(settings->startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(settings->startColor.b, 0.25f);
    EXPECT_FLOAT_EQ(settings->startColorVariance.g, 0.125f);
    EXPECT_FLOAT_EQ(settings->endColor.g, 1);
    EXPECT_FLOAT_EQ(settings->endColor.a, 0.5f);

    // What a list leaves out: emission for ever, and the start colour fading out at the start size.
    const auto sparse = settingsOf({{"startRed", "0.5"}});
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->duration, ParticleSettings::kForever);
    EXPECT_FALSE(sparse->additive);
    // Only the start red was given, so the end red has been taken from it.
    EXPECT_FLOAT_EQ(sparse->endColor.r, 0.5f);
    EXPECT_FLOAT_EQ(sparse->endColor.a, 0);
    // A negative end size is the mark for keeping the start size.
    EXPECT_LT(sparse->endSize.value, 0);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateWhateverTheFrameRateUpToItsTotal) {
    struct Case {
        Keys keys;
        float frame;
        // The living particles after 0.9 seconds, just short of a whole second so that no birth
        // falls on the edge.
        int afterASecondLess;
    };
    // 8 / 2 gives four births a second, at 0.25, 0.5 and 0.75 s within the time that is run. The
    // count must be 3 whether that time comes as 54 frames or as a single one.
    const Keys everyQuarterSecond{{"count", "8"}, {"life", "2"}};
    const Case cases[] = {
        {everyQuarterSecond, 1 / 60.f, 3},
        {everyQuarterSecond, 1 / 30.f, 3},
        {everyQuarterSecond, 0.3f, 3},
        {everyQuarterSecond, 0.9f, 3},
        // Short lives: as many die as are born, once the first have died.
        {{{"count", "4"}, {"life", "0.5"}}, 1 / 30.f, 4},
        {{{"count", "3"}, {"life", "0.1"}}, 1 / 60.f, 3},
    };
    for (const auto& [keys, frame, afterASecondLess] : cases) {
        ParticleSystem* system = add(keys);
        // Each frame length divides 0.9 seconds evenly: 54, 27, 3 or 1 frames. With 4 particles of
        // half a second there are 8 births a second; the 7 born by then have lost the 3 born
        // before 0.4 s, which leaves 4.
        run(0.9f, frame);
        EXPECT_EQ(system->getParticleCount(), afterASecondLess) << "frame " << frame;
        system->removeFromParent();
    }

    ParticleSystem* capped = add({{"count", "8"}});
    // Half a second at this rate would bring 50 births, so only the total of 8 can hold the count
    // down.
    capped->setEmissionRate(100);
    run(0.5f);
    EXPECT_EQ(capped->getParticleCount(), 8);
    capped->setTotalParticles(5);
    // Lowering the total below the number alive takes the surplus away at once, without waiting
    // for a frame.
    EXPECT_EQ(capped->getParticleCount(), 5);
    run(0.5f);
    EXPECT_EQ(capped->getParticleCount(), 5);
}

TEST_F(ParticleSystemTest, AFiniteEmissionEndsAndTheSystemFinishesWhenItsLastParticleDies) {
    // Eight births a second for half a second, at 1/8, 2/8, 3/8 and 4/8 s: four particles, the
    // last of which dies at 1.5 s.
    ParticleSystem* kept = add({{"count", "8"}, {"life", "1"}, {"duration", "0.5"}});
    // Held, to be asked about once it has left its parent.
    const Ref<ParticleSystem> removed = add({{"count", "8"}, {"life", "1"}, {"duration", "0.5"}});
    removed->setAutoRemoveOnFinish(true);
    // Births at 1/8 and 2/8 s; the frame in which its emission ends runs on to 4/8.
    ParticleSystem* endsMidFrame = add({{"count", "8"}, {"life", "1"}, {"duration", "0.3"}});

    run(0.75f);
    EXPECT_EQ(kept->getParticleCount(), 4);
    EXPECT_EQ(endsMidFrame->getParticleCount(), 2);
    EXPECT_FALSE(kept->isEmitting());
    // The emission is over, but a system counts as active while particles still live.
    EXPECT_TRUE(kept->isActive());
    EXPECT_EQ(removed->getParent(), scene.get());

    // Brings the time to 1.75 s, past the last death.
    run(1);
    EXPECT_EQ(kept->getParticleCount(), 0);
    EXPECT_FALSE(kept->isActive());
    // Finishing alone does not take a system off the stage; only the one told to remove itself has
    // left its parent.
    EXPECT_EQ(kept->getParent(), scene.get());
    EXPECT_EQ(removed->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, StopLetsTheParticlesLiveOnAndResetStartsAfresh) {
    ParticleSystem* system = add({{"count", "8"}, {"life", "1"}, {"duration", "0.5"}});
    // Stopped before the first frame, so there has been no birth and nothing is left to wait for.
    system->stopSystem();
    run(1);
    EXPECT_FALSE(system->isActive());

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    run(0.5f);
    EXPECT_EQ(system->getParticleCount(), 4);
    system->resetSystem();
    // A reset drops the living particles at once and does not let them live out their time.
    EXPECT_EQ(system->getParticleCount(), 0);
    run(0.5f);
    EXPECT_EQ(system->getParticleCount(), 4);

    // Lifts the limit of half a second given in the list, so that only the stop below ends this
    // emission.
    system->setDuration(ParticleSettings::kForever);
    system->resetSystem();
    run(0.5f);
    system->stopSystem();
    run(0.75f);
    // Births came at 1/8 to 4/8 s and each particle lives a second. At 1.25 s the first two are
    // gone, and the others go by 1.5 s.
    EXPECT_EQ(system->getParticleCount(), 2) << "the last born live out their second";
    run(0.25f);
    EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleSystemTest, ParticlesFlyAtTheirAngleAndFallWithGravity) {
    ParticleSystem* system = add({{"count", "1"}, {"angle", "30"}, {"speed", "100"}, {"gravityY", "-100"}});
    // The first birth comes after a millisecond instead of ten seconds, and the total of one keeps
    // any other from following.
    system->setEmissionRate(1000);
    system->setPosition({200, 300});
    run(1, 1 / 100.f);
    ASSERT_EQ(system->getParticleCount(), 1);
    const Vec2 position = system->particlePositions().front();
    // x = 200 + 100 cos 30 t, y = 300 + 100 sin 30 t - 50 t^2, after one second, less one millisecond.
    EXPECT_NEAR(position.x, 286.5f, 0.5f);
    // Half a second's worth of 100 units a second squared cancels the climb: 100 sin 30 gives 50
    // up, gravity 50 down. The tolerance leaves room for moving in steps of 1/100 s.
    EXPECT_NEAR(position.y, 300 + 50 - 50, 1);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindTheEmitterAndGroupedOnesFollowIt) {
    using Type = ParticleSystem::PositionType;
    struct Case {
        // Free particles take no part in either move, relative ones follow the parent's alone, and
        // grouped ones follow both.
        Type type;
        Vec2 afterMoves;
    };
    // The emitter, born at (15, 50), moves by (100, 0) within its parent, and the parent by (0, 50).
    for (const auto& [type, afterMoves] :
         {Case{Type::kFree, {15, 50}}, Case{Type::kRelative, {15, 100}}, Case{Type::kGrouped, {115, 100}}}) {
        Node* parent = scene->addChild(make<Node>());
        parent->setPosition({5, 30});
        ParticleSystem* system = add({{"count", "1"}}, parent);
        system->setEmissionRate(1000);
        // Set before the first birth, so the particle is of this type from its start.
        system->setPositionType(type);
        system->setPosition({10, 20});
        run(0.25f);
        // The parent at (5, 30) and the emitter at (10, 20) add up to (15, 50). The particle has
        // no speed, so any later change comes from the nodes' moves.
        ASSERT_EQ(system->particlePositions(), (std::vector{Vec2{15, 50}}));

        system->setPosition({110, 20});
        parent->setPosition({5, 80});
        run(0.25f);
        const auto positions = system->particlePositions();
        ASSERT_EQ(positions.size(), 1u);
        EXPECT_NEAR(positions[0].x, afterMoves.x, 1e-3) << static_cast<int>(type);
        EXPECT_NEAR(positions[0].y, afterMoves.y, 1e-3) << static_cast<int>(type);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // The variances make life, direction, speed and birthplace all depend on the random numbers;
    // without them any two seeds would agree.
    const Keys spray{
        {"count", "40"},  {"life", "1"},           {"lifeVariance", "0.5"},    {"angleVariance", "180"},
        {"speed", "100"}, {"speedVariance", "50"}, {"positionVarianceX", "30"}};
    const auto positionsAfterASecond = [&](std::uint32_t seed) {
        // Seeded again directly before each system, so both runs start at the same place in the
        // sequence.
        seedRandom(seed);
        ParticleSystem* system = add(spray);
        run(1, 1 / 60.f);
        const auto positions = system->particlePositions();
        // A system left on the stage would draw numbers of its own during the next run and shift
        // that run's sequence.
        system->removeFromParent();
        return positions;
    };
    const auto first = positionsAfterASecond(5);
    // Two empty lists would be equal as well, so the comparison needs particles to mean anything.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(positionsAfterASecond(5), first);
    EXPECT_NE(positionsAfterASecond(6), first);
}

TEST_F(ParticleSystemTest, AMissingOrDamagedFileIsReportedOnceAndGivesASystemThatDoesNothing) {
    // Eighty characters end inside the dictionary, so its closing tags are missing.
    files().write("torn.plist", definition({}).substr(0, 80));
    // The empty value leaves the texture key out of the list.
    files().write("textless.plist", definition({{"texture", ""}}));
    // With a life of zero there is no rate to be had from count divided by life, so the list must
    // be refused.
    files().write("lifeless.plist", definition({{"life", "0"}}));
    for (const std::string file : {"absent.plist", "torn.plist", "textless.plist", "lifeless.plist"}) {
        // The names reported for one file must not be counted for the next.
        missing.clear();
        ParticleSystem* system = nullptr;
        const std::string log = logOf([&] { system = scene->addChild(ParticleSystem::create(file)); });
        // One line for each file, whichever way it is damaged, and that line must name it.
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
        EXPECT_NE(log.find(file), std::string::npos) << log;
        EXPECT_THAT(missing, ElementsAre(file));

        // Even a reset must not start a system that has no usable settings.
        system->resetSystem();
        run(1);
        EXPECT_FALSE(system->isActive()) << file;
        EXPECT_EQ(system->getParticleCount(), 0);
        EXPECT_EQ(system->file(), file);
    }
}

TEST_F(ParticleSystemTest, AMissingPictureIsReportedAndTheParticlesStillRun) {
    ParticleSystem* system = add({{"texture", "nowhere.png"}});
    EXPECT_THAT(missing, ElementsAre("nowhere.png"));
    // The system stays without a texture but keeps its settings, unlike one whose list is damaged.
    EXPECT_EQ(system->getTexture(), nullptr);
    run(1);
    // One birth a second by default, so the first has just come.
    EXPECT_EQ(system->getParticleCount(), 1);
}

}  // namespace
}  // namespace engine
