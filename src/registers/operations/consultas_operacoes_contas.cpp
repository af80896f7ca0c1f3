/*
 * Runs the SELECTs on branches, charts of accounts and stored per-branch accounts, and copies
 * every row into a plain struct. The three CONTACT readers share one column list and one row
 * converter, so they differ just in their filter and in taking all rows or the first. Nothing is
 * cached: a second call queries the database again and sees what the running transaction sees.
 */
#include "registers/operations/consultas_operacoes_contas.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

namespace operacoes {

namespace {

TContaPlano consultasContaDaLinha(const QVariantHash& Linha)
{
    TContaPlano c;
    c.ContaRedu = db::InteiroDaLinha(Linha, u"CONTAREDU"_s);
    // Trimmed because the account checks compare this code with == against trimmed typed text;
    // padding left here would make a valid code look missing.
    c.ContaAnal = db::TextoDaLinha(Linha, u"CONTAANAL"_s).trimmed();
    c.Descricao = db::TextoDaLinha(Linha, u"DESCRICAO"_s);
    c.CodEmpresa = db::TextoDaLinha(Linha, u"CODEMPRESA"_s);
    c.AnalSint = db::TextoDaLinha(Linha, u"ANALSINT"_s);
    c.NatLancamentos = db::TextoDaLinha(Linha, u"NATLANCAMENTOS"_s);
    return c;
}

QList<TContaPlano> consultasContasDasLinhas(const QList<QVariantHash>& Linhas)
{
    QList<TContaPlano> contas;
    for (const QVariantHash& l : Linhas)
        contas << consultasContaDaLinha(l);
    return contas;
}

// Holds the columns and the FROM, without the SELECT, so that a caller can put "SELECT " or
// "SELECT FIRST 1 " in front. The blank at the end is needed, since the WHERE is appended directly
// after it. A column added here must also be read in consultasContaDaLinha.
const QString kConsultasColunasConta =
    u"CONTAREDU, CONTAANAL, DESCRICAO, CODEMPRESA, ANALSINT, NATLANCAMENTOS FROM CONTACT "_s;

}  // namespace

QList<TFilialConta> TConsultasContasOperacao::FiliaisAtivas()
{
    QList<TFilialConta> filiais;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_, u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS WHERE FILIALATIVA = 'S' ORDER BY 2"_s))
        filiais << TFilialConta{db::TextoDaLinha(l, u"CODEMPRESA"_s), db::TextoDaLinha(l, u"NOMEEMPRESA"_s)};
    return filiais;
}

QStringList TConsultasContasOperacao::CodigosFiliais()
{
    // Inactive branches are included too, unlike in FiliaisAtivas.
    QStringList codigos;
    for (const QVariant& v : db::ValoresColuna(conexao_, u"SELECT CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s))
        codigos << v.toString();
    return codigos;
}

bool TConsultasContasOperacao::ExisteFilial(const QString& CodEmpresa)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s,
                           {{u"CODEMPRESA"_s, CodEmpresa}});
}

std::optional<QString> TConsultasContasOperacao::MascaraDaFilial(const QString& CodEmpresa)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, u"SELECT FIRST 1 MASCARACTB FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s,
        {{u"CODEMPRESA"_s, CodEmpresa}});
    // An empty hash means no branch row, which is kept apart from a branch whose mask is blank:
    // that one answers an empty string, not nullopt.
    if (l.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(l, u"MASCARACTB"_s).trimmed();
}

QList<TContaPlano> TConsultasContasOperacao::ContasDaFilial(const QString& CodEmpresa)
{
    return consultasContasDasLinhas(db::TodasLinhas(
        conexao_, u"SELECT "_s + kConsultasColunasConta + u"WHERE CODEMPRESA = :CODEMPRESA ORDER BY DESCRICAO"_s,
        {{u"CODEMPRESA"_s, CodEmpresa}}));
}

QList<TContaPlano> TConsultasContasOperacao::ContasAnaliticas(const QString& Natureza, const QString& Filial)
{
    // Nature "I" is accepted beside the one asked for: "D" lists the accounts marked D or I. As
    // Filial is a LIKE pattern, "%" spans the branches and "01" keeps to one.
    return consultasContasDasLinhas(db::TodasLinhas(
        conexao_,
        u"SELECT "_s + kConsultasColunasConta
            + u"WHERE ANALSINT = 'A' AND NATLANCAMENTOS IN (:NATUREZA, 'I') AND CODEMPRESA LIKE :FILIAL "
              "ORDER BY DESCRICAO"_s,
        {{u"NATUREZA"_s, Natureza}, {u"FILIAL"_s, Filial}}));
}

std::optional<TContaPlano> TConsultasContasOperacao::LocalizaConta(int ContaRedu, const QString& ContaAnal,
                                                                    const QString& Filial)
{
    // The parentheses make the branch filter apply to both alternatives. AND binds tighter than
    // OR, so without them a matching reduced number would be taken from any branch.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 "_s + kConsultasColunasConta
            + u"WHERE (CONTAREDU = :CONTAREDU OR CONTAANAL = :CONTAANAL) AND CODEMPRESA LIKE :FILIAL"_s,
        {{u"CONTAREDU"_s, ContaRedu}, {u"CONTAANAL"_s, ContaAnal}, {u"FILIAL"_s, Filial}});
    if (l.isEmpty())
        return std::nullopt;
    return consultasContaDaLinha(l);
}

QList<TContaFilialGravada> TConsultasContasOperacao::ContasPorFilial(const QString& CodOper)
{
    // A stored row holds both accounts, and the UNION splits it into an "R" and an "S" line. The
    // inner join drops the "S" half when the service account is null. ORDER BY 1, 4 sorts by
    // branch, then type, so resale precedes service.
    QList<TContaFilialGravada> contas;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             u"SELECT DISTINCT T.CODEMPRESA, T.CONTACONTABIL AS CONTA, C.DESCRICAO, 'R' AS TIPO "
             "FROM CONTACONTABIL_TPO_FILIAL T JOIN CONTACT C "
             "ON C.CONTAANAL = T.CONTACONTABIL AND C.CODEMPRESA = T.CODEMPRESA WHERE T.CODOPER = :CODOPER "
             "UNION SELECT DISTINCT T.CODEMPRESA, T.CONTACONTABILSERVICO AS CONTA, C.DESCRICAO, 'S' AS TIPO "
             "FROM CONTACONTABIL_TPO_FILIAL T JOIN CONTACT C "
             "ON C.CONTAANAL = T.CONTACONTABILSERVICO AND C.CODEMPRESA = T.CODEMPRESA WHERE T.CODOPER = :CODOPER "
             "ORDER BY 1, 4"_s,
             {{u"CODOPER"_s, CodOper}}))
        contas << TContaFilialGravada{db::TextoDaLinha(l, u"CODEMPRESA"_s), db::TextoDaLinha(l, u"CONTA"_s).trimmed(),
                                      db::TextoDaLinha(l, u"DESCRICAO"_s), db::TextoDaLinha(l, u"TIPO"_s)};
    return contas;
}

}  // namespace operacoes
