#pragma once

#include "core/db/dao_tabela.h"
#include "registers/ecommerce/dadosadicecom.h"

#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;

// A product's additional store data (DADOSADICECOM) with its gallery and
// categories, on the caller's connection and in its transaction (the caller
// owns it). Reads let database errors pass; the writes raise "Ocorreu um
// erro ao tentar inserir os dados da TDadosadicecomDao.\rMotivo: " (or
// "atualizar") and the cause.
class TDadosadicecomDao : public db::TDaoModelo<TDadosadicecom> {
public:
    explicit TDadosadicecomDao(TCustomConnection* Conexao);

    // The product's record with its pictures and categories; nullptr when
    // it has none.
    std::unique_ptr<TDadosadicecom> Retornar(const QString& CodProd);
    // The row, then the pictures and categories of the record.
    bool Inserir(const TDadosadicecom& Dados);
    bool Atualizar(const TDadosadicecom& Dados);
    bool Existe(const QString& CodProd);
    // The product's row removed; the rows removed.
    int Excluir(const QString& CodProd);

    QStringList RetornaImagens(const QString& CodProd);
    TProdutoCategoriasList RetornaCategorias(const QString& CodProd);
    void ExcluiImagens(const QString& CodProd);
    void GravaImagens(const TDadosadicecom& Dados);
    void ExcluiCategorias(const QString& CodProd);
    void GravaCategorias(const TDadosadicecom& Dados);
};
