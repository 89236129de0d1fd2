#include "platform/Desktop/DesktopAudio.h"

#include "engine/Core/Console.h"

#include <SDL.h>

namespace quillrun {

DesktopAudio::DesktopAudio(Opener open)
    : _opening(std::async(std::launch::async, [open = std::move(open)] {
          auto mixer = open();
          // SDL keeps a little for each thread that calls it, and frees it by itself only on its own threads.
          SDL_TLSCleanup();
          return mixer;
      })) {}

void DesktopAudio::Play(Voice voice, const AudioClip& clip, float position, const VoiceSettings& settings) {
    if (_mixer)
        _mixer->Play(voice, clip, position, settings);
    else if (opening())
        _waiting[voice] = {clip, position, settings};
}

void DesktopAudio::Adjust(Voice voice, const VoiceSettings& settings) {
    if (_mixer)
        _mixer->Adjust(voice, settings);
    else if (const auto found = _waiting.find(voice); found != _waiting.end())
        found->second.settings = settings;
}

void DesktopAudio::Stop(Voice voice) {
    if (_mixer)
        _mixer->Stop(voice);
    else
        _waiting.erase(voice);
}

void DesktopAudio::Update() {
    if (opening() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        AdoptMixer();
    if (_mixer)
        _mixer->Update();
}

void DesktopAudio::SetSuspended(bool suspended) {
    // No frame will come to notice a device that opens later, and it would mix silence all the while.
    if (suspended && opening())
        AdoptMixer();
    if (_mixer)
        _mixer->SetSuspended(suspended);
}

void DesktopAudio::AdoptMixer() {
    _mixer = _opening.get();
    if (!_mixer)
        Console::Info("No sound device: playing without sound");
    for (const auto& [voice, request] : std::exchange(_waiting, {}))
        if (request.settings.loop)
            Play(voice, request.clip, request.position, request.settings);
}

} // namespace quillrun
