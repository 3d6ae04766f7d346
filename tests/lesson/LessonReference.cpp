#include "LessonReference.h"

// <cstdint> first: MPFR declares its intmax_t functions only after it.
#include <cstdint>
// clang-format off
#include <mpfr.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "Convert.h"

namespace {

// An MPFR number that clears itself, copyable so that vectors can hold it.
class Big {
public:
    explicit Big(mpfr_prec_t precision = 2) { mpfr_init2(v_, precision); }
    ~Big() { mpfr_clear(v_); }
    Big(const Big& other) : Big(mpfr_get_prec(other.v_)) { mpfr_set(v_, other.v_, MPFR_RNDN); }
    Big& operator=(const Big& other)
    {
        mpfr_set_prec(v_, mpfr_get_prec(other.v_));
        mpfr_set(v_, other.v_, MPFR_RNDN);
        return *this;
    }
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

void WidenExponentRange()
{
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
}

void Check(int ternary)
{
    if (ternary != 0)
        throw std::logic_error("an exact MPFR operation was rounded");
}

Big Exact(double value)
{
    Big b(64);
    Check(mpfr_set_d(b.get(), value, MPFR_RNDN));
    return b;
}

// Shrinks b's precision to what its value needs, so that products stay small.
void Trim(Big& b)
{
    const mpfr_prec_t needed = std::max<mpfr_prec_t>(mpfr_min_prec(b.get()), 2);
    Check(mpfr_prec_round(b.get(), needed, MPFR_RNDN));
}

Big Difference(const Big& a, const Big& b)
{
    Big d(2200); // any two doubles' difference, exactly
    Check(mpfr_sub(d.get(), a.get(), b.get(), MPFR_RNDN));
    Trim(d);
    return d;
}

Big Product(const Big& a, const Big& b)
{
    Big p(mpfr_get_prec(a.get()) + mpfr_get_prec(b.get()));
    Check(mpfr_mul(p.get(), a.get(), b.get(), MPFR_RNDN));
    Trim(p);
    return p;
}

Big Sum(const Big& a, const Big& b)
{
    // Exact: the span of the two values' bits.
    if (mpfr_zero_p(a.get()))
        return b;
    if (mpfr_zero_p(b.get()))
        return a;
    const long top = std::max(mpfr_get_exp(a.get()), mpfr_get_exp(b.get())) + 1;
    const long bottom = std::min(mpfr_get_exp(a.get()) - mpfr_get_prec(a.get()),
                                 mpfr_get_exp(b.get()) - mpfr_get_prec(b.get()));
    Big s(top - bottom + 1);
    Check(mpfr_add(s.get(), a.get(), b.get(), MPFR_RNDN));
    Trim(s);
    return s;
}

// The exponent of the last bit of a nonzero exact value.
long LowBit(const Big& b)
{
    return mpfr_get_exp(b.get()) - static_cast<long>(mpfr_min_prec(b.get()));
}

// The program's format, from MPFR's 17 correctly rounded digits.
std::string Text(const Big& v)
{
    if (mpfr_zero_p(v.get()))
        return "0";
    mpfr_exp_t e = 0;
    char* raw = mpfr_get_str(nullptr, &e, 10, 17, v.get(), MPFR_RNDN);
    std::string digits(raw);
    mpfr_free_str(raw);
    std::string out;
    if (digits[0] == '-') {
        out = "-";
        digits.erase(0, 1);
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    // value = 0.digits x 10^e
    if (e > 17 || e < -3) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += DecimalSeparator + digits.substr(1);
        return out + "E" + std::to_string(e - 1);
    }
    if (e <= 0)
        return out + "0" + DecimalSeparator + std::string(static_cast<std::size_t>(-e), '0') + digits;
    const auto whole = static_cast<std::size_t>(e);
    if (digits.size() <= whole)
        return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + DecimalSeparator + digits.substr(whole);
}

struct Term {
    Big Numerator;
    Big Denominator;
};

// The sum of the terms' quotients, decided as the header says; any nonzero
// value of it is at least 2^zeroBound in magnitude.
ReferenceNumber Decide(const std::vector<Term>& terms, double zeroBound)
{
    for (mpfr_prec_t precision = 128; precision <= (1 << 20); precision *= 2) {
        Big low(precision), high(precision), q(precision);
        mpfr_set_zero(low.get(), 1);
        mpfr_set_zero(high.get(), 1);
        for (const Term& t : terms) {
            mpfr_div(q.get(), t.Numerator.get(), t.Denominator.get(), MPFR_RNDD);
            mpfr_add(low.get(), low.get(), q.get(), MPFR_RNDD);
            mpfr_div(q.get(), t.Numerator.get(), t.Denominator.get(), MPFR_RNDU);
            mpfr_add(high.get(), high.get(), q.get(), MPFR_RNDU);
        }
        const std::string lowText = Text(low);
        const double lowDouble = mpfr_get_d(low.get(), MPFR_RNDN);
        if (lowText == Text(high) && lowDouble == mpfr_get_d(high.get(), MPFR_RNDN) &&
            std::signbit(lowDouble) == std::signbit(mpfr_get_d(high.get(), MPFR_RNDN)))
            return {lowText, lowDouble};
        Big bound(64);
        mpfr_set_ui_2exp(bound.get(), 1, static_cast<mpfr_exp_t>(std::floor(zeroBound)), MPFR_RNDN);
        mpfr_neg(q.get(), bound.get(), MPFR_RNDN);
        if (mpfr_less_p(low.get(), bound.get()) && mpfr_greater_p(low.get(), q.get()) &&
            mpfr_less_p(high.get(), bound.get()) && mpfr_greater_p(high.get(), q.get()))
            return {"0", 0.0};
    }
    throw std::runtime_error("the reference could not decide a value");
}

// log2 of an upper bound of |v| (v nonzero).
double Log2Above(const Big& v) { return static_cast<double>(mpfr_get_exp(v.get())); }

} // namespace

LessonReference::LessonReference(std::vector<double> x, std::vector<double> y)
    : x_(std::move(x)), y_(std::move(y))
{
    WidenExponentRange();
}

ReferenceNumber LessonReference::DividedDifference(int i, int k) const
{
    // f = sum_m y_m / w_m, w_m = prod_{l != m} (x_m - x_l) over the window.
    // In units of 2^ex (the finest last bit of the abscissae) and 2^ey (of
    // the ordinates) the w_m are integers dividing V, the product of all the
    // window's differences; so a nonzero f is at least 2^(ey - k ex) / V.
    std::vector<Big> x, y;
    long ex = 1L << 30, ey = 1L << 30;
    for (int m = i; m <= i + k; ++m) {
        x.push_back(Exact(x_[static_cast<std::size_t>(m)]));
        y.push_back(Exact(y_[static_cast<std::size_t>(m)]));
        if (x_[static_cast<std::size_t>(m)] != 0)
            ex = std::min(ex, LowBit(x.back()));
        if (y_[static_cast<std::size_t>(m)] != 0)
            ey = std::min(ey, LowBit(y.back()));
    }
    std::vector<Term> terms;
    double log2V = 0;
    for (int m = 0; m <= k; ++m) {
        Big w = Exact(1);
        for (int l = 0; l <= k; ++l)
            if (l != m) {
                const Big d = Difference(x[static_cast<std::size_t>(m)], x[static_cast<std::size_t>(l)]);
                w = Product(w, d);
                if (l > m)
                    log2V += Log2Above(d) - static_cast<double>(ex);
            }
        terms.push_back({y[static_cast<std::size_t>(m)], w});
    }
    return Decide(terms, static_cast<double>(ey) - static_cast<double>(k) * static_cast<double>(ex) - log2V - 1);
}

namespace {

// The coefficients, constant first, of prod_{l != skip} (t - x_l).
std::vector<Big> BasisNumerator(const std::vector<Big>& x, std::size_t skip)
{
    std::vector<Big> c{Exact(1)};
    for (std::size_t l = 0; l < x.size(); ++l) {
        if (l == skip)
            continue;
        std::vector<Big> next(c.size() + 1, Exact(0));
        Big minusX = x[l];
        mpfr_neg(minusX.get(), minusX.get(), MPFR_RNDN);
        for (std::size_t m = 0; m < c.size(); ++m) {
            next[m + 1] = Sum(next[m + 1], c[m]);
            next[m] = Sum(next[m], Product(c[m], minusX));
        }
        c = std::move(next);
    }
    return c;
}

struct Table {
    std::vector<Big> x, y, w; // w_i = prod_{l != i} (x_i - x_l)
    long ex = 1L << 30, ey = 1L << 30;
    double log2V = 0;
};

Table MakeTable(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& also)
{
    Table t;
    for (std::size_t m = 0; m < xs.size(); ++m) {
        t.x.push_back(Exact(xs[m]));
        t.y.push_back(Exact(ys[m]));
        if (xs[m] != 0)
            t.ex = std::min(t.ex, LowBit(t.x.back()));
        if (ys[m] != 0)
            t.ey = std::min(t.ey, LowBit(t.y.back()));
    }
    for (double a : also)
        if (a != 0)
            t.ex = std::min(t.ex, LowBit(Exact(a)));
    for (std::size_t m = 0; m < xs.size(); ++m) {
        Big w = Exact(1);
        for (std::size_t l = 0; l < xs.size(); ++l)
            if (l != m) {
                const Big d = Difference(t.x[m], t.x[l]);
                w = Product(w, d);
                if (l > m)
                    t.log2V += Log2Above(d);
            }
        t.w.push_back(std::move(w));
    }
    return t;
}

} // namespace

ReferenceNumber LessonReference::PowerCoefficient(int m) const
{
    // a_m = sum_i y_i e_{i,m} / w_i, e_{i,m} the coefficient of x^m in
    // prod_{l != i} (x - x_l): in the units above a nonzero a_m is at least
    // 2^(ey - m ex) / V.
    const Table t = MakeTable(x_, y_, {});
    const auto n = static_cast<double>(x_.size());
    std::vector<Term> terms;
    for (std::size_t i = 0; i < x_.size(); ++i)
        terms.push_back({Product(t.y[i], BasisNumerator(t.x, i)[static_cast<std::size_t>(m)]), t.w[i]});
    const double log2V = t.log2V - static_cast<double>(t.ex) * n * (n - 1) / 2;
    return Decide(terms, static_cast<double>(t.ey) - m * static_cast<double>(t.ex) - log2V - 1);
}

ReferenceNumber LessonReference::Value(double at) const
{
    // p(t) = sum_i y_i prod_{l != i} (t - x_l) / w_i: nonzero, at least 2^ey / V.
    const Table t = MakeTable(x_, y_, {at});
    const auto n = static_cast<double>(x_.size());
    const Big tb = Exact(at);
    std::vector<Term> terms;
    for (std::size_t i = 0; i < x_.size(); ++i) {
        Big numerator = t.y[i];
        for (std::size_t l = 0; l < x_.size(); ++l)
            if (l != i)
                numerator = Product(numerator, Difference(tb, t.x[l]));
        terms.push_back({numerator, t.w[i]});
    }
    const double log2V = t.log2V - static_cast<double>(t.ex) * n * (n - 1) / 2;
    return Decide(terms, static_cast<double>(t.ey) - log2V - 1);
}

ReferenceNumber LessonReference::Basis(int i, double at) const
{
    // A single quotient: zero exactly when t is another node.
    const Table t = MakeTable(x_, std::vector<double>(x_.size(), 1.0), {at});
    const Big tb = Exact(at);
    Big numerator = Exact(1);
    for (std::size_t l = 0; l < x_.size(); ++l)
        if (l != static_cast<std::size_t>(i))
            numerator = Product(numerator, Difference(tb, t.x[l]));
    if (mpfr_zero_p(numerator.get()))
        return {"0", 0.0};
    return Decide({{numerator, t.w[static_cast<std::size_t>(i)]}}, -1e18);
}
