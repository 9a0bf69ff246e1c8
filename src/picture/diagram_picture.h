#pragma once
// The diagram's records seen as a picture: what part of the canvas they cover,
// and the plain data of their SVG picture.

#include "diagram/records.h"
#include "picture/picture_frame.h"
#include "picture/svg_picture.h"

// A rectangle that holds everything drawn of the classes of `classes` and
// their links (links run between handles, inside it); empty without classes.
sf::FloatRect diagram_content(const ClassRecord* classes, const LinkRecord* links = nullptr);

SvgPicture svg_picture_of(const ClassRecord* classes, const LinkRecord* links, const PictureFrame& frame,
                          float line_spacing);
