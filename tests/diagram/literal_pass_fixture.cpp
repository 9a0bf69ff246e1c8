#include "literal_pass_fixture.h"

#include "app/shared_state.h"
#include "diagram/class_layout.h"
#include "diagram/draw_pass.h"

void draw_classes_pass_per_record(NodeView& view, sf::RenderTarget& target)
{
    const bool released = !ui_flags.test(Ui::left_down);
    for (ClassRecord* r = class_list; r; r = r->next) {
        draw_class_under_links(view, target, *r);
        for (const LinkRecord* l = link_list; l; l = l->next)
            view.connector.draw_curve(target, anchor(*l->from, l->from_side), anchor(*l->to, l->to_side),
                                      released);
        draw_class_over_links(view, target);
    }
}
