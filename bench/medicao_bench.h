#pragma once

// Timing of one measured step of a benchmark: the median and the worst of
// several runs, and the statements the last run sent to the database.

#include "core/db/comando.h"

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

struct Tempos {
    double mediana;
    double pior;
    double comandos;  // statements of the last run
};

// Runs Preparar (not timed) and Medido (timed) Vezes times.
inline Tempos medir(int Vezes, const std::function<void()>& Preparar, const std::function<void()>& Medido)
{
    std::vector<double> tempos;
    QElapsedTimer relogio;
    quint64 comandos = 0;
    for (int n = 0; n < Vezes; ++n) {
        Preparar();
        const quint64 antes = db::Comando::executados();
        relogio.start();
        Medido();
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        comandos = db::Comando::executados() - antes;
    }
    std::sort(tempos.begin(), tempos.end());
    return {tempos[tempos.size() / 2], tempos.back(), double(comandos)};
}
