#pragma once
// MPFR's sine, the reference the program's is checked against.
// The double nearest sin x (MPFR's correctly rounded sine).
double NearestSine(double x);

// |y - sin x| in units of the last place of the doubles around sin x.
double UlpsFromSine(double y, double x);

// The double nearest the real k·π/2.
double NearestMultipleOfHalfPi(long k);

// |sum of parts - sin x|, the parts summed exactly (their magnitudes within
// 2^200 of each other).
double DistanceFromSine(double x, const double* parts, int count);
