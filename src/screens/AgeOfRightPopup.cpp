/*
 * Shows one of two notice objects on opening by the channel id, which is read anew each time.
 */
#include "screens/AgeOfRightPopup.h"

#include "engine/GameObject.h"
#include "screens/MenuServices.h"

namespace screens {

void AgeOfRightPopup::Configure(const engine::LayoutFields& fields) {
  MenuPanel::Configure(fields);
  MessageOfM4399 = fields.Object("MessageOfM4399");
  MessageOfTaptap = fields.Object("MessageOfTaptap");
}

void AgeOfRightPopup::OnOpened(const core::PanelData& data) {
  MenuPanel::OnOpened(data);
  // Both objects are set from this one flag, so an opening never leaves the two showing together.
  const bool m4399 = MenuServices::ChannelId() == m4399Channel;
  if (auto* o = MessageOfM4399.get()) o->SetActive(m4399);
  if (auto* o = MessageOfTaptap.get()) o->SetActive(!m4399);
}

}  // namespace screens
