/*
 * Reads the tax-related data of a product: its CSOSN codes, conflicts between tax profiles, the
 * integration flag of a branch, and the NBS and service-type descriptions. Each method stands
 * alone and keeps no state beyond the connection. Values are converted to text here, and
 * descriptions are trimmed, so callers can show or compare them directly.
 */
#include "registers/products/consultas_produtos_federais.h"

#include "core/db/condicao_sql.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QString TConsultasProdutosFederais::MaiorCodigoSeisDigitos()
{
    // The pattern tests just the first six characters: "000123" and "000123A" qualify, while
    // "12345" and "AB1234" do not. MAX is then taken over the qualifying codes.
    return db::comoTexto(db::PrimeiroValor(conexao_, u"SELECT MAX(CODPROD) FROM PRODUTO WHERE SUBSTRING(CODPROD "
                                                     u"FROM 1 FOR 6) SIMILAR TO '[0-9]{6}%'"_s))
        .trimmed();
}

QStringList TConsultasProdutosFederais::CsosnsPadrao(const QString& CodProd)
{
    QStringList r;
    // PADRAO = 1 is not limited to one row, hence a list instead of a single code.
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODCSOSN FROM CSOSN_PROD WHERE CODPROD = :CODPROD AND PADRAO = 1"_s,
             {{u"CODPROD"_s, CodProd}}))
        r << db::comoTexto(v);
    return r;
}

QStringList TConsultasProdutosFederais::Csosns(const QString& CodProd)
{
    QStringList r;
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODCSOSN FROM CSOSN_PROD WHERE CODPROD = :CODPROD ORDER BY CODCSOSN"_s,
             {{u"CODPROD"_s, CodProd}}))
        r << db::comoTexto(v);
    return r;
}

std::optional<TPerfilConflitanteCadProd> TConsultasProdutosFederais::PerfilConflitante(
    const QList<int>& Vinculados, const QStringList& Operacoes, const QStringList& Filiais)
{
    QStringList ids;
    for (int id : Vinculados)
        ids << QString::number(id);
    // One condition object collects the values of all three lists, so each needs its own prefix; a
    // repeated prefix would make parameter names clash in the single query below.
    TCondicaoSQL c;
    const QString listaIds = ListaEmParametros(u"PID"_s, ids, c);
    const QString listaOper = ListaEmParametros(u"POPER"_s, Operacoes, c);
    const QString listaFil = ListaEmParametros(u"PFIL"_s, Filiais, c);
    // Operation and branch must both match on the same active profile. With 3 and 7 linked, and a
    // new profile for operation X in branch 01, profile 7 is returned if it has both X and 01, but
    // not if it has X only in branch 02. Without an ORDER BY, which of several conflicts comes
    // back is not fixed; the result proves that one exists.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 P.ID, P.DESCRICAO, O.CODOPER FROM PERFILIMPOSTO P "
        u"JOIN PERFILIMPOSTO_OPERACAO O ON O.ID_PERFILIMPOSTO = P.ID "
        u"JOIN PERFILIMPOSTO_FILIAL F ON F.ID_PERFILIMPOSTO = P.ID "
        u"WHERE P.ID IN "_s
            + listaIds + u" AND P.ATIVO = 1 AND O.CODOPER IN "_s + listaOper + u" AND F.CODEMPRESA IN "_s + listaFil,
        c.Parametros);
    if (l.isEmpty())
        return std::nullopt;
    return TPerfilConflitanteCadProd{db::InteiroDaLinha(l, u"ID"_s), db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed(),
                                     db::TextoDaLinha(l, u"CODOPER"_s).trimmed()};
}

bool TConsultasProdutosFederais::InternoIntegracaoTributaria(const QString& CodProd, const QString& CodEmpresa)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM COMPPROD WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA "
                           u"AND INTERNOINTEGTRIBUT = 1"_s,
                           {{u"CODPROD"_s, CodProd}, {u"CODEMPRESA"_s, CodEmpresa}});
}

QString TConsultasProdutosFederais::DescricaoNBS(const QString& Codigo)
{
    bool ok = false;
    // CODIGO is bound as a number, so text that is not a whole number, such as an empty field or
    // "1.05", returns empty without a query. Surrounding blanks are accepted, and leading zeros
    // vanish: " 0123 " searches for 123.
    const qlonglong codigo = Codigo.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           u"SELECT FIRST 1 SUBSTRING(DESCRICAO FROM 1 FOR 255) FROM CARGATRIB "
                                           u"WHERE CODIGO = :CODIGO AND TABELA IN ('1', '2')"_s,
                                           {{u"CODIGO"_s, codigo}}))
        .trimmed();
}

QList<TCodigoDescricaoCadProd> TConsultasProdutosFederais::TiposServico()
{
    QList<TCodigoDescricaoCadProd> tipos;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CODTIPOSERVICO, DESCRICAO FROM CLASTIPOSERVICO ORDER BY DESCRICAO"_s))
        tipos << TCodigoDescricaoCadProd{db::TextoDaLinha(l, u"CODTIPOSERVICO"_s).trimmed(),
                                         db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed()};
    return tipos;
}
