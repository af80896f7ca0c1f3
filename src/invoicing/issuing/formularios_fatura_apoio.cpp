/*
 * Supports a billing run with the steps around its main writes: clearing what the order's source
 * order left behind, classifying the items and payment, and keeping bonus points, complements and
 * trade-in text. The deletions follow PEDIDOC from the billed order to the one it was imported
 * from, then remove that order's receivables or reservations. The methods share the engine's
 * connection and entry document through m_, and the deletes and updates here open no transaction
 * themselves. Two results are left in members besides the returned value: AliquotaINSS by the INSS
 * calculation and TotalPermuta by the trade-in text, so each is meaningful only after its method
 * has run.
 */
#include "access/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/formularios_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/pedidoi.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

namespace formulariosApoio {


// A null TIPOPROD reads as empty text, which differs from "S", so the callers below count such a
// product as goods and not as a service.
QString tipoProduto(TSQLConnection* Conexao, const QString& CodProd)
{
    return consultaFatura::primeiroValor(Conexao, QStringLiteral("SELECT TIPOPROD FROM PRODUTO WHERE CODPROD = :PCodProd"),
                                         {{QStringLiteral("PCodProd"), CodProd}})
        .toString();
}

}  // namespace formulariosApoio

// Does nothing when no transaction is open. Otherwise it warns the user and rolls back, so
// everything written in that transaction is lost; it must not be called while a run still has
// writes to keep.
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

// Works in two passes: the first collects the keys of the source order's receivables and raises on
// a settled one, the second deletes. A refusal therefore comes before any row is removed. An order
// that is missing, marked 'X' in FATURADO or not imported ends the method quietly.
void TFormulariosFatura::PExcluiReceberPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido)
{
    TSQLConnection* cn = m_.Conexao();
    TSQLQuery ped(cn);
    ped.SQL() << QStringLiteral("SELECT TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = "
                                ":CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                "AND COALESCE(FATURADO, 'N') <> 'X'");
    consultaFatura::vincula(ped, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                  {QStringLiteral("CODPEDIDO"), CodPedido}});
    ped.Open();
    if (ped.Eof())
        return;
    const QString tipoImportado = ped.FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString().trimmed();
    const QString codImportado = ped.FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString().trimmed();
    // Both halves of the source key are needed; with either one blank there is no source order to
    // clear.
    if (tipoImportado.isEmpty() || codImportado.isEmpty())
        return;
    const QString filial = TMotorFatura::Filial();
    const QString cliente = m_.Entrada().Campos().CodCliente;
    // The receivables are found by their origin number. Type "55" with code "000123" gives
    // "55000123", but when PRetornaIdOS answers "1234" the search uses "OS00001234" instead.
    QString origem = tipoImportado + codImportado;
    const QString os = PRetornaIdOS(cn, tipoImportado, codImportado, cliente, filial).trimmed();
    // Padding to 8 digits serves both the "OS" origin number and the comparison with CODDOCTO
    // below; a longer number is left as it is, not cut.
    const QString osPreenchida = os.isEmpty() ? QString() : os.rightJustified(8, QLatin1Char('0'));
    if (!os.isEmpty())
        origem = QStringLiteral("OS") + osPreenchida;
    const std::shared_ptr<const TParacad> paracad = TParametrosBO::get()->RetornaParacad();
    // Without a parameter record this stays false, and then a receivable whose SITUACAO is not "1"
    // blocks the operation whatever its dates.
    const bool liquidaAVista = paracad && paracad->GetLiquidardocavistarec() == QLatin1String("S");

    TSQLQuery rec(cn);
    rec.SQL() << QStringLiteral("SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                                "DT_EMISSAO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG");
    consultaFatura::vincula(rec, {{QStringLiteral("CODEMPRESA"), filial}, {QStringLiteral("NUMDOCORIG"), origem}});
    rec.Open();
    struct Chave {
        QString empresa, cliente, tipo, codigo;
    };
    QList<Chave> excluir;
    for (; !rec.Eof(); rec.Next()) {
        const QString codigo = rec.FieldByName(QStringLiteral("CODDOCTO")).AsString();
        // For a type 55 source with a service order, a receivable numbered after that order is
        // kept: with "00001234", the document "00001234-1" is skipped. The skip comes before the
        // settlement test, so such a document cannot block the operation either.
        if (!os.isEmpty() && tipoImportado == QLatin1String("55")
            && FTextoAteCaractere(codigo, QLatin1Char('-')) == osPreenchida)
            continue;
        // SITUACAO "1" may be deleted. Any other value is accepted only when the document was due
        // on the day it was issued and the parameter is "S"; the comparison uses dates alone, so
        // differing times of day do not matter.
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
    for (const Chave& c : excluir) {
        const consultaFatura::Parametros chave{{QStringLiteral("CODEMPRESA"), c.empresa},
                               {QStringLiteral("CODCLIENTE"), c.cliente},
                               {QStringLiteral("TIPODOCTO"), c.tipo},
                               {QStringLiteral("CODDOCTO"), c.codigo}};
        // Both tables are cleared by the same four-column key, MOVIREC before the DOCUREC row its
        // entries belong to.
        for (const char* tabela : {"MOVIREC", "DOCUREC"})
            consultaFatura::executa(cn,
                                    QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                                                   ":CODCLIENTE AND TIPODOCTO = :TIPODOCTO AND CODDOCTO = :CODDOCTO")
                                        .arg(QLatin1String(tabela)),
                                    chave);
    }
}

// Cuts at the first occurrence and trims: "00001234-1" up to '-' gives "00001234". Text without
// the character comes back whole, and text that starts with it comes back empty.
QString TFormulariosFatura::FTextoAteCaractere(const QString& Texto, QChar Caractere)
{
    const int pos = Texto.indexOf(Caractere);
    return (pos < 0 ? Texto : Texto.left(pos)).trimmed();
}

// A base of 1000 at 11 percent returns 110 and stores 11 in AliquotaINSS. The rate is recorded
// only for a positive value, so a zero result leaves the rate of an earlier call in place.
double TFormulariosFatura::FCalculaValorINSS(double Base, double Percentual)
{
    const double valor = Base * Percentual / 100;
    if (valor > 0)
        AliquotaINSS = Percentual;
    return valor;
}

// True when the payment has a receivable part and nothing else. The comparisons with zero are
// exact, so a single cent in cash, cheque, card agreement or another form makes it false, as does
// having no payment form at all.
bool TFormulariosFatura::FSomenteReceber() const
{
    const TFormaPagamentoMovanta* f = m_.FFormaPagamento.get();
    return f && f->GetValorReceber() > 0 && f->GetValorCredito() == 0 && f->GetValorDinheiro() == 0
           && f->GetValorCheque() == 0 && f->GetValorChequePreDatado() == 0 && f->GetValorConvenio() == 0
           && f->GetValorFinanciamento() == 0 && f->GetValorBanco() == 0;
}

// Stops at the first item that is not a service, running one product query per item examined. A
// document without items answers true, just as FQuantidadeItensProduto answers 0 for it.
bool TFormulariosFatura::FSomenteServicos()
{
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        if (formulariosApoio::tipoProduto(m_.Conexao(), item.GetCodprod()) != QLatin1String("S"))
            return false;
    return true;
}

// Takes the order code first and the company last, the reverse of the deletion methods in this
// class. All three are text, so swapped arguments still compile and simply find another order or
// none.
QString TFormulariosFatura::PRetornaCodOrc(const QString& CodPedido, const QString& TipoPedido,
                                           const QString& CodEmpresa)
{
    return consultaFatura::primeiroValor(m_.Conexao(),
                                         QStringLiteral("SELECT CODORC FROM PEDIDOC WHERE CODPEDIDO = :PCODPEDIDO AND "
                                                        "TIPOPEDIDO = :PTIPOPEDIDO AND CODEMPRESA = :PCODEMPRESA"),
                                         {{QStringLiteral("PCODPEDIDO"), CodPedido},
                                          {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                                          {QStringLiteral("PCODEMPRESA"), CodEmpresa}})
        .toString();
}

// Counts item lines, not units: one product on two lines adds 2, and a line of 50 units adds 1.
int TFormulariosFatura::FQuantidadeItensProduto()
{
    int n = 0;
    for (const TPedidoi& item : m_.Entrada().PedidoI())
        if (formulariosApoio::tipoProduto(m_.Conexao(), item.GetCodprod()) != QLatin1String("S"))
            ++n;
    return n;
}

// Joins the order to its source within the same company, so an order that was not imported yields
// no row and nothing is deleted.
void TFormulariosFatura::PExcluiReservaPedidoOrigem(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    TSQLConnection* cn = m_.Conexao();
    TSQLQuery q(cn);
    q.SQL() << QStringLiteral("SELECT P.TIPOPEDIDOIMPORTADO, P.CODPEDIDOIMPORTADO, I.SISTEMAORIGEM AS SYSORIGEM "
                              "FROM PEDIDOC P JOIN PEDIDOC I ON I.CODEMPRESA = P.CODEMPRESA AND I.CODPEDIDO = "
                              "P.CODPEDIDOIMPORTADO AND I.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO WHERE P.CODEMPRESA = "
                              ":CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO AND P.CODPEDIDO = :CODPEDIDO");
    consultaFatura::vincula(q, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                {QStringLiteral("CODPEDIDO"), CodPedido}});
    q.Open();
    // Only a source order created by system "TW" has its reservation removed here; one from any
    // other origin keeps it.
    if (q.Eof() || q.FieldByName(QStringLiteral("SYSORIGEM")).AsString().trimmed() != QLatin1String("TW"))
        return;
    const QVariant reserva = consultaFatura::primeiroValor(
        cn,
        QStringLiteral("SELECT CODRESERVA FROM RESERVASC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                       "AND CODPEDIDO = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), q.FieldByName(QStringLiteral("TIPOPEDIDOIMPORTADO")).AsString()},
         {QStringLiteral("CODPEDIDO"), q.FieldByName(QStringLiteral("CODPEDIDOIMPORTADO")).AsString()}});
    if (!reserva.isValid() || reserva.isNull())
        return;
    // The reservation's item rows go before its header, both by the CODRESERVA found above.
    for (const char* tabela : {"RESERVASI", "RESERVASC"})
        consultaFatura::executa(cn,
                                QStringLiteral("DELETE FROM %1 WHERE CODRESERVA = :CODRESERVA").arg(QLatin1String(tabela)),
                                {{QStringLiteral("CODRESERVA"), reserva}});
}

// Clears the order's own reservation, then that of its source order, and calls EsquecerCabecalhos
// only after both. Mind the argument order: the DAO takes the code before the type, the next call
// the type before the code.
void TFormulariosFatura::PExcluiReservasPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    TReservascDaoImpl(m_.Conexao()).ExcluirReservaPedido(CodEmpresa, CodPedido, TipoPedido);
    PExcluiReservaPedidoOrigem(CodEmpresa, TipoPedido, CodPedido);
    TReservascDaoImpl::EsquecerCabecalhos(m_.Conexao());
}

// True means the withholding is refused and the user has already been told, so a caller must stop
// on true. Missing NFS-e parameters, or an unmarked CheckImprimir, answer false without a message.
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

// Returns the points as a negative total, because each line is subtracted. Lines of 3 units at 10
// points and 1 unit at 5 give -35. Cancelled lines are left out, and a null CANCELADO counts as
// not cancelled.
int TFormulariosFatura::FCalculaPontoBonus()
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT PD.PONTOBONUS, I.QUANTIDADE FROM PEDIDOI I LEFT JOIN PRODUTODETALHE PD ON "
                              "PD.CODPROD = I.CODPROD WHERE I.CODPEDIDO = :CODPEDIDO AND I.TIPOPEDIDO = '51' AND "
                              "I.CODEMPRESA = :CODEMPRESA AND I.CODCLIENTE = :CODCLIENTE AND "
                              "COALESCE(I.CANCELADO, 'N') = 'N'");
    consultaFatura::vincula(q, {{QStringLiteral("CODPEDIDO"), m_.Entrada().Campos().CodPedido},
                                {QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                                {QStringLiteral("CODCLIENTE"), m_.Entrada().Campos().CodCliente}});
    q.Open();
    int pontos = 0;
    // The quantity is cut to whole units before multiplying: 2.9 units at 10 points take off 20,
    // not 29.
    for (; !q.Eof(); q.Next())
        pontos -= static_cast<int>(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat())
                  * q.FieldByName(QStringLiteral("PONTOBONUS")).AsInteger();
    return pontos;
}

// Writes only for a sales return with operation type "A" whose returned order is type 55, and
// skips zero points. It is a plain UPDATE, so the order's COMPPEDIDOC row has to exist already for
// the points to be kept.
void TFormulariosFatura::PGravaPontoBonus(int Pontos)
{
    const TCdoperc* op = m_.CdOperc();
    if (Pontos == 0 || !op || op->GetDevvenda() != QLatin1String("S") || op->GetTpoperacao() != QLatin1String("A")
        || m_.Entrada().Campos().TipoPedidoDevol != QLatin1String("55"))
        return;
    const QList<TPedidoi>& itens = m_.Entrada().PedidoI();
    consultaFatura::executa(m_.Conexao(),
                            QStringLiteral("UPDATE COMPPEDIDOC SET PONTOBONUS = :PONTOBONUS WHERE CODPEDIDO = "
                                           ":CODPEDIDO AND TIPOPEDIDO = '51' AND CODEMPRESA = :CODEMPRESA AND "
                                           "CODCLIENTE = :CODCLIENTE"),
                            {{QStringLiteral("PONTOBONUS"), static_cast<double>(Pontos)},
                             {QStringLiteral("CODPEDIDO"), m_.Entrada().Campos().CodPedido},
                             {QStringLiteral("CODEMPRESA"),
                              itens.isEmpty() ? TMotorFatura::Filial() : itens.first().GetCodempresa()},
                             {QStringLiteral("CODCLIENTE"), m_.Entrada().Campos().CodCliente}});
}

// True covers both a saved complement and one with nothing to save (null, or a blank note number).
// False means a write or lookup threw; the reason is not passed on, so the caller has to test the
// result.
bool TFormulariosFatura::FGravaComplnf(TComplnf* Complnf, const QString& Serie)
{
    if (!Complnf || Complnf->GetNumnf().trimmed().isEmpty())
        return true;
    try {
        // The series must be set before the lookup because it is part of the key that decides
        // between update and insert. The caller's object keeps the new series afterwards.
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

// Builds the text of the used goods taken in exchange for one new product and leaves their sum in
// TotalPermuta. Two goods worth 100 and 50 give two entries joined by " / " and a total of 150.
QString TFormulariosFatura::FRetPermuta(const QString& CodProd)
{
    // Reset on each call, so the total covers this product alone and is 0 when it has no exchange;
    // read it before asking for the next product.
    TotalPermuta = 0;
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT C.NUMSERIE, C.VALORUSADO, P.DESCRICAO FROM CTPERMU C LEFT JOIN PRODUTO P ON "
                              "P.CODPROD = C.CODPRODUSADO WHERE C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDO = '51' "
                              "AND C.CODPEDIDO = :CODPEDIDO AND C.CODPRODNOVO = :CODPROD");
    consultaFatura::vincula(q, {{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                                {QStringLiteral("CODPEDIDO"), m_.Entrada().Campos().CodPedido},
                                {QStringLiteral("CODPROD"), CodProd}});
    q.Open();
    QString texto;
    for (; !q.Eof(); q.Next()) {
        const double valor = q.FieldByName(QStringLiteral("VALORUSADO")).AsFloat();
        texto += q.FieldByName(QStringLiteral("DESCRICAO")).AsString().left(40).trimmed();
        TotalPermuta += valor;
        texto += QStringLiteral("(Série: ") + q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed()
                 + QStringLiteral(" - Valor: ") + formatoBR::numero(valor, 2) + QStringLiteral(") / ");
    }
    // Each entry ends in " / ", so the last three characters are the separator left over after the
    // final one.
    if (!texto.isEmpty())
        texto.chop(3);
    return texto;
}
