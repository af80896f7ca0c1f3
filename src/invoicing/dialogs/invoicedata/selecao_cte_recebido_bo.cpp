/*
 * Queries received CT-e for the selection window and decides whether a picked one may be used.
 * PesquisaCte and CteInformado each wrap their own call to TConsultasCteRecebido in a function and
 * pass it to consulta, which runs it, turns the rows into TCteRecebido records and puts a common
 * prefix on errors. ValidaCteSelecionado works on a record already read and touches no database.
 */
#include "invoicing/dialogs/invoicedata/selecao_cte_recebido_bo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/dialogs/invoicedata/consultas_cte_recebido.h"
#include "params/faturamento/cdoperc.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace selecaoCteDetalhe {

// Callers test for blank text first, so an unused filter stays empty and is not padded into a
// code.
QString completa(const QString& Texto, int Tamanho)
{
    return TFuncoes::PreencherZerosEsquerda(Texto.trimmed(), Tamanho);
}

}  // namespace selecaoCteDetalhe

using namespace selecaoCteDetalhe;

// Abre must leave q open on its first row, since the loop starts reading without moving. It runs
// inside the try, so errors in opening and in reading get the same prefix.
QList<TCteRecebido> TSelecaoCteRecebidoBO::consulta(const std::function<void(TSQLQuery&)>& Abre)
{
    try {
        TSQLQuery q(conexao_);
        Abre(q);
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
                const auto op = TCdopercDaoImpl(conexao_).BuscaPorCodigo(c.CodOper);
                // An operation type that is not found is stored with an empty description, so it
                // is not looked up again either. A list of 200 CT-e with 3 types makes 3 lookups.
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

QList<TCteRecebido> TSelecaoCteRecebidoBO::PesquisaCte(const TFiltroCte& Filtro, const TNotaAnuladaCte& Informada,
                                                       const QString& Operacao, const QString& CodPedido)
{
    const QString filial = sessaoAtual::codigoFilial();
    // A missing or unreadable date becomes a far limit, so a search with only an end date of
    // 31/01/2024 runs from 01/01/1950.
    const QDate inicio = Filtro.Inicio.isValid() ? Filtro.Inicio : QDate(1950, 1, 1);
    const QDate fim = Filtro.Fim.isValid() ? Filtro.Fim : QDate(2999, 1, 1);
    const QString fornecedor =
        Filtro.CodFornec.trimmed().isEmpty() ? QString() : completa(Filtro.CodFornec, 6);
    // A typed number narrows the search to that number: the two additions below, the CT-e chosen
    // before and the one the order annuls, are then left out.
    const bool porNumero = !Filtro.NumeroCte.trimmed().isEmpty();
    const QString numero = porNumero ? completa(Filtro.NumeroCte, 9) : QString();
    // The CT-e chosen before always shows.
    const bool comInformada = !porNumero && !Informada.NumeroNf.trimmed().isEmpty();
    // The CT-e the order being altered annuls.
    const bool comAnulada = !porNumero && Operacao == u"A"_s && !CodPedido.trimmed().isEmpty();
    // An invalid QTime gives midnight, so the end moves one day on to take in the last day's
    // hours: 31/01/2024 is passed as 01/02/2024 00:00. The lambda may capture locals by reference
    // because consulta calls it before returning.
    return consulta([&](TSQLQuery& q) {
        TConsultasCteRecebido(conexao_).AbreCtes(
            q, filial, QDateTime(inicio, QTime()), QDateTime(fim.addDays(1), QTime()), fornecedor, numero,
            Filtro.Serie.trimmed(), comInformada ? Informada.NumeroNf.trimmed() : QString(),
            comInformada ? Informada.Serie.trimmed() : QString(), comAnulada ? CodPedido.trimmed() : QString());
    });
}

QList<TCteRecebido> TSelecaoCteRecebidoBO::CteInformado(const TNotaAnuladaCte& Informada)
{
    // Without a number there is nothing to look up, and the empty list leaves the window's grid
    // empty at opening.
    if (Informada.NumeroNf.trimmed().isEmpty())
        return {};
    return consulta([&](TSQLQuery& q) {
        TConsultasCteRecebido(conexao_).AbreCte(q, sessaoAtual::codigoFilial(), Informada.NumeroNf.trimmed(),
                                                Informada.Serie.trimmed());
    });
}

// Returns the first reason for refusal, or an empty string when the CT-e passes. The customer link
// is tested first because the ICMS test speaks of that linked customer.
QString TSelecaoCteRecebidoBO::ValidaCteSelecionado(const TCteRecebido& Cte, const QDate& Hoje)
{
    if (Cte.CodCliente.trimmed().isEmpty())
        return u"O fornecedor do CT-e indicado deve possuir um cliente vinculado em seu cadastro."_s;
    // Exactly 60 days still passes: a CT-e issued on 01/01/2024 is accepted on 01/03/2024 and
    // refused on 02/03/2024.
    if (Cte.DtEmissao.date().daysTo(Hoje) > 60)
        return u"O CT-e selecionado foi emitido há mais de 60 dias."_s;
    if (Cte.ContribIcms == 0)
        return u"O cliente vinculado ao fornecedor deve ser contribuinte do ICMS.\r\rNa hipótese do tomador de "
               "serviço não contribuinte do ICMS, este fará uma declaração no verso do CT-e, a transportadora de "
               "posse desta declaração, fará um CT-e de Anulação de Valores, utilizando a finalidade 2 e o tipo de "
               "emissão deve ser normal, com CFOP 1.206/2.206, conforme o caso."_s;
    return {};
}
