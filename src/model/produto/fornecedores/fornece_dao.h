#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/fornecedores/fornece.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

// Suppliers as the product screens look them up, on the caller's
// connection (not owned); nullptr when there is no such supplier.
class TForneceDao : public db::TDaoModelo<TFornece> {
public:
    explicit TForneceDao(TCustomConnection* Conexao);
    std::unique_ptr<TFornece> RetornaPorCodigo(const QString& CodFornec);
    // The CNPJ or CPF compared as stored.
    std::unique_ptr<TFornece> RetornaPorCgcCpf(const QString& CgcCpf);
    // Every supplier's code and name, ordered by name (the product
    // selection's supplier list).
    QList<QPair<QString, QString>> CodigosENomes();
};
