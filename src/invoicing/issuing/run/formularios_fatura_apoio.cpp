/*
 * Helper steps around a billing run: they answer questions about the order on the form, remove the
 * receivables and reservations of the order it was imported from, and write bonus points and the
 * invoice complement. The methods work on the engine's connection and read the order from its
 * entry form. None of them begins or commits a transaction, so their writes belong to whatever the
 * caller has open. Failures travel up as exceptions, except in the complement write, which turns
 * them into a false answer. Two results stay behind in the object for later reading: the INSS rate
 * and the trade-in total.
 */
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/consultas_formularios_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/stock/consultas_estoque_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/comppedidoc_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

// Call it only once the run should have committed or rolled back: whatever is still pending on the
// connection at this point is discarded. With no transaction open it does nothing.
void TFormulariosFatura::PVerificaTransacaoAberta()
{
    TSQLConnection* cn = m_.Conexao();
    if (!cn->InTransaction())
        return;
    TMessageUtil::MostrarInformacao(QStringLiteral("Alerta: Falha no controle de transação: a transação ficou aberta."));
    TTransactionDesc d;
    d.TransactionID = 1;
    cn->Rollback(d);
}

// Works in two passes: the first checks each receivable and collects the keys, the second deletes.
// A settled document therefore raises before any row is removed. CodEmpresa serves only to find
// the order; the receivables are looked up under the session's branch.
void TFormulariosFatura::PExcluiReceberPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido)
{
    TSQLConnection* cn = m_.Conexao();
    QString tipoImportado, codImportado;
    if (!TPedidocDaoImpl(cn).LeImportadoDoPedido(CodEmpresa, TipoPedido, CodPedido, tipoImportado, codImportado))
        return;
    tipoImportado = tipoImportado.trimmed();
    codImportado = codImportado.trimmed();
    if (tipoImportado.isEmpty() || codImportado.isEmpty())
        return;
    const QString filial = TMotorFatura::Filial();
    const QString cliente = m_.Entrada().Campos().CodCliente;
    // The receivables are found by an origin text. An imported order "55" with code "1234" gives
    // "551234"; when a service order "123" stands behind it, the text becomes "OS00000123", padded
    // to eight digits.
    QString origem = tipoImportado + codImportado;
    const QString os = PRetornaIdOS(cn, tipoImportado, codImportado, cliente, filial).trimmed();
    const QString osPreenchida = os.isEmpty() ? QString() : os.rightJustified(8, QLatin1Char('0'));
    if (!os.isEmpty())
        origem = QStringLiteral("OS") + osPreenchida;
    const std::shared_ptr<const TParacad> paracad = TParametrosBO::get()->RetornaParacad();
    const bool liquidaAVista = paracad && paracad->GetLiquidardocavistarec() == QLatin1String("S");

    TDocurecDao docurec(cn);
    TSQLQuery rec(cn);
    docurec.AbreDocumentosDaOrigem(rec, filial, origem);
    struct Chave {
        QString empresa, cliente, tipo, codigo;
    };
    QList<Chave> excluir;
    for (; !rec.Eof(); rec.Next()) {
        const QString codigo = rec.FieldByName(QStringLiteral("CODDOCTO")).AsString();
        // For an imported "55", a receivable whose code before the first hyphen is the padded
        // service order number, such as "00000123-1", is kept. This comes before the settlement
        // check, so such a document does not stop the billing even when it is settled.
        if (!os.isEmpty() && tipoImportado == QLatin1String("55")
            && FTextoAteCaractere(codigo, QLatin1Char('-')) == osPreenchida)
            continue;
        // A status other than "1" blocks the removal unless the document falls due on its issue
        // date and the branch parameter is "S". Only the dates are compared, so a different time
        // of day does not matter.
        if (rec.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed() != QLatin1String("1")
            && (rec.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime().date()
                    != rec.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date()
                || !liquidaAVista))
            throw Exception(QStringLiteral("Um ou mais dos documentos de contas a receber do pedido importado já foi "
                                           "total ou parcialmente liquidado.\r\nNão será possível gerar contas a "
                                           "receber."));
        excluir.append({rec.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
                        rec.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                        rec.FieldByName(QStringLiteral("TIPODOCTO")).AsString(), codigo});
    }
    // The movements go before the document they belong to. The two calls take their keys in
    // different orders: the customer is last for the movements and second for the document.
    TMovirecDao movirec(cn);
    for (const Chave& c : excluir) {
        movirec.Excluir(c.empresa, c.tipo, c.codigo, c.cliente);
        docurec.Excluir(c.empresa, c.cliente, c.tipo, c.codigo);
    }
}

// "00000123-1" cut at the hyphen gives "00000123"; a text that starts with the character gives an
// empty string.
QString TFormulariosFatura::FTextoAteCaractere(const QString& Texto, QChar Caractere)
{
    const int pos = Texto.indexOf(Caractere);
    return (pos < 0 ? Texto : Texto.left(pos)).trimmed();
}

// A base of 1000 at 11 returns 110 and records 11. A zero or negative result leaves the previously
// recorded rate in place, so a later form without INSS does not erase it.
double TFormulariosFatura::FCalculaValorINSS(double Base, double Percentual)
{
    const double valor = Base * Percentual / 100;
    if (valor > 0)
        aliquotaINSS_ = Percentual;
    return valor;
}

// Without a payment form the answer is false. The other parts are compared with exactly zero, so
// even a one-cent cash part makes it false.
bool TFormulariosFatura::FSomenteReceber() const
{
    const TFormaPagamentoMovanta* f = m_.Financeiro().FFormaPagamento();
    return f && f->GetValorReceber() > 0 && f->GetValorCredito() == 0 && f->GetValorDinheiro() == 0
           && f->GetValorCheque() == 0 && f->GetValorChequePreDatado() == 0 && f->GetValorConvenio() == 0
           && f->GetValorFinanciamento() == 0 && f->GetValorBanco() == 0;
}

// Stops at the first item that is not of type "S". A product whose type is not found counts as a
// non-service, and an order without items answers true.
bool TFormulariosFatura::FSomenteServicos()
{
    TProdutoDaoImpl produtos(m_.Conexao());
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        if (produtos.TipoProduto(item.GetCodprod()).value_or(QString()) != QLatin1String("S"))
            return false;
    return true;
}

QString TFormulariosFatura::PRetornaCodOrc(const QString& CodPedido, const QString& TipoPedido,
                                           const QString& CodEmpresa)
{
    return TPedidocDaoImpl(m_.Conexao()).CodigoOrcamento(CodEmpresa, TipoPedido, CodPedido).toString();
}

// Uses the same test as FSomenteServicos, so it is zero exactly when that one answers true. It
// counts order lines, not quantities: a product on two lines counts twice.
int TFormulariosFatura::FQuantidadeItensProduto()
{
    int n = 0;
    TProdutoDaoImpl produtos(m_.Conexao());
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        if (produtos.TipoProduto(item.GetCodprod()).value_or(QString()) != QLatin1String("S"))
            ++n;
    return n;
}

// The reservation is looked up under the CodEmpresa of the current order, with the type and code
// of the origin. Its items are deleted before its header, and without a reservation nothing
// happens.
void TFormulariosFatura::PExcluiReservaPedidoOrigem(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    TSQLConnection* cn = m_.Conexao();
    const auto origem = TConsultasEstoqueFatura(cn).PedidoImportado(CodEmpresa, TipoPedido, CodPedido);
    if (!origem || origem->SistemaOrigem.trimmed() != QLatin1String("TW"))
        return;
    TReservascDaoImpl reservas(cn);
    const QVariant reserva = reservas.CodigoReservaDoPedido(CodEmpresa, origem->TipoPedido, origem->CodPedido);
    if (!reserva.isValid() || reserva.isNull())
        return;
    TReservasiDaoImpl(cn).ExcluirItensDaReserva(reserva.toInt());
    reservas.Excluir(reserva.toInt());
}

// The order's own reservation is removed whatever its origin; the "TW" condition applies only to
// the second call.
void TFormulariosFatura::PExcluiReservasPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    TReservascDaoImpl(m_.Conexao()).ExcluirReservaPedido(CodEmpresa, CodPedido, TipoPedido);
    PExcluiReservaPedidoOrigem(CodEmpresa, TipoPedido, CodPedido);
    TReservascDaoImpl::EsquecerCabecalhos(m_.Conexao());
}

// All three conditions must hold for the refusal; a branch without an NFS-e parameter row is never
// refused. The alert is shown here, so the caller only has to act on the answer.
bool TFormulariosFatura::FRetencaoISSMEI()
{
    const std::unique_ptr<TParanfse> p = TParametrosBO::get()->BuscaParanfse(TMotorFatura::Filial());
    if (p && p->GetRegimeespecialtributacao() == QLatin1String("5") && p->GetOptantesimples() == QLatin1String("1")
        && m_.Marcado(QStringLiteral("CheckImprimir"))) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não é permitida retenção de ISS para contribuintes configurados como MEI Simples Nacional."));
        return true;
    }
    return false;
}

int TFormulariosFatura::FCalculaPontoBonus()
{
    TSQLQuery q(m_.Conexao());
    TConsultasFormulariosFatura(m_.Conexao())
        .AbrePontosBonusDoPedido(q, m_.Entrada().Campos().CodPedido, TMotorFatura::Filial(),
                                 m_.Entrada().Campos().CodCliente);
    int pontos = 0;
    for (; !q.Eof(); q.Next())
        pontos -= static_cast<int>(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat())
                  * q.FieldByName(QStringLiteral("PONTOBONUS")).AsInteger();
    return pontos;
}

// Writes only for a sales return of type "A" over a "55" order, and zero points leave the
// complement untouched. The company comes from the first item, or from the session's branch when
// the order has no items.
void TFormulariosFatura::PGravaPontoBonus(int Pontos)
{
    const TCdoperc* op = m_.CdOperc();
    if (Pontos == 0 || !op || op->GetDevvenda() != QLatin1String("S") || op->GetTpoperacao() != QLatin1String("A")
        || m_.Entrada().Campos().TipoPedidoDevol != QLatin1String("55"))
        return;
    const QList<TPedidoi>& itens = m_.Entrada().PedidoI();
    TComppedidocDaoImpl(m_.Conexao())
        .GravaPontoBonus(static_cast<double>(Pontos), m_.Entrada().Campos().CodPedido,
                         itens.isEmpty() ? TMotorFatura::Filial() : itens.first().GetCodempresa(),
                         m_.Entrada().Campos().CodCliente);
}

// Exceptions end here, so the caller must test the answer: on false the transaction is still open
// and its earlier writes are pending.
bool TFormulariosFatura::FGravaComplnf(TComplnf* Complnf, const QString& Serie)
{
    if (!Complnf || Complnf->GetNumnf().trimmed().isEmpty())
        return true;
    try {
        // The series is set before the lookup because it is part of the key that decides between
        // update and insert.
        Complnf->SetSerie(Serie);
        TComplnfDao dao(m_.Conexao());
        if (dao.RetornarComplnf(Complnf->GetCodempresa(), Complnf->GetSerie(), Complnf->GetNumnf()))
            dao.Atualizar(*Complnf);
        else
            dao.Inserir(*Complnf);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The total restarts at each call, so TotalPermuta() must be read before asking for the next
// product; a product without trade-ins leaves it at zero.
QString TFormulariosFatura::FRetPermuta(const QString& CodProd)
{
    totalPermuta_ = 0;
    TSQLQuery q(m_.Conexao());
    TConsultasFormulariosFatura(m_.Conexao())
        .AbrePermutasDoProduto(q, TMotorFatura::Filial(), m_.Entrada().Campos().CodPedido, CodProd);
    QString texto;
    for (; !q.Eof(); q.Next()) {
        const double valor = q.FieldByName(QStringLiteral("VALORUSADO")).AsFloat();
        texto += q.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(40).trimmed();
        totalPermuta_ += valor;
        texto += QStringLiteral("(Série: ") + q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed()
                 + QStringLiteral(" - Valor: ") + formatoBR::numero(valor, 2) + QStringLiteral(") / ");
    }
    // Each entry ends with " / ", so the last three characters are dropped to leave the separator
    // only between entries.
    if (!texto.isEmpty())
        texto.chop(3);
    return texto;
}
