#pragma once
// The frame loop's clipboard step, on the selected classes: Ctrl+C puts them
// and the links between them on the system clipboard as PlantUML, Ctrl+X
// does that and deletes them, Ctrl+V pastes a PlantUML or Mermaid class
// diagram from the clipboard around the pointer, Ctrl+D duplicates them
// beside themselves. Each change is one step; pasted classes come selected.

struct AppContext;

void clipboard_step(AppContext& app);
