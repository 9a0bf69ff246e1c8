#pragma once
// What the drawing pass keeps of each class between frames: the triangles of
// its box (with the selection frame) and of its handles and texts, in canvas
// coordinates, beside everything they were built from. A class that is not
// being edited and whose record, selection and level of detail are as they were is
// drawn from them as they stand, without laying out its texts again. Only the
// two lines across the box follow the view's pixels and are built every frame.
// At one pixel a unit on whole pixels, the texts of kept marks are drawn from
// pictures of them.

#include "diagram/draw_batch.h"
#include "diagram/level_of_detail.h"
#include "diagram/records.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct ClassPieces {
    const ClassRecord* record = nullptr;
    float px = 0.f, py = 0.f, width = 0.f, height = 0.f;
    std::uint32_t attr_lines = 0;
    bool active = false;
    ClassKind kind = ClassKind::plain;
    Detail detail;
    std::string name, attributes, methods;
    sf::FloatRect extent;  // all that is drawn of the class
    bool built = false;    // box and marks hold the class as recorded
    std::vector<sf::Vertex> box;
    std::vector<sf::Vertex> marks;
    std::vector<TextSpan> texts;  // where the texts lie in marks
    PicturedPiece pictured;       // marks with their texts from pictures
};

// Whether the pieces were built from this record as it is now.
bool still_fits(const ClassPieces& p, const ClassRecord& r, bool active, const Detail& detail);

// Takes the record's values as the pieces' new source; they are not built yet.
void take_record(ClassPieces& p, const ClassRecord& r, bool active, const Detail& detail);

// The class the drawing pass is at: whether it shows, whether its pieces are
// being built this frame, and whether it is being edited.
struct ClassTurn {
    ClassPieces* pieces = nullptr;
    bool shown = false;
    bool fresh = false;
    bool edited = false;
};
