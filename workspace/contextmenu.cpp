/*
 * Builds two parallel pop-up menus, one item tree under root1 and one under root2, and switches
 * off their editing commands. Members are constructed in the header's declaration order, so each
 * root exists before the items that take its address as parent.
 */
#include "workspace/contextmenu.h"

namespace trelvane {

// Passing the member's identifier through #name keeps the item's name string equal to it; a null
// parent makes a root.
#define MENU(name, parent, caption) name(*this, parent, QStringLiteral(#name), caption)

ContextMenu::ContextMenu(WindowSystem& windows)
    : Form(windows, QStringLiteral("contextmenu")),
      MENU(root1, nullptr, QStringLiteral("Modifica per testo 1")),
      MENU(annulla1, &root1, QStringLiteral("Annulla")),
      MENU(root1sep1, &root1, QStringLiteral("-")), MENU(taglia1, &root1, QStringLiteral("Taglia")),
      MENU(copia1, &root1, QStringLiteral("Copia")),
      MENU(incolla1, &root1, QStringLiteral("Incolla")),
      MENU(elimina1, &root1, QStringLiteral("Elimina")),
      MENU(seleziona1, &root1, QStringLiteral("Seleziona Tutto")),
      MENU(root1sep2, &root1, QStringLiteral("-")),
      MENU(apri1, &root1, QStringLiteral("Apri File")),
      MENU(root2, nullptr, QStringLiteral("Modifica per testo 2")),
      MENU(annulla2, &root2, QStringLiteral("Annulla")),
      MENU(root2sep1, &root2, QStringLiteral("-")), MENU(taglia2, &root2, QStringLiteral("Taglia")),
      MENU(copia2, &root2, QStringLiteral("Copia")),
      MENU(incolla2, &root2, QStringLiteral("Incolla")),
      MENU(elimina2, &root2, QStringLiteral("Elimina")),
      MENU(seleziona2, &root2, QStringLiteral("Seleziona Tutto")),
      MENU(root2sep2, &root2, QStringLiteral("-")),
      MENU(apri2, &root2, QStringLiteral("Apri File")) {
    // Roots, separators and the two apri items are left out, so their enabled state is untouched
    // here.
    for (MenuItem* item : {&annulla1, &taglia1, &copia1, &incolla1, &elimina1, &seleziona1,
                           &annulla2, &taglia2, &copia2, &incolla2, &elimina2, &seleziona2}) {
        item->setEnabled(false);
    }
}

#undef MENU

} // namespace trelvane
