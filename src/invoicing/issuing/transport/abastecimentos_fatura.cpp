// Fuel-pump dispensings tied to the invoice that bills them.
#include "invoicing/issuing/transport/abastecimentos_fatura.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/transport/consultas_transporte_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "model/estoque/movimento/mvabast_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/pdv/paramecf.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

// The number decides the mode: with one, PGravaAbastecimentos writes at once; with an empty one,
// it only keeps the choice until Vincula.
TSelecaoAbastecimentos::TSelecaoAbastecimentos(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie)
    : conexao_(Conexao), numNF_(NumNF), serie_(Serie)
{
}

void TSelecaoAbastecimentos::Carrega(const QStringList& Produtos, const QStringList& Grades)
{
    TSQLQuery q(conexao_);
    TMvabastDao(conexao_).AbreNaoEmitidos(q, Produtos, Grades);
    // Cleared only after the query has opened, so a failing read leaves the former lists in place.
    // From here both lists grow together: index i must mean the same dispensing in each, because
    // the checked indexes of Linhas are looked up in abastecimentos_.
    abastecimentos_.clear();
    linhas_.clear();
    for (; !q.Eof(); q.Next()) {
        TMvAbastecimento a;
        // Only the day is kept; the time stays as the text read in Hora. PGravaAbastecimentos
        // rebuilds the key from this day at 00:00 plus that text.
        a.Data = q.FieldByName(u"DATA"_s).AsDateTime().date();
        a.Hora = q.FieldByName(u"HORA"_s).AsString();
        a.CodBico = q.FieldByName(u"CODBICO"_s).AsString();
        abastecimentos_ << a;
        linhas_ << QStringList{formatoBR::data(a.Data), a.Hora, a.CodBico,
                               formatoBR::locale().toString(q.FieldByName(u"LITRAGEM"_s).AsFloat())}
                       .join(u" - "_s);
    }
}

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
    // A later choice replaces the kept one, it does not add to it.
    if (numNF_.isEmpty()) {
        escolhidos_ = Escolhidos;
        return;
    }
    // The try surrounds the whole loop: if the second of three updates throws, the third is not
    // attempted. The exception ends here, so the caller goes on and learns of the failure only
    // through the warning.
    try {
        TMvabastDao abastecimentos(conexao_);
        for (const TMvAbastecimento& a : Escolhidos)
            abastecimentos.MarcaNota(numNF_, serie_, u"F"_s, QDateTime(a.Data, QTime(0, 0)), a.Hora, a.CodBico);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro ao atualizar a tabela MVAbast.\rMotivo: "_s + QString::fromUtf8(e.what()));
    }
}

void TSelecaoAbastecimentos::Vincula(const QString& NumNF, const QString& Serie)
{
    // The number must be set before PGravaAbastecimentos runs, or that method would take its
    // branch without a number and keep the choice again.
    numNF_ = NumNF;
    serie_ = Serie;
    // The kept list is emptied before the write, so calling Vincula twice does not write the same
    // choice a second time.
    const TColMvAbastecimento escolhidos = std::exchange(escolhidos_, {});
    if (!escolhidos.isEmpty())
        PGravaAbastecimentos(escolhidos);
}

// --- the billing's side ----------------------------------------------------------

bool TTransporteFatura::FUsaPosto()
{
    return TParamecfDao(m_.Conexao()).UsaPosto(TMotorFatura::Filial());
}

bool TTransporteFatura::FPedidoTemCombustivel(const QString& CodPedido, const QString& TipoPedido)
{
    const QStringList grupos = TParamecfDao(m_.Conexao()).GruposCombustivel();
    return TConsultasTransporteFatura(m_.Conexao())
               .ContaItensCombustivel(CodPedido, TMotorFatura::Filial(), TipoPedido, grupos)
           > 0;
}

// Unlike the count in FPedidoTemCombustivel, this list is not narrowed by order type.
void TTransporteFatura::PListaProdutosCombustivel(const QString& CodPedido, QStringList& Lista)
{
    const QStringList grupos = TParamecfDao(m_.Conexao()).GruposCombustivel();
    Lista = TConsultasTransporteFatura(m_.Conexao()).ProdutosCombustivel(CodPedido, TMotorFatura::Filial(), grupos);
}

void TTransporteFatura::PListaGradesCombustivel(const QStringList& Produtos, const QString& CodPedido,
                                                QStringList& Lista)
{
    Lista = TConsultasTransporteFatura(m_.Conexao()).GradesDosProdutos(Produtos, CodPedido, TMotorFatura::Filial());
}

bool TTransporteFatura::FVinculaAbastecimentosAoFaturar(const QString& CodPedido, const QString& TipoPedido)
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    // Without an operation the return flags cannot exclude the order, so the remaining checks
    // decide.
    if (!FUsaPosto() || (op && (op->GetDevvenda() == u"S"_s || op->GetDevcmp() == u"S"_s)))
        return false;
    // One filled field of the three is enough to mark the order as imported and leave it out;
    // blanks count as empty.
    if (const TPedidoc* cab = m_.Entrada().PedidoC())
        if (!cab->GetCodEmpresaImportado().trimmed().isEmpty() || !cab->GetTipopedidoimportado().trimmed().isEmpty()
            || !cab->GetCodpedidoimportado().trimmed().isEmpty())
            return false;
    return FPedidoTemCombustivel(CodPedido, TipoPedido);
}

// For an invoice already numbered: the selection carries the number, so what is passed to
// PGravaAbastecimentos is written immediately. The conditions of FVinculaAbastecimentosAoFaturar
// are not tested here.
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
    // Dropped first, so an order that does not qualify cannot inherit the choice made for an
    // earlier one.
    abastecimentosEscolhidos_.reset();
    if (!FVinculaAbastecimentosAoFaturar(CodPedido, TipoPedido))
        return;
    QStringList produtos, grades;
    PListaProdutosCombustivel(CodPedido, produtos);
    PListaGradesCombustivel(produtos, CodPedido, grades);
    auto selecao = std::make_shared<TSelecaoAbastecimentos>(m_.Conexao(), QString(), QString());
    selecao->Carrega(produtos, grades);
    TMotorFatura::Dialogos().TFrmMVAbast(*selecao);
    // Held only after the dialog returns; if loading or the dialog throws, nothing is left to be
    // written later.
    abastecimentosEscolhidos_ = std::move(selecao);
}

void TTransporteFatura::PGravaAbastecimentosEscolhidos(const QString& NumNF, const QString& Serie)
{
    // The exchange empties the member before the write, so a choice is used once; with none
    // pending the call does nothing.
    if (const std::shared_ptr<TSelecaoAbastecimentos> selecao = std::exchange(abastecimentosEscolhidos_, {}))
        selecao->Vincula(NumNF, Serie);
}
