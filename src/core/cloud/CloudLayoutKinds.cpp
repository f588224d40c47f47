/*
 * Registers two panels and two widgets with the layout system under the kind names that layout
 * entries use. The panels go through the typed Register, while each widget supplies one function
 * that adds its component and one that copies the entry's fields into it.
 */
#include "core/cloud/CloudLayoutKinds.h"

#include "core/cloud/CloudSaveGui.h"
#include "core/cloud/CloudSaveIndicator.h"
#include "core/cloud/ConflictPopup.h"
#include "core/cloud/FillImgControl.h"
#include "engine/Layouts.h"

namespace core {

void RegisterCloudLayoutKinds() {
  using engine::Layouts;
  Layouts::Register<CloudSaveGui>("CloudSaveGui");
  Layouts::Register<ConflictPopup>("ConflictPopup");
  Layouts::RegisterKind(
      "FillImgControl",
      {[](engine::GameObject* o) -> engine::Component* { return o->AddComponent<FillImgControl>(); },
       [](engine::Component* c, const engine::LayoutFields& f) {
         auto& fill = *static_cast<FillImgControl*>(c);
         // The current value doubles as the default, so an entry without this field keeps 0.1 s.
         fill.FlashIntervalSeconds = f.Float("FlashIntervalSeconds", fill.FlashIntervalSeconds);
         fill.FlashTotalSeconds = f.Float("FlashTotalSeconds", fill.FlashTotalSeconds);
       }});
  Layouts::RegisterKind("CloudSaveIndicator", {[](engine::GameObject* o) -> engine::Component* {
                                                 return o->AddComponent<CloudSaveIndicator>();
                                               },
                                               [](engine::Component* c, const engine::LayoutFields& f) {
                                                 // With no graphic found the member stays empty, and
                                                 // Show() looks one up on the indicator's own object.
                                                 if (auto* image = f.Get<engine::Graphic>("image"))
                                                   static_cast<CloudSaveIndicator*>(c)->image = image;
                                               }});
}

}  // namespace core
