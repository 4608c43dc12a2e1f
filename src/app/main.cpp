/*
 * Runs one application object and returns its result as exit code.
 */
#include "app/NokraApp.h"

int main(int argc, char** argv)
{
    nokra::CNokraApp application;
    return application.Run(argc, argv);
}
