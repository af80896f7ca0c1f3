#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/bancos/contas.h"

#include <memory>

class TAgenciaDao;
class TBancosDao;
class TFiliaisDao;

// Reads the store's bank accounts (CONTAS) on the connection given (not
// owned), each with its bank, agency and branch; database failures pass
// unchanged.
class TContasDao : public db::TDaoModelo<TContas> {
public:
    explicit TContasDao(TCustomConnection* Conexao);
    ~TContasDao() override;

    // The account, or nullptr. An account of branch "ZZ" (any case) belongs
    // to every branch: it gets an empty branch object of code "ZZ", without
    // a lookup; the bank, agency and any other branch are none when not
    // registered.
    std::unique_ptr<TContas> RetornarConta(const QString& CodBanco, const QString& CodAgen, const QString& Conta);
    // The account's branch code as registered ("ZZ" included) and its
    // reduced chart-of-accounts code; both empty or 0 without the account.
    void RetornaEmpresaConta(const QString& CodBanco, const QString& CodAgen, const QString& Conta,
                             QString& CodEmpresa, int& CodigoReduzido);

private:
    std::unique_ptr<TBancosDao> bancos_;
    std::unique_ptr<TAgenciaDao> agencias_;
    std::unique_ptr<TFiliaisDao> filiais_;
};
