#include "LessonCurves.h"

// Placeholder until the evaluation lands: the interface only.
struct LessonCurves::State {
    bool preset = false;
    int points = 0;
    std::vector<double> columns;
};

LessonCurves::LessonCurves(const LessonTable& table, std::vector<double> columns)
    : state_(std::make_unique<State>())
{
    state_->preset = table.Preset;
    state_->points = static_cast<int>(table.X.size());
    state_->columns = std::move(columns);
}

LessonCurves::~LessonCurves() = default;
LessonCurves::LessonCurves(LessonCurves&&) noexcept = default;
LessonCurves& LessonCurves::operator=(LessonCurves&&) noexcept = default;

bool LessonCurves::Preset() const { return state_->preset; }
int LessonCurves::PointCount() const { return state_->points; }
const std::vector<double>& LessonCurves::Columns() const { return state_->columns; }
std::optional<LessonNumber> LessonCurves::Maximum(LessonCurve) const { return std::nullopt; }
std::optional<LessonNumber> LessonCurves::LostDigits() const { return std::nullopt; }
double LessonCurves::Value(LessonCurve, std::size_t) const { return 0.0; }
