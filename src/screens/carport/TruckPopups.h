#pragma once

namespace snackvolt {

class GameObject;

// The popups about trucks. They only show things, so a PausePop without its widgets is all the logic they
// have.
void BuildTruckSalePop(GameObject& popup);
void BuildTruckAlbumPop(GameObject& popup);
void BuildRewardTruckPop(GameObject& popup);
void BuildBestTruckPop(GameObject& popup);
void BuildTruckTutorialPop(GameObject& popup);

}  // namespace snackvolt
