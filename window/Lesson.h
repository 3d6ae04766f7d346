#pragma once
// What the main window tells the lesson's window (Unit2): F1 opens it, and
// every change of the table, the mode or the zoom is followed there at once.

// Shows the lesson's window, brought to the front; made the first time.
void OpenLesson();

// The main window's plot state changed: the lesson shows it anew (at once
// while it is open, when next opened otherwise). Never throws.
void LessonFollowsPlot() noexcept;

// Tells the lesson when it goes out of scope, however the handler ends: a
// handler that fails half-way may have changed the table or the zoom.
class FollowedByLesson {
public:
    FollowedByLesson() = default;
    FollowedByLesson(const FollowedByLesson&) = delete;
    FollowedByLesson& operator=(const FollowedByLesson&) = delete;
    ~FollowedByLesson() { LessonFollowsPlot(); }
};
