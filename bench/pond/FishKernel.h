#pragma once
#include "core/pond/TFishLine.h"

#include <cstdint>
#include <vector>

namespace sq::bench {

// The least any pond tick must do for each fish, as a yardstick in the same binary: one draw of the
// random source, a move kept inside the grid, the record written back; when the picture is shown,
// also erasing the old cell, reading the new one and drawing it.
class TFishKernel {
  public:
    explicit TFishKernel(std::vector<TFishLine> records);
    std::size_t size() const { return FRecords.size(); }
    void Pass(bool shown);
    // Folds in what the passes read, so that no pass can be left out by the compiler.
    std::uint32_t Seen() const { return FSeen; }

  private:
    std::vector<TFishLine> FRecords;
    std::vector<std::uint16_t> FCells;
    std::uint32_t FSeen = 0;
};

} // namespace sq::bench
