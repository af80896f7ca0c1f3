#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/bancos/bancos.h"

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

// Reads the bank register (BANCOS) on the connection given (not owned), in
// whatever transaction it holds; database failures pass unchanged.
class TBancosDao : public db::TDaoModelo<TBancos> {
public:
    explicit TBancosDao(TCustomConnection* Conexao);

    // The bank of that code, or nullptr.
    std::unique_ptr<TBancos> RetornarBanco(const QString& CodBanco);

    // Whether the bank of that code is registered.
    bool ExisteBanco(const QString& CodBanco);

    // CODBANCO and NOMEBANCO of every bank, in the server's order.
    QList<QPair<QString, QString>> CodigosENomes();
};
