#include <gmock/gmock.h>

// The system's message bus keeps a buffer for the life of the process, which the leak checker cannot see it hold.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
