// A program that links one library and nothing else; the layering check reads
// which shared libraries it needs.
int main() { return 0; }
