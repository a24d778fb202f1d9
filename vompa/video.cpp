/*
 * Drives the display through ports and direct writes to video memory, and paces drawing by
 * polling. Block mode is the graphics mode with a few registers changed, so the mode is set first
 * and the registers after it. The waits call Idle until the status port or the tick count shows
 * that the moment has come.
 */
#include "vompa/video.h"

#include <algorithm>

namespace vompa {
namespace {

// A register's index is in the low byte and its new value in the high byte.
constexpr std::uint16_t UnchainedPlanes = 0x0604;
// Index 9 takes 46h, whose low five bits hold the lines less one: 6 for seven.
constexpr std::uint16_t SevenLinesInARow = 0x4609;
constexpr std::uint16_t NoDoubleWordAddressing = 0x0014;
constexpr std::uint16_t ByteAddressing = 0xE317;

constexpr int ClearedBlocks = 32'000;
constexpr std::uint8_t LightGreyOnBlack = 0x07;

bool InRetrace(pc::BarePc& pc) { return (pc.In(pc::Port::VideoStatus) & pc::VerticalRetrace) != 0; }

void Plot(std::uint8_t* pixels, int x, int y, std::uint8_t colour) {
  pixels[y * pc::GraphicsWidth + x] = colour;
}

void PlotMirrored(std::uint8_t* pixels, int x, int y, std::uint8_t colour) {
  const int right = pc::GraphicsWidth - 1 - x;
  const int bottom = pc::GraphicsHeight - 1 - y;
  Plot(pixels, x, y, colour);
  Plot(pixels, x, bottom, colour);
  Plot(pixels, right, y, colour);
  Plot(pixels, right, bottom, colour);
}

}  // namespace

void SetDacEntry(pc::BarePc& pc, int index, int red, int green, int blue) {
  pc.Out(pc::Port::DacWriteIndex, static_cast<std::uint8_t>(index));
  // One index serves three writes, which the DAC takes as red, green and blue in turn.
  for (const int level : {red, green, blue}) {
    pc.Out(pc::Port::DacData, static_cast<std::uint8_t>(level));
  }
}

// The first loop sits out a retrace already under way; without it, two calls close together could
// return in the same one.
void WaitNextRetrace(pc::BarePc& pc) {
  while (InRetrace(pc)) pc.Idle();
  while (!InRetrace(pc)) pc.Idle();
}

void WaitTicks(pc::BarePc& pc, std::uint32_t ticks) {
  // If this is the last count of the day and a later reading is 1, the sum below gives 2 elapsed.
  const std::uint32_t start = pc.ReadTickCount();
  // The count returns to 0 at midnight.
  while ((pc.ReadTickCount() + pc::TickCountsPerDay - start) % pc::TickCountsPerDay <= ticks) {
    pc.Idle();
  }
}

void DrawRing(pc::BarePc& pc, int ring, std::uint8_t colour) {
  std::uint8_t* const pixels = pc.VideoMemory();
  // One quarter is walked and mirrored into the other three; past the middle the loop is empty.
  for (int x = ring; x <= pc::GraphicsWidth / 2; ++x) PlotMirrored(pixels, x, ring, colour);
  for (int y = ring; y <= pc::GraphicsHeight / 2; ++y) PlotMirrored(pixels, ring, y, colour);
}

void EnterBlockMode(pc::BarePc& pc) {
  pc.SetVideoMode(pc::VideoMode::Graphics);
  pc.OutWord(pc::Port::SequencerIndex, UnchainedPlanes);
  for (const std::uint16_t setting : {SevenLinesInARow, NoDoubleWordAddressing, ByteAddressing}) {
    pc.OutWord(pc::Port::CrtcIndex, setting);
  }
  ClearVideoMemory(pc, ClearedBlocks);
}

void ClearVideoMemory(pc::BarePc& pc, int size) { std::fill_n(pc.VideoMemory(), size, 0); }

void PutCharTopRow(pc::BarePc& pc, char character, int column) {
  pc.SetCursorPosition(column, 0);
  pc.WriteCharacter(character, LightGreyOnBlack);
}

}  // namespace vompa
