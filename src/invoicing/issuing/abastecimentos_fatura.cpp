// Fuel-pump dispensings tied to the invoice that bills them.
#include "invoicing/issuing/abastecimentos_fatura.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/message_util.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/transporte_fatura.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/pdv/paramecf.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

// An empty NumNF is a valid start: the object then only collects the choice, and Vincula supplies
// the number later.
TSelecaoAbastecimentos::TSelecaoAbastecimentos(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie)
    : conexao_(Conexao), numNF_(NumNF), serie_(Serie)
{
}

// Reads the dispensings not yet billed into two lists of equal length and order, so position i in
// the display lines and in the keys is the same dispensing. The narrowing by product and grade
// applies only when both lists have entries; if either is empty, every row with EMITIDO = 'N' is
// read.
void TSelecaoAbastecimentos::Carrega(const QStringList& Produtos, const QStringList& Grades)
{
    TCondicaoSQL onde(u"EMITIDO = 'N'"_s);
    if (!Produtos.isEmpty() && !Grades.isEmpty())
        onde.Texto += u" AND CODPROD IN "_s + ListaEmParametros(u"PPROD"_s, Produtos, onde) + u" AND CODGRADE IN "_s
                      + ListaEmParametros(u"PGRADE"_s, Grades, onde);
    TSQLQuery q(conexao_);
    q.SQL() << ComCondicao(u"SELECT DATA, HORA, CODBICO, LITRAGEM FROM MVABAST"_s, onde);
    // ListaEmParametros adds its parameters to onde while the text is built, so the values bound
    // here match the names in the statement.
    for (const auto& [nome, valor] : onde.Parametros)
        q.ParamByName(nome).SetAsString(valor.toString());
    q.Open();
    // Cleared only after Open succeeded; a query that raises leaves the lists of the previous load
    // as they were.
    abastecimentos_.clear();
    linhas_.clear();
    for (; !q.Eof(); q.Next()) {
        TMvAbastecimento a;
        a.Data = q.FieldByName(u"DATA"_s).AsDateTime().date();
        a.Hora = q.FieldByName(u"HORA"_s).AsString();
        a.CodBico = q.FieldByName(u"CODBICO"_s).AsString();
        abastecimentos_ << a;
        linhas_ << QStringList{formatoBR::data(a.Data), a.Hora, a.CodBico,
                               formatoBR::locale().toString(q.FieldByName(u"LITRAGEM"_s).AsFloat())}
                       .join(u" - "_s);
    }
}

// Walks the loaded rows rather than the marks, so the result keeps the load order, a repeated mark
// counts once and a position outside the list is ignored. With three rows loaded, the marks 2, 0
// and 7 give rows 0 and 2.
TColMvAbastecimento TSelecaoAbastecimentos::FAbastecimentosSelecionados(const QList<int>& Marcadas) const
{
    TColMvAbastecimento escolhidos;
    for (int i = 0; i < abastecimentos_.size(); ++i)
        if (Marcadas.contains(i))
            escolhidos << abastecimentos_.at(i);
    return escolhidos;
}

void TSelecaoAbastecimentos::PGravaAbastecimentos(const TColMvAbastecimento& Escolhidos)
{
    // Without an invoice number there is nothing to write into MVABAST yet, so the choice waits in
    // escolhidos_, replacing an earlier one, until Vincula brings the number.
    if (numNF_.isEmpty()) {
        escolhidos_ = Escolhidos;
        return;
    }
    // An error from the update is shown and stops here, so the caller goes on and gets no sign
    // that it happened.
    try {
        TSQLQuery q(conexao_);
        // The row is found by date, hour and nozzle, the three values Carrega kept. The condition
        // on EMITIDO keeps a dispensing marked in the meantime from being moved to this invoice:
        // the update then matches no row.
        q.SQL() << u"UPDATE MVABAST SET NUMNF = :PNumNF, SERIE = :PSerie, EMITIDO = :PEmitido WHERE DATA = :PData "
                   "AND HORA = :Hora AND CODBICO = :CodBico AND EMITIDO = 'N'"_s;
        for (const TMvAbastecimento& a : Escolhidos) {
            q.ParamByName(u"PNumNF"_s).SetAsString(numNF_);
            q.ParamByName(u"PSerie"_s).SetAsString(serie_);
            q.ParamByName(u"PEmitido"_s).SetAsString(u"F"_s);
            // The key holds the date alone, so it is compared as midnight of that day.
            q.ParamByName(u"PData"_s).SetAsDateTime(QDateTime(a.Data, QTime(0, 0)));
            q.ParamByName(u"Hora"_s).SetAsString(a.Hora);
            q.ParamByName(u"CodBico"_s).SetAsString(a.CodBico);
            q.ExecSQL();
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro ao atualizar a tabela MVAbast.\rMotivo: "_s + QString::fromUtf8(e.what()));
    }
}

void TSelecaoAbastecimentos::Vincula(const QString& NumNF, const QString& Serie)
{
    // The number has to be in place before PGravaAbastecimentos runs, which would otherwise put
    // the choice aside again.
    numNF_ = NumNF;
    serie_ = Serie;
    // Taking the choice out of the member first means a second Vincula finds it empty and writes
    // nothing.
    const TColMvAbastecimento escolhidos = std::exchange(escolhidos_, {});
    if (!escolhidos.isEmpty())
        PGravaAbastecimentos(escolhidos);
}

// --- the billing's side ----------------------------------------------------------

bool TTransporteFatura::FUsaPosto()
{
    return TParamecfDao(m_.Conexao()).UsaPosto(TMotorFatura::Filial());
}

namespace abastecimentosDetalhe {

// The order's items of fuel products: PEDIDOI with PRODUTO and GRUPROD,
// the group among the fuel groups of the parameters. Extra adds more
// conditions; the groups' parameters go into Onde.
TCondicaoSQL itensCombustivel(TSQLConnection* Conexao, const QString& CodPedido, const QString& Extra)
{
    TCondicaoSQL onde(u"PEDIDOI.CODPEDIDO = :CodPedido AND PEDIDOI.CODEMPRESA = :CodEmpresa"_s,
                      {{u"CodPedido"_s, CodPedido}, {u"CodEmpresa"_s, TMotorFatura::Filial()}});
    // Extra is appended as plain text; a caller that names a parameter in it must add the value to
    // the returned condition itself, as FPedidoTemCombustivel does with TipoPedido.
    onde.Texto += u" AND GRUPROD.CODGRUPO IN "_s
                  + ListaEmParametros(u"PGRUPO"_s, TParamecfDao(Conexao).GruposCombustivel(), onde) + Extra;
    return onde;
}

// Gives the first column of each row as text, in the order the server returns them and with
// repeats kept. Parameters are all bound as strings.
QStringList colunaDe(TSQLConnection* Conexao, const QString& Sql, const TCondicaoSQL& Onde)
{
    TSQLQuery q(Conexao);
    q.SQL() << ComCondicao(Sql, Onde);
    for (const auto& [nome, valor] : Onde.Parametros)
        q.ParamByName(nome).SetAsString(valor.toString());
    q.Open();
    QStringList valores;
    for (; !q.Eof(); q.Next())
        valores << q.Fields(0).AsString();
    return valores;
}

// Starts with a blank because it is glued directly to a select list. Both joins are needed by the
// group condition of itensCombustivel.
const QString kJuncaoCombustivel = u" FROM PEDIDOI INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD INNER JOIN "
                                   "GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO"_s;

}  // namespace abastecimentosDetalhe

bool TTransporteFatura::FPedidoTemCombustivel(const QString& CodPedido, const QString& TipoPedido)
{
    using namespace abastecimentosDetalhe;
    TCondicaoSQL onde = itensCombustivel(m_.Conexao(), CodPedido, u" AND PEDIDOI.TIPOPEDIDO = :TipoPedido"_s);
    onde.Parametros.append({u"TipoPedido"_s, TipoPedido});
    // The count comes back as text, so "2" becomes 2 and answers true, while "0" or no row answers
    // false.
    const QStringList total = colunaDe(m_.Conexao(), u"SELECT COUNT(*) AS TOTAL"_s + kJuncaoCombustivel, onde);
    return !total.isEmpty() && total.first().toInt() > 0;
}

// Replaces Lista. A product on two lines of the order appears twice.
void TTransporteFatura::PListaProdutosCombustivel(const QString& CodPedido, QStringList& Lista)
{
    using namespace abastecimentosDetalhe;
    Lista = colunaDe(m_.Conexao(), u"SELECT PEDIDOI.CODPROD"_s + kJuncaoCombustivel,
                     itensCombustivel(m_.Conexao(), CodPedido, {}));
}

// Produtos must already be the result of PListaProdutosCombustivel, since this query does not test
// the product group again.
void TTransporteFatura::PListaGradesCombustivel(const QStringList& Produtos, const QString& CodPedido,
                                                QStringList& Lista)
{
    using namespace abastecimentosDetalhe;
    TCondicaoSQL onde(u"PEDIDOI.CODPEDIDO = :CodPedido AND PEDIDOI.CODEMPRESA = :CodEmpresa"_s,
                      {{u"CodPedido"_s, CodPedido}, {u"CodEmpresa"_s, TMotorFatura::Filial()}});
    onde.Texto += u" AND PRODUTO.CODPROD IN "_s + ListaEmParametros(u"PPROD"_s, Produtos, onde);
    Lista = colunaDe(m_.Conexao(),
                     u"SELECT PEDIDOI.CODGRADE FROM PEDIDOI INNER JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD"_s,
                     onde);
}

// True only for a branch that uses the pump control, an operation with neither Devvenda nor Devcmp
// set to S, and an order that was not imported and has fuel items. A missing operation or order
// header does not refuse by itself.
bool TTransporteFatura::FVinculaAbastecimentosAoFaturar(const QString& CodPedido, const QString& TipoPedido)
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    if (!FUsaPosto() || (op && (op->GetDevvenda() == u"S"_s || op->GetDevcmp() == u"S"_s)))
        return false;
    // One filled import field out of the three is enough to refuse; blanks alone count as empty.
    if (const TPedidoc* cab = m_.Entrada().PedidoC())
        if (!cab->GetCodEmpresaImportado().trimmed().isEmpty() || !cab->GetTipopedidoimportado().trimmed().isEmpty()
            || !cab->GetCodpedidoimportado().trimmed().isEmpty())
            return false;
    return FPedidoTemCombustivel(CodPedido, TipoPedido);
}

// For an invoice whose number is already known: what the dialog saves through selecao goes
// straight to MVABAST.
void TTransporteFatura::PVinculaAbastecimentos(const QString& NumNF, const QString& Serie, const QString& CodPedido)
{
    QStringList produtos, grades;
    PListaProdutosCombustivel(CodPedido, produtos);
    PListaGradesCombustivel(produtos, CodPedido, grades);
    TSelecaoAbastecimentos selecao(m_.Conexao(), NumNF, Serie);
    selecao.Carrega(produtos, grades);
    TMotorFatura::Dialogos().TFrmMVAbast(selecao);
}

void TTransporteFatura::PEscolheAbastecimentos(const QString& CodPedido, const QString& TipoPedido)
{
    // Dropped before any test, so the choice made for an earlier document cannot be tied to this
    // one.
    abastecimentosEscolhidos_.reset();
    if (!FVinculaAbastecimentosAoFaturar(CodPedido, TipoPedido))
        return;
    QStringList produtos, grades;
    PListaProdutosCombustivel(CodPedido, produtos);
    PListaGradesCombustivel(produtos, CodPedido, grades);
    // The empty number makes the dialog's save keep the choice in memory.
    auto selecao = std::make_shared<TSelecaoAbastecimentos>(m_.Conexao(), QString(), QString());
    selecao->Carrega(produtos, grades);
    TMotorFatura::Dialogos().TFrmMVAbast(*selecao);
    // Kept only once the dialog has returned; if it raises, the member stays empty.
    abastecimentosEscolhidos_ = std::move(selecao);
}

// Second half of PEscolheAbastecimentos, run when the number exists. The selection is released
// whatever the outcome, and without one nothing happens.
void TTransporteFatura::PGravaAbastecimentosEscolhidos(const QString& NumNF, const QString& Serie)
{
    if (const std::shared_ptr<TSelecaoAbastecimentos> selecao = std::exchange(abastecimentosEscolhidos_, {}))
        selecao->Vincula(NumNF, Serie);
}
