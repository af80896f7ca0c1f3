#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

class TCustomConnection;

// What the seller register's search panel asks for.
struct TFiltroPesquisaVendedores {
    // The start of the name; with Prepostos, the start of the responsible
    // seller's name (the agents of the sellers that match).
    QString Texto;
    bool Prepostos = false;
    // The territory ("" any).
    QString CodPraca;
    // The type letter ("" any).
    QString Tipo;
    // Agents ("P") left out.
    bool SemPrepostos = false;
};

// The seller register's search and its printed list. Every value is bound.
class TConsultasPesquisaVendedores {
public:
    explicit TConsultasPesquisaVendedores(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // NOME, CODVENDEDOR, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP,
    // TELEFONE and COMISSAO of the sellers the filter admits.
    QList<QVariantHash> Pesquisa(const TFiltroPesquisaVendedores& Filtro);
    // The sellers of the list in code order: those with the route in any of
    // their ten route columns ("" every seller), the deactivated ones (ATIVO
    // "N") only with Desativados.
    QList<QVariantHash> Lista(const QString& CodRota, bool Desativados);

private:
    TCustomConnection* conexao_;
};
