#pragma once

// Everything that a layout function is written in. For source files only: a header includes what it names.

#include "core/kit/Buttons.h"
#include "core/kit/Caption.h"
#include "core/kit/Frame.h"
#include "core/kit/Theme.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "screens/kit/Displays.h"
#include "screens/kit/Flourishes.h"
