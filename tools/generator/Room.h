#pragma once

#include "core/StagesGenerator/StageSource.h"
#include "tools/generator/Feature.h"
#include "tools/prover/GridRules.h"

#include <filesystem>

namespace quillrun {

class RandomStream;

/// What a room is for, which is also the name of its file under assets/rooms/.
enum class RoomKind { Calm, Easy, Medium, Hard, Start, Finish };

/// A hand-drawn piece of a stage. Enter and Exit on its border are its doors; inside it they are the stage's
/// own. A star marks a place that deserves one.
class Room {
public:
    /// Throws a StageError for a room without one Enter and one Exit.
    Room(StageSource source, RoomKind kind);

    const StageSource& source() const { return _source; }
    RoomKind kind() const { return _kind; }
    bool Has(Feature feature) const { return _features.contains(feature); }
    int swipesCount() const { return _swipesCount; }
    /// The hero leaves it with the levers the other way round.
    bool throwsLevers() const { return _throwsLevers; }
    /// The tower mirrors a stage but not its teeth, so there they need a gap on either side.
    bool suitsTower() const { return _suitsTower; }

    /// The room by itself has to obey the rules of any grid, and to be won in the real run.
    Faults Prove() const;

    /// The room stretched a little, and turned or mirrored as far as its contents allow.
    StageInfo Vary(RandomStream& random) const;

private:
    StageSource _source;
    RoomKind _kind;
    std::set<Feature> _features;
    int _swipesCount = 0;
    bool _throwsLevers = false;
    bool _suitsTower = true;
};

/// Every room in the folder's files.
std::vector<Room> ReadRooms(const std::filesystem::path& folder);

} // namespace quillrun
