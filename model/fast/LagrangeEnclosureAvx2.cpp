// LagrangeEnclosure's kernel built for AVX2: the same operations as the
// baseline build, four lanes to a vector.
#include "EnclosureKernel.h"

void EncloseWithAvx2(const EnclosureTerms& terms, const double* x, double* value, double* radius)
{
    enclosure_kernel::Enclose(terms, x, value, radius);
}
