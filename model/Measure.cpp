#include "model/Measure.h"
