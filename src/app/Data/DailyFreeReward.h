#pragma once

namespace quillrun {

struct SaveData;

/// A reward that can be taken once in a local day, and not twice within a cooldown of one launch.
class DailyFreeReward {
public:
    static constexpr int DailyLimit = 1;

    /// `takenToday` is its counter in the save.
    explicit DailyFreeReward(int SaveData::*takenToday) : _takenToday(takenToday) {}

    /// 0 when it can be taken.
    int SecondsToWait(int cooldown) const;
    void Take();

private:
    int& takenToday() const;

    int SaveData::*_takenToday;
    int _takenAt = 0;
};

} // namespace quillrun
