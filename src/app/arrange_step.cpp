#include "app/arrange_step.h"

#include "app/document_steps.h"
#include "layout/arrange.h"
#include "state/shared_state.h"

#include <iostream>
#include <mutex>

void arrange_step(NodeView& canvas_editor, DocumentSession& doc)
{
    if (!ui_flags.test(Ui::arrange_request)) return;
    ui_flags.clear(Ui::arrange_request);
    // What was typed or dragged so far is a step of its own, so undo after
    // Arrange gives back exactly the diagram it arranged.
    settle_document(doc, canvas_editor);
    std::optional<Bounds> placed;
    {
        std::lock_guard<std::mutex> lock(diagram_mutex);
        const DiagramState arranged = arrange_diagram(capture_diagram(class_list, link_list, nullptr));
        restore_diagram(arranged);
        placed = bounds_of(arranged);
        if (doc.history.commit()) doc.recovery.changed();
    }
    std::cout << "arranged\n";
    if (placed) canvas_view.setCenter((placed->left + placed->right) / 2, (placed->top + placed->bottom) / 2);
}
