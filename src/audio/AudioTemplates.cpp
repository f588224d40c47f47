/*
 * Hooks the audio code into the engine and the run. Both functions handed over here do their work
 * later: one builds the sound director on instantiation, the other copies a song's sing sections
 * into plain spans on request.
 */
#include "audio/AudioTemplates.h"

#include "audio/AudioDatabase.h"
#include "audio/AudioEvents.h"
#include "audio/CharacterSoundsManager.h"
#include "audio/NativeSourceManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "gameplay/RunServices.h"

namespace audio {

void AudioTemplates::Register() {
  engine::Templates::Register(AudioEvents::kTemplateName, [](engine::GameObject* parent) {
    auto* root = engine::GameObject::Create(AudioEvents::kTemplateName, parent);
    // Stays inactive until player and characterSoundsManager are set, so the director never
    // becomes active without them.
    root->SetActive(false);
    auto* director = root->AddComponent<AudioEvents>();
    director->player =
        engine::GameObject::Create("NativeSourceManager", root)->AddComponent<NativeSourceManager>();
    director->characterSoundsManager = CharacterSoundsManager::Create(root);
    root->SetActive(true);
    return root;
  });
  gameplay::RunServices::singSections = [](MusicType type) {
    std::vector<gameplay::SingSpan> spans;
    const auto* tables = AudioDatabase::Tables();
    if (const auto* entry = tables ? tables->GetAudioData(type) : nullptr)
      for (const auto& s : entry->singSections) spans.push_back({s.start, s.end});
    return spans;
  };
}

}  // namespace audio
