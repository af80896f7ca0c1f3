/*
 * Lists cash accounts and document types for selection and checks whether a given code exists.
 * Both lists go through one helper that turns rows into pairs of code and description, while the
 * checks only ask whether a matching row is there. Nothing is cached, so each call queries the
 * database again.
 */
#include "registers/settings/consultas_parametros_pedidos.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TConsultasParametrosPedidos::Itens consultasPedidosItens(TCustomConnection* Conexao, const QString& Sql,
                                                         const QString& Codigo, const QString& Descricao)
{
    TConsultasParametrosPedidos::Itens r;
    // Columns are fetched by name, so Codigo and Descricao must match the column names in the
    // Select.
    for (const auto& linha : db::TodasLinhas(Conexao, Sql))
        r.append({db::TextoDaLinha(linha, Codigo).trimmed(), db::TextoDaLinha(linha, Descricao).trimmed()});
    return r;
}

}  // namespace

TConsultasParametrosPedidos::Itens TConsultasParametrosPedidos::ContasCaixa(bool PorDescricao)
{
    // The code as second sort key gives accounts with equal descriptions a fixed order.
    return consultasPedidosItens(conexao_,
                                 PorDescricao ? u"SELECT CONTACX, DESCRICAO FROM PCONTAS ORDER BY DESCRICAO, CONTACX"_s
                                              : u"SELECT CONTACX, DESCRICAO FROM PCONTAS ORDER BY CONTACX"_s,
                                 u"CONTACX"_s, u"DESCRICAO"_s);
}

bool TConsultasParametrosPedidos::ContaCaixaCadastrada(const QString& ContaCx)
{
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM PCONTAS WHERE CONTACX = :CONTACX"_s, {{u"CONTACX"_s, ContaCx}});
}

TConsultasParametrosPedidos::Itens TConsultasParametrosPedidos::TiposDocumento(bool PorDescricao)
{
    // Without PorDescricao there is no Order By, so the rows come in whatever order the database
    // returns.
    return consultasPedidosItens(conexao_,
                                 PorDescricao ? u"SELECT TIPODOCTO, DESCTIPO FROM TIPODOC ORDER BY DESCTIPO, TIPODOCTO"_s
                                              : u"SELECT TIPODOCTO, DESCTIPO FROM TIPODOC"_s,
                                 u"TIPODOCTO"_s, u"DESCTIPO"_s);
}

bool TConsultasParametrosPedidos::TipoDocumentoCadastrado(const QString& TipoDocto)
{
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM TIPODOC WHERE TIPODOCTO = :TIPODOCTO"_s,
                           {{u"TIPODOCTO"_s, TipoDocto}});
}
