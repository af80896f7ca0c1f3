/*
 * Reads a distributor's payment terms through the generic model reader, which fills each item from
 * the columns of one joined row.
 */
#include "registers/partners/prazos_b2b_dao.h"

#include "core/db/sql_query.h"

TPrazosb2bDao::TPrazosb2bDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRAZOSB2B"),
                 {QStringLiteral("CODIGODISTRIBUIDOR"), QStringLiteral("CODIGOPRAZOB2B")})
{
}

std::unique_ptr<TColPrazosb2b> TPrazosb2bDao::RetornaPrazos(int CodigoDistribuidor)
{
    // The alias names the joined description after the field DescPrazoMovanta, which PRAZOSB2B.*
    // alone would not supply.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT PRAZOSB2B.*, CONDPAG.DESCRICAO AS DESCPRAZOMOVANTA FROM PRAZOSB2B "
                       "INNER JOIN CONDPAG ON CONDPAG.CODPRAZO = PRAZOSB2B.CODPRAZO "
                       "WHERE PRAZOSB2B.CODIGODISTRIBUIDOR = :CODIGODISTRIBUIDOR"),
        TCondicaoSQL({}, {{QStringLiteral("CODIGODISTRIBUIDOR"), CodigoDistribuidor}}));
    auto lista = std::make_unique<TColPrazosb2b>();
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        lista->Add(l.Novo<TPrazosb2b>());
        return true;
    });
    // An empty result becomes nullptr, so callers must test the pointer before counting items.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}
