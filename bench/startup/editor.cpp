// The skin editor's own main frame, started the way its application starts it.
#include "driver.h"
#include "mainframe.h"

int main(int argc, char** argv)
{
    return RunStartup(argc, argv, [] { return new StowletTestFrame(nullptr); });
}
