/*
 * Balances the music against the voice clips. One flag remembers that the music is turned down,
 * and it settles the direction of the next fade, whether a clip lowers the music, and whether
 * there is a closing fade. SetupSound has to come first, since it chooses the device that the
 * other methods depend on.
 */
#include "adventure/sound.h"

#include <array>

#include "common/screen.h"

namespace adventure {
namespace {

// The digit pressed is used as an index into the device table of the music code, so these options
// cannot be reordered here alone.
constexpr auto DeviceMenu = std::to_array<pc::Text>({
    "",
    "Mikä on tälläkertaa äänen aiheuttajana?",
    "",
    "1. Sound blaster",
    "2. D/A LPT 1:ssä",
    "3. D/A LPT 20132:ssa",
    "4. Ei mää haluu mitää!",
    "5. Hehheeh! Kunnos masot kuuntelee piipperistä",
});

constexpr auto RateHeading = std::to_array<pc::Text>({
    "",
    "Numeraaliset arvokkeet:",
    "",
    "Kuis paljon pannaan?",
});

constexpr common::SoundTexts SoundTexts{
    .deviceMenu = DeviceMenu,
    .rateHeading = RateHeading,
    .moduleFile = "nitäme.mod",
    .noFile = "Where is the MOD? Mod is not here!",
    .alreadyPlaying = "Muziikki soitelmoi jo!",
    .noMemory = "Liikaa muistia!",
};

struct VoiceClip {
  pc::Text file;
  int period = 0;
  int waitFrames = 0;
};

constexpr std::array VoiceClipTable{
    VoiceClip{.file = "kehveli.ugu", .period = 360, .waitFrames = 127},
    VoiceClip{.file = "kampaamo.ugu", .period = 360, .waitFrames = 271},
    VoiceClip{.file = "rompotti.ugu", .period = 360, .waitFrames = 103},
    VoiceClip{.file = "stondis.ugu", .period = 360, .waitFrames = 278},
    VoiceClip{.file = "hurmuri.ugu", .period = 460, .waitFrames = 167},
};

constexpr int FullVolume = pc::ModuleKit::FullVolume;
constexpr int VolumeUnderClip = 80;

}  // namespace

void Sound::SetupSound() { music_.SetupSound(SoundTexts); }

void Sound::ToggleMusic() {
  for (int step = 0; step < FullVolume; ++step) {
    // Going down ends at FullVolume - (FullVolume - 1) = 1, and coming up starts from that same 1,
    // so there is no jump between the two fades.
    music_.SetVolume(musicMuted_ ? 1 + step : FullVolume - step);
    // Waiting only for the start would let the whole fade pass inside one retrace.
    common::WaitRetrace(pc_);
  }
  musicMuted_ = !musicMuted_;
}

void Sound::PlayVoiceClip() {
  // Music that is turned down stands at 1 already, and 80 would make it louder.
  if (!musicMuted_) music_.SetVolume(VolumeUnderClip);
  const VoiceClip& clip = VoiceClipTable[pc_.random.Below(VoiceClipTable.size())];
  pc_.kit.PlaySampleFile(clip.period, clip.file);
  // The wait, 127 frames for the first clip, keeps the music from rising again at once. With no
  // device there is nothing to wait for.
  if (music_.Device() != pc::SoundDevice::None) common::WaitRetraces(pc_, clip.waitFrames);
  if (!musicMuted_) music_.SetVolume(FullVolume);
}

void Sound::FadeOutAndStop() {
  // The closing fade starts at full volume, so music that is turned down would first jump up.
  if (!musicMuted_) music_.FadeOut();
  pc_.kit.StopModule();
}

}  // namespace adventure
