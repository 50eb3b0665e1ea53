// An engine file that reaches up into the framework: the layer check must refuse it.
#pragma once

#include "framework/Base.h"
