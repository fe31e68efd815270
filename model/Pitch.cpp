#include "model/Pitch.h"
