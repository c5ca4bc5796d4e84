#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sq {

// Where the files of one set go, where each waits while the set is written, and the mark that a
// complete new set has been written. The mark holds MarkText, which names exactly this set: a
// file that merely has the mark's name is no mark of ours.
struct TFileSetLayout {
    std::vector<std::string> Targets; // links already followed: the files that take the bytes
    std::vector<std::string> Temps;   // one beside each target, in the target's folder
    std::vector<std::string> Shown;   // the names the player knows, for the messages
    std::string Mark;
    std::string MarkTemp;
    std::string MarkText;
};

// The moments at which a set write or a recovery touches the disk.
enum class TFileSetStep { WriteTemp, Commit, MoveIntoPlace, RemoveMark };

// Writes a set of files so that a reader always finds the whole old set or the whole new one.
// Every file first goes to its temp beside its target and is flushed to the disk. Only then is the
// commit mark written (itself through a temp and a rename, so it appears whole or not at all):
// from that moment the new set counts as written, and the temps are moved over their targets one
// by one. A kill before the mark leaves the old set plus temps that nobody reads; a kill after it
// leaves the mark, which makes the next Recover finish the moves.
class TFileSetWriter {
  public:
    // Called before each step with the file it is about to touch. A test throws from it to make
    // that step fail, or ends the process there to see what a kill at that moment leaves.
    std::function<void(TFileSetStep step, const std::string& path)> BeforeStep;

    // Throws TSaveGameError, naming the player's file, when anything fails before the commit mark
    // is in place; then the old files are untouched and no temp is left. Once the mark is in place
    // the set is safe, and a move that fails is left for Recover rather than reported. A target
    // keeps its mode; a target that is there but no regular file is refused, never replaced.
    void Write(const TFileSetLayout& layout, const std::vector<std::string>& bytes) const;

    // Brings the set on the disk to a whole state: with its own commit mark, moves the remaining
    // temps into place and only then removes the mark; without one, removes the temps when
    // sweepTemps says they can be nobody else's. Throws TSaveGameError when a committed set cannot
    // be finished.
    void Recover(const TFileSetLayout& layout, bool sweepTemps) const;

  private:
    void Before(TFileSetStep step, const std::string& path) const;
};

// Whether the layout's own commit mark stands, so its temps are the set's current content.
bool HoldsCommitMark(const TFileSetLayout& layout);

// Where each target's current content is to be read: its temp while a committed set has not been
// moved into place entirely (a folder the recovery could not write to), else the target.
std::vector<std::string> CommittedPaths(const TFileSetLayout& layout);

} // namespace sq
