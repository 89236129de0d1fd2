#pragma once

#include "core/StagesGenerator/SectionType.h"
#include "tools/prover/GridRules.h"

namespace quillrun {

/// An arcade section, held to what lets it follow any other section and be followed by any: drawn as it is,
/// mirrored, without its enemies and without its ice, the hero who comes in from below dashes to a safe stop,
/// and from every stop that it can come to, it can still leave at the top.
class SectionProof {
public:
    /// `number` is the section's place in the list of its type, from 0: some places have a role of their own.
    SectionProof(const StageInfo& section, SectionType type, int number);

    const Faults& faults() const { return _faults; }

    /// Plays the section in the real run, hazards live, as drawn and mirrored, with and without its enemies:
    /// the prover's way up is timed and then has to hold a frame earlier and later. Needs an engine.
    void Play();

private:
    /// Where the hero comes in, and the first step that it takes inside.
    struct Entry {
        Vec2i from;
        Gesture swipe;
    };

    void CheckTiles();
    void CheckEdges();
    void CheckRoles();
    void CheckVariant(const StageInfo& variant, std::string_view name);
    std::optional<std::string> PlayVariant(const StageInfo& variant) const;
    /// Answers the stops at which the hero can come to rest on coming in.
    std::vector<Stop> Arrive(const Maze& maze, Entry entry, bool fromBelow, Faults& faults) const;
    void Require(bool holds, std::string fault);

    bool isHall() const { return _type == SectionType::Begin && _number == 0; }
    /// The first section of a bonus zone, which the hero enters from the side.
    bool isBonusEntry() const;
    /// The hero runs through the Pipe zone, where swipes only change lanes.
    bool runs() const { return _type == SectionType::BonusRun; }

    StageInfo _section;
    SectionType _type;
    int _number;
    Faults _faults;
};

} // namespace quillrun
