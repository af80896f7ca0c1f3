#pragma once

#include <QString>

class TCustomConnection;

// The product register's navigation reads: the neighbouring product of a
// code or of a description. Generic codes beginning with "P" or "S" are
// never reached by code; Prefixo (empty: none) keeps only the codes that
// begin with it. On the connection given (not owned); values bound;
// failures pass unchanged. Each answers the code found, empty when none.
class TConsultasProdutosPesquisa {
public:
    explicit TConsultasProdutosPesquisa(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The highest code below Codigo / the lowest above it.
    QString CodigoVizinho(const QString& Codigo, bool Posterior, const QString& Prefixo);
    // A product of the same description with a lower code (the nearest) /
    // a higher code (the nearest).
    QString MesmaDescricao(const QString& Descricao, const QString& Codigo, bool Posterior, const QString& Prefixo);
    // A product of the highest description below Descricao (its highest
    // code) / of the lowest description above it (its lowest code); the
    // generic codes are left out only when the description is chosen.
    QString DescricaoVizinha(const QString& Descricao, bool Posterior, const QString& Prefixo);

private:
    TCustomConnection* conexao_;
};
