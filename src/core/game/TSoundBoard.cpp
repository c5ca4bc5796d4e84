/*
 * Maps a sound number to a wave file and hands it to the audio port. Play goes through ChooseFile,
 * PlayFanfare takes its fixed file, and both end in PlayPath, which silences the port, resolves
 * the name against ProgPfad and starts the file if it exists.
 */
#include "core/game/TSoundBoard.h"

#include "core/common/DataPath.h"
#include "core/common/Random.h"
#include "core/common/Utf8Path.h"

#include <filesystem>
#include <system_error>

namespace sq {

TSoundBoard::TSoundBoard(const TGameState& state, IAudioPort& audio) : FState(state), FAudio(audio) {}

std::string TSoundBoard::ChooseFile(unsigned n) const {
    std::string file;
    if (FState.Sound) {
        switch (n) {
        case 0:
            file = "wav\\Vogel" + std::to_string(Random(17) + 1) + ".wav";
            break;
        case 1:
            file = "wav\\Gemisch" + std::to_string(Random(4) + 1) + ".wav";
            break;
        case 2:
            file = "wav\\wasser" + std::to_string(Random(3) + 1) + ".wav";
            break;
        case 3:
            file = "wav\\tick.wav";
            break;
        case 4:
            file = "wav\\an.wav";
            break;
        case 6:
            file = "wav\\wurf.wav";
            break;
        case 7:
            file = "wav\\Cut.wav";
            break;
        case 8:
            file = "wav\\h.wav";
            break;
        case 9:
            file = "wav\\Spool.wav";
            break;
        default:
            break;
        }
    }
    // Number 5 hangs on Musik alone: the switch above leaves it empty, so music plays even with
    // Sound off.
    if (FState.Musik && n == 5)
        file = "wav\\musik.wav";
    return file;
}

void TSoundBoard::PlayFanfare() {
    if (FState.Sound)
        PlayPath(kFanfareFile);
}

void TSoundBoard::Play(unsigned n) {
    PlayPath(ChooseFile(n));
}

void TSoundBoard::PlayPath(const std::string& file) {
    FAudio.Stop();
    if (file.empty())
        return;
    std::string path = ResolveDataPath(FState.ProgPfad, file);
    // The error_code form does not throw; a path that can't be examined counts as missing, and
    // nothing plays.
    std::error_code ec;
    if (std::filesystem::exists(PathOfUtf8(path), ec))
        FAudio.PlayFile(path);
}

} // namespace sq
