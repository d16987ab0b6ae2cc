#pragma once

// The simulator reads a match's position records with board's own reader.
#include "board/BoardData.h"
