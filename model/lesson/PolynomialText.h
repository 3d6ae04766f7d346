#pragma once
// The polynomial's forms written out: its terms, each a coefficient and the
// factors it multiplies, joined with their signs.
#include <string>
#include <vector>

#include "LessonPolynomial.h"

struct PolynomialTerm {
    const ExactNumber* Coefficient;
    std::vector<std::string> Factors; // "x", "(x - 2)", "x^3"
};

// The factor (x - a) of the Newton form: "x" for a = 0, "(x + 2)" for a = -2.
std::string NewtonFactorText(double abscissa);

// The power form's terms, constant first: c_k with the factor x^k.
std::vector<PolynomialTerm> PowerTerms(const std::vector<ExactNumber>& coefficients);

// "1 - 2·x + 0,5·x^2": the terms whose coefficient is not zero, each
// coefficient's text and its factors joined by `times`; "0" when none is left.
std::string JoinTerms(const std::vector<PolynomialTerm>& terms, const std::string& times);

// The power form as a LaTeX formula: "1 - 2x + 5 \cdot 10^{-7} x^{2}", the
// decimal separator as "{,}" (so that a comma is not spaced as punctuation).
std::string JoinLatexTerms(const std::vector<ExactNumber>& coefficients);
