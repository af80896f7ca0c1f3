/*
 * Reads and writes the TIPODOC table through TDaoModelo, with TIPODOCTO as the key. Single-row
 * statements share the condition built by condicaoTipo, and values reach the SQL as named
 * parameters, never as joined text.
 */
#include "registers/sales/tipodoc_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

namespace {

TCondicaoSQL condicaoTipo(const QString& TipoDocto)
{
    return TCondicaoSQL(QStringLiteral("TIPODOCTO = :TIPODOCTO"), {{QStringLiteral("TIPODOCTO"), TipoDocto}});
}

}  // namespace

TTipodocDao::TTipodocDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TIPODOC"), {QStringLiteral("TIPODOCTO")})
{
}

std::unique_ptr<TTipodoc> TTipodocDao::Retorna(const QString& TipoDocto)
{
    return Primeiro(condicaoTipo(TipoDocto));
}

std::vector<std::unique_ptr<TTipodoc>> TTipodocDao::Lista(bool PorDescricao)
{
    std::vector<std::unique_ptr<TTipodoc>> r;
    // The code follows the description in the order, so types with equal descriptions keep a fixed
    // sequence.
    Selecionar({}, PorDescricao ? QStringLiteral("DESCTIPO, TIPODOCTO") : QStringLiteral("TIPODOCTO"),
               [&](const db::TLeitorModelo& l) {
                   r.emplace_back(l.Novo<TTipodoc>());
                   return true;
               });
    return r;
}

QStringList TTipodocDao::Tipos()
{
    QStringList r;
    for (const QVariant& v :
         db::ValoresColuna(Conexao(), QStringLiteral("SELECT TIPODOCTO FROM TIPODOC ORDER BY TIPODOCTO")))
        r << v.toString().trimmed();
    return r;
}

void TTipodocDao::Inserir(const TTipodoc& Tipo)
{
    // The const_cast is there because InserirModelo takes a pointer to a non-const model.
    InserirModelo(const_cast<TTipodoc*>(&Tipo));
}

int TTipodocDao::AlterarDescricao(const QString& TipoDocto, const QString& DescTipo)
{
    // The condition already carries the key's parameter; the new description joins it to serve the
    // same statement.
    TCondicaoSQL valores = condicaoTipo(TipoDocto);
    valores.Parametros << qMakePair(QStringLiteral("DESCTIPO"), QVariant(DescTipo));
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE TIPODOC SET DESCTIPO = :DESCTIPO WHERE TIPODOCTO = :TIPODOCTO"),
                            valores);
    q.ExecSQL();
    // Zero tells the caller that no row has this type.
    return q.RowsAffected();
}

void TTipodocDao::Excluir(const QString& TipoDocto)
{
    Consulta(QStringLiteral("DELETE FROM TIPODOC WHERE TIPODOCTO = :TIPODOCTO"), condicaoTipo(TipoDocto)).ExecSQL();
}
