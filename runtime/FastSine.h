#pragma once
// The double that Sin(x) stores, found in double-double arithmetic where that
// is proven to give it, for the sweep of the preset function.
//
// Sin is built of Extended's + - * (SineAlgorithm.h), which in software (the
// browser, arm64) cost about a microsecond. Here the same steps run in
// double-double: a value F within a proven distance of sin x, as the double
// Sin stores is the double nearest a pair within a proven distance of sin x.
// Where no rounding boundary between two doubles lies within the sum of both
// distances of F, both round to the same double, which is then returned; the
// rest (a few in a thousand) are left to Sin. The proof is docs/fast-sine.md.

class FastSine {
public:
    // The proven distances from sin x (docs/fast-sine.md), for finite x with
    // 2^-32 <= |x| < kLargest: of SinePair<double>(x), the value found here,
    // and of SinePair<Extended>(x), whose nearest double Sin stores. Each is
    // relative * |sin x| + absolute.
    struct Distance {
        double relative;
        double absolute;
    };
    static constexpr Distance kDoubleDistance = {0x1p-63, 0x1p-103};
    static constexpr Distance kExtendedDistance = {0x1p-74, 0x1p-125};

    // Abscissae beyond this are left to Sin (the proof's reduction covers
    // |k| < 2^20 quadrants; a sweep's samples on the surface lie within
    // 5 * 2^31 / Zoom of zero, and within 186 at the design's size).
    static constexpr double kLargest = 0x1p20;

    // True, with StoreDouble(Sin(x)) in `stored`, where that is proven; false
    // where it is not (x not finite or beyond kLargest in magnitude, or sin x
    // too near a rounding boundary), and then Sin must decide, with its
    // errors. Raises nothing.
    bool Stored(double x, double& stored) const;

    // Scales the proven distance, for checking that the tests catch a bound
    // that is too small. 1 is the proven bound.
    void ScaleBoundForTesting(double factor) { boundScale_ = factor; }

private:
    double boundScale_ = 1;
};
