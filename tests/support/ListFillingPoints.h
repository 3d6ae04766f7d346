#pragma once
// Points that fill the lists past the lines they show: one column each, left
// to right, with rows that vary so that no two lines read alike; entered by
// `release`(x, y), a mouse release at that pixel of the plot.
template <class Release>
void EnterListFillingPoints(int count, Release release)
{
    for (int i = 0; i < count; ++i)
        release(10 + 15 * i, 20 + 13 * (i % 20));
}
