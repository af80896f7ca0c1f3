/*
 * Turns a customer's receivable movements into rows of display text. A constant table gives each
 * movement code its description and debit or credit letter, and both public lookups search it
 * through one helper. Carregar reads the payment forms once, then walks the movements and formats
 * each into a row.
 */
#include "finance/history/movimentos_historico.h"

#include "core/db/sql_connection.h"
#include "core/texto/rotinas_numero.h"
#include "finance/history/consultas_historico_movimentos.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct TTipoMovimento {
    const char16_t* Codigo;
    const char16_t* Descricao;
    const char16_t* DebitoCredito;
};

constexpr TTipoMovimento kTiposMovimento[] = {
    {u"00", u"Devolucao     ", u"C"}, {u"01", u"Entrada Docto.", u"D"}, {u"02", u"Transferencia ", u" "},
    {u"03", u"Protesto      ", u" "}, {u"04", u"Liq. Total    ", u"C"}, {u"05", u"Liq. Parcial  ", u"C"},
    {u"06", u"Prorrogacao   ", u"D"}, {u"07", u"Cancelamento  ", u"C"}, {u"08", u"Estorno Liq.  ", u"D"},
    {u"09", u"Devolução     ", u" "},
};

// The match is exact, so callers trim first: "04 " would find nothing, while "04" gives "Liq.
// Total" and "C". The pointer leads into the constant table and must not be deleted.
const TTipoMovimento* tipo(const QString& TipoMov)
{
    for (const TTipoMovimento& t : kTiposMovimento)
        if (TipoMov == QStringView(t.Codigo))
            return &t;
    return nullptr;
}

}  // namespace

QString FDescricaoTipoMov(const QString& TipoMov)
{
    const TTipoMovimento* t = tipo(TipoMov);
    return t ? QString::fromUtf16(t->Descricao) : u"Indefinido ???"_s;
}

QString FDebitoCreditoTipoMov(const QString& TipoMov)
{
    const TTipoMovimento* t = tipo(TipoMov);
    return t ? QString::fromUtf16(t->DebitoCredito) : u" "_s;
}

QList<TLinhaMovimento> TMovimentosHistorico::Carregar(const QString& CodEmpresa, const QString& CodCliente)
{
    TConsultasHistoricoMovimentos consultas(conexao_);
    const QHash<QString, QString> formas = consultas.FormasPagamento();
    QList<TLinhaMovimento> linhas;
    // Rows are appended as the query returns them, so the sort fields passed here decide the order
    // of the grid.
    for (const TMovimentoReceber& m :
         consultas.FConsultaMoviRec(CodEmpresa, {}, {}, CodCliente, {}, u"Dt_Movimento, NumOrd, DataHora"_s)) {
        TLinhaMovimento l;
        l.Emp = m.CodEmpresa;
        l.DataMovimento = m.Dt_Movimento.isValid() ? m.Dt_Movimento.date().toString(u"dd/MM/yyyy"_s) : QString();
        l.DataVencimento = m.Dt_Vencimento.isValid() ? m.Dt_Vencimento.date().toString(u"dd/MM/yyyy"_s) : QString();
        l.TD = m.TipoDocto;
        l.Documento = m.CodDocto;
        l.TipoMovimento = FDescricaoTipoMov(m.TipoMov.trimmed());
        l.DebitoCredito = FDebitoCreditoTipoMov(m.TipoMov.trimmed());
        l.Valor = formatarMascara(u"###,###,##0.00"_s, m.ValorMov);
        const QString forma = m.CodFormaPgto.trimmed();
        // "VC" gets its text here without consulting the payment forms; another code absent from
        // them leaves the cell empty.
        l.FormaPagamento = forma == u"VC"_s ? u"VÁRIOS CRÉDITOS"_s : formas.value(forma);
        l.Observacao = m.Observacao;
        linhas.append(l);
    }
    return linhas;
}
