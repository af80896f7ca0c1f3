/*
 * Reads and writes ROTAS rows as TRota objects through the generic model DAO, keyed by CODROTA,
 * and uses direct SQL for the codes, the highest code and the customer counts. NUMCLIENTES is a
 * stored copy of a figure that comes from CLIENTE, and RecalculaClientes brings it up to date.
 */
#include "registers/sales/rotas_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TCondicaoSQL daRota(const QString& CodRota)
{
    return TCondicaoSQL(u"CODROTA = :CODROTA"_s, {{u"CODROTA"_s, CodRota}});
}

}  // namespace

TRotasDao::TRotasDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, u"ROTAS"_s, {u"CODROTA"_s}) {}

std::unique_ptr<TRota> TRotasDao::Retorna(const QString& CodRota)
{
    return Primeiro(daRota(CodRota));
}

std::vector<std::unique_ptr<TRota>> TRotasDao::Lista()
{
    std::vector<std::unique_ptr<TRota>> r;
    Selecionar({}, u"CODROTA"_s, [&](const db::TLeitorModelo& l) {
        r.emplace_back(l.Novo<TRota>());
        return true;
    });
    return r;
}

QStringList TRotasDao::Codigos()
{
    QStringList r;
    for (const QVariant& v : db::ValoresColuna(Conexao(), u"SELECT CODROTA FROM ROTAS ORDER BY CODROTA"_s))
        r << v.toString();
    return r;
}

QString TRotasDao::MaiorCodigo()
{
    // MAX over an empty table still gives one row, holding NULL, which becomes the empty string.
    return db::PrimeiroValor(Conexao(), u"SELECT MAX(CODROTA) FROM ROTAS"_s).toString();
}

void TRotasDao::Inserir(const TRota& Rota)
{
    InserirModelo(const_cast<TRota*>(&Rota));
}

void TRotasDao::Alterar(const TRota& Rota)
{
    // The model's Numclientes is written as well, so a route read before a recount and saved after
    // it puts the old count back.
    AtualizarModelo(&Rota);
}

void TRotasDao::Excluir(const QString& CodRota)
{
    Consulta(u"DELETE FROM ROTAS WHERE CODROTA = :CODROTA"_s, daRota(CodRota)).ExecSQL();
}

int TRotasDao::RecalculaClientes()
{
    // There is no WHERE, so every route is rewritten. The subquery runs for each route's own code:
    // three customers give 3, and none gives 0 rather than NULL, because COUNT over no rows is 0.
    return db::ExecutarSql(Conexao(), u"update ROTAS set ROTAS.NUMCLIENTES = (select Count(CODCLIENTE) from CLIENTE "
                                      u"where CLIENTE.CODROTA = ROTAS.CODROTA)"_s);
}
