#pragma once

#include "model/pedidos/kits/kitcab_dao.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class TSQLConnection;

// The kit search without its window: every kit with its components and
// description, the kits whose description holds a text, and a product's
// kit. Works on the caller's connection (not owned); database errors reach
// the caller.
class TConsultaKitsBO {
public:
    explicit TConsultaKitsBO(TSQLConnection* Conexao);

    // Every kit with its components (in one read each, not one per kit);
    // Descricoes receives each kit's description by its id.
    std::unique_ptr<TColKitcab> TodosOsKits(QHash<int, QString>& Descricoes);
    QList<TKitDescrito> KitsDescritos(const QString& Texto);
    std::unique_ptr<TKitcab> KitDoProduto(const QString& CodProd);

private:
    TSQLConnection* conexao_;
};
