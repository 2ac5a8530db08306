#pragma once

// Everything that a layout function is written in. For source files only: a header includes what it names.

#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "screens/kit/Buttons.h"
#include "screens/kit/Caption.h"
#include "screens/kit/Displays.h"
#include "screens/kit/Flourishes.h"
#include "screens/kit/Frame.h"
#include "screens/kit/Theme.h"
