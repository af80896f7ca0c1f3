/*
 * Finds the CT-e entries of the current branch and checks whether a chosen one can be used.
 * PesquisaCte and CteInformado build an inner SELECT from the shared column and join texts and
 * pass it with its parameters to consulta. That method groups and sorts the rows, adds the
 * operation descriptions and returns TCteRecebido records. ValidaCteSelecionado works on such a
 * record without any query.
 */
#include "invoicing/dialogs/selecao_cte_recebido_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "params/faturamento/cdoperc.h"

#include <QHash>

#include <QVariant>

using namespace Qt::Literals::StringLiterals;

namespace selecaoCteDetalhe {

// Each part of a UNION uses this list, so their columns line up. The resulting names must match
// kGrupo: a new column has to be added in both and read in consulta. COALESCE covers the nulls
// that the LEFT JOINs produce; without it a missing supplier would make the whole NOME null.
const QString kColunas =
    u"N.NUMERONF, N.SERIE, N.DT_EMISSAO, N.CODFORNEC, N.CODFORNEC || '-' || COALESCE(F.NOME, '') AS NOME, N.NOP, "
    "N.CODOPER, N.CHAVENFE AS CHAVE, N.TOTALNF, COALESCE(F.CODCLIENTE, '') AS CODCLIENTE, "
    "COALESCE(CL.CONTRIBUINTEICMS, 0) AS CONTRIBUINTEICMS, N.TOTALICM, N.BASEICM "_s;
// LEFT JOIN keeps a CT-e whose supplier has no customer linked, so it is listed and
// ValidaCteSelecionado can explain the refusal.
const QString kJuncoes = u"FROM NFENTRCMAT N LEFT JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC "
                         "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = F.CODCLIENTE "_s;
// Serves as both select list and GROUP BY, so identical rows come out once.
const QString kGrupo = u"NUMERONF, SERIE, DT_EMISSAO, CODFORNEC, NOME, NOP, CODOPER, CHAVE, TOTALNF, "
                       "CODCLIENTE, CONTRIBUINTEICMS, TOTALICM, BASEICM"_s;
// An order of the branch that annuls the CT-e and is not cancelled.
const QString kAnulacao = u"P.CODEMPRESA = N.CODEMPRESA AND P.NUMEROCTEANULACAO = N.NUMERONF AND "
                          "P.SERIECTEANULACAO = N.SERIE AND P.VALORCTEANULACAO > 0 AND COALESCE(P.FATURADO, '') <> 'X'"_s;

// Trimmed first, so that blanks around the typed text do not count towards the width.
QString completa(const QString& Texto, int Tamanho)
{
    return TFuncoes::PreencherZerosEsquerda(Texto.trimmed(), Tamanho);
}

}  // namespace selecaoCteDetalhe

using namespace selecaoCteDetalhe;

// Sql must yield every name in kGrupo, and each name in Parametros must be a placeholder in it.
// Any std::exception, also one from the description lookup, leaves as an Exception with a message
// for the user.
QList<TCteRecebido> TSelecaoCteRecebidoBO::consulta(const QString& Sql,
                                                    const QList<QPair<QString, QVariant>>& Parametros)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << u"SELECT "_s + kGrupo + u" FROM ("_s + Sql + u") GROUP BY "_s + kGrupo + u" ORDER BY DT_EMISSAO"_s;
        for (const auto& [nome, valor] : Parametros) {
            // Dates are bound as date and time, so they are compared as such; other values go as
            // text.
            if (valor.typeId() == QMetaType::QDateTime)
                q.ParamByName(nome).SetAsDateTime(valor.toDateTime());
            else
                q.ParamByName(nome).SetAsString(valor.toString());
        }
        q.Open();
        QList<TCteRecebido> lista;
        QHash<QString, QString> descricoes;
        for (; !q.Eof(); q.Next()) {
            const auto texto = [&q](const QString& C) { return q.FieldByName(C).AsString().trimmed(); };
            TCteRecebido c;
            c.NumeroNf = texto(u"NUMERONF"_s);
            c.Serie = texto(u"SERIE"_s);
            c.DtEmissao = q.FieldByName(u"DT_EMISSAO"_s).AsDateTime();
            c.CodFornec = texto(u"CODFORNEC"_s);
            c.Nome = texto(u"NOME"_s);
            c.Nop = texto(u"NOP"_s);
            c.CodOper = texto(u"CODOPER"_s);
            // The operation type's description, read once per type.
            if (!descricoes.contains(c.CodOper)) {
                // A type that is not found is stored with an empty description, so it is not
                // looked up again for the next row.
                const auto op = TCdopercDaoImpl(conexao_).BuscaPorCodigo(c.CodOper);
                descricoes.insert(c.CodOper, op ? op->GetDescricao().trimmed() : QString());
            }
            c.Descricao = descricoes.value(c.CodOper);
            c.Chave = texto(u"CHAVE"_s);
            c.TotalNf = q.FieldByName(u"TOTALNF"_s).AsFloat();
            c.CodCliente = texto(u"CODCLIENTE"_s);
            c.ContribIcms = q.FieldByName(u"CONTRIBUINTEICMS"_s).AsFloat();
            c.TotalIcm = q.FieldByName(u"TOTALICM"_s).AsFloat();
            c.BaseIcm = q.FieldByName(u"BASEICM"_s).AsFloat();
            lista.append(c);
        }
        return lista;
    } catch (const std::exception& e) {
        throw Exception(u"Houve um erro ao consultar os CTEs\r"_s + MensagemDe(e));
    }
}

// Lists the CT-es that match the filter and are not yet annulled, plus, unless a number was typed,
// those tied to the present choice or order.
QList<TCteRecebido> TSelecaoCteRecebidoBO::PesquisaCte(const TFiltroCte& Filtro, const TNotaAnuladaCte& Informada,
                                                       const QString& Operacao, const QString& CodPedido)
{
    const QString filial = sessaoAtual::codigoFilial();
    // A missing limit becomes a very distant date, so the period condition can stay fixed in the
    // SQL.
    const QDate inicio = Filtro.Inicio.isValid() ? Filtro.Inicio : QDate(1950, 1, 1);
    const QDate fim = Filtro.Fim.isValid() ? Filtro.Fim : QDate(2999, 1, 1);
    // The end is exclusive and one day later: for 10 March the limit is 11 March 00:00, so a CT-e
    // issued on 10 March at 18:30 is included.
    QList<QPair<QString, QVariant>> p = {{u"PEMPRESA"_s, filial},
                                         {u"PINICIO"_s, QDateTime(inicio, QTime())},
                                         {u"PFIM"_s, QDateTime(fim.addDays(1), QTime())}};
    QString sql = u"SELECT "_s + kColunas + kJuncoes
                  + u"WHERE N.ESPECIENF = 'CTE' AND N.CODEMPRESA = :PEMPRESA AND N.DT_EMISSAO >= :PINICIO AND "
                    "N.DT_EMISSAO < :PFIM AND NOT EXISTS (SELECT 1 FROM PEDIDOC P WHERE "_s
                  + kAnulacao + u")"_s;
    // These conditions are appended to the first SELECT, so they must come before any UNION; after
    // it they would restrict the added part instead.
    if (!Filtro.CodFornec.trimmed().isEmpty()) {
        sql += u" AND N.CODFORNEC = :PFORNEC"_s;
        p.append({u"PFORNEC"_s, completa(Filtro.CodFornec, 6)});
    }
    // A typed number switches off both additions below, so other CT-es do not appear in that
    // search.
    const bool porNumero = !Filtro.NumeroCte.trimmed().isEmpty();
    if (porNumero) {
        sql += u" AND N.NUMERONF = :PNUMERO"_s;
        p.append({u"PNUMERO"_s, completa(Filtro.NumeroCte, 9)});
    }
    if (!Filtro.Serie.trimmed().isEmpty()) {
        sql += u" AND N.SERIE = :PSERIE"_s;
        p.append({u"PSERIE"_s, Filtro.Serie.trimmed()});
    }
    // This part skips the period, supplier, series and annulment conditions. UNION, unlike UNION
    // ALL, drops the copy when the first SELECT already found the CT-e.
    if (!porNumero && !Informada.NumeroNf.trimmed().isEmpty()) {
        // The CT-e chosen before always shows.
        sql += u" UNION SELECT "_s + kColunas + kJuncoes
               + u"WHERE N.ESPECIENF = 'CTE' AND N.CODEMPRESA = :PEMPRESA AND N.NUMERONF = :PINFORMADO AND "
                 "N.SERIE = :PSERIEINFORMADA"_s;
        p.append({u"PINFORMADO"_s, Informada.NumeroNf.trimmed()});
        p.append({u"PSERIEINFORMADA"_s, Informada.Serie.trimmed()});
    }
    // The NOT EXISTS above hides this CT-e because the order itself annuls it; the join on the
    // same condition brings it back.
    if (!porNumero && Operacao == u"A"_s && !CodPedido.trimmed().isEmpty()) {
        // The CT-e the order being altered annuls.
        sql += u" UNION SELECT "_s + kColunas + kJuncoes
               + u"JOIN PEDIDOC P ON "_s + kAnulacao
               + u" AND P.TIPOPEDIDO = '51' AND P.CODPEDIDO = :PPEDIDO WHERE N.ESPECIENF = 'CTE' AND "
                 "N.CODEMPRESA = :PEMPRESA"_s;
        p.append({u"PPEDIDO"_s, CodPedido.trimmed()});
    }
    return consulta(sql, p);
}

// Number and series are just trimmed, not zero-filled, so they must come as stored. With no number
// the list is empty and no query runs.
QList<TCteRecebido> TSelecaoCteRecebidoBO::CteInformado(const TNotaAnuladaCte& Informada)
{
    if (Informada.NumeroNf.trimmed().isEmpty())
        return {};
    return consulta(u"SELECT "_s + kColunas + kJuncoes
                        + u"WHERE N.ESPECIENF = 'CTE' AND N.CODEMPRESA = :PEMPRESA AND N.NUMERONF = :PNUMERO AND "
                          "N.SERIE = :PSERIE"_s,
                    {{u"PEMPRESA"_s, sessaoAtual::codigoFilial()},
                     {u"PNUMERO"_s, Informada.NumeroNf.trimmed()},
                     {u"PSERIE"_s, Informada.Serie.trimmed()}});
}

// Returns the message of the first rule broken, or an empty string when the CT-e is accepted.
QString TSelecaoCteRecebidoBO::ValidaCteSelecionado(const TCteRecebido& Cte, const QDate& Hoje)
{
    if (Cte.CodCliente.trimmed().isEmpty())
        return u"O fornecedor do CT-e indicado deve possuir um cliente vinculado em seu cadastro."_s;
    // Exactly 60 days still pass and 61 are refused: in a common year, a CT-e of 1 January is
    // accepted until 2 March.
    if (Cte.DtEmissao.date().daysTo(Hoje) > 60)
        return u"O CT-e selecionado foi emitido há mais de 60 dias."_s;
    // Zero also comes from the COALESCE in kColunas, when the linked customer code has no row in
    // CLIENTE.
    if (Cte.ContribIcms == 0)
        return u"O cliente vinculado ao fornecedor deve ser contribuinte do ICMS.\r\rNa hipótese do tomador de "
               "serviço não contribuinte do ICMS, este fará uma declaração no verso do CT-e, a transportadora de "
               "posse desta declaração, fará um CT-e de Anulação de Valores, utilizando a finalidade 2 e o tipo de "
               "emissão deve ser normal, com CFOP 1.206/2.206, conforme o caso."_s;
    return {};
}
