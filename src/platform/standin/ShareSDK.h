#pragma once
// Stand-in for the social sharing SDK's component, which sits on the same scene object as the
// sharer (ShareInstance): the game builds a share content (text, picture, thumbnail, title, link,
// with the same content customised for the WeChat targets), asks for the list of share targets
// at a screen position, and hears the outcome through the result handler.
//
// The desktop has no share targets: ShowPlatformList keeps the picture where it was written, logs
// its path (and whether the thumbnail exists) on the platform log, and a frame later answers
// success. Tests install their own answer through `answer`. Main thread.
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"

namespace platform {

enum class ResponseState { Begin = 0, Success = 1, Fail = 2, Cancel = 3 };
enum class ContentType { Auto = 0, Text = 1, Image = 2, Webpage = 3 };
enum class SharePlatform { Any = 0, WeChat = 22, WeChatMoments = 23 };

class ShareContent {
 public:
  void SetText(const std::string& value) { text = value; }
  void SetImagePath(const std::string& value) { imagePath = value; }
  void SetImageUrl(const std::string& value) { thumbnailPath = value; }
  void SetTitle(const std::string& value) { title = value; }
  void SetUrl(const std::string& value) { url = value; }
  void SetShareType(ContentType value) { shareType = value; }
  void SetShareContentCustomize(SharePlatform target, const ShareContent& content) {
    customized.insert_or_assign(target, content);
  }

  std::string text, imagePath, thumbnailPath, title, url;
  ContentType shareType = ContentType::Auto;
  std::map<SharePlatform, ShareContent> customized;
};

class ShareSDK : public engine::Component {
 public:
  using ResultTable = std::map<std::string, std::string>;
  using ResultHandler =
      std::function<void(int reqID, ResponseState state, SharePlatform type, const ResultTable& result)>;

  // How a shown list ends; empty: the desktop's answer, success.
  static inline std::function<ResponseState(const ShareContent&)> answer;

  ResultHandler shareHandler;
  // Shows the targets configured for the app at (x, y) of the screen, with the content.
  void ShowPlatformList(const ShareContent& content, int x, int y);

 private:
  int nextRequest_ = 1;
};

}  // namespace platform
