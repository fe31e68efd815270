#include "model/Note.h"
