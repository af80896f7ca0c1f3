#include "model/pagamentos/lancctb_dao.h"

#include "core/db/sql_query.h"
#include "model/produto/falha_produto.h"

TLancctbDao::TLancctbDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LANCCTB"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMEROLANC"), QStringLiteral("SEQUENCIA")})
{
}

bool TLancctbDao::Inserir(const TLancctb& Lancctb)
{
    try {
        // The apportionment flag has no setter, so the mapper's own insert
        // would leave it out; the line names every column.
        TSQLQuery& q = Consulta(QStringLiteral(
            "INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, CONTAANAL, TIPOLANC, CODDOCTO, "
            "DT_LANC, NATUREZA, VALORLANC, CODIGOHIS, USUARIO, DATAHORA, NUMORD, HISTORICO, RATEIOCTB) "
            "VALUES (:CODEMPRESA, :NUMEROLANC, :SEQUENCIA, :CONTAREDU, :CONTAANAL, :TIPOLANC, :CODDOCTO, :DT_LANC, "
            ":NATUREZA, :VALORLANC, :CODIGOHIS, :USUARIO, :DATAHORA, :NUMORD, :HISTORICO, :RATEIOCTB)"));
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Lancctb);
        q.ExecSQL();
    } catch (const std::exception& e) {
        produto::Falhar(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TLancctbDao.\rMotivo: "), e);
    }
    return true;
}
