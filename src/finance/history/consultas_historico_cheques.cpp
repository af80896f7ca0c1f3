/*
 * Reads a customer's third-party cheques from PRETERC, as a list and as totals. ConsultaCheques
 * only builds its statement, while Totais runs one at once; both take their condition from
 * condicaoCliente, so the figures cover the same cheques as the list. TemColunasDevolucao should
 * be asked first, because its answer decides whether the return columns may be named.
 */
#include "finance/history/consultas_historico_cheques.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/texto/rotinas_numero.h"
#include "finance/history/ordem_cheques.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The row condition of each sub-page.
QString condicaoSubPagina(TSubPaginaCheques SubPagina)
{
    // A null LANCADO counts as 'N', so each cheque falls in exactly one of Baixados and
    // NaoBaixados. Devolvidos names CHDEVOLVIDO directly and needs a table that has it. Ambos adds
    // no condition.
    switch (SubPagina) {
    case TSubPaginaCheques::Baixados:
        return u"  and coalesce(P.LANCADO, 'N') = 'S'\r"_s;
    case TSubPaginaCheques::NaoBaixados:
        return u"  and coalesce(P.LANCADO, 'N') <> 'S'\r"_s;
    case TSubPaginaCheques::Devolvidos:
        return u"  and P.CHDEVOLVIDO = 'S'\r"_s;
    case TSubPaginaCheques::Ambos:
        break;
    }
    return {};
}

// The customer (and branch) condition shared by the list and its totals.
QString condicaoCliente(const QString& CodCliente, const QString& Filial, TSubPaginaCheques SubPagina,
                        db::ValoresSql& Valores)
{
    // This part opens the where clause, so what follows starts with "and". The values are appended
    // in step with the placeholders, into the caller's list.
    QString texto = u"where P.CODCLIENTE = :PCODCLIENTE\r"_s;
    Valores.append({u"PCODCLIENTE"_s, CodCliente});
    if (!Filial.isEmpty()) {
        texto += u"  and P.CODEMPRESA = :PCODEMPRESA\r"_s;
        Valores.append({u"PCODEMPRESA"_s, Filial});
    }
    return texto + condicaoSubPagina(SubPagina);
}

}  // namespace

bool TConsultasHistoricoCheques::TemColunasDevolucao()
{
    TSQLQuery preTerc(conexao_);
    preTerc.SQL() << u"select first 0 * from PRETERC"_s;
    preTerc.Open();
    // The fields are looked up while the query is open, and the result is kept before it closes.
    const bool tem = preTerc.FindField(u"CHDEVOLVIDO"_s) && preTerc.FindField(u"CGCCPF"_s);
    preTerc.Close();
    return tem;
}

TCondicaoSQL TConsultasHistoricoCheques::ConsultaCheques(const QString& CodCliente, const QString& Filial,
                                                         TSubPaginaCheques SubPagina, const QStringList& Ordem,
                                                         bool ComDevolucao)
{
    // Each field of the grids by the expression it is read from: the order
    // is written from this table alone.
    QList<QPair<QString, QString>> colunas = {
        {u"CODEMPRESA"_s, u"P.CODEMPRESA"_s},
        {u"CODBANCO"_s, u"P.CODBANCO"_s},
        {u"CODAGEN"_s, u"P.CODAGEN"_s},
        {u"CONTA"_s, u"P.CONTA"_s},
        {u"NUMCHEQUE"_s, u"P.NUMCHEQUE"_s},
        {u"DT_EMISSAO"_s, u"P.DT_EMISSAO"_s},
        {u"PRAZOMEDIO"_s, u"(P.DT_ENTRADA - P.DT_EMISSAO)"_s},
        {u"DT_ENTRADA"_s, u"P.DT_ENTRADA"_s},
        {u"VLRCHEQUE"_s, u"P.VLRCHEQUE"_s},
        {u"CODCLIENTE"_s, u"P.CODCLIENTE"_s},
        {u"LANCADO"_s, u"coalesce(P.LANCADO, 'N')"_s},
        {u"VENDEDOR"_s, u"P.VENDEDOR"_s},
    };
    // These two go in the middle and shift what follows: SACADO is column 15 with them and 13
    // without.
    if (ComDevolucao) {
        colunas.append({u"CGCCPF"_s, u"P.CGCCPF"_s});
        colunas.append({u"CHDEVOLVIDO"_s, u"P.CHDEVOLVIDO"_s});
    }
    colunas.append({u"SACADO"_s, u"P.SACADO"_s});
    colunas.append({u"VALORDESCONTADO"_s, u"P.VALORDESCONTADO"_s});
    colunas.append({u"BANCO"_s, u"B.NOMEBANCO || ' ' || P.CODBANCOCUSTODIA"_s});
    colunas.append({u"CARTEIRA"_s, u"C.DESCRICAO || ' ' || P.CODCARTCUSTODIA"_s});

    QStringList lista;
    for (const auto& [nome, expressao] : colunas)
        lista.append(expressao + u" as "_s + nome);
    // Sorting goes by column position, looked up in the table just built: "dt_emissao", if
    // permitted, becomes 6. The caller's text never enters the statement, and a permitted field
    // absent from this table, such as CGCCPF without ComDevolucao, adds nothing.
    QStringList ordem;
    for (const QString& campo : Ordem) {
        if (!TOrdemCheques::CampoPermitido(campo))
            continue;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            if (colunas.at(i).first == campo.toUpper())
                ordem.append(QString::number(i + 1));
    }
    // Reached when no order was given or none of its fields was usable, so the order clause is
    // never left empty.
    if (ordem.isEmpty())
        ordem = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};

    // Created before the text because condicaoCliente fills its Parametros while the text is being
    // put together. The left joins keep cheques that have no custody bank or portfolio.
    TCondicaoSQL consulta;
    consulta.Texto = u"select "_s + lista.join(u",\r       "_s) + u"\r"_s
                     u"from PRETERC P\r"_s
                     u"left join BANCOS B on B.CODBANCO = P.CODBANCOCUSTODIA\r"_s
                     u"left join CARTEIR C on C.CODCART = P.CODCARTCUSTODIA\r"_s
                     + condicaoCliente(CodCliente, Filial, SubPagina, consulta.Parametros)
                     + u"order by "_s + ordem.join(u", "_s);
    return consulta;
}

TTotaisCheques TConsultasHistoricoCheques::Totais(const QString& CodCliente, const QString& Filial,
                                                  TSubPaginaCheques SubPagina)
{
    db::ValoresSql valores;
    const QString sql = u"select sum(P.VLRCHEQUE) as TOTAL, count(*) as QTDECHQS,\r"_s
                        u"       sum(P.DT_ENTRADA - P.DT_EMISSAO) as PRAZOMEDIO\r"_s
                        u"from PRETERC P\r"_s
                        + condicaoCliente(CodCliente, Filial, SubPagina, valores);
    const db::TLinhaLida linha(db::PrimeiraLinha(conexao_, sql, valores));
    TTotaisCheques totais;
    totais.Total = linha.Real("TOTAL");
    totais.Quantidade = linha.Inteiro("QTDECHQS");
    // Despite its alias, the column holds the sum of the days; PrazoMedioCheques does the
    // division.
    totais.SomaPrazos = linha.Real("PRAZOMEDIO");
    return totais;
}

QString TextoTotalCheques(double Total)
{
    return u"R$"_s + formatarMascara(u"###,###,###,##0.00"_s, Total);
}

// The count is tested first to avoid dividing by zero. Halves round away from zero: 45 days over 2
// cheques is 22.5 and gives 23, while 100 over 3 gives 33.
std::optional<int> PrazoMedioCheques(const TTotaisCheques& Totais)
{
    if (Totais.Quantidade <= 0)
        return std::nullopt;
    return static_cast<int>(std::lround(Totais.SomaPrazos / Totais.Quantidade));
}
