#pragma once
#include <functional>
#include <string>
#include <vector>

namespace sq {

// One file of a set: where it goes and its bytes as they go onto the disk.
struct TFileContent {
    std::string Path;
    std::string Bytes;
};

// The moments at which a set write touches the disk.
enum class TFileSetStep { WriteTemp, Commit, MoveIntoPlace, RemoveMark };

// Writes a set of files so that a reader always finds the whole old set or the whole new one.
// Every file first goes to its temp name beside its target and is flushed to the disk. Only then
// is the commit mark written (itself through a temp name and a rename, so it appears whole or not
// at all): from that moment the new set counts as written, and the temps are moved over their
// targets one by one. A kill before the mark leaves the old set plus temps that nobody reads; a
// kill after it leaves the mark, which makes the next RecoverFileSet finish the moves.
class TFileSetWriter {
  public:
    // Called before each step with the file it is about to touch. A test throws from it to make
    // that step fail, or copies the folder to see what a kill at that moment would leave.
    std::function<void(TFileSetStep step, const std::string& path)> BeforeStep;

    // Throws TSaveGameError when anything fails before the commit mark is in place; then the old
    // files are untouched and no temp is left. Once the mark is in place the set is safe, and a
    // move that fails is left for RecoverFileSet rather than reported.
    void Write(const std::vector<TFileContent>& files, const std::string& commitMark) const;
};

// Brings the set on the disk to a whole state: with a commit mark, moves the remaining temps into
// place and removes the mark; without one, removes the temps of a set that was never committed.
// Throws TSaveGameError when a committed set cannot be finished.
void RecoverFileSet(const std::vector<std::string>& targets, const std::string& commitMark);

// Where a target's current content is to be read: its temp while a committed set has not been
// moved into place entirely (a folder the recovery could not write to), else the target.
std::string CommittedPathOf(const std::string& target, const std::string& commitMark);

} // namespace sq
