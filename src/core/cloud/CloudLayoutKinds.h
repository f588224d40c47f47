#pragma once
// The layout kinds of the cloud-save screen, its popup and its widgets: "CloudSaveGui",
// "ConflictPopup", "FillImgControl" ("FlashIntervalSeconds", "FlashTotalSeconds") and
// "CloudSaveIndicator" ("image": path of an Image; its own object's by default).
namespace core {

void RegisterCloudLayoutKinds();

}  // namespace core
