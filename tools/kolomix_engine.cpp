#include <cstdio>

int main() {
    std::fputs("error: the search is not built yet\n", stderr);
    return 2;
}
