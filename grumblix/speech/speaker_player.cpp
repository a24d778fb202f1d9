/*
 * Plays the caller's sample by keeping a Playback alive and idling until its interrupt handlers
 * report the end.
 */
#include "grumblix/speech/speaker_player.h"

#include "grumblix/speech/playback.h"
#include "grumblix/speech/speech_params.h"

namespace grumblix {

void SpeakerPlayer::SpkPlay() {
  const pc::ByteView sample = CallersBuffer(machine_.memory, Param::SampleSegment)
                                  .first(SlbGetParam(machine_.memory, Param::SampleLength));
  Playback playback{machine_, sample, keyStopEnabled_};
  while (!playback.Done()) machine_.Idle();
  // Read while the Playback still exists, since its destructor runs as the function returns.
  if (keyStopEnabled_) stoppedByKey_ = playback.StoppedByKey();
}

void SpeakerPlayer::SpkStoppedByKey() {
  SlbPutParam(machine_.memory, Param::Result, stoppedByKey_ ? 1 : 0);
}

}  // namespace grumblix
