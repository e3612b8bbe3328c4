// Placeholder source for a layer that has no .cpp of its own yet.
