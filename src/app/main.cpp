#include <cstdio>
int main() { std::puts("brelloq"); return 0; }
