/*
 * Reads, counts, deletes and inserts the commission levels of one seller, leaving the statement
 * running and model mapping to the base class. Saving a whole set means ExcluiNiveisDoVendedor
 * first and then one InsereNivel per level, since the insert doesn't replace a level already
 * stored.
 */
#include "registers/partners/comissaonivel_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

TComissaonivelDao::TComissaonivelDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMISSAONIVEL"), {QStringLiteral("CODVENDEDOR"), QStringLiteral("NIVEL")})
{
}

std::unique_ptr<TColComissaonivel> TComissaonivelDao::NiveisDoVendedor(const QString& CodVendedor)
{
    auto lista = std::make_unique<TColComissaonivel>();
    // The WHERE is already in the SQL, so the condition has no text and only carries the
    // parameter's value.
    Acrescentar(*lista, Consulta(QStringLiteral("SELECT COMISSAONIVEL.CODVENDEDOR, COMISSAONIVEL.NIVEL, "
                                                "COMISSAONIVEL.COMISSAOVALOR, COMISSAONIVEL.COMISSAOPERCENTUAL "
                                                "FROM COMISSAONIVEL WHERE (CODVENDEDOR = :PCODVENDEDOR) ORDER BY NIVEL"),
                                 TCondicaoSQL({}, {{QStringLiteral("PCODVENDEDOR"), CodVendedor}})));
    return lista;
}

int TComissaonivelDao::QuantidadeNiveis(const QString& CodVendedor)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) FROM COMISSAONIVEL WHERE (CODVENDEDOR = :PCODVENDEDOR)"),
                            TCondicaoSQL({}, {{QStringLiteral("PCODVENDEDOR"), CodVendedor}}));
    q.Open();
    // The count is copied out before Close, because the field belongs to the open query.
    const int n = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return n;
}

int TComissaonivelDao::ExcluiNiveisDoVendedor(const QString& CodVendedor)
{
    // The blank model holds no key; the seller reaches the delete through the condition, which
    // covers all its levels at once.
    const TComissaonivel nenhum;
    return ExcluirModelo(&nenhum, TCondicaoSQL(QStringLiteral("(CODVENDEDOR = :PCODVENDEDOR)"),
                                               {{QStringLiteral("PCODVENDEDOR"), CodVendedor}}));
}

void TComissaonivelDao::InsereNivel(const QString& CodVendedor, int Nivel, double Valor, double Percentual)
{
    // Amount and percentage are stored as received; keeping one of them at 0 is up to the caller.
    TComissaonivel n;
    n.SetCodvendedor(CodVendedor);
    n.SetNivel(Nivel);
    n.SetComissaovalor(Valor);
    n.SetComissaopercentual(Percentual);
    InserirModelo(&n);
}
