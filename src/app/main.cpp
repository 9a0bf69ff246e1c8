#include "app/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv)
{
    return run_application(platform::wide_arguments(argc, argv));
}
