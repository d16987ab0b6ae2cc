#pragma once

#include "tools/Svg.h"

namespace ludo {

// The shapes the controls are built of: raised like the die (a face on a darker lip, a soft
// shadow under both), in picture pixels.
struct Box {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double radius = 0.0;
};

// A shadow fading out over a few faint steps, dropped below the shape it belongs to.
void SoftShadow(Svg& svg, const Box& box, double opacity);
void SoftShadow(Svg& svg, SvgPoint centre, double radius, double opacity);

// `box` is the whole control, lip included; its face is `lip` shorter.
void RaisedBox(Svg& svg, const Box& box, Rgb face, Rgb lip, double lipHeight);
// A disc of `radius` whose face sits `lipHeight` above its lip, the two centred on `centre`.
void RaisedDisc(Svg& svg, SvgPoint centre, double radius, Rgb face, Rgb lip, double lipHeight);

}  // namespace ludo
