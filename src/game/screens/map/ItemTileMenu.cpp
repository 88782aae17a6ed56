/*
 * Names a menu entry and connects its action to the Button on the same object, which therefore has
 * to be there.
 */
#include "game/screens/map/ItemTileMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace hexfief {

HEXFIEF_COMPONENT(ItemTileMenu);

void ItemTileMenu::Describe(Schema<ItemTileMenu>& schema) {
    schema.Field("txtMenuName", &ItemTileMenu::txtMenuName).Required();
}

void ItemTileMenu::SetData(const std::string& name, Action action) {
    txtMenuName->SetText(name);
    Get<Button>()->clicked.Connect(this, std::move(action));
}

}  // namespace hexfief
