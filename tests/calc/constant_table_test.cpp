#include "constant_table.h"
