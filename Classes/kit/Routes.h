// Which scene follows which across levels, said in one place: the town, the level that each `RunningPhase`
// opens, and the reward board that a full progress bar pushes. The kit leads there without knowing the
// levels.
#pragma once

#include <array>
#include <functional>

namespace engine {
class Scene;
}

namespace game {

using SceneFactory = std::function<engine::Scene*()>;

struct Routes {
    static constexpr int kLevels = 6;

    SceneFactory town;
    // By `RunningPhase`: 1 bath, 2 cooking, 3 dress-up, 4 reward board, 5 fire monster, 6 trash monster.
    std::array<SceneFactory, kLevels + 1> levels;
    // Pushed over the running level when the progress bar earns a photo; it pops itself.
    SceneFactory rewardBoard;
    // The cooking phases that follow the vegetable slicing.
    SceneFactory cookingPlayarea;
};

// Filled in Routes.cpp with every scene of the game that has been built; tests may replace entries.
Routes& routes();
// Puts back the game's own table.
void resetRoutes();

// The scene of a route. Where no factory has been given it is reported, and the town stands in (or, for the
// town itself, an empty scene of its name), so that a child is never left on an empty screen.
engine::Scene* townScene();
engine::Scene* levelScene(int runningPhase);
engine::Scene* rewardBoardScene();
engine::Scene* cookingPlayareaScene();

}  // namespace game
