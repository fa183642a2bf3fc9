// EpwRegistration.h
#pragma once

// Registers the classes of both dwelling engines (new dwellings and existing ones), and those of the
// engines' base, for streaming, so a component stream can name the class of each object it holds. Called
// once at start-up (and by the engine test programs); a second call is harmless.
void RegisterDwellingEngineClasses();
