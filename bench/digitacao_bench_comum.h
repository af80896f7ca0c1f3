#pragma once

// What the entry form's benchmarks print and count: one measured step with
// its limit, and a count read from the benchmark's connection.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "medicao_bench.h"

#include <QString>
#include <cstdio>

namespace digitacaoBench {

inline void imprimir(const char* Titulo, const Tempos& T, const char* Limite)
{
    std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   (limite %s)   %.0f comandos\n", Titulo, T.mediana, T.pior,
                Limite, T.comandos);
    std::fflush(stdout);
}

inline int contar(TSQLConnection& Cn, const QString& Sql)
{
    TSQLQuery q(&Cn);
    q.SQL() << Sql;
    q.Open();
    return q.Fields(0).AsInteger();
}

}  // namespace digitacaoBench
