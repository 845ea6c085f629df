/*
 * Turns a level number into a new object of its class, so that callers need just BaseLevel; a
 * further level needs an include and a case here.
 */
#include "game/levels/Levels.h"

#include "game/levels/Level1.h"
#include "game/levels/Level10.h"
#include "game/levels/Level11.h"
#include "game/levels/Level12.h"
#include "game/levels/Level13.h"
#include "game/levels/Level14.h"
#include "game/levels/Level2.h"
#include "game/levels/Level3.h"
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level7.h"
#include "game/levels/Level8.h"
#include "game/levels/Level9.h"

namespace game {

// The object is bare: Create has still to be called with the level's clip. Each call starts with
// fresh members, so progress that must outlive a level belongs in statics, such as those of
// SavePoints.
std::shared_ptr<BaseLevel> MakeLevel(int number) {
    switch (number) {
        case 1:
            return std::make_shared<Level1>();
        case 2:
            return std::make_shared<Level2>();
        case 3:
            return std::make_shared<Level3>();
        case 4:
            return std::make_shared<Level4>();
        case 5:
            return std::make_shared<Level5>();
        case 6:
            return std::make_shared<Level6>();
        case 7:
            return std::make_shared<Level7>();
        case 8:
            return std::make_shared<Level8>();
        case 9:
            return std::make_shared<Level9>();
        case 10:
            return std::make_shared<Level10>();
        case 11:
            return std::make_shared<Level11>();
        case 12:
            return std::make_shared<Level12>();
        case 13:
            return std::make_shared<Level13>();
        case 14:
            return std::make_shared<Level14>();
        default:
            // Numbers outside 1 to 14 throw, so callers get no null pointer: 15 gives "There is no
            // level 15".
            throw std::out_of_range("There is no level " + std::to_string(number));
    }
}

}  // namespace game
