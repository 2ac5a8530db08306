/*
 * Lists, for each record type, which members are stored and under which names, and leaves what
 * happens to them to the visitor. The overloads of ForEachField are chosen by the record's type,
 * so a visitor that meets a nested record can call ForEachField again and walk down the whole
 * tree. Members are handed over as writable references, which is what lets one list fill a record
 * as well as print it. A member that isn't listed is neither read nor written.
 */
#pragma once

#include "core/save/SavedFields.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "core/stage/Stage.h"
#include "core/stage/WorldData.h"

// The fields of each stored record, in the order of its JSON form. ForEachField calls `visit(name, field)`
// for each of them; the same list serves the reader and the writer.

namespace snackvolt {

/// A row of spawn flags, which a stage without its own gravity stores as null.
struct RowFlags {
    // Refers into the record being visited, so it must not outlive that visit.
    Stage::SpawnLine& rows;
    // Only the writer goes by this. The reader takes whatever rows the JSON holds.
    bool isUsed;
};

// The member's name becomes the JSON key, so renaming a member also changes the stored form: older
// files would then leave it at its default. The macro relies on the parameters being called
// `record` and `visit`.
#define FIELD(name) visit(#name, record.name)
// Passes a temporary, so a visitor has to take its field as `auto&&`; a plain `auto&` would not
// compile.
#define ROW_FIELD(name) visit(#name, RowFlags{record.name, record.isUseGravity})

template <class Visit>
void ForEachField(PanelData& record, Visit&& visit) {
    FIELD(paneltype);
    FIELD(defence);
    FIELD(value);
    FIELD(addData);
}

template <class Visit>
void ForEachField(Pannels& record, Visit&& visit) {
    FIELD(listinfo);
}

template <class Visit>
void ForEachField(MissionInfo& record, Visit&& visit) {
    FIELD(type);
    FIELD(kind);
    FIELD(count);
}

template <class Visit>
void ForEachField(ConveyerBeltInfo& record, Visit&& visit) {
    FIELD(Type);
    FIELD(Dir_In);
    FIELD(Dir_Out);
    FIELD(WaropIndex);
}

template <class Visit>
void ForEachField(Stage& record, Visit&& visit) {
    // The order decides only how the output is laid out, since the reader looks each field up by
    // name.
    FIELD(DropDirs);
    FIELD(isUseGravity);
    FIELD(panels);
    FIELD(items);
    FIELD(colors);
    FIELD(focus);
    FIELD(defaultSpawnLine);
    FIELD(foodSpawnLine);
    FIELD(SpiralSpawnLine);
    FIELD(DonutSpawnLine);
    FIELD(TimeBombSpawnLine);
    FIELD(MysterySpawnLine);
    FIELD(ChameleonSpawnLine);
    FIELD(KeySpawnLine);
    // The flag is copied from isUseGravity at the moment of each visit. With it false, the writer
    // stores these eight as null, whatever the rows contain.
    ROW_FIELD(defaultSpawnLineY);
    ROW_FIELD(foodSpawnLineY);
    ROW_FIELD(SpiralSpawnLineY);
    ROW_FIELD(DonutSpawnLineY);
    ROW_FIELD(TimeBombSpawnLineY);
    ROW_FIELD(MysterySpawnLineY);
    ROW_FIELD(ChameleonSpawnLineY);
    ROW_FIELD(KeySpawnLineY);
    FIELD(appearColor);
    FIELD(scoreStar1);
    FIELD(scoreStar2);
    FIELD(scoreStar3);
    FIELD(limit_Move);
    FIELD(missionType);
    FIELD(isOrderNMission);
    FIELD(isOrderSMission);
    FIELD(isWaferMission);
    FIELD(isFoodMission);
    FIELD(isBearMission);
    FIELD(isIceCreamMission);
    FIELD(isJamMission);
    FIELD(isScoreMission);
    FIELD(missionInfo);
    FIELD(food_MaxExist);
    FIELD(food_Interval);
    FIELD(food_SpawnCnt);
    FIELD(Spiral_MinExist);
    FIELD(Spiral_MaxExist);
    FIELD(Spiral_Interval);
    FIELD(Spiral_SpawnCnt);
    FIELD(Donut_MinExist);
    FIELD(Donut_MaxExist);
    FIELD(Donut_Interval);
    FIELD(Donut_SpawnCnt);
    FIELD(TimeBomb_MinExist);
    FIELD(TimeBomb_MaxExist);
    FIELD(TimeBomb_Interval);
    FIELD(TimeBomb_SpawnCnt);
    FIELD(TimeBomb_FirstCount);
    FIELD(Bear_MaxExist);
    FIELD(Bear_Interval);
    FIELD(IceCream_Interval);
    FIELD(IceCreamCreator_Interval);
    FIELD(Mystery_SettingType);
    FIELD(Mystery_MinExist);
    FIELD(Mystery_MaxExist);
    FIELD(Mystery_Interval);
    FIELD(Mystery_SpawnCnt);
    FIELD(Chameleon_MinExist);
    FIELD(Chameleon_MaxExist);
    FIELD(Chameleon_Interval);
    FIELD(Chameleon_SpawnCnt);
    FIELD(Key_MinExist);
    FIELD(Key_MaxExist);
    FIELD(Key_Interval);
    FIELD(Key_SpawnCnt);
    FIELD(S_Tree_SettingType);
    FIELD(BaubleTreeItem);
    FIELD(BaubleTreeItemColor);
}

template <class Visit>
void ForEachField(WorldData& record, Visit&& visit) {
    FIELD(m_DicMissionType);
}

template <class Visit>
void ForEachField(MysteryData& record, Visit&& visit) {
    FIELD(List_Prob);
    FIELD(total);
    FIELD(totalonlyItem);
}

template <class Visit>
void ForEachField(S_TreeData& record, Visit&& visit) {
    FIELD(List_Prob);
    FIELD(total);
}

template <class Visit>
void ForEachField(SSD& record, Visit&& visit) {
    FIELD(BestScore);
    FIELD(BestStartCnt);
    FIELD(FailCount);
    FIELD(TotalPlayCnt);
    FIELD(TotalClearCnt);
    FIELD(TotalFailCnt);
}

template <class Visit>
void ForEachField(GameData& record, Visit&& visit) {
    // Spelled out because the key differs from the member in its first letter. FIELD would look
    // for "myGold" and miss the stored value.
    visit("MyGold", record.myGold);
    FIELD(BestStars);
    FIELD(BestStartData);
    FIELD(MyStar);
    FIELD(MyItemCnt);
    // The save's remaining fields come from kSavedFields, so one added there enters the JSON
    // without a change here. Their types differ, hence the visit: it unpacks the member pointer,
    // and the field reaches the visitor with its own type.
    for (const SavedField& field : kSavedFields)
        std::visit([&](auto member) { visit(field.name, record.*member); }, field.member);
}

#undef FIELD
#undef ROW_FIELD

}  // namespace snackvolt
