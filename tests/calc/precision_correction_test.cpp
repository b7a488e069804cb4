#include "precision_correction.h"
