#pragma once

// Timing of one measured step of a benchmark: the median and the worst of
// several runs, and the statements the last run sent to the database.

#include "core/db/comando.h"

#include <QElapsedTimer>
#include <QHash>
#include <cstdio>
#include <ctime>
#include <algorithm>
#include <functional>
#include <vector>

struct Tempos {
    double mediana;
    double pior;
    double comandos;  // statements of the last run
    double preparos;  // statements the last run prepared
    double cpu;       // median processor time of the runs, ms: what a load beside the run moves least
};

inline double tempoProcessadorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs Preparar (not timed) and Medido (timed) Vezes times.
inline Tempos medir(int Vezes, const std::function<void()>& Preparar, const std::function<void()>& Medido)
{
    std::vector<double> tempos;
    std::vector<double> processador;
    QElapsedTimer relogio;
    quint64 comandos = 0;
    quint64 preparos = 0;
    for (int n = 0; n < Vezes; ++n) {
        Preparar();
        const quint64 antes = db::Comando::executados();
        const quint64 preparadosAntes = db::Comando::preparados();
        const double cpuAntes = tempoProcessadorMs();
        relogio.start();
        Medido();
        processador.push_back(tempoProcessadorMs() - cpuAntes);
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        comandos = db::Comando::executados() - antes;
        preparos = db::Comando::preparados() - preparadosAntes;
    }
    std::sort(tempos.begin(), tempos.end());
    std::sort(processador.begin(), processador.end());
    return {tempos[tempos.size() / 2], tempos.back(), double(comandos), double(preparos),
            processador[processador.size() / 2]};
}

// The median and the slowest of single runs.
inline Tempos mediana(std::vector<Tempos> Vezes)
{
    std::sort(Vezes.begin(), Vezes.end(), [](const Tempos& a, const Tempos& b) { return a.mediana < b.mediana; });
    Tempos t = Vezes[Vezes.size() / 2];
    t.pior = Vezes.back().mediana;
    std::sort(Vezes.begin(), Vezes.end(), [](const Tempos& a, const Tempos& b) { return a.cpu < b.cpu; });
    t.cpu = Vezes[Vezes.size() / 2].cpu;
    return t;
}

// Runs Preparar (not counted), then Passo once, and prints the Quantos statements it ran most often, with
// their counts: where a step's round trips go.
inline void imprimirMaisExecutados(const char* Titulo, int Quantos, const std::function<void()>& Passo,
                                   const std::function<void()>& Preparar = {})
{
    if (Preparar)
        Preparar();
    QHash<QString, quint64> contagem;
    db::Comando::definirContagem(&contagem);
    Passo();
    db::Comando::definirContagem(nullptr);
    QList<std::pair<quint64, QString>> lista;
    for (auto i = contagem.cbegin(); i != contagem.cend(); ++i)
        lista.append({i.value(), i.key()});
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("  %s: os comandos mais executados\n", Titulo);
    for (int i = 0; i < Quantos && i < lista.size(); ++i)
        std::printf("    %6llu  %s\n", static_cast<unsigned long long>(lista[i].first),
                    qPrintable(lista[i].second.simplified().left(160)));
}
