#pragma once
// The lesson's texts: the polynomial's lines as its lists show them, and
// what it says of what it does.
#include <exception>
#include <string>
#include <vector>

#include "LessonNodes.h"
#include "LessonPolynomial.h"

// The table row by row, a row for each point, from its own ordinate to the
// difference of all the points so far: "f[x0] = 1", "f[x1] = 2",
// "f[x0, x1] = 0,5", "f[x2] = 0", ..., "f[x0, …, x2] = -3" (a point entered
// adds lines at the end); one line saying there is no point for the empty
// table.
std::vector<std::string> DifferenceLines(const LessonPolynomial& polynomial);
// The Newton form whole, then its coefficients "b0 = 1", "b1 = 0,5", ...
std::vector<std::string> NewtonLines(const LessonPolynomial& polynomial);
// The power form whole, then its coefficients "a0 = 1,5", "a1 = 2", ...
std::vector<std::string> PowerLines(const LessonPolynomial& polynomial);
// A line for each point, by whose basis polynomial it is chosen:
// "l0: x0 = -1,5".
std::vector<std::string> PointLines(const LessonPolynomial& polynomial);
// What the lesson shows where it cannot work the table out.
std::string FailureLine(const std::exception& error);

// Told to screen readers when the polynomial is copied.
std::string CopiedText(bool latex);
// Why no node was entered: two fall in one column.
std::string SharedColumnText(NodeKind kind, int n, int column);
