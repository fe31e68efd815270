#include "playback/Sequencer.h"
