// The city wash: the monster has left the city grey with dirt, and the child drags a black rain cloud over
// it; wherever the rain falls the dirt runs off and the clean city shows. Then the hub's play phase follows.
#pragma once

#include <array>
#include <vector>

#include "Classes/kit/MonsterScene.h"
#include "Classes/kit/RubAwayCover.h"
#include "engine/core/Geometry.h"

namespace game {

class Dust_Monster_BuildingView : public MonsterScene<Dust_Monster_BuildingView> {
public:
    static constexpr SceneValues kValues = [] {
        SceneValues values = monsterValues("Dust_Monster_BuildingView");
        values.tapSound = "tap button.mp3";
        values.startVocal = "WE NEED TO CLEAN THE CITY TAP ON THE CLOUD FOR RAIN .mp3";
        values.startVocalDelay = 1;
        values.inputLock = InputLock::forSeconds(5);
        values.updatesEachFrame = true;
        return values;
    }();
    // The wash is done once no more than this many of the points are left.
    static constexpr std::size_t kPointsLeftWhenClean = 8;
    // The rain's footprint: the brush's picture this many times over, hanging below the cloud.
    static constexpr float kBrushScale = 7;

private:
    // Where the rain washes for a cloud at `finger`, in the layer's space.
    engine::Rect rainFootprint(engine::Vec2 finger) const;
    void build() override;
    void update(float seconds) override;
    void Idle_Expression();
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void wash();
    void cityWashed();
    void View_Change();

    // The touch point of the frame, in the layer's space.
    const engine::Vec2& touch_point = Touch_Location;
    // The dirty city over the clean one, until the rain's brush erases it.
    RubAwayCover dirt_layer;
    engine::Sprite* rain_brush = nullptr;
    engine::Size brushSize_;
    std::array<engine::Sprite*, 5> white_cloud{};
    engine::Sprite* black_cloud = nullptr;
    engine::SkeletonNode* city_girl = nullptr;
    std::vector<engine::Vec2> wash_point;
    bool cloud_held = false;
    bool city_clean = false;
};

}  // namespace game
