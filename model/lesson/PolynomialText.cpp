/*
 * Writes a polynomial as plain text or LaTeX from coefficients that already carry their decimal
 * text. PowerTerms pairs coefficients with factors for JoinTerms, while JoinLatexTerms goes
 * straight from coefficients to the formula. Both joiners skip zeros, strip the sign from the
 * number's text and let AppendSigned put it back as an operator.
 */
#include "PolynomialText.h"

#include <cstddef>

namespace {

// The text of |c|: the number's own text without its sign.
std::string MagnitudeText(const ExactNumber& c)
{
    // Text must not be empty, as its first character is read unchecked.
    return c.Text.front() == '-' ? c.Text.substr(1) : c.Text;
}

void AppendSigned(std::string& out, bool negative, const std::string& magnitude)
{
    // An empty `out` marks the first term, whose minus sits tight against the number; later signs
    // become spaced operators, so -3 then 2 gives "-3 + 2".
    if (out.empty())
        out = negative ? "-" + magnitude : magnitude;
    else
        out += (negative ? " - " : " + ") + magnitude;
}

// A number of the program's format written for LaTeX: "1,5E-7" as
// "1{,}5 \cdot 10^{-7}".
std::string LatexNumber(const std::string& text)
{
    std::string mantissa = text;
    std::string exponent;
    const std::size_t e = text.find('E');
    if (e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = text.substr(e + 1);
    }
    std::string out;
    for (char ch : mantissa)
        out += ch == ',' ? std::string("{,}") : std::string(1, ch);
    if (!exponent.empty())
        out += " \\cdot 10^{" + exponent + "}";
    return out;
}

} // namespace

std::string NewtonFactorText(double abscissa)
{
    const ExactNumber a = MakeExactNumber(ExactOf(abscissa));
    if (a.Sign() == 0)
        return "x";
    return a.Sign() < 0 ? "(x + " + MagnitudeText(a) + ")" : "(x - " + a.Text + ")";
}

std::vector<PolynomialTerm> PowerTerms(const std::vector<ExactNumber>& coefficients)
{
    std::vector<PolynomialTerm> terms;
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        // The term points into `coefficients`, so that vector must outlive the terms and not be
        // resized meanwhile.
        PolynomialTerm term{&coefficients[k], {}};
        if (k == 1)
            term.Factors.push_back("x");
        else if (k > 1)
            term.Factors.push_back("x^" + std::to_string(k));
        terms.push_back(std::move(term));
    }
    return terms;
}

std::string JoinTerms(const std::vector<PolynomialTerm>& terms, const std::string& times)
{
    std::string out;
    for (const PolynomialTerm& term : terms) {
        // Texts "1", "0", "-3" with `times` "·" give "1", nothing, then " - 3·x^2".
        if (term.Coefficient->Sign() == 0)
            continue;
        std::string magnitude = MagnitudeText(*term.Coefficient);
        for (const std::string& factor : term.Factors)
            magnitude += times + factor;
        AppendSigned(out, term.Coefficient->Sign() < 0, magnitude);
    }
    return out.empty() ? "0" : out;
}

std::string JoinLatexTerms(const std::vector<ExactNumber>& coefficients)
{
    std::string out;
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        const ExactNumber& c = coefficients[k];
        if (c.Sign() == 0)
            continue;
        std::string magnitude = LatexNumber(MagnitudeText(c));
        // The braces keep an exponent of several digits whole, as in x^{10}.
        if (k == 1)
            magnitude += " x";
        else if (k > 1)
            magnitude += " x^{" + std::to_string(k) + "}";
        AppendSigned(out, c.Sign() < 0, magnitude);
    }
    return out.empty() ? "0" : out;
}
