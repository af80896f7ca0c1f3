#pragma once

#include "refdata/localidades/cep_endereco.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The search of the postal-code register behind the CEP filter: the
// addresses that begin with the filters given, and the program's code of
// the chosen address's city. Works on the connection given (not owned);
// database errors reach the caller.
class TPesquisaCep {
public:
    struct TFiltro {
        QString Rua;
        QString Bairro;
        QString Cidade;
        QString Estado;
        QString Cep;
    };

    explicit TPesquisaCep(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Ordem is the index of the order chosen: street, neighbourhood, city,
    // state, CEP; none chosen (or an unknown one) orders by street.
    std::unique_ptr<TColCepEndereco> Pesquisa(const TFiltro& Filtro, int Ordem);
    // The code of the city among CIDADES by its name and state, both
    // upper-cased; empty when none matches.
    QString CodigoCidade(const QString& Cidade, const QString& UF);

private:
    TCustomConnection* conexao_;
};
