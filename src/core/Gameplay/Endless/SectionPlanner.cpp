/*
 * Decides which section an endless run lays next. CalculateNextGameSection reads the present place
 * in the zone and any waiting requests, and Advance then moves the counters on, so the two are
 * called in turn. BeginBonusZone switches both to the bonus counters until the exit section is
 * passed. Regular sections are drawn by weight: SetChances fills a list of slots, and
 * ShuffleHazards changes which type a slot stands for.
 */
#include "core/Gameplay/Endless/SectionPlanner.h"

#include "core/Constants/GameplayConstants.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

#include <charconv>

namespace quillrun {

namespace {

using enum SectionType;

constexpr std::array WeighedTypes{Easy, Spikes, Bats, Cannons, Fishes, Hard};
// Advance starts a new zone once pastZoneExit goes above 19; from 1 to 19 the hall is laid.
constexpr int FlightSections = 19;
constexpr int MinSectionsAfterBonusZone = 3;
/// A bonus door keeps this many sections away from both ends of its zone.
constexpr int BonusDoorMargin = 4;
constexpr int OneInWithoutEnemies = 10;

/// The sections with a fixed place in the list of Begin, and in that of a bonus zone.
enum BeginSection { Hall, ZoneExit, FirstZoneStart };
enum BonusSection { Entry, Exit, FirstInner };

/// The share of a list that rests after it was drawn.
constexpr float RegularRest = 0.3f;
constexpr float DoorRest = 0.2f;
constexpr float BonusRest = 0.5f;

bool CoinFlip() {
    return Random::Value() > 0.5f;
}

ArcadeSectionInfo Pick(SectionType type, int fromIndex = 0, float rest = RegularRest) {
    return StagesLoader::Instance().GetRandomArcadeSectionInfo(type, fromIndex, rest, CoinFlip());
}

// Any zone but Pipe and Saws gives the snake sections.
SectionType SectionTypeOf(BonusZoneType zone) {
    if (zone == BonusZoneType::Pipe)
        return BonusRun;
    return zone == BonusZoneType::Saws ? BonusPipes : BonusSnakes;
}

} // namespace

SectionPlanner::SectionPlanner()
    : _mapSectionIndexes(WeighedTypes), _mapSectionsInZone(SectionsCountInZone(0)) {}

int SectionPlanner::SectionsCountInZone(int zoneIndex) {
    const auto& constants = GameplayConstants::Instance();
    return constants.sectionsInZoneBase + zoneIndex * constants.sectionsInZoneIncrement;
}

// Repeats each slot as often as its weight: "3:0:2" gives 0, 0, 0, 2, 2, so slot 0 comes up three
// times in five and slot 1 not at all. A word that is no number counts as 0, and words past the
// sixth are ignored. NextRegularSection needs at least one weight above zero.
void SectionPlanner::SetChances(std::string_view chances) {
    _zoneSectionsChances.clear();
    for (int slot = 0; slot < std::ssize(WeighedTypes) && !chances.empty(); ++slot) {
        const std::string_view word = chances.substr(0, chances.find(':'));
        std::size_t weight = 0;
        std::from_chars(word.data(), word.data() + word.size(), weight);
        _zoneSectionsChances.insert(_zoneSectionsChances.end(), weight, slot);
        // The last word has no colon after it, so the cut is held to what is left.
        chances.remove_prefix(std::min(word.size() + 1, chances.size()));
    }
}

// Mixes slots 1 to 4 among themselves; Easy stays first and Hard last. The weights stay with the
// slots, so a hazard's chance changes with its place.
void SectionPlanner::ShuffleHazards() {
    constexpr int HardSlot = WeighedTypes.size() - 1;
    for (int slot = 1; slot < HardSlot; ++slot)
        std::swap(_mapSectionIndexes[slot], _mapSectionIndexes[Random::Range(slot, HardSlot)]);
}

ArcadeSectionInfo SectionPlanner::CalculateNextGameSection() {
    if (generatingBonusSections())
        return NextBonusSection();
    if (position() < 0 || pastZoneExit() > 0)
        return {Begin, Hall, false};
    if (position() == 0)
        return Pick(Begin, FirstZoneStart, 0);
    if (pastZoneExit() == 0)
        return {Begin, ZoneExit, CoinFlip()};
    return NextRegularSection();
}

// Grants one request per section, in this order, and the others wait. The wall snake request is
// not cleared here, so it holds until something else ends it, as Advance does when a bonus zone is
// over.
ArcadeSectionInfo SectionPlanner::NextRegularSection() {
    if (_requests.wallSnake)
        return Pick(Snake);
    if (std::exchange(_requests.platforms, false))
        return Pick(Platforms);
    if (std::exchange(_requests.trampolines, false))
        return Pick(Trampolines);
    if (std::exchange(_requests.portals, false))
        return Pick(Portals);
    const bool doorFits = position() >= BonusDoorMargin && pastZoneExit() <= -BonusDoorMargin;
    // The place is tested before the exchange, so a door that does not fit yet stays requested.
    if (doorFits && std::exchange(_requests.bonusDoor, false))
        return Pick(BonusEnter, 0, DoorRest);

    ArcadeSectionInfo section = Pick(_mapSectionIndexes[QvListExtension::Any(_zoneSectionsChances)]);
    section.removeEnemies = Random::Range(0, OneInWithoutEnemies) == 0;
    return section;
}

// With _bonusSectionsInZone at 5, count 0 is the entry, 1 to 4 lie between and 5 is the exit. In
// the shaft, 1 and 4 are the plain piece, while 2 and 3 are drawn from those after it.
ArcadeSectionInfo SectionPlanner::NextBonusSection() const {
    const SectionType type = SectionTypeOf(_bonusZone);
    if (_bonusSectionsCount == 0)
        return {type, Entry, false};
    if (_bonusSectionsCount == _bonusSectionsInZone)
        return {type, Exit, false};
    if (type != BonusRun)
        return Pick(type, FirstInner, BonusRest);
    // The shaft begins and ends with its plain piece, so that the hero has time to find a lane.
    if (_bonusSectionsCount == 1 || _bonusSectionsCount == _bonusSectionsInZone - 1)
        return {type, FirstInner, false};
    return Pick(type, FirstInner + 1, BonusRest);
}

// The exit section already has the normal walls, and the Pipe zone keeps them throughout.
bool SectionPlanner::usesBonusWalls() const {
    return generatingBonusSections() && _bonusZone != BonusZoneType::Pipe &&
           _bonusSectionsCount < _bonusSectionsInZone;
}

void SectionPlanner::Advance(int zoneIndex) {
    if (!generatingBonusSections()) {
        ++_mapSectionsCount;
        if (pastZoneExit() > FlightSections) {
            _mapSectionsCount = 0;
            _mapSectionsInZone = SectionsCountInZone(zoneIndex);
        }
    } else if (++_bonusSectionsCount > _bonusSectionsInZone) {
        _bonusZone = BonusZoneType::Undefined;
        _requests.wallSnake = false;
        // The sections still due before the zone exit become the new zone length: 7 stay 7, but 2
        // become 3. This must be read before the count is set to 0.
        _mapSectionsInZone = std::max(-pastZoneExit(), MinSectionsAfterBonusZone);
        _mapSectionsCount = 0;
    }
}

void SectionPlanner::BeginBonusZone(BonusZoneType type, int innerSections) {
    _bonusZone = type;
    _bonusSectionsCount = 0;
    _bonusSectionsInZone = innerSections;
}

} // namespace quillrun
