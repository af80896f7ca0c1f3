/*
 * Adds ledger lines to LANCCTB through the model writer of the base class and deletes them by
 * accounting order number with direct SQL on the same connection.
 */
#include "model/pagamentos/caixa/lancctb_dao.h"
#include "core/db/sql_direto.h"

#include "model/produto/comum/falha_produto.h"

TLancctbDao::TLancctbDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LANCCTB"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMEROLANC"), QStringLiteral("SEQUENCIA")})
{
}

bool TLancctbDao::Inserir(const TLancctb& Lancctb)
{
    try {
        InserirModelo(const_cast<TLancctb*>(&Lancctb));
    } catch (const std::exception& e) {
        // Falhar raises with the cause, so true means the line was written.
        produto::Falhar(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TLancctbDao.\rMotivo: "), e);
    }
    return true;
}

void TLancctbDao::ExcluiDaOrdem(const QString& NumOrd)
{
    db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM LANCCTB WHERE NUMORD = :N"), {{QStringLiteral("N"), NumOrd}});
}
