// BenchSupport.h
#pragma once

#include <QString>

// What the benchmarks share: a full-size catalogue generated in the layout of the sample catalogue beside
// the program, and the process's memory figures from the kernel's account.

// The generated catalogue: 20,200 products of which 200 carry bugww mark 2 and are not loaded, so 20,000
// products with 100,000 parts load (101,000 parts in the file), 8,000 variants and 1,000 profiles with
// effects in 15 categories.
constexpr int kBenchProducts = 20200;
constexpr int kBenchPartsPerProduct = 5;

// Writes "NMD.sqlite" and the shadow prices "vddata.sqlite" into folder and answers the catalogue's file.
QString GenerateFullCatalogue(const QString &folder);

// A field of /proc/self/status in MB ("VmRSS:", "VmHWM:").
double ProcessMemoryMB(const char *field);
// Gives freed memory back to the system and starts the peak ("VmHWM:") anew from what is resident now, so
// the peak of one phase can be read on its own.
void ResetPeakMemory();
