/*
 * Passes each request to a DAO built on the caller's connection, which must outlive this object.
 */
#include "model/fiscal/prazos_nao_gera_boleto_bo.h"

#include "core/db/sql_connection.h"
#include "model/fiscal/emissao/prazo_nao_gera_boleto_dao.h"

TPrazosNaoGeraBoletoBO::TPrazosNaoGeraBoletoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QList<QPair<QString, QString>> TPrazosNaoGeraBoletoBO::Prazos()
{
    return TPrazoNaoGeraBoletoDao(conexao_).ListaPrazos();
}

bool TPrazosNaoGeraBoletoBO::Marcado(const QString& CodPrazo)
{
    return TPrazoNaoGeraBoletoDao(conexao_).Existe(CodPrazo);
}

void TPrazosNaoGeraBoletoBO::Grava(const QList<QPair<QString, bool>>& Marcas)
{
    TPrazoNaoGeraBoletoDao dao(conexao_);
    // The marks are applied in list order inside the one transaction, so a term given twice ends
    // as its last entry says.
    conexao_->ExecutarEmTransacao([&] {
        for (const auto& [prazo, marcado] : Marcas) {
            if (marcado)
                dao.Marca(prazo);
            else
                dao.Desmarca(prazo);
        }
    });
}
