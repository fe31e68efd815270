#include "model/Score.h"
