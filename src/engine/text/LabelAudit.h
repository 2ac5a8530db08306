#pragma once

#include <string>
#include <vector>

namespace snackvolt {

/// Describes every label in view that had to shrink too far to be read, sticks out of the design area, has
/// a letter that no font has, or was broken so that a word stands alone on a line. Labels that scroll or that
/// a camera looks at may stick out. For tests and tools.
std::vector<std::string> AuditLabels();

}  // namespace snackvolt
