// A kernel file of the shell that reaches up into the model, a subsystem above it: refused.
#pragma once

#include "model/Row.h"
