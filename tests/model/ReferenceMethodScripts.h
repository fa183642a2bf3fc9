// ReferenceMethodScripts.h
#pragma once

// The determination method written out step by step, one table per step, as the method reads. The
// program's own scripts compute the same with fewer and smaller tables; every figure they give must be
// these scripts' figure to the last bit. Both are run as the calculator runs its scripts: tables named
// "res_..." are made temporary.
extern const char *const kReferencePreparation;
extern const char *const kReferenceCalculation;
