#pragma once
// A link's five texts as fields a user edits: the multiplicity and role name
// at each end and the label, which of them a link of a kind shows, and where
// each one stands along the link's curve.

#include "connector/link_notation.h"
#include "diagram/link_ends.h"
#include "diagram/records.h"

#include <array>
#include <cstdint>

enum class LinkField : std::uint8_t { from_mult, from_role, to_mult, to_role, label };
constexpr std::array<LinkField, 5> link_fields = {LinkField::from_mult, LinkField::from_role, LinkField::to_mult,
                                                  LinkField::to_role, LinkField::label};

LinkText& field_text(LinkRecord& l, LinkField f);
const LinkText& field_text(const LinkRecord& l, LinkField f);

// Multiplicities and roles show on the kinds that join ends; a label on every link.
bool field_shown(LinkKind kind, LinkField f);

// Where each field's text stands (in LinkField order) on a link of `kind`
// whose curve runs between `ends`; field_place is one of them.
using LinkTextPlaces = std::array<TextPlace, link_fields.size()>;
LinkTextPlaces link_text_places(LinkKind kind, const LinkEnds& ends);
TextPlace field_place(LinkKind kind, LinkField f, const LinkEnds& ends);
