#pragma once

#include "core/db/dao_tabela.h"
#include "registers/sales/rota.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The routes table's one writer, on the connection given (not owned), in
// whatever transaction it has; database errors reach the caller unchanged.
class TRotasDao : public db::TDaoModelo<TRota> {
public:
    explicit TRotasDao(TCustomConnection* Conexao);

    std::unique_ptr<TRota> Retorna(const QString& CodRota);
    // Every route by code.
    std::vector<std::unique_ptr<TRota>> Lista();
    QStringList Codigos();
    // The highest code in code order; empty for an empty table.
    QString MaiorCodigo();

    void Inserir(const TRota& Rota);
    // Every column written by the route's code.
    void Alterar(const TRota& Rota);
    void Excluir(const QString& CodRota);
    // Every route's customer count set to the customers that name it (0
    // for a route none names); the routes changed.
    int RecalculaClientes();
};
