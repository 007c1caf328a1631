// Neutral bodies of functions that are declared and still to be built.
