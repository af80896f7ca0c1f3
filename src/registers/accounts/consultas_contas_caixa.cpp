/*
 * Tells whether a cash account code is in use elsewhere, with the search ending at the first table
 * that has a row.
 */
#include "registers/accounts/consultas_contas_caixa.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

bool TConsultasContasCaixa::ContaMovimentada(const QString& ContaCx)
{
    const db::ValoresSql v{{u"CONTA"_s, ContaCx}};
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM DOCUPAG WHERE CONTACXA = :CONTA"_s, v)
           || db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM DOCUREC WHERE CONTACXA = :CONTA"_s, v)
           || db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM MOVIMEN WHERE CONTACX = :CONTA"_s, v);
}

bool TConsultasContasCaixa::ContaEmFornecedor(const QString& ContaCx)
{
    try {
        return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM FORNECE WHERE CONTACX = :CONTA"_s,
                               {{u"CONTA"_s, ContaCx}});
    } catch (const std::exception&) {
        // On a failed read the account counts as in use, so PExcluiConta refuses the deletion.
        return true;
    }
}
