#pragma once
// The interpolating polynomial of the point table, exactly: every datum is a
// double, so the polynomial through them is a definite rational object. Its
// divided-difference table, its Newton form and its coefficients in powers of
// x are kept as exact rationals; every number shown is the exact value
// correctly rounded to 17 significant digits (ExactToStr).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Dyadic.h"
#include "ExactRounding.h"
#include "PlotState.h"

// The table the program's own curve interpolates: the entered abscissae with
// the entered ordinates, or, in preset mode, with PresetValue at each
// abscissa (the very doubles LagrangeValue uses). Raises what PresetValue
// raises (ETrigError).
struct PointTable {
    std::vector<double> X;
    std::vector<double> Y;
};
PointTable CurrentTable(const PlotState& state);

// l_i(x), 1 at abscissae[i] and 0 at the other abscissae (finite, pairwise
// different), exact at a finite double x, as a quotient of two products that
// no gcd reduces. std::out_of_range for a bad i, std::invalid_argument for a
// non-finite x.
ExactNumber BasisValue(const std::vector<double>& abscissae, int i, double x);

class LessonPolynomial {
public:
    // The empty table: no points, the zero polynomial of degree -1.
    LessonPolynomial();
    // Raises std::invalid_argument when the sizes differ, when there are more
    // than PointCapacity points, when a datum is not finite, or when two
    // abscissae are equal.
    explicit LessonPolynomial(PointTable table);
    static LessonPolynomial Of(const PlotState& state) { return LessonPolynomial(CurrentTable(state)); }

    // Follows the table as it changes: where `table` is this one with points
    // added at its end (a point entered), only what they add is computed;
    // any other table (a point fewer, "Cancella", the mode toggled) is made
    // afresh. Raises as the constructor does, and then keeps what it had.
    void Follow(const PointTable& table);
    // The same, a part at a time, for a caller that answers its user between
    // the parts: the same abscissae with other data (the mode toggled) are
    // worked out some rows of the differences a call, aside, and taken on
    // by the call that ends them (about 4 ms each at 51 points on the
    // desktop); any other table at once. True once this is the table's
    // polynomial; until then it is the one it was. Another table between
    // the calls begins anew. The data last replaced are kept: toggled back,
    // the polynomial is theirs at once.
    bool FollowInParts(const PointTable& table);

    int PointCount() const { return static_cast<int>(table_.X.size()); }
    int Degree() const { return PointCount() - 1; }
    const PointTable& Table() const { return table_; }

    // f[x_i, ..., x_{i+k}]: 0 <= k < PointCount(), 0 <= i < PointCount() - k.
    // Order 0 is the ordinates themselves. std::out_of_range otherwise.
    const ExactNumber& DividedDifference(int i, int k) const;
    // The Newton form's coefficients, f[x_0, ..., x_k] for k = 0..Degree():
    // p(x) = sum_k f[x_0..x_k] (x - x_0)...(x - x_{k-1}).
    const ExactNumber& NewtonCoefficient(int k) const { return DividedDifference(0, k); }
    // The coefficient of x^k, k = 0..Degree().
    const ExactNumber& PowerCoefficient(int k) const;

    // The Newton form and the power form as text, in the program's number
    // format: "p(x) = 1 + 0,5·(x - 2) - 3·(x - 2)·(x + 1)",
    // "p(x) = 1,5 + 2·x - 3·x^2"; zero coefficients are left out, "p(x) = 0"
    // when all are zero (or there are no points).
    std::string NewtonText() const;
    std::string PowerText() const;
    // "Copia": the power form as plain text ("*" for the product) and as a
    // LaTeX formula (numbers in exponent notation as "1{,}5 \cdot 10^{-7}").
    std::string CopyText() const;
    std::string CopyLatex() const;

    // p(x) and the basis polynomial l_i(x) (1 at x_i, 0 at the other
    // abscissae), exact at a finite double x. std::out_of_range for a bad i,
    // std::invalid_argument for a non-finite x.
    ExactNumber Evaluate(double x) const;
    ExactNumber Basis(int i, double x) const;

private:
    // One point more at the end of the table: the divided differences it
    // adds (a new diagonal), and with updatePower the power form's numbers
    // (not their texts) brought up to it.
    void Append(double x, double y, bool updatePower);
    // What depends on the data and not on the abscissae alone.
    struct Filling {
        std::vector<double> Y;
        std::vector<std::vector<Dyadic>> numerators;
        std::vector<std::vector<ExactNumber>> differences;
        Dyadic powerDenominator{1, 0};
        std::vector<Dyadic> powerNumerators;
        std::vector<ExactNumber> power;
        std::size_t nested = 0;  // the power form's nestings done, from the last coefficient
    };
    void SwapFilling(Filling& filling);
    // The same abscissae with other ordinates (the mode toggled): the
    // numerators and the differences made again from the kept factors of
    // their recurrence, the denominators kept, the power form made afresh;
    // rows worth about `budget` (the cubes of their lengths) this call. True
    // once done.
    bool Refill(const std::vector<double>& ordinates, std::size_t budget);
    // The power form made from the Newton form, and its numbers' texts; one
    // nesting of it, the k-th coefficient's, from the numerators given.
    void MakePowerForm();
    void NestPowerForm(std::size_t k, const std::vector<std::vector<Dyadic>>& numerators,
                       std::vector<Dyadic>& powerNumerators, Dyadic& powerDenominator) const;
    void MakePowerTexts();

    PointTable table_;
    // Exact, without gcds: f[x_i..x_j] = numerators_[j][i] / denominators_[j][i].
    std::vector<Dyadic> abscissae_;
    std::vector<std::vector<Dyadic>> numerators_;
    std::vector<std::vector<Dyadic>> denominators_;
    std::vector<Dyadic> rowProducts_; // [i]: the product of (x_m - x_i), m = i+1..n-1
    std::vector<Dyadic> ratios_;      // [j]: W[0..j] / W[0..j-1], the product of (x_j - x_m), m < j
    // The abscissae's factors of the numerators' recurrence, [j][i], i < j:
    // prod_{m=i+1}^{j-1} (x_m - x_i) and prod_{m=i+1}^{j-1} (x_j - x_m).
    std::vector<std::vector<Dyadic>> fromRows_;
    std::vector<std::vector<Dyadic>> towardsNews_;
    std::vector<std::vector<ExactNumber>> differences_; // [j][i]: f[x_i..x_j]
    // p(x) = sum_m powerNumerators_[m] x^m / powerDenominator_, and the
    // node polynomial (x - x_0)...(x - x_{n-1}), coefficients constant first.
    Dyadic powerDenominator_{1, 0};
    std::vector<Dyadic> powerNumerators_;
    std::vector<Dyadic> nodePolynomial_{Dyadic{1, 0}};
    std::vector<ExactNumber> power_;
    // With the same abscissae: the data replaced last, and the data being
    // worked out (its rows so far).
    std::optional<Filling> replaced_;
    std::optional<Filling> refilling_;
};
