/*
 * Writes a gain into its label with a plus sign in front: 25 becomes "+25".
 */
#include "game/framework/UIResourceGet.h"

#include "engine/core/Format.h"

namespace hexfief {

HEXFIEF_COMPONENT(UIResourceGet);

void UIResourceGet::Describe(Schema<UIResourceGet>& schema) {
    schema.Field("txtAmount", &UIResourceGet::txtAmount).Required();
}

void UIResourceGet::SetAmount(int amount) { txtAmount->SetText(Format("+{0}", amount)); }

}  // namespace hexfief
