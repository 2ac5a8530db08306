/*
 * Sums each row of weights, over all outcomes and over piece outcomes alone, clearing old sums
 * first so that a repeat doesn't double them.
 */
#include "core/stage/MysteryData.h"

namespace snackvolt {

void MysteryData::InitTotal() {
    total = {};
    totalonlyItem = {};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            total[row] += List_Prob[row][column];
            if (IsPieceOutcome(static_cast<MysteryItemType>(column)))
                totalonlyItem[row] += List_Prob[row][column];
        }
    }
}

}  // namespace snackvolt
