#include "model/TuneTemplate.h"
