#pragma once

// The whole widget kit.

#include "app/frame/kit/dialog.h"
#include "app/frame/kit/guards.h"
#include "app/frame/kit/lists.h"
#include "app/frame/kit/page.h"
