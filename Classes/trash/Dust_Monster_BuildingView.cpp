/*
 * Lets the child drag a rain cloud over a dirt-covered city and erase the dirt along its way.
 * build bakes the dirt picture into a canvas above the city and copies the wash points into
 * wash_point; a move of the holding finger runs wash, which rubs the canvas and strikes off a
 * point that the rain covers. The erased picture itself is not measured: the list getting short
 * enough is what ends the game, through cityWashed. The cloud's opacity, cloud_held, city_clean
 * and the finger hold together decide whether a touch counts.
 */
#include "Classes/trash/Dust_Monster_BuildingView.h"

#include "Classes/app/Globals.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Progress_Bar.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/trash/Dust_MonsterView.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Vec2;

// Where the dirt must be washed away, low on the screen where the houses stand. A point listed twice needs
// washing twice.
constexpr Vec2 kWashPoints[] = {
    {16.82, 16.60},   {67.73, 17.60},   {103.67, 15.61},  {103.67, 15.61},  {103.67, 61.53},
    {67.73, 70.52},   {67.73, 70.52},   {67.73, 70.52},   {36.78, 102.46},  {36.78, 102.46},
    {91.69, 116.44},  {96.68, 165.36},  {28.80, 167.36},  {28.80, 167.36},  {160.58, 14.61},
    {206.50, 14.61},  {206.50, 14.61},  {194.52, 59.53},  {194.52, 59.53},  {155.59, 55.54},
    {155.59, 55.54},  {167.57, 105.46}, {167.57, 105.46}, {186.54, 108.45}, {200.51, 146.39},
    {159.58, 146.39}, {162.58, 187.32}, {207.50, 204.30}, {207.50, 204.30}, {195.52, 238.24},
    {161.58, 240.24}, {161.58, 287.16}, {196.52, 287.16}, {209.50, 331.09}, {153.59, 337.08},
    {275.39, 267.19}, {272.40, 215.28}, {278.39, 166.36}, {281.38, 111.45}, {281.38, 60.53},
    {273.39, 21.60},  {299.35, 18.60},  {299.35, 18.60},  {302.35, 70.52},  {308.34, 126.42},
    {308.34, 126.42}, {305.34, 181.33}, {305.34, 181.33}, {310.33, 249.22}, {310.33, 249.22},
    {346.27, 269.19}, {346.27, 269.19}, {344.28, 226.26}, {347.27, 166.36}, {342.28, 125.43},
    {335.29, 84.49},  {337.29, 42.56},  {342.28, 20.60},  {410.17, 16.60},  {408.17, 66.52},
    {408.17, 66.52},  {404.18, 118.44}, {408.17, 169.35}, {408.17, 169.35}, {411.17, 224.26},
    {412.17, 269.19}, {411.17, 310.12}, {411.17, 310.12}, {410.17, 342.07}, {435.13, 346.06},
    {467.08, 339.07}, {430.14, 300.14}, {444.11, 227.26}, {444.11, 227.26}, {450.10, 165.36},
    {443.11, 73.51},  {442.12, 30.58},  {475.06, 27.59},  {475.06, 27.59},  {484.05, 85.49},
    {484.05, 85.49},  {481.05, 185.33}, {481.05, 185.33}, {473.07, 256.21}, {473.07, 256.21},
    {473.07, 256.21}, {474.06, 292.15}, {535.96, 199.30}, {531.97, 133.41}, {536.96, 74.51},
    {536.96, 33.58},  {561.92, 20.60},  {562.92, 83.49},  {560.92, 158.37}, {560.92, 197.31},
    {589.87, 190.32}, {589.87, 190.32}, {590.87, 165.36}, {583.88, 32.58},  {629.81, 10.61},
    {636.80, 51.55},  {637.79, 139.40}, {637.79, 216.28}, {637.79, 255.21}, {637.79, 256.21},
    {661.75, 274.18}, {688.71, 273.18}, {691.71, 229.25}, {688.71, 160.37}, {686.71, 108.45},
    {683.72, 47.55},  {677.73, 24.59},  {725.65, 28.58},  {725.65, 28.58},  {719.66, 105.46},
    {718.66, 177.34}, {717.66, 242.23}, {717.66, 273.18}, {779.56, 284.16}, {779.56, 227.26},
    {788.55, 154.38}, {788.55, 154.38}, {785.55, 101.47}, {780.56, 37.57},  {819.50, 90.48},
    {814.50, 157.37}, {811.51, 225.26}, {811.51, 225.26}, {816.50, 263.20}, {816.50, 263.20},
    {855.44, 266.19}, {855.44, 220.27}, {856.43, 159.37}, {859.43, 107.46}, {856.43, 43.56},
    {856.43, 43.56},  {932.31, 17.60},  {932.31, 17.60},  {920.33, 69.52},  {920.33, 69.52},
    {920.33, 69.52},  {920.33, 123.43}, {957.27, 152.38}, {957.27, 152.38}, {997.20, 147.39},
    {997.20, 147.39}, {994.21, 104.46}, {993.21, 45.56},  {987.22, 17.60},
};

constexpr float kCloudHomeY = 564;
constexpr float kCloudX = 540;
constexpr float kCloudScale = 0.85f;
constexpr float kCloudAboveTop = 400;
constexpr float kRainBelowCloud = 50;
// The cloud's opacity serves as its state: 254, which looks the same as 255, bars a new grab until
// the cloud is home again.
constexpr int kTaken = 254;
constexpr int kFree = 255;
constexpr float kBackSeconds = 0.3f;
constexpr float kGirlX = 906;
constexpr float kGirlY = 455;
constexpr float kGirlScale = 0.3f;
constexpr float kGirlFlies = 2;
constexpr float kInputEvery = 5;
constexpr float kNextAfterWash = 2;
constexpr int kBrushZ = -1;
constexpr int kDirtZ = 0;

struct WhiteCloud {
    Vec2 from;
    Vec2 to;
};
constexpr float kRight = 1024 + 400;
constexpr std::array<WhiteCloud, 5> kWhiteClouds{{{{-350, 682}, {133, 682}},
                                                  {{-350, 628}, {210, 600}},
                                                  {{-350, 674}, {299, 674}},
                                                  {{kRight, 688}, {707, 688}},
                                                  {{kRight, 637}, {889, 637}}}};

constexpr std::array<const char*, 10> kGirlIdles{"Idle_EB", "Idle_EB", "Idle_EB",          "Right",
                                                 "Idle_EB", "Idle_EB", "Look_Around_Idle", "Idle_EB",
                                                 "Idle_EB", "Idle_EB"};

// The horizontal stretch of the dirt canvas, by which wash divides to get from the window into the
// canvas.
float squeezeOf(const engine::Node& stretched) {
    return stretched.getScaleX();
}

}  // namespace

void Dust_Monster_BuildingView::build() {
    addSettingPanel(kPanelZ);
    addProgressBar(kBarZ);
    engine::Sprite* city_background = createBackground(this, "BuildingView_background.png");
    stretchOnWideScreen(city_background);
    engine::Sprite* dirt_picture = createBackground(this, "Building_Cleaning_Background.png");

    // The dirt is copied into a canvas that the wide layout stretches as it does the clean city beneath, so
    // the two match point for point; the rain's brush is drawn into the canvas's own space (wash).
    dirt_layer = RubAwayCover(*this, "Main_Brush_9.png", kDirtZ, kBrushZ);
    rain_brush = dirt_layer.brush();
    rain_brush->setBlend(engine::Blend::kErase);
    // Hung by the middle of its top edge, so that the rain falls below the finger; rainFootprint
    // assumes the same anchor.
    rain_brush->setAnchorPoint({0.5f, 1});
    brushSize_ = rain_brush->getContentSize();
    // Baked while the picture is still visible, then hidden; left showing, it would fill the
    // places where the rain erases the canvas.
    dirt_layer.bake({dirt_picture});
    dirt_picture->setVisible(false);
    stretchOnWideScreen(dirt_layer.canvas());

    black_cloud =
        createSprite(this, "Building_Cleaning_cloudBlack.png", at(kCloudX, 768 + kCloudAboveTop), 1);
    black_cloud->setScale(kCloudScale * UniformScale);
    const float arrival = 2.5f + 2.5f * engine::randomFraction();
    black_cloud->runAction(engine::moveTo(arrival, at(kCloudX, kCloudHomeY)));
    ScaleInOutEffect(black_cloud, arrival);
    // A child of the cloud, so the rain follows it without code of its own.
    AddParticle(black_cloud, "RainParticle.plist", {black_cloud->getContentSize().width / 2, kRainBelowCloud},
                false, false, 1);

    for (std::size_t k = 0; k < white_cloud.size(); ++k) {
        white_cloud[k] = createSprite(this, "Building_Cleaning_Cloud.png", at(kWhiteClouds[k].from), 0);
        white_cloud[k]->setScale((1.5f + 0.5f * engine::randomFraction()) * UniformScale);
        white_cloud[k]->runAction(
            engine::moveTo(2.5f + 1.5f * engine::randomFraction(), at(kWhiteClouds[k].to)));
    }
    // A working copy, since wash erases from it; the constant table serves the next visit.
    wash_point.assign(std::begin(kWashPoints), std::end(kWashPoints));

    city_girl = createSkeletonAnimation(this, "Main_Girl_Flying.json", "Main_Girl_Flying.atlas", kGirlScale,
                                        at(kGirlX, 768 + 100), 2);
    city_girl->setScale(kGirlScale * POSX, kGirlScale * POSY);
    city_girl->runAction(
        engine::moveTo(kGirlFlies, at(kGirlX + static_cast<float>(globals.I5_Width), kGirlY)));
    // Track 1 plays this once, beside the idle cycle that Idle_Expression keeps on track 0.
    city_girl->setAnimation(1, "Idle", false);

    schedule("Touch_Enable", kInputEvery, [] { Touch_Enable(); });
}

void Dust_Monster_BuildingView::update(float) {
    Idle_Expression();
}

// The girl's idle cycle never runs dry: a new round is queued as the last of the previous one starts.
void Dust_Monster_BuildingView::Idle_Expression() {
    // Track 0 is empty on the first update, which starts the cycle; later the queue is empty while
    // the tenth animation plays.
    if (!city_girl->getCurrent(0) || city_girl->getQueuedCount(0) == 0) {
        for (const char* idle : kGirlIdles) city_girl->addAnimation(0, idle, false);
    }
}

// The rain's box in window units, used to decide which points are washed. A scaled brush of 120 by
// 200 with the finger at (500, 400) gives x 440 to 560 and y 200 to 400.
engine::Rect Dust_Monster_BuildingView::rainFootprint(Vec2 finger) const {
    const engine::Size size{brushSize_.width * kBrushScale * POSX, brushSize_.height * kBrushScale * POSY};
    return {finger.x - size.width / 2, finger.y - size.height, size.width, size.height};
}

bool Dust_Monster_BuildingView::onTouchesBegan(const engine::Touch& touch) {
    // Refused once the city is washed, while a finger already holds the cloud, while the cloud is
    // flying back, or when the touch misses the cloud.
    if (city_clean || fingerHolds() || black_cloud->getOpacity() != kFree ||
        !black_cloud->getBoundingBox().contains(touch_point))
        return true;
    takes(touch);
    Tap_Sound();
    cloud_held = true;
    black_cloud->setPosition(touch_point);
    // Ends the arrival flight if the cloud is caught on its way, which would otherwise pull it
    // from the finger. The scale is set again below because its effect may have stopped midway.
    black_cloud->stopAllActions();
    black_cloud->setOpacity(kTaken);
    black_cloud->setScale(kCloudScale * UniformScale);
    engine::audio().playEffect("Rain.mp3", true);
    return true;
}

void Dust_Monster_BuildingView::onTouchesMoved(const engine::Touch& touch) {
    if (!cloud_held || city_clean || !holds(touch)) return;
    black_cloud->setPosition(touch_point);
    wash();
}

// The rain erases the dirt under it and washes at most one point a move.
void Dust_Monster_BuildingView::wash() {
    const engine::Node& canvas = *dirt_layer.canvas();
    const float stretch = squeezeOf(canvas);
    const Vec2 centre = canvas.getPosition();
    // The canvas is stretched when drawn, so the brush width is divided by the same factor and
    // comes out as wide as rainFootprint says.
    rain_brush->setScale(kBrushScale * POSX / stretch, kBrushScale * POSY);
    // Undoes the stretch about the canvas's centre: with the centre at 512, a stretch of 1.25 and
    // a touch at 762, the brush goes to 512 + 250 / 1.25 = 712.
    dirt_layer.rub({centre.x + (touch_point.x - centre.x) / stretch, touch_point.y});
    // Tested before a point is struck off, so the win comes one move after the list got short
    // enough. The return matters: cityWashed has removed the canvas.
    if (wash_point.size() <= kPointsLeftWhenClean) {
        cityWashed();
        return;
    }
    const engine::Rect rain = rainFootprint(touch_point);
    for (auto point = wash_point.begin(); point != wash_point.end(); ++point) {
        if (rain.contains(at(*point))) {
            // Erasing invalidates the iterator, so the loop has to end here. A point listed three
            // times, such as (67.73, 70.52), takes three moves.
            wash_point.erase(point);
            return;
        }
    }
}

void Dust_Monster_BuildingView::cityWashed() {
    if (settingPanel()) settingPanel()->setVisible(true);
    progressBar()->Update_Progress(5);
    engine::audio().stopAllEffects();
    city_clean = true;
    dirt_layer.canvas()->removeFromParent();
    // With the hold dropped here, lifting the finger later does nothing in onTouchesEnded, which
    // would otherwise send the cloud home once more.
    cloud_held = false;
    letGo();
    const float right = 1.5f * engine::kWindowSize.width;
    // Takes 0.3 + 0.2 + 0.5 seconds, so the cloud is gone a second before View_Change, which is
    // due after 2.
    black_cloud->runAction(engine::sequence(engine::moveTo(kBackSeconds, at(kCloudX, kCloudHomeY)),
                                            engine::delay(0.2f),
                                            engine::moveTo(0.5f, {right, kCloudHomeY * POSY})));
    scheduleOnce("View_Change", kNextAfterWash, [this] { View_Change(); });
    for (engine::Sprite* cloud : white_cloud) {
        cloud->runAction(engine::sequence(engine::delay(0.5f + 0.5f * engine::randomFraction()),
                                          engine::moveTo(2, {right, kCloudHomeY * POSY})));
    }
}

void Dust_Monster_BuildingView::onTouchesEnded(const engine::Touch& touch) {
    if (!cloud_held || !holds(touch)) return;
    letGo();
    cloud_held = false;
    // For these 0.3 seconds the opacity stays 254 and onTouchesBegan refuses the cloud; the last
    // step frees it.
    black_cloud->runAction(
        engine::sequence(engine::moveTo(kBackSeconds, at(kCloudX, kCloudHomeY)),
                         engine::change([](engine::Node& cloud) { cloud.setOpacity(kFree); })));
    ScaleInOutEffect(black_cloud, kBackSeconds);
    // Ends the rain sound, which has looped since the cloud was taken.
    engine::audio().stopAllEffects();
    if (settingPanel()) settingPanel()->setVisible(true);
}

void Dust_Monster_BuildingView::View_Change() {
    // Set before the hub is created, whose build reads it; 4 is the play phase.
    globals.DustMonster_Count = 4;
    replaceSceneFrom(*this, TransitionRoundFade::create(1, Dust_MonsterView::createScene()));
}

}  // namespace game
