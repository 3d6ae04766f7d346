/*
 * Turns a lesson table and a list of abscissae into the numbers, pixel rows, pictures and texts
 * that tests compare with the program's own. CurvesAt gives four values per abscissa; ReferenceFor
 * collects them by curve, takes the maxima, derives the decade range from these and only then
 * places rows, because a row depends on the range. The error picture paints those rows on a framed
 * field, while the basis picture gets its rows from exact rationals. ReferencePrecision instead
 * walks the sweep and measures the plotted values against the high-precision polynomial. Texts use
 * the global DecimalSeparator as it stands at the call.
 */
#include "MpfrLesson.h"

// <cstdint> first: MPFR declares its intmax_t functions only after it.
#include <cstdint>
// clang-format off
#include <gmp.h>
#include <mpfr.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <optional>

#include "Convert.h"
#include "Curves.h"
#include "Mapping.h"
#include "SweepRange.h"

namespace {
// Results are rounded to 53 bits or 17 digits only at the end, so the extra bits absorb the
// cancellation in the sums and products before that.
constexpr mpfr_prec_t kBits = 1024;

// Owns one mpfr_t: every constructor initialises it before setting it, and the destructor clears
// it. All objects have kBits of precision, so assignment can reuse the target's storage and copies
// lose nothing. There is no move operation; returning or storing a Real may copy it.
class Real {
public:
    // mpfr_init2 leaves NaN, so the explicit zero is what lets a default Real start a sum.
    Real() { mpfr_init2(v_, kBits); mpfr_set_zero(v_, 1); }
    explicit Real(double d) { mpfr_init2(v_, kBits); mpfr_set_d(v_, d, MPFR_RNDN); }
    Real(const Real& o) { mpfr_init2(v_, kBits); mpfr_set(v_, o.v_, MPFR_RNDN); }
    Real& operator=(const Real& o) { mpfr_set(v_, o.v_, MPFR_RNDN); return *this; }
    ~Real() { mpfr_clear(v_); }
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }
    double ToDouble() const { return mpfr_get_d(v_, MPFR_RNDN); }

private:
    mpfr_t v_;
};

Real Sub(const Real& a, const Real& b) { Real r; mpfr_sub(r.get(), a.get(), b.get(), MPFR_RNDN); return r; }
Real Mul(const Real& a, const Real& b) { Real r; mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN); return r; }
Real Div(const Real& a, const Real& b) { Real r; mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN); return r; }
Real Add(const Real& a, const Real& b) { Real r; mpfr_add(r.get(), a.get(), b.get(), MPFR_RNDN); return r; }
Real Abs(const Real& a) { Real r; mpfr_abs(r.get(), a.get(), MPFR_RNDN); return r; }

// l_i(x) in the Lagrange form.
Real Basis(const LessonTable& t, std::size_t i, double x)
{
    // Starting from one gives l_0 = 1 for a single point. The abscissae must be distinct, since
    // x_i - x_j is a divisor. At another node one factor is exactly zero, and so is the result.
    Real l(1.0);
    for (std::size_t j = 0; j < t.X.size(); ++j)
        if (j != i)
            l = Div(Mul(l, Sub(Real(x), Real(t.X[j]))), Sub(Real(t.X[i]), Real(t.X[j])));
    return l;
}

Real Polynomial(const LessonTable& t, double x)
{
    // A table without points gives zero.
    Real p;
    for (std::size_t i = 0; i < t.X.size(); ++i)
        p = Add(p, Mul(Real(t.Y[i]), Basis(t, i, x)));
    return p;
}

// [error, bound, floor, lebesgue] at x.
std::vector<Real> CurvesAt(const LessonTable& t, double x)
{
    // The sum of |l_i(x)| and the product of (x - x_i) grow in the same pass over the nodes.
    Real lebesgue;
    Real omega(1.0);
    for (std::size_t i = 0; i < t.X.size(); ++i) {
        lebesgue = Add(lebesgue, Abs(Basis(t, i, x)));
        omega = Mul(omega, Sub(Real(x), Real(t.X[i])));
    }
    // Factorial of the number of points: 6 for three points, and still 1 for none or one. With
    // |omega| it bounds the error for sin x, whose derivatives are at most 1 in size.
    Real factorial(1.0);
    for (std::size_t k = 2; k <= t.X.size(); ++k)
        factorial = Mul(factorial, Real(static_cast<double>(k)));
    Real sine;
    mpfr_sin(sine.get(), Real(x).get(), MPFR_RNDN);
    // Scaling by 2^-53 changes only the exponent, so this adds no rounding.
    Real floor;
    mpfr_mul_2si(floor.get(), lebesgue.get(), -53, MPFR_RNDN);
    // ReferenceFor addresses these by position, 0 to 3, so the order must stay.
    return {Abs(Sub(sine, Polynomial(t, x))), Div(Abs(omega), factorial), floor, lebesgue};
}

struct Digits {
    std::string digits;  // without sign, leading or trailing zeros
    long exponent = 0;   // value = 0.digits x 10^exponent
};

Digits DigitsOf(const Real& v)
{
    if (mpfr_zero_p(v.get()))
        return {};
    mpfr_exp_t e = 0;
    // With a null buffer MPFR allocates the string, which must go back through mpfr_free_str. The
    // point is implied before the first digit: 11 comes as 11000000000000000 with e = 2.
    char* s = mpfr_get_str(nullptr, &e, 10, 17, v.get(), MPFR_RNDN);
    std::string d(s);
    mpfr_free_str(s);
    if (!d.empty() && d[0] == '-')
        d.erase(0, 1);
    while (!d.empty() && d.back() == '0')
        d.pop_back();
    return {d, static_cast<long>(e)};
}

// DigitsOf drops the sign, so it is put back here. Zero is answered first because its empty digits
// would leave a bare separator after the 0.
std::string TextOf(const Real& v)
{
    if (mpfr_zero_p(v.get()))
        return "0";
    const Digits d = DigitsOf(v);
    std::string text = ReferenceText(d.digits, d.exponent);
    if (mpfr_sgn(v.get()) < 0)
        text.insert(0, 1, '-');
    return text;
}

// The least k with v <= 10^k, judged on 17 digits: 11 has exponent 2 and gives 2; 100 has the
// single digit 1 and exponent 3, so it also gives 2. Zero gives 0.
int DecadeAbove(const Real& v)
{
    const Digits d = DigitsOf(v);
    return d.digits == "1" ? static_cast<int>(d.exponent) - 1 : static_cast<int>(d.exponent);
}

// Row 0 is the top decade. With decades 0 to 2 and height 40, the value 11 lies at (2 - 1.04) * 40
// / 2 = 19.17, hence row 19. The value must not be negative and the range must not be empty.
int LogRow(const Real& v, DecadeRange r, int height)
{
    if (mpfr_zero_p(v.get()))
        return -1;
    Real c;
    mpfr_log10(c.get(), v.get(), MPFR_RNDN);
    mpfr_si_sub(c.get(), r.Top, c.get(), MPFR_RNDN);
    mpfr_mul_si(c.get(), c.get(), height, MPFR_RNDN);
    mpfr_div_si(c.get(), c.get(), r.Top - r.Bottom, MPFR_RNDN);
    // Below the bottom decade nothing is drawn, but a value exactly on it has c = height and goes
    // to the last row. Values above the top are held at row 0.
    if (mpfr_cmp_si(c.get(), height) > 0)
        return -1;
    if (mpfr_cmp_si(c.get(), height - 1) >= 0)
        return height - 1;
    if (mpfr_cmp_si(c.get(), 1) < 0)
        return 0;
    return static_cast<int>(mpfr_get_si(c.get(), MPFR_RNDD));
}

// The basis plot's row of x, with l_i(x) as GMP's exact rational: a value on
// a row's boundary is exactly on it.
int BasisRow(const LessonTable& t, std::size_t i, double x, int height)
{
    mpq_t l, factor, other;
    mpq_inits(l, factor, other, nullptr);
    // mpq_inits leaves zeros, which would keep the whole product at zero.
    mpq_set_ui(l, 1, 1);
    for (std::size_t j = 0; j < t.X.size(); ++j)
        if (j != i) {
            // Doubles convert to rationals without rounding. The variable other keeps x_j for both
            // the numerator and the denominator.
            mpq_set_d(factor, x);
            mpq_set_d(other, t.X[j]);
            mpq_sub(factor, factor, other);
            mpq_mul(l, l, factor);
            mpq_set_d(factor, t.X[i]);
            mpq_sub(factor, factor, other);
            mpq_div(l, l, factor);
        }
    // c = (2 - l) * H / 4
    mpq_set_ui(factor, 2, 1);
    mpq_sub(l, factor, l);
    mpq_set_ui(factor, static_cast<unsigned long>(height), 4);
    // GMP arithmetic expects reduced fractions, and height / 4 may not be one: 40/4 becomes 10/1.
    mpq_canonicalize(factor);
    mpq_mul(l, l, factor);
    mpz_t row;
    mpz_init(row);
    // Rounding down sends a value slightly above 2 to row -1 instead of row 0. At height 40, l = 1
    // falls on row 10 and l = 0 on row 20, while l = -2 gives 40, outside the plot.
    mpz_fdiv_q(row, mpq_numref(l), mpq_denref(l));
    const long r = mpz_fits_slong_p(row) ? mpz_get_si(row) : -1;
    mpz_clear(row);
    mpq_clears(l, factor, other, nullptr);
    return r < 0 || r >= height ? -1 : static_cast<int>(r);
}

std::vector<TColor> Field(int width, int height)
{
    std::vector<TColor> p(static_cast<std::size_t>(width) * height, clWhite);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                p[static_cast<std::size_t>(y) * width + x] = clBlack;
    return p;
}

// Rows on the frame are skipped and the line stops short of the side columns, so the frame stays
// black.
void Grid(std::vector<TColor>& p, int width, int height, int row)
{
    if (row <= 0 || row >= height - 1)
        return;
    for (int x = 1; x < width - 1; ++x)
        p[static_cast<std::size_t>(row) * width + x] = LessonGridColor;
}

// Spreads n samples over the width: for 6 samples and 50 pixels, x = 49 gives 294 / 50 = 5, the
// last index.
std::size_t MainColumn(int x, int width, std::size_t n)
{
    return static_cast<std::size_t>(x) * n / static_cast<std::size_t>(width);
}

// Needs at least one value.
Real MaximumOf(const std::vector<Real>& values)
{
    Real m = values.front();
    for (const Real& v : values)
        if (mpfr_cmp(v.get(), m.get()) > 0)
            m = v;
    return m;
}
}  // namespace

// Takes digits without sign or trailing zeros, with the point before the first. With a comma as
// separator, 25 and e = 0 give 0,25; 1 and e = 2 give 10. Outside -3 to 17 the point moves behind
// the first digit, so the printed exponent is e - 1.
std::string ReferenceText(const std::string& digits, long e)
{
    const std::string sep(1, DecimalSeparator);
    const auto n = static_cast<long>(digits.size());
    if (e >= -3 && e <= 17) {
        if (e <= 0)
            return "0" + sep + std::string(static_cast<std::size_t>(-e), '0') + digits;
        if (n <= e)
            return digits + std::string(static_cast<std::size_t>(e - n), '0');
        return digits.substr(0, static_cast<std::size_t>(e)) + sep + digits.substr(static_cast<std::size_t>(e));
    }
    return digits.substr(0, 1) + (n > 1 ? sep + digits.substr(1) : "") + "E" + std::to_string(e - 1);
}

ReferenceCurves ReferenceFor(const LessonTable& t, const std::vector<double>& columns, int height)
{
    // The widest exponent range is a setting of MPFR itself and remains in force after the return.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    ReferenceCurves r;
    r.values.assign(4, {});
    r.maxima.assign(4, {});
    r.rows.assign(4, {});
    // Maxima and rows are taken from the unrounded values, not from the doubles stored in the
    // result.
    std::vector<std::vector<Real>> exact(4);
    for (double x : columns) {
        const std::vector<Real> v = CurvesAt(t, x);
        for (int c = 0; c < 4; ++c) {
            exact[c].push_back(v[c]);
            r.values[c].push_back(v[c].ToDouble());
        }
    }
    // Without the preset only curve 3 gets a maximum and rows, though the values of all four are
    // filled.
    const std::vector<int> shown = t.Preset ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{3};
    std::optional<int> top;
    for (int c : shown) {
        const Real m = MaximumOf(exact[c]);
        r.maxima[c] = TextOf(m);
        if (c < 3)
            top = std::max(top.value_or(DecadeAbove(m)), DecadeAbove(m));
        if (c == 3) {
            Real digits;
            mpfr_log10(digits.get(), m.get(), MPFR_RNDN);
            r.lostDigits = TextOf(digits);
            // At least one decade, as LogRow divides by the span: a maximum of exactly 1 would
            // otherwise give 0 to 0.
            if (!t.Preset)
                r.decades = {0, std::max(1, DecadeAbove(m))};
        }
    }
    // The top comes from curves 0 to 2 alone; curve 3 may exceed it and is then held at row 0.
    if (t.Preset)
        r.decades = {*top - 20, *top};
    for (int c : shown)
        for (const Real& v : exact[c])
            r.rows[c].push_back(LogRow(v, r.decades, height));
    return r;
}

std::vector<TColor> ReferenceErrorPicture(const LessonTable& t, const std::vector<double>& columns, int width,
                                          int height)
{
    const ReferenceCurves r = ReferenceFor(t, columns, height);
    std::vector<TColor> p = Field(width, height);
    const DecadeRange d = r.decades;
    // Lines at multiples of five strictly inside the range: for -19 to 1 these are -15, -10, -5
    // and 0.
    for (int k = d.Bottom + 1; k < d.Top; ++k)
        if (k % 5 == 0) {
            const int c = (d.Top - k) * height / (d.Top - d.Bottom);  // exact floor, both positive
            Grid(p, width, height, c >= height - 1 ? height - 1 : c < 1 ? 0 : c);
        }
    // Later curves overwrite earlier ones where they share a pixel, so the error ends on top.
    const std::vector<std::pair<int, TColor>> shown =
        t.Preset ? std::vector<std::pair<int, TColor>>{{1, LessonBoundColor}, {2, LessonFloorColor}, {0, LessonErrorColor}}
                 : std::vector<std::pair<int, TColor>>{{3, LessonLebesgueColor}};
    for (const auto& [curve, color] : shown)
        for (int x = 0; x < width; ++x) {
            const int row = r.rows[curve][MainColumn(x, width, columns.size())];
            if (row >= 0)
                p[static_cast<std::size_t>(row) * width + x] = color;
        }
    return p;
}

std::vector<TColor> ReferenceBasisPicture(const LessonTable& t, const std::vector<double>& columns, int i, int width,
                                          int height)
{
    std::vector<TColor> p = Field(width, height);
    // The rows of the values 0 and 1.
    Grid(p, width, height, height / 2);
    Grid(p, width, height, height / 4);
    for (int x = 0; x < width; ++x) {
        const int row = BasisRow(t, static_cast<std::size_t>(i), columns[MainColumn(x, width, columns.size())], height);
        if (row >= 0)
            p[static_cast<std::size_t>(row) * width + x] = LessonBasisColor;
    }
    return p;
}

std::string ReferenceBasisText(const LessonTable& t, int i, double x)
{
    return TextOf(Basis(t, static_cast<std::size_t>(i), x));
}

std::vector<std::string> ReferencePrecision(const PlotState& state)
{
    const LessonTable t = LessonTableOf(state);
    const SweepRange range = SweepRangeFor(state.Zoom);
    std::optional<Real> largest;
    for (double x = range.start; BeforeBound(x, range.bound); x = NextAbscissa(x)) {
        // Samples whose column or row falls outside the box do not count towards the maximum.
        const std::int64_t column = RoundPixel(WorldToScreenX(state, x));
        if (column < 0 || column >= state.BoxWidth)
            continue;
        double value = 0;
        try {
            value = LagrangeValue(state, x);
            const std::int64_t row = RoundPixel(WorldToScreenY(state, value));
            if (row < 0 || row >= state.BoxHeight)
                continue;
        } catch (const EOverflow&) {
            // A sample whose evaluation or placement overflows or is invalid is skipped, and the
            // sweep goes on.
            continue;
        } catch (const EInvalidOp&) {
            continue;
        }
        const Real d = Abs(Sub(Real(value), Polynomial(t, x)));
        if (!largest || mpfr_cmp(d.get(), largest->get()) > 0)
            largest = d;
    }
    // No sample inside the box gives an empty list, not zeros.
    if (!largest)
        return {};
    Real pixels;
    mpfr_mul_si(pixels.get(), largest->get(), std::abs(state.Zoom), MPFR_RNDN);
    return {TextOf(*largest), TextOf(pixels)};
}
