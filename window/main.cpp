// interpolazione: a window that shows how a polynomial interpolates points.
#include <cstdio>
#include <cstdlib>

#include "Application.h"
#include "Convert.h"
#include "FloatEnv.h"
#include "Unit1.h"

int main(int argc, char* argv[])
{
    SetFloatEnvironment();
    InitDecimalSeparator();
    try {
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception& error) {
        // Only start-up gets here (a form description that does not fit its
        // window); errors of the handlers are reported where they happen.
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        Application->ShowException(error);
        Application->Shutdown();
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
