#pragma once

#include <QString>
#include <exception>

// The class name of any failure, as the error texts that name it print: the
// program's own for its exceptions, the run-time type's name otherwise.
QString NomeClasseDe(const std::exception& e);
