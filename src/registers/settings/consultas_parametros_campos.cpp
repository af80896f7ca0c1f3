/*
 * Runs small read-only queries, all on the connection held in conexao_. The list methods share one
 * helper that turns each row into a pair of code and description, and the yes-or-no methods only
 * ask whether a row exists. The lists have no ORDER BY, so a caller that needs a given order must
 * sort them.
 */
#include "registers/settings/consultas_parametros_campos.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TConsultasParametrosCampos::Itens consultasCamposItens(TCustomConnection* Conexao, const QString& Sql,
                                                       const QString& Codigo, const QString& Descricao)
{
    TConsultasParametrosCampos::Itens r;
    // Trimming keeps the padding of fixed-width columns out of the pairs. A query without rows
    // leaves the list empty.
    for (const auto& linha : db::TodasLinhas(Conexao, Sql))
        r.append({db::TextoDaLinha(linha, Codigo).trimmed(), db::TextoDaLinha(linha, Descricao).trimmed()});
    return r;
}

}  // namespace

TConsultasParametrosCampos::Itens TConsultasParametrosCampos::TiposDocumento()
{
    return consultasCamposItens(conexao_, u"SELECT TIPODOCTO, DESCTIPO FROM TIPODOC WHERE TIPODOCTO <> 'FT'"_s,
                                u"TIPODOCTO"_s, u"DESCTIPO"_s);
}

TConsultasParametrosCampos::Itens TConsultasParametrosCampos::ContasCaixaAnaliticas()
{
    // The length is taken after TRIM, so "1234567" padded with blanks counts as 7 and passes,
    // while "12345" does not.
    return consultasCamposItens(
        conexao_, u"SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE DC = 'C' AND CHAR_LENGTH(TRIM(CONTACX)) = 7"_s,
        u"CONTACX"_s, u"DESCRICAO"_s);
}

TConsultasParametrosCampos::Itens TConsultasParametrosCampos::Bancos()
{
    return consultasCamposItens(conexao_, u"SELECT CODBANCO, NOMEBANCO FROM BANCOS"_s, u"CODBANCO"_s,
                                u"NOMEBANCO"_s);
}

TConsultasParametrosCampos::Itens TConsultasParametrosCampos::TiposVendaAtivos()
{
    return consultasCamposItens(conexao_, u"SELECT CODTVENDA, DESCRICAO FROM TIPOVENDA WHERE ATIVO = 1"_s,
                                u"CODTVENDA"_s, u"DESCRICAO"_s);
}

bool TConsultasParametrosCampos::ExisteCarteira(const QString& CodCart)
{
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM CARTEIR WHERE CODCART = :CODCART"_s, {{u"CODCART"_s, CodCart}});
}

bool TConsultasParametrosCampos::ExistemLotes()
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM LOTES"_s);
}

bool TConsultasParametrosCampos::ExistemGrades()
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM PRODGRADE"_s);
}

bool TConsultasParametrosCampos::ExistemSeriesMovimentadas()
{
    // A row whose ULTIMOMOV is null fails the comparison and does not count; FIRST 1 ends the
    // search at the first hit.
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM CONTSER WHERE ULTIMOMOV >= 1"_s);
}
