/*
 * Builds the board picture as one SVG text, painting back to front so that later shapes cover
 * earlier ones. MakeBoardStyle first resolves a theme and the user's colour into colours and marks
 * for each seat; BoardSvg then lays down the base, the yards, the cells and finally the centre.
 * Positions come from the geometry functions in board units with y up, and ToPicture and Around
 * turn them into pixels with y down. Seats count from 1, so the style's arrays are read at seat -
 * 1.
 */
#include "tools/BoardArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/BoardGeometry.h"
#include "tools/Svg.h"

namespace ludo {

namespace {

namespace geo = geometry;
using Kind = geo::CellRole::Kind;

constexpr double PIXELS = BOARD_PICTURE_PIXELS;
constexpr double CELL = PIXELS / GRID_SIZE;  // 36
constexpr double GAP = 1.5;                       // half the width of a grid line
constexpr double TILE_RADIUS = 6.0;
constexpr double RIM_RADIUS = 20.0;
constexpr double YARD_INSET = 3.0;
constexpr double YARD_RADIUS = 18.0;
constexpr double PANEL_HALF = 2.0 * CELL;
constexpr double PANEL_RADIUS = 22.0;
constexpr double SPOT_RING = 3.5;
constexpr double SHADOW_DROP = 4.0;
constexpr double STAR_OUTER = 12.5;
constexpr double STAR_INNER = 5.6;
constexpr double HUB_RADIUS = 15.0;
constexpr double YARD_MARK = 17.0;  // the seat's mark in the middle of its yard
constexpr double SPOT_MARK = 22.0;
constexpr double HOME_MARK = 7.5;   // on each cell of the home column
constexpr double PATH_TINT = 0.35;  // of the way from the seat colour to white

// Board units to pixels, y down.
SvgPoint ToPicture(platform::Vec2 point) {
    // The board's origin lands on the picture's middle, (270, 270). A point one CELL_PITCH right
    // and one up moves 36 pixels each way, to (306, 234).
    const double scale = CELL / CELL_PITCH;
    return {PIXELS / 2.0 + point.x * scale, PIXELS / 2.0 - point.y * scale};
}

// A shape's corner, given in board units from `centre`.
SvgPoint Around(SvgPoint centre, platform::Vec2 offset) {
    // ToPicture also shifts to the picture's middle; taking that half off again leaves just the
    // scaled and flipped offset to add to `centre`.
    const SvgPoint at = ToPicture(offset);
    return {centre.x + at.x - PIXELS / 2.0, centre.y + at.y - PIXELS / 2.0};
}

SvgPoint Offset(SvgPoint point, double dx, double dy) { return {point.x + dx, point.y + dy}; }

std::vector<SvgPoint> Star(SvgPoint centre) {
    std::vector<SvgPoint> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, straight up when y points down, and steps by 36 degrees. Even
        // corners lie on the outer radius and odd ones on the inner, which makes five points.
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const double radius = i % 2 == 0 ? STAR_OUTER : STAR_INNER;
        points.push_back(Offset(centre, radius * std::cos(angle), radius * std::sin(angle)));
    }
    return points;
}

// An arrowhead on the seat's last track cell, pointing into its home column.
std::vector<SvgPoint> Arrow(int seat, SvgPoint centre) {
    // Seat 1's home column runs upwards, so its tip is above the centre. Each quarter turn maps
    // (x, y) to (y, -x): seat 2's tip becomes (0.11, 0) and points right.
    const platform::Vec2 seatOne[] = {{0.0f, 0.11f}, {0.1f, -0.05f}, {-0.1f, -0.05f}};
    std::vector<SvgPoint> points;
    for (platform::Vec2 corner : seatOne)
        points.push_back(Around(centre, geo::TurnToSeat(corner, seat)));
    return points;
}

void DrawYard(Svg& svg, const BoardStyle& style, int seat) {
    const SvgPoint centre = ToPicture(geo::YardCentre(seat));
    const double half = YARD_SIZE * CELL / 2.0 - YARD_INSET;
    svg.Rect(centre.x - half, centre.y - half, 2 * half, 2 * half, YARD_RADIUS,
             Paint::Fill(style.seatColors[seat - 1]));
    // The shadow goes under the panel and 4 pixels lower, so it shows only along the bottom edge.
    svg.Rect(centre.x - PANEL_HALF, centre.y - PANEL_HALF + SHADOW_DROP, 2 * PANEL_HALF,
             2 * PANEL_HALF, PANEL_RADIUS, Paint::Fill(BLACK, style.shadowOpacity));
    svg.Rect(centre.x - PANEL_HALF, centre.y - PANEL_HALF, 2 * PANEL_HALF, 2 * PANEL_HALF,
             PANEL_RADIUS, Paint::Fill(style.panel));
    const SeatMark mark = style.marks[seat - 1];
    const Rgb ink = style.inks[seat - 1];
    svg.Path(MarkPath(mark, centre, YARD_MARK), Paint::Fill(ink));
    for (const platform::Vec2& spot : geo::YardSpots(seat)) {
        const SvgPoint at = ToPicture(spot);
        svg.Path(MarkPath(mark, Offset(at, 0, SHADOW_DROP / 2), SPOT_MARK),
                 Paint::Fill(BLACK, style.shadowOpacity));
        svg.Path(MarkPath(mark, at, SPOT_MARK),
                 Paint::Outlined(style.spotColors[seat - 1], style.seatColors[seat - 1], SPOT_RING));
    }
}

void DrawCell(Svg& svg, const BoardStyle& style, int global) {
    const geo::CellRole role = geo::RoleOfCell(global);
    const geo::Square square = geo::SquareOfCell(global);
    // Track and star cells have seat 0, so lookups at role.seat - 1 must stay behind a check of
    // the kind, or they would read index -1.
    const bool seatTile = role.kind == Kind::Entry || role.kind == Kind::HomeColumn;
    const Rgb fill = seatTile ? style.pathColors[role.seat - 1] : style.tile;
    // A 36 pixel cell loses 1.5 on each side: the tile is 33 wide, and 3 pixels of the base stay
    // visible between neighbours as the grid line.
    svg.Rect(square.col * CELL + GAP, square.row * CELL + GAP, CELL - 2 * GAP, CELL - 2 * GAP,
             TILE_RADIUS, Paint::Fill(fill));

    const SvgPoint centre = ToPicture(geo::CellPosition(global));
    if (role.kind == Kind::Star) svg.Polygon(Star(centre), Paint::Fill(style.star));
    if (role.kind == Kind::Entry) svg.Polygon(Star(centre), Paint::Fill(style.inks[role.seat - 1]));
    if (role.kind == Kind::HomeColumn)
        svg.Path(MarkPath(style.marks[role.seat - 1], centre, HOME_MARK),
                 Paint::Fill(style.inks[role.seat - 1]));
    // No role marks the cell before a home column, so its number is compared with each seat's.
    for (int seat = 1; seat <= rules::SEATS; ++seat)
        if (global == geo::LastTrackCell(seat))
            svg.Polygon(Arrow(seat, centre),
                        Paint::Outlined(style.inks[seat - 1], style.inks[seat - 1], 3.0));
}

void DrawCentre(Svg& svg, const BoardStyle& style) {
    const SvgPoint middle{PIXELS / 2.0, PIXELS / 2.0};
    const double reach = 1.5 * CELL - GAP;  // to the corners of the centre's 3 x 3 square
    // The reach of 52.5 pixels goes back to board units because TurnToSeat and Around work in
    // those.
    const auto corner = static_cast<float>(reach * CELL_PITCH / CELL);
    for (int seat = 1; seat <= rules::SEATS; ++seat) {
        std::vector<SvgPoint> triangle;
        for (platform::Vec2 point : {platform::Vec2{-corner, -corner},
                                     platform::Vec2{corner, -corner}, platform::Vec2{0.0f, 0.0f}})
            triangle.push_back(Around(middle, geo::TurnToSeat(point, seat)));
        svg.Polygon(triangle, Paint::Fill(style.pathColors[seat - 1]));
    }
    // Thin lines between the triangles, like the grid between the cells.
    for (const double side : {-1.0, 1.0})
        svg.Line(Offset(middle, -reach, -side * reach), Offset(middle, reach, side * reach),
                 Paint::Line(style.base, 2 * GAP));
    // The hub comes last, to cover the point where the triangles' tips and both lines meet.
    svg.Circle(Offset(middle, 0, SHADOW_DROP / 2), HUB_RADIUS,
               Paint::Fill(BLACK, style.shadowOpacity));
    svg.Circle(middle, HUB_RADIUS, Paint::Fill(style.panel));
}

}  // namespace

BoardStyle MakeBoardStyle(GameTheme theme, PlayerColor userColor) {
    const bool dark = theme == GameTheme::Dark;
    const ThemePalette& palette = PaletteOf(theme);
    BoardStyle style;
    style.base = palette.board.base;
    style.tile = palette.board.tile;
    style.star = palette.board.star;
    style.panel = palette.board.panel;
    style.shadowOpacity = palette.board.shadowOpacity;
    // The tile and panel colours must be set before this loop, since the tints are mixed towards
    // them.
    for (int k = 0; k < rules::SEATS; ++k) {
        // Wraps round the four colours: a user colour of 2 gives seats 1 to 4 the colours 2, 3, 0
        // and 1.
        const int color = (static_cast<int>(userColor) + k) % 4;
        style.seatColors[k] = palette.seats[color];
        style.pathColors[k] = Mix(style.seatColors[k], style.tile, PATH_TINT);
        style.spotColors[k] = Mix(style.seatColors[k], style.panel, dark ? 0.7 : 0.72);
        style.inks[k] = palette.inks[color];
        style.marks[k] = MarkOf(static_cast<PlayerColor>(color));
    }
    return style;
}

std::string BoardSvg(const BoardStyle& style) {
    Svg svg(PIXELS);
    svg.Rect(0, 0, PIXELS, PIXELS, RIM_RADIUS, Paint::Fill(style.base));
    for (int seat = 1; seat <= rules::SEATS; ++seat) DrawYard(svg, style, seat);
    // Final cells lie inside the centre square, where DrawCentre's triangles stand for them.
    for (int global = 0; global < rules::CELL_COUNT; ++global)
        if (geo::RoleOfCell(global).kind != Kind::Final) DrawCell(svg, style, global);
    DrawCentre(svg, style);
    return svg.Text();
}

}  // namespace ludo
