// Declarations for the key list's own test; never compiled.
#define FIXTURE_ADDRESS "arvelo@example.invalid"
// ARVELO_LOCALISED(Fixture, kInComment, "a comment is no declaration")
ARVELO_LOCALISED(Fixture, kSame, "Fran\xc3\xa7" "ais")
ARVELO_LOCALISED(Fixture, kChanged, "New \r joined " FIXTURE_ADDRESS)
ARVELO_LOCALISED(Fixture, kNew, "Added")
