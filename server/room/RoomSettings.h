#pragma once

#include <array>
#include <string>

#include "core/bots/BotLevel.h"
#include "core/rules/MatchRecord.h"
#include "core/rules/MatchRoutes.h"
#include "server/protocol/ClientMessage.h"

namespace ludo::server {

// What a room's creator chose.
struct RoomSettings {
    int players = 4;
    protocol::RoomMode mode = protocol::RoomMode::Bot;
    int color = 0;  // the creator's PlayerColor; the other seats follow the game's table
    double turnSeconds = 20.0;
    bots::BotLevel level = bots::BotLevel::Normal;  // of the seats left open at the start
};

// What the server sets for every room.
struct RoomTiming {
    double graceSeconds = 60.0;    // a person disconnected this long is away
    double computerSeconds = 1.0;  // the pause before a computer's roll while anyone watches
    int timeoutsToAway = 3;        // turns in a row the timer played for a person
};

// The routes of a match of each player count, by count; made once from the position files.
using RoutesByPlayers = std::array<rules::MatchRoutes, rules::MAX_PLAYERS + 1>;

}  // namespace ludo::server
