#pragma once

#include <QString>

// Copies a file in the kernel (copy_file_range), without passing its bytes
// through the process: each test copies the template database, and the plain
// copy loop was most of a small test's start-up. Falls back to QFile::copy
// where the kernel or the file system refuses. The destination must not exist.
bool copiarArquivo(const QString& Origem, const QString& Destino);
