#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("kisshub 0.1.0");
            return 0;
        }
    }
    std::puts("kisshub: the runtime is built; the hub and its window are not there yet.");
    return 0;
}
