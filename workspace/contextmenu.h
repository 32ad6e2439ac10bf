#pragma once

#include "model/form.h"
#include "model/menuitem.h"

namespace trelvane {

// A window that is never shown itself: it carries the pop-up edit menus of the two panes.
// Every item but "Apri File" is disabled at design; a right click in a pane enables them as
// they apply before showing the menu.
class ContextMenu final : public Form {
public:
    explicit ContextMenu(WindowSystem& windows);

    MenuItem root1;
    MenuItem annulla1;
    MenuItem root1sep1;
    MenuItem taglia1;
    MenuItem copia1;
    MenuItem incolla1;
    MenuItem elimina1;
    MenuItem seleziona1;
    MenuItem root1sep2;
    MenuItem apri1;

    MenuItem root2;
    MenuItem annulla2;
    MenuItem root2sep1;
    MenuItem taglia2;
    MenuItem copia2;
    MenuItem incolla2;
    MenuItem elimina2;
    MenuItem seleziona2;
    MenuItem root2sep2;
    MenuItem apri2;
};

} // namespace trelvane
