/*
 * Reads the figures of a customer's history summary: purchases, quotes, payment delays, receivable
 * movements and cheque groups. Small helpers write the shared SQL conditions, so that the delay
 * statistics and the list of documents behind them use the same definition of open and settled.
 * The helpers for the branch and the operations also append their values to the list they receive,
 * so a statement's text must be finished before that list goes to the database. Rows are then
 * copied into value structs.
 */
#include "finance/history/consultas_historico_resumo.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The branch condition of a statement (alias A), when a branch is given.
QString filialResumo(const QString& Alias, const QString& Filial, db::ValoresSql& Valores)
{
    // Text and value are added together or not at all. The text starts with AND, so it must follow
    // an existing condition, and the helper should run once per value list, or CODEMPRESA would be
    // in it twice.
    if (Filial.isEmpty())
        return {};
    Valores << qMakePair(u"CODEMPRESA"_s, QVariant(Filial));
    return u" AND "_s + Alias + u".CODEMPRESA = :CODEMPRESA"_s;
}

// Serves both Compras and Orcamentos, whose tables name their columns differently, which is why
// the column names are arguments. They must match the names the statement returns: a date column
// missing from the row gives an invalid date. The list keeps the order of the statement.
QList<TConsultasHistoricoResumo::TCompra> comprasResumo(TCustomConnection* Conexao, const QString& Sql,
                                                    const db::ValoresSql& Valores, const char* Data,
                                                    const char* Codigo, const char* Valor)
{
    QList<TConsultasHistoricoResumo::TCompra> compras;
    for (const QVariantHash& linha : db::TodasLinhas(Conexao, Sql, Valores)) {
        TConsultasHistoricoResumo::TCompra c;
        c.Data = linha.value(QLatin1String(Data)).toDateTime();
        c.Codigo = db::TextoDaLinha(linha, QLatin1String(Codigo));
        c.Valor = db::RealDaLinha(linha, QLatin1String(Valor));
        compras << c;
    }
    return compras;
}

// The IN list of the operations, its values added.
QString operacoesResumo(const QStringList& Operacoes, db::ValoresSql& Valores)
{
    // ListaEmParametros puts its parameters in a TCondicaoSQL, so a temporary one collects them
    // before they join the caller's values. The text uses the alias P, which the statement must
    // give to PEDIDOC.
    TCondicaoSQL c;
    const QString lista = ListaEmParametros(u"OPER"_s, Operacoes, c);
    Valores << c.Parametros;
    return u" AND P.CODOPER IN "_s + lista;
}

// A receivable counts as open in situations 1, 3 and 5.
const char16_t* const kAbertoResumo = u"COALESCE(D.SITUACAO, '') IN ('1', '3', '5')";
// The exact complement of the open test. COALESCE makes a null SITUACAO count as closed; without
// it, null would satisfy neither condition and the receivable would vanish from both halves of the
// delay queries.
const char16_t* const kFechadoResumo = u"COALESCE(D.SITUACAO, '') NOT IN ('1', '3', '5')";
// The settlement movement of a receivable.
const char16_t* const kLiquidacaoResumo =
    u"INNER JOIN MOVIREC M ON M.CODEMPRESA = D.CODEMPRESA AND M.TIPODOCTO = D.TIPODOCTO AND "
    u"M.CODDOCTO = D.CODDOCTO AND M.CODCLIENTE = D.CODCLIENTE AND M.TIPOMOV = '04'";

}  // namespace

TConsultasHistoricoResumo::TCabecalho TConsultasHistoricoResumo::CabecalhoCliente(const QString& CodCliente)
{
    const QVariantHash linha =
        db::PrimeiraLinha(conexao_,
                          u"SELECT NOME, OBSERVACAO, DT_CADASTRO FROM CLIENTE WHERE CODCLIENTE = :PCodCliente"_s,
                          {{u"PCodCliente"_s, CodCliente}});
    TCabecalho c;
    // An empty row means that no customer has this code. The flag tells that case apart from a
    // customer whose name and observation are blank.
    c.Encontrado = !linha.isEmpty();
    c.Nome = db::TextoDaLinha(linha, u"NOME"_s);
    c.Observacao = db::TextoDaLinha(linha, u"OBSERVACAO"_s);
    c.DtCadastro = linha.value(u"DT_CADASTRO"_s).toDateTime();
    return c;
}

QList<TConsultasHistoricoResumo::TCompra> TConsultasHistoricoResumo::Compras(const QString& CodCliente,
                                                                            const QString& Filial,
                                                                            const QStringList& Operacoes)
{
    db::ValoresSql v{{u"CODCLIENTE"_s, CodCliente}};
    // The value includes freight, and a null in either part counts as 0: a total of 100 with
    // freight of 15 gives 115, and with null freight 100. The two helpers add their values to v
    // while this text is built.
    const QString sql = u"SELECT P.CODPEDIDO, P.DATAFATURA, P.DESCONTOVLR, "
                        u"COALESCE(P.TOTALPEDIDO, 0) + COALESCE(P.FRETE, 0) AS VALOR FROM PEDIDOC P "
                        u"WHERE P.CODCLIENTE = :CODCLIENTE AND P.FATURADO = 'S'"_s +
                        operacoesResumo(Operacoes, v) + filialResumo(u"P"_s, Filial, v) +
                        u" ORDER BY P.DATAPEDIDO, P.DATAFATURA, P.CODPEDIDO"_s;
    return comprasResumo(conexao_, sql, v, "DATAFATURA", "CODPEDIDO", "VALOR");
}

// Uses the same customer, billing, operation and branch conditions as Compras, but lets the
// database do the sum.
double TConsultasHistoricoResumo::TotalCompras(const QString& CodCliente, const QString& Filial,
                                               const QStringList& Operacoes, const QDateTime& Desde)
{
    db::ValoresSql v{{u"CODCLIENTE"_s, CodCliente}};
    QString sql = u"SELECT SUM(P.TOTALPEDIDO) FROM PEDIDOC P WHERE P.CODCLIENTE = :CODCLIENTE AND P.FATURADO = 'S'"_s +
                  operacoesResumo(Operacoes, v) + filialResumo(u"P"_s, Filial, v);
    // An omitted Desde is an invalid date and leaves the period open. The limit applies to the
    // order date, not to the billing date that Compras returns: an order placed on 31 January and
    // billed on 2 February is outside a total that starts on 1 February.
    if (Desde.isValid()) {
        sql += u" AND P.DATAPEDIDO >= :DESDE"_s;
        v << qMakePair(u"DESDE"_s, QVariant(Desde));
    }
    return db::PrimeiroValor(conexao_, sql, v).toDouble();
}

// A quote counts as turned into a sale when its CODIGOFEED is filled in. The value is the quote's
// total as stored, without adding freight as Compras does.
QList<TConsultasHistoricoResumo::TCompra> TConsultasHistoricoResumo::Orcamentos(const QString& CodCliente,
                                                                               const QString& Filial)
{
    db::ValoresSql v{{u"CODCLIENTE"_s, CodCliente}};
    const QString sql = u"SELECT O.CODORC, O.DATAORCAMENTO, O.TOTALORCAMENTO FROM ORCCABE O "
                        u"WHERE O.CODCLIENTE = :CODCLIENTE AND O.CODIGOFEED IS NOT NULL"_s +
                        filialResumo(u"O"_s, Filial, v) + u" ORDER BY O.DATAORCAMENTO"_s;
    return comprasResumo(conexao_, sql, v, "DATAORCAMENTO", "CODORC", "TOTALORCAMENTO");
}

// Each half is an aggregate without GROUP BY, so it answers with one row even when nothing is
// late: the count is 0 and the sums are null. An open receivable due on the 10th counts 5 days on
// the 15th; one due on the 10th and settled on the 12th counts 2. Both comparisons are strict, so
// one due today or settled on its due date is not late.
QList<TConsultasHistoricoResumo::TAtrasos> TConsultasHistoricoResumo::Atrasos(const QString& CodEmpresa,
                                                                             const QString& CodCliente,
                                                                             const QDateTime& Hoje)
{
    db::ValoresSql v{{u"CODCLIENTE"_s, CodCliente}, {u"HOJE"_s, Hoje}};
    // Built once and pasted into both halves; a second call would add the same parameter again.
    const QString filial = filialResumo(u"D"_s, CodEmpresa, v);
    // UNION ALL: two parts that count alike are two rows, not one.
    const QString sql =
        u"SELECT COUNT(*) AS NUMEROATRASOS, SUM(CAST(:HOJE AS DATE) - D.DT_VENCIMENTO) AS TOTALATRASO, "
        u"MAX(CAST(:HOJE AS DATE) - D.DT_VENCIMENTO) AS MAIORATRASO FROM DOCUREC D "
        u"WHERE D.CODCLIENTE = :CODCLIENTE AND "_s +
        QString::fromUtf16(kAbertoResumo) + u" AND D.DT_VENCIMENTO < CAST(:HOJE AS DATE)"_s + filial +
        u" UNION ALL SELECT COUNT(*), SUM(M.DT_MOVIMENTO - D.DT_VENCIMENTO), MAX(M.DT_MOVIMENTO - D.DT_VENCIMENTO) "
        u"FROM DOCUREC D "_s +
        QString::fromUtf16(kLiquidacaoResumo) + u" WHERE D.CODCLIENTE = :CODCLIENTE AND "_s +
        QString::fromUtf16(kFechadoResumo) + u" AND M.DT_MOVIMENTO > D.DT_VENCIMENTO"_s + filial;
    // No column says which half a row belongs to, so the reader has to go by position.
    QList<TAtrasos> partes;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, v)) {
        TAtrasos a;
        a.NumeroAtrasos = db::InteiroDaLinha(linha, u"NUMEROATRASOS"_s);
        a.TotalAtraso = db::RealDaLinha(linha, u"TOTALATRASO"_s);
        a.MaiorAtraso = db::RealDaLinha(linha, u"MAIORATRASO"_s);
        partes << a;
    }
    return partes;
}

// Lists the documents behind a figure of Atrasos, with the same open and settled conditions, the
// same settlement join and the same branch rule. A change to those conditions there must be
// repeated here, or the list will not agree with the statistics.
QList<QPair<QString, QString>> TConsultasHistoricoResumo::DocumentosAtraso(const QString& CodEmpresa,
                                                                           const QString& CodCliente, int Dias,
                                                                           const QDateTime& Hoje)
{
    // Dias is bound as a double because the statement compares it with a margin of half a day:
    // with Dias 5, a delay of 4.6 or 5.4 days matches and one of 6 does not. Lateness itself is
    // not tested, so Dias 0 finds receivables due today or settled on their due date.
    db::ValoresSql v{{u"CODCLIENTE"_s, CodCliente}, {u"HOJE"_s, Hoje}, {u"DIAS"_s, double(Dias)}};
    const QString filial = filialResumo(u"D"_s, CodEmpresa, v);
    // Days as the statistics round them: to the nearest whole day.
    const QString sql = u"SELECT D.TIPODOCTO, D.CODDOCTO FROM DOCUREC D WHERE D.CODCLIENTE = :CODCLIENTE AND "_s +
                        QString::fromUtf16(kAbertoResumo) +
                        u" AND ABS(CAST(:HOJE AS DATE) - D.DT_VENCIMENTO - CAST(:DIAS AS DOUBLE PRECISION)) < 0.5"_s +
                        filial + u" UNION ALL SELECT D.TIPODOCTO, D.CODDOCTO FROM DOCUREC D "_s +
                        QString::fromUtf16(kLiquidacaoResumo) + u" WHERE D.CODCLIENTE = :CODCLIENTE AND "_s +
                        QString::fromUtf16(kFechadoResumo) +
                        u" AND ABS(M.DT_MOVIMENTO - D.DT_VENCIMENTO - CAST(:DIAS AS DOUBLE PRECISION)) < 0.5"_s +
                        filial;
    QList<QPair<QString, QString>> documentos;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, v))
        documentos << qMakePair(db::TextoDaLinha(linha, u"TIPODOCTO"_s), db::TextoDaLinha(linha, u"CODDOCTO"_s));
    return documentos;
}

// Reversed movements are not filtered out; Estornado is returned so the caller can decide. The
// statement has no ORDER BY, so nothing may depend on the order of the rows.
QList<TConsultasHistoricoResumo::TMovimento> TConsultasHistoricoResumo::Movimentos(const QString& CodCliente)
{
    // The document value is the receivable less its discount plus its returned amount: 200 - 20 +
    // 5 = 185. The left join keeps a movement without a receivable, with the value 0. A receivable
    // with several movements repeats its value on each, so adding up ValorDocumento over all rows
    // would count it more than once.
    const QString sql =
        u"SELECT M.TIPOMOV, M.CODFORMAPGTO, M.ESTORNADO, M.VALORMOV, M.VALORDESC, M.JUROSMULTA, "
        u"COALESCE(D.VALORDOCTO, 0) - COALESCE(D.VALORDESC, 0) + COALESCE(D.VALORDEVOL, 0) AS VALORDOCUMENTO "
        u"FROM MOVIREC M LEFT JOIN DOCUREC D ON D.CODEMPRESA = M.CODEMPRESA AND D.CODCLIENTE = M.CODCLIENTE AND "
        u"D.TIPODOCTO = M.TIPODOCTO AND D.CODDOCTO = M.CODDOCTO WHERE M.CODCLIENTE = :CODCLIENTE"_s;
    QList<TMovimento> movimentos;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, {{u"CODCLIENTE"_s, CodCliente}})) {
        TMovimento m;
        m.TipoMov = db::TextoDaLinha(linha, u"TIPOMOV"_s);
        m.CodFormaPgto = db::TextoDaLinha(linha, u"CODFORMAPGTO"_s);
        m.Estornado = db::TextoDaLinha(linha, u"ESTORNADO"_s);
        m.ValorMov = db::RealDaLinha(linha, u"VALORMOV"_s);
        m.ValorDesc = db::RealDaLinha(linha, u"VALORDESC"_s);
        m.JurosMulta = db::RealDaLinha(linha, u"JUROSMULTA"_s);
        m.ValorDocumento = db::RealDaLinha(linha, u"VALORDOCUMENTO"_s);
        movimentos << m;
    }
    return movimentos;
}

QList<TConsultasHistoricoResumo::TGrupoCheques>
TConsultasHistoricoResumo::ResumoCheques(const QString& CodCliente, bool Factoring, const QDateTime& DataLimite)
{
    db::ValoresSql v{{u"CODCLIENTE"_s, CodCliente}};
    // LIMITE is bound only with Factoring, the one case in which the text mentions it.
    if (Factoring)
        v << qMakePair(u"LIMITE"_s, QVariant(DataLimite));
    // COALESCE makes a null flag or bank code behave like an empty one, so each pair of conditions
    // splits the cheques completely and none is lost to a null.
    const QString lancado = u"COALESCE(P.LANCADO, '') = 'S'"_s;
    const QString naoLancado = u"COALESCE(P.LANCADO, '') <> 'S'"_s;
    const QString semDesconto = u"COALESCE(P.CODBANCODESCONTO, '') = ''"_s;
    const QString comDesconto = u"COALESCE(P.CODBANCODESCONTO, '') <> ''"_s;
    // Without Factoring, LANCADO separates groups 3 and 4. With it, both take cheques already
    // marked 'S' and the entry date decides: one after the limit goes to group 3, one on the limit
    // or before it to group 4. Groups 3 to 5 do not look at CHDEVOLVIDO, so a returned cheque can
    // count there as well as in group 1; the five totals are not meant to be added up.
    const QString grupos[5] = {
        u"COALESCE(P.CHDEVOLVIDO, '') = 'S'"_s,
        u"COALESCE(P.CHDEVOLVIDO, '') <> 'S' AND "_s + naoLancado + u" AND "_s + semDesconto,
        (Factoring ? lancado + u" AND P.DT_ENTRADA > :LIMITE"_s : naoLancado) + u" AND "_s + comDesconto,
        lancado + u" AND "_s + comDesconto + (Factoring ? u" AND P.DT_ENTRADA <= :LIMITE"_s : QString()),
        lancado + u" AND "_s + semDesconto,
    };
    // Runs parallel to grupos: index g yields REFERENCIA g + 1 in both, so reordering one array
    // means reordering the other.
    const char16_t* const rotulos[5] = {u"Devolvidos", u"Em Aberto", u"Descontados Não Baixados",
                                        u"Descontados Já Baixados", u"Baixados não Descontados"};
    QStringList partes;
    // The number fills %1 first; the label and the condition then replace %2 and %3 in a single
    // pass, so neither text is searched for markers. Cheques without a branch code are left out of
    // each group.
    for (int g = 0; g < 5; ++g)
        partes << u"SELECT %1 AS REFERENCIA, CAST('%2' AS VARCHAR(30)) AS CHEQUES, SUM(P.VLRCHEQUE) AS TOTAL, "
                  u"COUNT(*) AS QUANT FROM PRETERC P WHERE P.CODCLIENTE = :CODCLIENTE AND "
                  u"COALESCE(P.CODEMPRESA, '') <> '' AND %3"_s.arg(g + 1)
                      .arg(QString::fromUtf16(rotulos[g]), grupos[g]);
    QList<TGrupoCheques> resumo;
    // Each of the five selects is an aggregate, so an empty group still answers with a count of 0
    // and a null total. Referencia, not the position, identifies the group.
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, partes.join(u" UNION ALL "_s), v)) {
        TGrupoCheques g;
        g.Referencia = db::InteiroDaLinha(linha, u"REFERENCIA"_s);
        g.Quantidade = db::InteiroDaLinha(linha, u"QUANT"_s);
        g.Total = db::RealDaLinha(linha, u"TOTAL"_s);
        resumo << g;
    }
    return resumo;
}
