#include "model/Ornament.h"
