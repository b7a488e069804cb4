#include "boom_correction.h"
