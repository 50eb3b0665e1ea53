// The model may read the shell's kernel beneath it.
#pragma once

#include "shell/common/Kernel.h"
