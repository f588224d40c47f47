// Any reply of the promotion host: read with and without the referrer, it never crashes; the
// games' IDs run on from the first one given, store links carry the referrer exactly when asked,
// every other text is kept as sent; an inline picture decodes to bytes whose declared size is
// read without decoding them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/EncodedImageSize.h"
#include "platform/Base64.h"
#include "platform/moregames/GameBoxData.h"

namespace {
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "game list: %s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  using VornakMoreGames::GameList;
  const auto tracked = GameList::Read(text, 7, true);
  const auto plain = GameList::Read(text, 0, false);
  if (tracked.has_value() != plain.has_value()) Fail("the referrer changed whether the reply reads");
  if (!tracked) return 0;
  if (tracked->games.size() != plain->games.size() || tracked->hasHeader != plain->hasHeader)
    Fail("the referrer changed the list");
  for (size_t i = 0; i < tracked->games.size(); ++i) {
    const auto &t = tracked->games[i], &p = plain->games[i];
    if (t.ID != 7 + static_cast<int>(i) || p.ID != static_cast<int>(i))
      Fail("IDs are not the entries' places");
    if (t.downloadLink.has_value() != p.downloadLink.has_value()) Fail("a store link came or went");
    if (t.downloadLink && *t.downloadLink != GameList::WithReferrer(*p.downloadLink))
      Fail("a store link lacks the referrer");
    if (t.trailerLink != p.trailerLink || t.imageLink != p.imageLink || t.name != p.name)
      Fail("another text changed");
    if (p.imageData)
      if (auto bytes = platform::FromBase64(*p.imageData))
        (void)engine::EncodedImageSize(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  }
  if (tracked->headerImageData)
    if (auto bytes = platform::FromBase64(*tracked->headerImageData))
      (void)engine::EncodedImageSize(
          std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  return 0;
}
