// The pictograms of the command panel, the map filters, the windows' markers and the journal.
#include "widgets/UIPictograms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Angles here are in radians on a screen whose y grows downwards, so they turn clockwise: 0 points
// right, kPi / 2 down, kPi left and -kPi / 2 up. The arcs, stars and hexagons below all count on
// this.
constexpr float kPi = 3.14159265f;

// Picture names and the pictogram each one shows; several names may share one.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kIcons{{
    {"Map", "Map"},
    {"Reinforcements", "Reinforcements"},
    {"Force_Pool", "ForcePool"},
    {"Objectives", "Objectives"},
    {"Rule_Book", "RuleBook"},
    {"Next_Game", "NextGame"},
    {"Alliance", "Alliance"},
    {"Land_Forces", "LandForces"},
    {"Naval_Forces", "NavalForces"},
    {"Hex_Grid", "HexGrid"},
    {"Countries", "Countries"},
    {"Distances", "Distances"},
    {"Expeditionary_Force", "Expeditionary"},
    {"Alignment", "Countries"},
    {"Spanish_War_Level", "ForeignWar"},
    {"Builds", "Builds"},
    {"Conquered", "Conquered"},
    {"Entry", "Entry"},
    {"Exile", "Exile"},
    {"Invaded", "Invaded"},
    {"Maybe", "Maybe"},
    {"Neutrality", "Neutrality"},
    {"NoRoll", "NoRoll"},
    {"Objective", "Objective"},
    {"Return", "Return"},
    {"Selected", "Selected"},
    {"Tooltip_Prod_All", "ProduceAll"},
    {"Tooltip_Prod_Landwehr", "ProduceLandwehr"},
    {"Tooltip_Prod_Naval", "ProduceNaval"},
}};

// A table apart from kIcons, read by EventPictogram; both may name the same shape, as with
// "Countries" and "Expeditionary". The right-hand name must match a branch of Draw letter for
// letter, or nothing is painted. The array's size is written out, so a new row needs the count
// raised with it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kEvents{{
    {"TF_Orders_Battle", "Battle"},
    {"TF_Orders_Join_Battle", "JoinBattle"},
    {"TF_Orders_Naval_Battle", "NavalBattle"},
    {"TF_Orders_Guard_Commitment", "Guard"},
    {"TF_Orders_Cavalry_Charge", "CavalryCharge"},
    {"TF_Orders_Counter_Attack", "CounterAttack"},
    {"TF_Orders_Rear_Maneuver", "RearManeuver"},
    {"TF_Orders_Withdraw", "Withdraw"},
    {"TF_Orders_Advance_in_Hex", "Advance"},
    {"TF_Orders_Intercept", "Intercept"},
    {"TF_Orders_Run_The_Blockade", "RunTheBlockade"},
    {"TF_Orders_Besiege", "Besiege"},
    {"Surrender", "Surrender"},
    {"Under_Construction2", "Reinforcements"},
    {"Exchange_Prisoners", "Exchange"},
    {"TimeRule", "Hourglass"},
    {"Forum", "Forum"},
    {"Advanced", "Scroll"},
    {"Icon_Expeditionary_Force", "Expeditionary"},
    {"Icon_Alignment", "Countries"},
    {"Icon_Spanish_War_Level", "ForeignWar"},
}};

// Looks a name up by walking the table from the top; the first exact, case-sensitive match wins. N
// is deduced, so tables of different lengths share this one function.
template <std::size_t N>
std::string Find(const std::array<std::pair<std::string_view, std::string_view>, N>& table, std::string_view name) {
  for (const auto& [key, shape] : table)
    if (key == name) return std::string(shape);
  // A name without a row gives an empty string, which DrawPictogram answers with false.
  return {};
}

// The rectangle of a pictogram and the strokes that fit its size.
struct Frame {
  // Borrowed for the length of one drawing call; a Frame never frees it.
  ImDrawList* list;
  // The top-left and bottom-right corners, in pixels.
  ImVec2 a, b;
  // Shapes are painted in ink, and details are cut out of them by painting over in paper. Paper
  // should therefore match the background, and a cut has to come after the ink it cuts.
  ImU32 ink, paper;
  float w() const { return b.x - a.x; }
  float h() const { return b.y - a.y; }
  // The shorter edge. Radii and stroke widths are taken from it, so circles stay round and lines
  // keep one weight when the rectangle is not square.
  float side() const { return std::min(w(), h()); }
  // Strokes are 8% of the shorter edge but at least 1.5 pixels: an edge of 40 gives 3.2, while an
  // edge of 15 would give 1.2 and is raised to 1.5.
  float line() const { return std::max(1.5f, side() * 0.08f); }
  // Turns fractions of the rectangle into pixels: with a = (10, 20) and b = (50, 60), at(0.5,
  // 0.25) is (30, 30). Nothing is clamped, so fractions outside 0 to 1 land outside the rectangle.
  ImVec2 at(float x, float y) const { return ImVec2(a.x + w() * x, a.y + h() * y); }
};

// Takes pixel positions, not fractions. The shaft stops at the base of the head, so that a thick
// line does not show beside the point of the arrow.
void Arrow(const Frame& f, ImVec2 from, ImVec2 to, ImU32 colour, float thickness) {
  float dx = to.x - from.x, dy = to.y - from.y;
  // The floor of 1 keeps the division below from dividing by zero when both ends coincide.
  float length = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  dx /= length, dy /= length;
  // The head keeps at least 4 pixels so that it still reads as an arrow at small sizes; it does
  // not shrink for a short shaft.
  float head = std::max(4.0f, f.side() * 0.17f);
  ImVec2 base(to.x - dx * head, to.y - dy * head);
  f.list->AddLine(from, base, colour, thickness);
  // (-dy, dx) is the direction turned by a right angle; the two rear corners lie 0.6 of the head's
  // length to either side of the shaft.
  f.list->AddTriangleFilled(to, ImVec2(base.x - dy * head * 0.6f, base.y + dx * head * 0.6f),
                            ImVec2(base.x + dy * head * 0.6f, base.y - dx * head * 0.6f), colour);
}

void Hexagon(const Frame& f, ImVec2 centre, float radius, float thickness) {
  ImVec2 points[6];
  for (int i = 0; i < 6; ++i) {
    float angle = kPi / 6 + float(i) * kPi / 3;
    points[i] = ImVec2(centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius);
  }
  f.list->AddPolyline(points, 6, f.ink, ImDrawFlags_Closed, thickness);
}

// Ten points 36 degrees apart, starting straight up: even ones are the five tips, odd ones the
// notches at 0.42 of the radius. The outline is concave, so it is filled as a fan of triangles
// round the centre, and % 10 joins the last point to the first.
void Star(const Frame& f, ImVec2 centre, float outer, ImU32 colour) {
  ImVec2 points[10];
  for (int i = 0; i < 10; ++i) {
    float radius = i % 2 ? outer * 0.42f : outer;
    float angle = -kPi / 2 + float(i) * kPi / 5;
    points[i] = ImVec2(centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius);
  }
  for (int i = 0; i < 10; ++i) f.list->AddTriangleFilled(centre, points[i], points[(i + 1) % 10], colour);
}

// The arm is measured from the centre in pixels, so the whole sign is twice as wide.
void Plus(const Frame& f, ImVec2 centre, float arm) {
  f.list->AddLine(ImVec2(centre.x - arm, centre.y), ImVec2(centre.x + arm, centre.y), f.ink, f.line() * 1.3f);
  f.list->AddLine(ImVec2(centre.x, centre.y - arm), ImVec2(centre.x, centre.y + arm), f.ink, f.line() * 1.3f);
}

// A formation's box: crossed for foot, one diagonal for horse, its size marked above it so that the box reads as
// a unit and not as a letter.
void UnitBox(const Frame& f, ImVec2 a, ImVec2 b, bool horse) {
  float line = f.line() * 0.8f;
  f.list->AddRect(a, b, f.ink, 0, 0, line);
  f.list->AddLine(ImVec2(a.x, b.y), ImVec2(b.x, a.y), f.ink, line);
  if (!horse) f.list->AddLine(a, b, f.ink, line);
  // The two marks rise above the box by 30% of its height, so the caller must leave that room: a
  // box from 0.36 to 0.8 has marks up to about 0.23. They stop one stroke short of the box, which
  // keeps them apart from its edge.
  float mid = (a.x + b.x) / 2, gap = (b.x - a.x) * 0.1f, tall = (b.y - a.y) * 0.3f;
  for (float x : {mid - gap, mid + gap}) f.list->AddLine(ImVec2(x, a.y - tall), ImVec2(x, a.y - line), f.ink, line);
}

// Two sabres crossed, their hilts below.
void Sabres(const Frame& f, float x0, float y0, float x1, float y1) {
  // The corners are fractions of the frame, unlike UnitBox, which takes pixels.
  float line = f.line() * 1.1f;
  f.list->AddLine(f.at(x0, y0), f.at(x1, y1), f.ink, line);
  f.list->AddLine(f.at(x1, y0), f.at(x0, y1), f.ink, line);
  // Each guard is a short stroke across its blade, centred 18% of the span from the lower end. For
  // a span of 0.18 to 0.82 that is 0.115, so the right guard runs from x 0.636 to 0.774 around
  // 0.705.
  float guardX = (x1 - x0) * 0.18f, guardY = (y1 - y0) * 0.18f;
  f.list->AddLine(f.at(x1 - guardX * 1.6f, y1 - guardY * 0.4f), f.at(x1 - guardX * 0.4f, y1 - guardY * 1.6f), f.ink,
                  line);
  f.list->AddLine(f.at(x0 + guardX * 1.6f, y1 - guardY * 0.4f), f.at(x0 + guardX * 0.4f, y1 - guardY * 1.6f), f.ink,
                  line);
}

void Ship(const Frame& f, float x0, float y0, float x1, float y1) {
  // A frame inside the frame: the fractions below refer to the ship's own rectangle, and line()
  // follows its size, so a smaller ship gets thinner strokes down to the floor.
  Frame s{f.list, f.at(x0, y0), f.at(x1, y1), f.ink, f.paper};
  s.list->AddQuadFilled(s.at(0.05f, 0.66f), s.at(0.95f, 0.66f), s.at(0.78f, 0.9f), s.at(0.22f, 0.9f), s.ink);
  s.list->AddLine(s.at(0.5f, 0.66f), s.at(0.5f, 0.08f), s.ink, s.line());
  // The sails begin 0.06 to either side of the mast's centre, which leaves a gap between canvas
  // and mast.
  s.list->AddTriangleFilled(s.at(0.56f, 0.1f), s.at(0.56f, 0.6f), s.at(0.9f, 0.6f), s.ink);
  s.list->AddTriangleFilled(s.at(0.44f, 0.2f), s.at(0.44f, 0.6f), s.at(0.14f, 0.6f), s.ink);
}

void Flag(const Frame& f, bool white) {
  f.list->AddLine(f.at(0.22f, 0.12f), f.at(0.22f, 0.9f), f.ink, f.line());
  ImVec2 q[4] = {f.at(0.24f, 0.16f), f.at(0.84f, 0.2f), f.at(0.8f, 0.54f), f.at(0.24f, 0.5f)};
  // The white flag is only an outline and returns here, before the filled cloth and its stripes
  // are painted.
  if (white) {
    f.list->AddQuad(q[0], q[1], q[2], q[3], f.ink, f.line() * 0.7f);
    return;
  }
  f.list->AddQuadFilled(q[0], q[1], q[2], q[3], f.ink);
  // The ends of the stripes stay just inside the cloth's slanting edges; longer ones would paint
  // paper over the background.
  f.list->AddLine(f.at(0.44f, 0.19f), f.at(0.44f, 0.51f), f.paper, f.line() * 0.9f);
  f.list->AddLine(f.at(0.62f, 0.19f), f.at(0.62f, 0.52f), f.paper, f.line() * 0.9f);
}

// A hammer, its handle from the grip to the head, the head across the handle.
void Hammer(const Frame& f, ImVec2 grip, ImVec2 head) {
  float dx = head.x - grip.x, dy = head.y - grip.y;
  // The same floor as in Arrow, against a grip and a head at one point.
  float length = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
  dx /= length, dy /= length;
  f.list->AddLine(grip, head, f.ink, f.line() * 1.1f);
  // The head grows with the handle and is lopsided: a handle of 100 pixels gets a head 16 thick
  // that reaches 38 to one side and 22.8 to the other. Swapping grip and head turns the hammer
  // round.
  float across = length * 0.38f, deep = length * 0.16f;
  ImVec2 back(head.x - dx * deep * 0.5f, head.y - dy * deep * 0.5f);
  ImVec2 front(head.x + dx * deep * 0.5f, head.y + dy * deep * 0.5f);
  f.list->AddQuadFilled(ImVec2(back.x - dy * across, back.y + dx * across),
                        ImVec2(front.x - dy * across, front.y + dx * across),
                        ImVec2(front.x + dy * across * 0.6f, front.y - dx * across * 0.6f),
                        ImVec2(back.x + dy * across * 0.6f, back.y - dx * across * 0.6f), f.ink);
}

void Anchor(const Frame& f, float x0, float y0, float x1, float y1) {
  // Positions and radii come from the anchor's own rectangle, but the stroke is taken from the
  // outer frame, so the anchor is drawn with the same base weight as what stands beside it.
  Frame s{f.list, f.at(x0, y0), f.at(x1, y1), f.ink, f.paper};
  float line = f.line();
  s.list->AddCircle(s.at(0.5f, 0.1f), s.side() * 0.09f, s.ink, 12, line * 0.8f);
  s.list->AddLine(s.at(0.5f, 0.19f), s.at(0.5f, 0.9f), s.ink, line);
  s.list->AddLine(s.at(0.3f, 0.32f), s.at(0.7f, 0.32f), s.ink, line);
  // From 27 to 153 degrees, by way of straight down: the curved arms at the foot. PathArcTo only
  // gathers points; PathStroke draws them and empties the path for the next user.
  s.list->PathArcTo(s.at(0.5f, 0.56f), s.side() * 0.36f, kPi * 0.15f, kPi * 0.85f, 16);
  s.list->PathStroke(s.ink, 0, line);
}

// A die seen from above, with its pips on the diagonal.
void Die(const Frame& f, ImVec2 a, ImVec2 b) {
  // The rounding and the pips are scaled by the width alone, so the box passed in should be about
  // square.
  f.list->AddRect(a, b, f.ink, (b.x - a.x) * 0.18f, 0, f.line() * 0.9f);
  float pip = (b.x - a.x) * 0.09f;
  for (float t : {0.27f, 0.5f, 0.73f})
    f.list->AddCircleFilled(ImVec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t), pip, f.ink, 10);
}

void Tower(const Frame& f, float x0, float y0, float x1, float y1) {
  float w = x1 - x0;
  // The body begins 22% down and the battlements reach to 23%, a small overlap that hides the
  // seam. The three battlements are 0.26 wide at 0, 0.37 and 0.74, so the last ends exactly at the
  // right edge.
  f.list->AddRectFilled(f.at(x0, y0 + (y1 - y0) * 0.22f), f.at(x1, y1), f.ink);
  for (float t : {0.0f, 0.37f, 0.74f})
    f.list->AddRectFilled(f.at(x0 + w * t, y0), f.at(x0 + w * (t + 0.26f), y0 + (y1 - y0) * 0.23f), f.ink);
  // The gate is cut out in paper and must follow the body.
  f.list->AddRectFilled(f.at(x0 + w * 0.38f, y1 - (y1 - y0) * 0.3f), f.at(x0 + w * 0.62f, y1), f.paper);
}

// Runs the one branch whose name equals the shape and answers true; an unknown name paints nothing
// and answers false. Within a branch the order of calls is the order of the layers, later ones on
// top.
bool Draw(const Frame& f, const std::string& shape) {
  ImDrawList* list = f.list;
  float line = f.line();
  if (shape == "Map") {
    // A map folded in three, a route across it to its goal.
    ImVec2 p[8] = {f.at(0.12f, 0.24f), f.at(0.37f, 0.16f), f.at(0.63f, 0.24f), f.at(0.88f, 0.16f),
                   f.at(0.88f, 0.76f), f.at(0.63f, 0.84f), f.at(0.37f, 0.76f), f.at(0.12f, 0.84f)};
    // Points 0 to 3 run along the top from left to right and 4 to 7 back along the bottom, so
    // point i stands above point 7 - i. Each panel takes two neighbours from the top and the two
    // below them.
    list->AddQuadFilled(p[0], p[1], p[6], p[7], f.ink);
    list->AddQuadFilled(p[1], p[2], p[5], p[6], f.ink);
    list->AddQuadFilled(p[2], p[3], p[4], p[5], f.ink);
    list->AddLine(p[1], p[6], f.paper, line * 0.5f);
    list->AddLine(p[2], p[5], f.paper, line * 0.5f);
    ImVec2 route[4] = {f.at(0.2f, 0.7f), f.at(0.36f, 0.52f), f.at(0.56f, 0.62f), f.at(0.7f, 0.42f)};
    list->AddPolyline(route, 4, f.paper, 0, line * 0.6f);
    float cross = f.side() * 0.07f;
    // The route ends at (0.7, 0.42), short of the goal, so that line and cross stay apart.
    ImVec2 goal = f.at(0.76f, 0.36f);
    list->AddLine(ImVec2(goal.x - cross, goal.y - cross), ImVec2(goal.x + cross, goal.y + cross), f.paper, line * 0.7f);
    list->AddLine(ImVec2(goal.x + cross, goal.y - cross), ImVec2(goal.x - cross, goal.y + cross), f.paper, line * 0.7f);
  } else if (shape == "Reinforcements") {
    // A formation joined by one more.
    UnitBox(f, f.at(0.1f, 0.46f), f.at(0.66f, 0.84f), false);
    Plus(f, f.at(0.76f, 0.26f), f.side() * 0.15f);
  } else if (shape == "ForcePool") {
    // Counters waiting in a stack.
    const float offsets[3] = {0.0f, 0.11f, 0.22f};
    for (float o : offsets) {
      // Each pass shifts the counter 0.11 to the left and down, from the rearmost to the front one
      // at (0.08, 0.38) to (0.62, 0.78). The paper outline separates each from the one it covers.
      ImVec2 a = f.at(0.3f - o, 0.16f + o), b = f.at(0.84f - o, 0.56f + o);
      list->AddRectFilled(a, b, f.ink, f.side() * 0.05f);
      list->AddRect(a, b, f.paper, f.side() * 0.05f, 0, line * 0.5f);
    }
    // Lies within the front counter with ink and paper swapped, so that UnitBox, which draws in
    // ink, shows up on the filled counter.
    Frame front{list, f.at(0.14f, 0.4f), f.at(0.58f, 0.76f), f.paper, f.ink};
    UnitBox(front, front.at(0.2f, 0.36f), front.at(0.8f, 0.8f), false);
  } else if (shape == "Objectives") {
    // A target.
    ImVec2 centre = f.at(0.5f, 0.5f);
    list->AddCircle(centre, f.side() * 0.36f, f.ink, 28, line);
    list->AddCircle(centre, f.side() * 0.21f, f.ink, 24, line);
    list->AddCircleFilled(centre, f.side() * 0.08f, f.ink, 12);
  } else if (shape == "RuleBook") {
    // A bound book with a title on its cover.
    ImVec2 a = f.at(0.24f, 0.14f), b = f.at(0.78f, 0.86f);
    list->AddRectFilled(a, b, f.ink, f.side() * 0.05f);
    list->AddLine(f.at(0.33f, 0.14f), f.at(0.33f, 0.86f), f.paper, line * 0.6f);
    list->AddRectFilled(f.at(0.42f, 0.28f), f.at(0.7f, 0.44f), f.paper, 0);
    list->AddLine(f.at(0.44f, 0.36f), f.at(0.68f, 0.36f), f.ink, line * 0.4f);
    list->AddLine(f.at(0.78f, 0.8f), f.at(0.28f, 0.8f), f.paper, line * 0.5f);
  } else if (shape == "NextGame") {
    // Onwards, twice.
    list->AddTriangleFilled(f.at(0.16f, 0.24f), f.at(0.5f, 0.5f), f.at(0.16f, 0.76f), f.ink);
    list->AddTriangleFilled(f.at(0.5f, 0.24f), f.at(0.84f, 0.5f), f.at(0.5f, 0.76f), f.ink);
  } else if (shape == "Alliance") {
    // Two rings linked.
    list->AddCircle(f.at(0.38f, 0.5f), f.side() * 0.22f, f.ink, 24, line);
    list->AddCircle(f.at(0.62f, 0.5f), f.side() * 0.22f, f.ink, 24, line);
  } else if (shape == "LandForces") {
    UnitBox(f, f.at(0.14f, 0.36f), f.at(0.86f, 0.8f), false);
  } else if (shape == "NavalForces") {
    Ship(f, 0.1f, 0.1f, 0.9f, 0.9f);
  } else if (shape == "HexGrid") {
    // Three cells of the grid.
    float r = f.side() * 0.22f;
    // Half the width of a cell. The upper two centres are 2 * dx apart and share a side; the third
    // lies 1.5 * r lower, midway between them, and fits in below. With r = 20, dx is 17.3 and the
    // rows are 30 apart.
    float dx = r * std::cos(kPi / 6);
    ImVec2 c = f.at(0.5f, 0.5f);
    Hexagon(f, ImVec2(c.x - dx, c.y - r * 0.75f), r, line * 0.7f);
    Hexagon(f, ImVec2(c.x + dx, c.y - r * 0.75f), r, line * 0.7f);
    Hexagon(f, ImVec2(c.x, c.y + r * 0.75f), r, line * 0.7f);
  } else if (shape == "Countries") {
    Flag(f, false);
  } else if (shape == "Surrender") {
    Flag(f, true);
  } else if (shape == "Distances") {
    // A ruler with its marks.
    ImVec2 a = f.at(0.1f, 0.38f), b = f.at(0.9f, 0.64f);
    list->AddRect(a, b, f.ink, 0, 0, line * 0.8f);
    // Seven marks from 0.2 to 0.8, leaving out the ruler's ends: the odd ones short, to 0.48, the
    // even ones long, to 0.56.
    for (int i = 1; i < 8; ++i) {
      float x = 0.1f + 0.1f * float(i);
      list->AddLine(f.at(x, 0.38f), f.at(x, i % 2 ? 0.48f : 0.56f), f.ink, line * 0.6f);
    }
  } else if (shape == "Expeditionary") {
    // A pennant.
    list->AddLine(f.at(0.24f, 0.1f), f.at(0.24f, 0.9f), f.ink, line);
    list->AddTriangleFilled(f.at(0.26f, 0.14f), f.at(0.86f, 0.32f), f.at(0.26f, 0.5f), f.ink);
  } else if (shape == "ForeignWar") {
    // A war abroad: crossed sabres over a flag's pole.
    Flag(f, false);
    Sabres(f, 0.36f, 0.5f, 0.86f, 0.92f);
  } else if (shape == "Battle") {
    Sabres(f, 0.18f, 0.18f, 0.82f, 0.82f);
  } else if (shape == "JoinBattle") {
    Sabres(f, 0.1f, 0.3f, 0.66f, 0.88f);
    Plus(f, f.at(0.78f, 0.24f), f.side() * 0.13f);
  } else if (shape == "NavalBattle") {
    Ship(f, 0.06f, 0.18f, 0.76f, 0.9f);
    Star(f, f.at(0.8f, 0.24f), f.side() * 0.16f, f.ink);
  } else if (shape == "Guard") {
    // The guard's box under its star.
    ImVec2 a = f.at(0.14f, 0.38f), b = f.at(0.86f, 0.84f);
    // Drawn without UnitBox, whose marks would rise from this box to about 0.24, while the star's
    // lower tips come down to about 0.32.
    list->AddRect(a, b, f.ink, 0, 0, line * 0.8f);
    list->AddLine(a, b, f.ink, line * 0.8f);
    list->AddLine(ImVec2(a.x, b.y), ImVec2(b.x, a.y), f.ink, line * 0.8f);
    list->AddRectFilled(a, f.at(0.86f, 0.47f), f.ink);
    Star(f, f.at(0.5f, 0.2f), f.side() * 0.15f, f.ink);
  } else if (shape == "CavalryCharge") {
    UnitBox(f, f.at(0.06f, 0.4f), f.at(0.58f, 0.76f), true);
    Arrow(f, f.at(0.62f, 0.5f), f.at(0.96f, 0.5f), f.ink, line);
  } else if (shape == "CounterAttack") {
    // Struck, and striking back: a small arrow in, a large one out.
    Arrow(f, f.at(0.9f, 0.3f), f.at(0.5f, 0.3f), f.ink, line * 0.6f);
    Arrow(f, f.at(0.1f, 0.64f), f.at(0.9f, 0.64f), f.ink, line * 1.3f);
  } else if (shape == "Exchange") {
    Arrow(f, f.at(0.12f, 0.36f), f.at(0.88f, 0.36f), f.ink, line);
    Arrow(f, f.at(0.88f, 0.66f), f.at(0.12f, 0.66f), f.ink, line);
  } else if (shape == "RearManeuver") {
    // Round the enemy's flank into his rear.
    ImVec2 c = f.at(0.5f, 0.62f);
    float r = f.side() * 0.32f;
    list->AddRectFilled(ImVec2(c.x - r * 0.42f, c.y - r * 0.3f), ImVec2(c.x + r * 0.42f, c.y + r * 0.3f), f.ink);
    // From left to right over the top, since 1.5 * kPi points up.
    list->PathArcTo(c, r, kPi, 2 * kPi, 20);
    list->PathStroke(f.ink, 0, line);
    // Starts where the arc ends, one pixel higher so that the strokes join, and turns inwards to a
    // point below the block.
    Arrow(f, ImVec2(c.x + r, c.y - 1), ImVec2(c.x + r * 0.5f, c.y + r * 0.8f), f.ink, line);
  } else if (shape == "Withdraw") {
    // Back from the line.
    list->AddLine(f.at(0.82f, 0.16f), f.at(0.82f, 0.84f), f.ink, line * 1.2f);
    Arrow(f, f.at(0.7f, 0.5f), f.at(0.1f, 0.5f), f.ink, line * 1.2f);
  } else if (shape == "Advance") {
    // Into the hex.
    Hexagon(f, f.at(0.62f, 0.5f), f.side() * 0.32f, line * 0.8f);
    Arrow(f, f.at(0.06f, 0.5f), f.at(0.64f, 0.5f), f.ink, line);
  } else if (shape == "Intercept") {
    // Two courses that meet.
    Arrow(f, f.at(0.1f, 0.18f), f.at(0.78f, 0.48f), f.ink, line);
    Arrow(f, f.at(0.1f, 0.82f), f.at(0.78f, 0.52f), f.ink, line);
  } else if (shape == "RunTheBlockade") {
    // Through a gap in the chain across the harbour.
    for (float x : {0.1f, 0.22f, 0.72f, 0.84f})
      list->AddCircle(f.at(x + 0.05f, 0.5f), f.side() * 0.06f, f.ink, 10, line * 0.6f);
    // The rings are centred at 0.15, 0.27, 0.77 and 0.89; the arrow passes through the wide gap in
    // the middle.
    Arrow(f, f.at(0.5f, 0.9f), f.at(0.5f, 0.1f), f.ink, line * 1.2f);
  } else if (shape == "Besiege") {
    // A tower and its battlements, ringed.
    list->AddRect(f.at(0.32f, 0.38f), f.at(0.68f, 0.8f), f.ink, 0, 0, line * 0.8f);
    // Each battlement is 0.1 wide; the last ends at 0.68, flush with the tower's right edge.
    for (float x : {0.32f, 0.45f, 0.58f}) list->AddRectFilled(f.at(x, 0.26f), f.at(x + 0.1f, 0.38f), f.ink);
    list->AddCircle(f.at(0.5f, 0.54f), f.side() * 0.42f, f.ink, 24, line * 0.7f);
  } else if (shape == "Hourglass") {
    list->AddLine(f.at(0.26f, 0.2f), f.at(0.74f, 0.2f), f.ink, line);
    list->AddLine(f.at(0.26f, 0.8f), f.at(0.74f, 0.8f), f.ink, line);
    list->AddTriangleFilled(f.at(0.3f, 0.24f), f.at(0.7f, 0.24f), f.at(0.5f, 0.5f), f.ink);
    list->AddTriangleFilled(f.at(0.5f, 0.5f), f.at(0.7f, 0.76f), f.at(0.3f, 0.76f), f.ink);
  } else if (shape == "Forum") {
    // A speech bubble.
    list->AddRectFilled(f.at(0.12f, 0.18f), f.at(0.88f, 0.66f), f.ink, f.side() * 0.12f);
    // The tail starts at 0.62, inside the bubble that ends at 0.66, so that the two merge without
    // a seam.
    list->AddTriangleFilled(f.at(0.26f, 0.62f), f.at(0.46f, 0.62f), f.at(0.22f, 0.86f), f.ink);
    for (float x : {0.32f, 0.5f, 0.68f}) list->AddCircleFilled(f.at(x, 0.42f), f.side() * 0.05f, f.paper, 8);
  } else if (shape == "Scroll") {
    list->AddRectFilled(f.at(0.26f, 0.18f), f.at(0.74f, 0.82f), f.ink, 2);
    list->AddCircleFilled(f.at(0.26f, 0.18f), f.side() * 0.08f, f.ink, 12);
    list->AddCircleFilled(f.at(0.74f, 0.82f), f.side() * 0.08f, f.ink, 12);
    for (float y : {0.36f, 0.5f, 0.64f}) list->AddLine(f.at(0.34f, y), f.at(0.66f, y), f.paper, line * 0.5f);
  } else if (shape == "Builds") {
    Hammer(f, f.at(0.22f, 0.86f), f.at(0.66f, 0.3f));
  } else if (shape == "ProduceAll") {
    // The forge: a hammer over its anvil.
    list->AddQuadFilled(f.at(0.1f, 0.62f), f.at(0.9f, 0.62f), f.at(0.74f, 0.74f), f.at(0.26f, 0.74f), f.ink);
    list->AddRectFilled(f.at(0.4f, 0.72f), f.at(0.6f, 0.9f), f.ink);
    Hammer(f, f.at(0.3f, 0.58f), f.at(0.62f, 0.16f));
  } else if (shape == "ProduceLandwehr") {
    UnitBox(f, f.at(0.06f, 0.54f), f.at(0.56f, 0.88f), false);
    Hammer(f, f.at(0.6f, 0.9f), f.at(0.8f, 0.3f));
  } else if (shape == "ProduceNaval") {
    Anchor(f, 0.04f, 0.12f, 0.6f, 0.9f);
    Hammer(f, f.at(0.62f, 0.9f), f.at(0.82f, 0.3f));
  } else if (shape == "Conquered") {
    // A fortress with the victor's flag on it.
    Tower(f, 0.22f, 0.5f, 0.7f, 0.9f);
    // 0.46 is the middle of the tower's central battlement, which spans about 0.398 to 0.522. If
    // the tower moves, pole and flag must move with it.
    list->AddLine(f.at(0.46f, 0.52f), f.at(0.46f, 0.08f), f.ink, line * 0.8f);
    list->AddTriangleFilled(f.at(0.48f, 0.08f), f.at(0.86f, 0.18f), f.at(0.48f, 0.3f), f.ink);
  } else if (shape == "Entry") {
    // Through the door into the war.
    list->AddRect(f.at(0.5f, 0.12f), f.at(0.86f, 0.88f), f.ink, 0, 0, line);
    Arrow(f, f.at(0.06f, 0.5f), f.at(0.72f, 0.5f), f.ink, line * 1.1f);
  } else if (shape == "Invaded") {
    // Across the border, marked by its posts.
    for (float y : {0.1f, 0.34f, 0.58f, 0.82f}) list->AddLine(f.at(0.5f, y), f.at(0.5f, y + 0.12f), f.ink, line * 1.1f);
    Arrow(f, f.at(0.08f, 0.5f), f.at(0.92f, 0.5f), f.ink, line * 1.3f);
  } else if (shape == "Exile") {
    // A lone island in the sea, the exile's star above it.
    list->PathArcTo(f.at(0.5f, 0.7f), f.side() * 0.3f, kPi, 2 * kPi, 16);
    list->PathFillConvex(f.ink);
    for (float y : {0.76f, 0.88f}) {
      ImVec2 wave[5] = {f.at(0.08f, y), f.at(0.29f, y - 0.05f), f.at(0.5f, y), f.at(0.71f, y - 0.05f), f.at(0.92f, y)};
      list->AddPolyline(wave, 5, f.ink, 0, line * 0.7f);
    }
    Star(f, f.at(0.5f, 0.2f), f.side() * 0.14f, f.ink);
  } else if (shape == "Return") {
    // Back the way he went, to the star.
    list->PathArcTo(f.at(0.5f, 0.56f), f.side() * 0.3f, 0, -kPi, 18);
    list->PathStroke(f.ink, 0, line * 1.1f);
    ImVec2 end = f.at(0.5f, 0.56f);
    // The arc's end on the left. The radius is a share of the shorter edge, so the offset must be
    // one too; a fraction of the width would miss the end in a rectangle that is not square.
    end.x -= f.side() * 0.3f;
    float head = std::max(4.0f, f.side() * 0.17f);
    // The head points straight down, the way the arc is heading where it ends.
    list->AddTriangleFilled(ImVec2(end.x - head * 0.7f, end.y - head * 0.2f),
                            ImVec2(end.x + head * 0.7f, end.y - head * 0.2f), ImVec2(end.x, end.y + head), f.ink);
    Star(f, f.at(0.8f, 0.76f), f.side() * 0.13f, f.ink);
  } else if (shape == "Selected") {
    ImVec2 tick[3] = {f.at(0.2f, 0.52f), f.at(0.42f, 0.74f), f.at(0.82f, 0.26f)};
    list->AddPolyline(tick, 3, f.ink, 0, line * 1.5f);
  } else if (shape == "Maybe") {
    // Neither ticked nor crossed: half a tick, dotted.
    list->AddLine(f.at(0.22f, 0.5f), f.at(0.78f, 0.5f), f.ink, line * 1.5f);
    for (float x : {0.3f, 0.5f, 0.7f}) list->AddCircleFilled(f.at(x, 0.74f), f.side() * 0.05f, f.ink, 8);
  } else if (shape == "Neutrality") {
    // Scales held level.
    list->AddLine(f.at(0.5f, 0.14f), f.at(0.5f, 0.84f), f.ink, line);
    list->AddLine(f.at(0.3f, 0.84f), f.at(0.7f, 0.84f), f.ink, line);
    list->AddLine(f.at(0.14f, 0.24f), f.at(0.86f, 0.24f), f.ink, line);
    for (float x : {0.24f, 0.76f}) {
      list->AddLine(f.at(x, 0.24f), f.at(x - 0.11f, 0.54f), f.ink, line * 0.5f);
      list->AddLine(f.at(x, 0.24f), f.at(x + 0.11f, 0.54f), f.ink, line * 0.5f);
      // Angles 0 to kPi give the lower half of a circle, so the pan hangs below the ends of its
      // cords.
      list->PathArcTo(f.at(x, 0.54f), f.side() * 0.12f, 0, kPi, 10);
      list->PathFillConvex(f.ink);
    }
  } else if (shape == "NoRoll") {
    // No die is thrown.
    Die(f, f.at(0.2f, 0.2f), f.at(0.8f, 0.8f));
    // The wider paper stroke goes first and leaves a margin of half a line on each side of the ink
    // bar; without it the bar would run into the die's rim and middle pip.
    list->AddLine(f.at(0.12f, 0.88f), f.at(0.88f, 0.12f), f.paper, line * 2.2f);
    list->AddLine(f.at(0.12f, 0.88f), f.at(0.88f, 0.12f), f.ink, line * 1.2f);
  } else if (shape == "Objective") {
    // The star of an objective hex.
    Star(f, f.at(0.5f, 0.54f), f.side() * 0.4f, f.ink);
  } else if (shape == "Eagle") {
    // The French side: the eagle with its wings raised, its head turned to the right.
    for (float side : {-1.0f, 1.0f}) {
      // Mirrors an offset from the middle line: 0.42 becomes 0.08 for the left wing and 0.92 for
      // the right, so both wings share one set of numbers.
      auto x = [side](float dx) { return 0.5f + side * dx; };
      ImVec2 shoulder = f.at(x(0.05f), 0.4f), tip = f.at(x(0.42f), 0.08f), outer = f.at(x(0.46f), 0.36f),
             lower = f.at(x(0.08f), 0.62f);
      list->AddTriangleFilled(shoulder, tip, outer, f.ink);
      list->AddTriangleFilled(shoulder, outer, lower, f.ink);
      // The pinions' ends, notched into the wing's lower edge.
      for (float t : {0.3f, 0.62f}) {
        // A point t of the way from the wing's outer corner to its lower one; for the right wing t
        // = 0.3 gives about (0.846, 0.438). The notch is cut from there towards the body.
        ImVec2 at(outer.x + (lower.x - outer.x) * t, outer.y + (lower.y - outer.y) * t);
        list->AddTriangleFilled(at, ImVec2(at.x - side * f.w() * 0.1f, at.y + f.h() * 0.02f),
                                ImVec2(at.x - side * f.w() * 0.03f, at.y - f.h() * 0.08f), f.paper);
      }
    }
    list->AddQuadFilled(f.at(0.43f, 0.32f), f.at(0.57f, 0.32f), f.at(0.59f, 0.64f), f.at(0.41f, 0.64f), f.ink);
    list->AddCircleFilled(f.at(0.5f, 0.25f), f.side() * 0.085f, f.ink, 12);
    // The beak stands outside the mirrored loop, since it points to one side only.
    list->AddTriangleFilled(f.at(0.56f, 0.21f), f.at(0.67f, 0.26f), f.at(0.56f, 0.3f), f.ink);
    list->AddQuadFilled(f.at(0.44f, 0.62f), f.at(0.56f, 0.62f), f.at(0.64f, 0.9f), f.at(0.36f, 0.9f), f.ink);
    // The cut starts at 0.91, just past the tail's end at 0.9, so that no sliver of ink closes it.
    list->AddTriangleFilled(f.at(0.45f, 0.91f), f.at(0.5f, 0.82f), f.at(0.55f, 0.91f), f.paper);
  } else if (shape == "Crown") {
    // The coalition of the crowned heads: a crown of five points.
    list->AddRectFilled(f.at(0.16f, 0.62f), f.at(0.84f, 0.8f), f.ink);
    const float tips[5] = {0.16f, 0.33f, 0.5f, 0.67f, 0.84f};
    for (int i = 0; i < 5; ++i) {
      float top = i % 2 ? 0.38f : 0.24f;
      // The feet are 0.18 wide at a spacing of 0.17 and reach down to 0.64, into the band that
      // starts at 0.62, so no gaps show between points and band. Even points rise to 0.24, odd
      // ones to 0.38.
      list->AddTriangleFilled(f.at(tips[i] - 0.09f, 0.64f), f.at(tips[i], top), f.at(tips[i] + 0.09f, 0.64f), f.ink);
      list->AddCircleFilled(f.at(tips[i], top), f.side() * 0.05f, f.ink, 8);
    }
    list->AddLine(f.at(0.2f, 0.71f), f.at(0.8f, 0.71f), f.paper, line * 0.5f);
  } else {
    // No branch matched and nothing has been added to the list.
    return false;
  }
  return true;
}

}  // namespace

std::string IconPictogram(std::string_view what) { return Find(kIcons, what); }

std::string EventPictogram(std::string_view what) {
  // Tested before the table, so any name with this prefix becomes a scroll, whatever follows it.
  if (what.starts_with("ScenImg_")) return "Scroll";
  return Find(kEvents, what);
}

// Expects a as the top-left corner and b as the bottom-right; swapped corners would make side()
// and the radii negative. The answer tells whether the shape's name was known, not whether
// anything can be seen: an empty rectangle still gives true. The names are those Draw compares
// with, so "Eagle" and "Crown", which neither table yields, can be passed directly.
bool DrawPictogram(ImDrawList* list, const std::string& shape, ImVec2 a, ImVec2 b, ImU32 ink, ImU32 paper) {
  if (!list || shape.empty()) return false;
  return Draw(Frame{list, a, b, ink, paper}, shape);
}
