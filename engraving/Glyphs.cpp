#include "engraving/Glyphs.h"
