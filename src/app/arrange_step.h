#pragma once
// The Arrange command (its panel button and Ctrl+L): the whole diagram laid out
// by Graphviz as one step of the history, the view kept on it.

#include "app/document_session.h"
#include "diagram/node_view.h"

void arrange_step(NodeView& canvas_editor, DocumentSession& doc);
