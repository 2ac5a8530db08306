/*
 * Sums each row of weights afresh, so InitTotal can be run again after a change.
 */
#include "core/stage/S_TreeData.h"

#include <numeric>

namespace snackvolt {

void S_TreeData::InitTotal() {
    for (int row = 0; row < kRows; ++row)
        total[row] = std::reduce(List_Prob[row].begin(), List_Prob[row].end());
}

}  // namespace snackvolt
