#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/bancos/agencia.h"

#include <memory>

class TBancosDao;

// Reads the agencies of the banks (AGENCIA) on the connection given (not
// owned), each with its bank; database failures pass unchanged.
class TAgenciaDao : public db::TDaoModelo<TAgencia> {
public:
    explicit TAgenciaDao(TCustomConnection* Conexao);
    ~TAgenciaDao() override;

    // The agency, or nullptr; its bank is none when the bank is not
    // registered.
    std::unique_ptr<TAgencia> RetornarAgencia(const QString& CodBanco, const QString& CodAgen);

private:
    std::unique_ptr<TBancosDao> bancos_;
};
