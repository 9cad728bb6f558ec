// Entry point of the game client.
int main() { return 0; }
