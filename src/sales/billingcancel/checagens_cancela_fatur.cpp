/*
 * Decides whether a billing may still be undone. PPreparaCancelamento loads the document into the
 * shared context, clears the results of an earlier query, runs FValidaCancelamento and has the
 * lists built only if that passes. FValidaCancelamento goes through the checks in a fixed order
 * and stops at the first refusal; the order and invoice checks also store the client that later
 * ones search by. The answers run in two directions: the FValida methods return true to go on,
 * while the FExiste methods, FCaixaFechado and FPedidoImportadoNF return true to stop.
 */
#include "sales/billingcancel/checagens_cancela_fatur.h"

#include "sales/billingcancel/caixa_cancela_fatur.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/listas_cancela_fatur.h"
#include "sales/billingcancel/passos_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"

#include "access/menu/niveis_acesso_menu.h"
#include "access/usuarios/aberturacaixa.h"
#include "access/usuarios/aberturacaixa_dao.h"
#include "access/usuarios/cadusua.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/datas/datas.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

TParametrosBO& checagensParametros(TSQLConnection* Conexao) { return *TParametrosBO::get(Conexao); }

// Reads one text setting through a pointer to its getter. Missing parameters read as empty text,
// so a comparison with "S" treats the setting as off.
QString checagensTexto(const std::shared_ptr<const TParafat>& p, QString (TParafat::*Campo)() const)
{
    return p ? ((*p).*Campo)().trimmed() : QString();
}

// A stored date-time that holds a day: neither null nor the zero date.
bool checagensTemData(const QDateTime& d) { return d.isValid() && !datas::ehDataZero(d); }

}  // namespace

TChecagensCancelaFatur::TChecagensCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TChecagensCancelaFatur::~TChecagensCancelaFatur() = default;

TConsultasCancelamentoChecagens TChecagensCancelaFatur::consultas() const
{
    return TConsultasCancelamentoChecagens(c_.Conexao, c_.ConexaoNF);
}

// Answers false, so that a check can warn and refuse in a single return statement.
bool TChecagensCancelaFatur::fRecusa(const QString& Texto)
{
    TMessageUtil::MostrarAlerta(Texto);
    return false;
}

bool TChecagensCancelaFatur::fRecusaInformando(const QString& Texto)
{
    TMessageUtil::MostrarInformacao(Texto);
    return false;
}

void TChecagensCancelaFatur::pAbreFilial()
{
    c_.Filial = TFiliaisDao(c_.Conexao).Busca(c_.CodEmpresa);
}

void TChecagensCancelaFatur::pAbreUsuario()
{
    // The row is read once and shared through the context. If no user is found the pointer stays
    // null, which the checks treat as a user without rights.
    if (!c_.Usuario)
        c_.Usuario = TCadusuaDao(c_.Conexao).BuscaUsuario(sessaoAtual::nomeUsuario());
}

// Loads the document and tells whether it can be cancelled, changing only the context. The three
// false options mean that the user's permission is tested, that paid titles get no exemption and
// that this is no contingency.
bool TChecagensCancelaFatur::PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido, const QString& NumNF,
                                                  const QString& Serie)
{
    c_.CodEmpresa = CodEmpresa;
    c_.TipoPedido = TipoPedido;
    c_.CodPedido = CodPedido;
    c_.NumNF = NumNF;
    c_.Serie = Serie;
    // Read again without looking at what is loaded, because the branch may differ from the
    // previous call's.
    pAbreFilial();

    // Results of an earlier query are dropped before the checks, so a refused document shows empty
    // lists rather than those of the one before.
    c_.TemMovEstoque = false;
    c_.TemFinanciamento = false;
    c_.TotalPedido = 0;
    c_.ListasPreparadas = false;
    c_.PreparadoPorNota = false;
    c_.NFGeradas.clear();
    c_.ReceberGerado.clear();
    c_.CaixaGerado.clear();
    c_.ChequesGerados.clear();
    c_.CreditoGerado = {};
    c_.CreditoAproveitado.clear();
    c_.PedidosNF.clear();

    if (!FValidaCancelamento(false, false, false))
        return false;
    c_.Listas().PMontaListas();
    return true;
}

// Gives the key the receivables, grouped bills and cheques are searched by. An order wins over an
// invoice: type "55" and order "001234" give "55001234". An invoice "000120" of series "1" gives
// "VP0001201" with several series in use and "VP000120" without.
QString TChecagensCancelaFatur::ChaveDocumento() const
{
    if (!c_.CodPedido.isEmpty())
        return c_.TipoPedido + c_.CodPedido;
    return u"VP"_s + c_.NumNF + (c_.NFMultiSeries ? c_.Serie : QString());
}

bool TChecagensCancelaFatur::FValidaCancelamento(bool SemPermissao, bool LiquidaAVista, bool Contingencia)
{
    if (!c_.Filial)
        pAbreFilial();
    pAbreUsuario();
    TParametrosBO& par = checagensParametros(c_.Conexao);

    const bool usaDav = par.RetornaParaDivEmp(c_.CodEmpresa, u"UTILIZADAV"_s)->GetCampoInteger() == 1;
    const auto ecf = par.RetornaParamecf();
    const bool usaPaf = ecf && ecf->GetUtilizapafecf().trimmed() == u"S";
    // The DAV test is skipped when the branch works with DAVs and without PAF-ECF, when no order
    // is given, or when the order table has no DAV columns. The column test stands before the
    // lookup so that the lookup is not made without them.
    if (!(usaDav && !usaPaf) && !c_.CodPedido.trimmed().isEmpty() && TPedidocDaoImpl(c_.ConexaoNF).TemColunasDav()
        && TVerificaUtilizacaoDoDAV::VerificaDAVValido(c_.ConexaoNF, c_.CodEmpresa, false, c_.CodPedido,
                                                       c_.TipoPedido))
        return fRecusa(u"Este pedido é um DAV e não pode ser cancelado."_s);

    // These come first because FValidaPedido, or FValidaNota for an invoice alone, stores the
    // client that the grouped bill, exit authorization and credit searches need.
    if (!FValidaTipoPedido(SemPermissao) || !FValidaPedido() || !FValidaNota(Contingencia)
        || !FValidaPeriodoContabil(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido))
        return false;

    const QString chave = ChaveDocumento();
    if (!FValidaProjeto(chave) || !FValidaReceber(chave, LiquidaAVista))
        return false;
    if (FExisteFatura(chave))
        return fRecusa(u"Não é possível cancelar "_s + (c_.NumNF.isEmpty() ? u"esse pedido"_s : u"essa NF"_s)
                       + u" pois existem documentos agrupados."_s + u'\r' + u"Número da Fatura: "_s
                       + PRetornaFatura(chave));
    if (FExisteChequeLancado(chave))
        return fRecusa(u"Atenção.\rNão é possível cancelar esse pedido pois o mesmo possui cheques que já foram "
                       "baixados,\rEstorne a baixa do (s) cheque (s) para cancelar o pedido."_s);
    // Both answer true when they block, after showing their own message, so nothing is shown here.
    if (FExisteDevolucao() || FPedidoImportadoNF())
        return false;
    if (!FValidaControleEntrega() || !FValidaCreditoGerado() || !FValidaEntregas() || !FValidaLotes())
        return false;

    const auto dav = par.RetornaParamdav(c_.CodEmpresa);
    // The DAV delivery check is the last one, so its answer is the answer of the whole validation.
    if (dav && dav->GetUtilizaControledeEntregasDAV().trimmed() == u"S")
        return FValidaEntregasDAV();
    return true;
}

bool TChecagensCancelaFatur::fUsuarioCancelaTipo(const QString& Tipo) const
{
    if (!c_.Usuario)
        return false;
    static const QRegularExpression separadores(u"[/,;\\s]+"_s);
    // The user's field lists order types with free separators: "55/56; 51" becomes 55, 56 and 51.
    // Whole entries are compared, so "5" does not match "55".
    const QStringList tipos = c_.Usuario->GetTipospedidocancela().split(separadores, Qt::SkipEmptyParts);
    return tipos.contains(Tipo.trimmed());
}

bool TChecagensCancelaFatur::FValidaTipoPedido(bool SemPermissao)
{
    // No type means a cancellation by invoice number, which has no order type to check.
    if (c_.TipoPedido.isEmpty())
        return true;
    if (c_.TipoPedido != u"51" && c_.TipoPedido != u"55" && c_.TipoPedido != u"56")
        return fRecusa(u"Tipo de pedido inválido."_s);
    // Invoices pass without the user's type list being read when NF-e or NFS-e is in use.
    if (c_.TipoPedido == u"51" && (c_.UsaNFe || c_.UsaNFSe))
        return true;
    pAbreUsuario();
    if (!SemPermissao && !fUsuarioCancelaTipo(c_.TipoPedido))
        return fRecusa(u"Este usuário não pode cancelar este tipo de pedido."_s);
    return true;
}

// Checks the order itself and stores it, with its client, in the context. Several settings end the
// method early with true, so the position of a check decides for whom it runs: one meant for each
// order belongs above those exits.
bool TChecagensCancelaFatur::FValidaPedido()
{
    if (c_.CodPedido.isEmpty() && c_.NumNF.isEmpty())
        return fRecusa(u"Código do pedido não pode ficar em branco."_s);
    // An invoice alone is left to FValidaNota.
    if (c_.CodPedido.isEmpty())
        return true;
    if (c_.TipoPedido.isEmpty())
        return fRecusa(u"O tipo de pedido deve ser informado."_s);

    TParametrosBO& par = checagensParametros(c_.Conexao);
    // COALESCE keeps orders whose FATURADO is null: in SQL, null compared with 'X' is not true and
    // the row would be lost. Orders marked 'X' are treated as not existing.
    c_.Pedido = TPedidocDaoImpl(c_.ConexaoNF)
                    .RetornaPedidoPorFiltro(TCondicaoSQL(u"CODEMPRESA = :PEMP AND TIPOPEDIDO = :PTIPO AND "
                                                         "CODPEDIDO = :PPED AND COALESCE(FATURADO, 'N') <> 'X'"_s,
                                                         {{u"PEMP"_s, c_.CodEmpresa},
                                                          {u"PTIPO"_s, c_.TipoPedido},
                                                          {u"PPED"_s, c_.CodPedido}}),
                                            false, false);
    // Stored before the exit authorization check, which searches by client. That check also runs
    // when the order was not found, so its warning comes before the one about an unregistered
    // order.
    if (c_.Pedido)
        c_.CodCliente = c_.Pedido->GetCodcliente().trimmed();
    if (FExisteAutorizacaoSaida())
        return false;
    if (!c_.Pedido)
        return fRecusa(u"Pedido não cadastrado."_s);
    const TPedidoc& ped = *c_.Pedido;

    QString faturado = ped.GetFaturado().trimmed();
    if (faturado.isEmpty())
        faturado = u"N"_s;
    if (faturado != u"S") {
        const auto pdv = par.RetornaParapdv();
        // Billing again needs all of these together: the setting, a user with the full access mark
        // and the right to change dates, and a coupon number on the order. Apart from an
        // incomplete billing, this is the one way an unbilled order gets past here.
        const bool refatura = pdv && pdv->GetRefaturar().trimmed() == u"1" && c_.Usuario
                              && c_.Usuario->GetAlfa().trimmed() == QLatin1String(TNiveisAcessoMenu::MarcadorAcessoTotal)
                              && c_.Usuario->GetPodemexerdata().trimmed() == u"S"
                              && !ped.GetNumcupom().trimmed().isEmpty();
        if (!c_.FaturamentoIncompleto && !refatura) {
            // The denied invoice only changes the message; the order is refused either way.
            if (c_.Passos().FNotaDenegada(c_.CodPedido, c_.CodCliente, sessaoAtual::codigoFilial()))
                return fRecusa(u"Atenção: Pedido não faturado (nota denegada)."_s);
            return fRecusa(u"Atenção. Pedido não faturado."_s);
        }
    }
    if (!ped.GetCodpedidovenda().trimmed().isEmpty())
        return fRecusa(u"Este pedido que você digitou é apenas de controle\rinterno do sistema para a troca de "
                       "mercadorias,\rnão podendo, portanto, ser excluído diretamente."_s);
    // The stock lock below compares against the billing date, so an order without one cannot go
    // on.
    if (!checagensTemData(ped.GetDatafatura()))
        return fRecusa(u"Este Pedido não pode ser cancelado por esta opção.\rDúvidas chamar suporte. "_s);

    const auto fat = par.RetornaParafat();
    // A billing at or before the stock lock is refused: a lock of 31/03 00:00 stops one stamped
    // 31/03 00:00 or 30/03. Without a lock date there is no limit.
    if (fat && checagensTemData(fat->GetDt_movbloqueio()) && fat->GetDt_movbloqueio() >= ped.GetDatafatura())
        return fRecusa(u"Atenção.\rA data da movimentação atual está inferior a data do fechamento de estoque.\r"
                       "O sistema não irá cancelar este pedido."_s);

    if (FCaixaFechado(ped.GetDatapedido()))
        return false;

    const auto pdv = par.RetornaParapdv();
    const QString semCaixa = pdv ? pdv->GetFinanceirosemcaixacheckout().trimmed() : QString();
    const bool podeImportado = pdv && pdv->GetPodecancelarpedimportado().trimmed() == u"S";
    // This does not refuse; it only records in the context that the cash was closed.
    if (c_.TipoPedido == u"55" && checagensTexto(fat, &TParafat::GetUsaaberturacaixa) == u"S" && semCaixa == u"N")
        PVerificaAberturaCaixa(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);

    TConsultasCancelamentoChecagens q = consultas();
    const QString troca = q.PedidoTrocaFaturado(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido).trimmed();
    if (!troca.isEmpty())
        return fRecusa(u"O pedido não pode ser cancelado, pois o pedido: "_s + troca
                       + u" gerou troca para este pedido."_s + u"\r"_s + u"Para cancelar o pedido: "_s + c_.CodPedido
                       + u" é preciso cancelar primeiro o pedido: "_s + troca + u"."_s);

    // PDV orders in installations that allow cancelling imported ones skip the multi-order invoice
    // and exchange checks below.
    if (c_.TipoPedido == u"55" && podeImportado)
        return true;

    // The multi-order invoice blocks only while it is active. Once it has been cancelled, the
    // order can be cancelled by itself.
    const auto varios = q.NotaVariosPedidos(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
    if (varios.Existe && q.NotaAtiva(varios.CodEmpresa, varios.NumNF, varios.Serie))
        return fRecusa(u"Esta venda foi faturada pela NF de Vários Pedidos.\rO cancelamento deverá ser feito "
                       "informando a NF "_s
                       + varios.NumNF + u" na filial "_s + varios.CodEmpresa + u"."_s);

    const auto ecf = par.RetornaParamecf();
    // With PAF-ECF in use the exchange checks below do not apply.
    if (ecf && ecf->GetUtilizapafecf().trimmed() == u"S")
        return true;

    TTrocaBO* trocas = TTrocaBO::get();
    if (trocas->ExisteTrocaDocumento(c_.TipoPedido, c_.CodPedido, c_.CodEmpresa)) {
        QString ids;
        // The exchange numbers for the message come back in ids.
        trocas->RetornaTrocasDocumento(c_.CodEmpresa, {}, {}, c_.CodPedido, c_.TipoPedido, true, ids);
        return fRecusa(u"O pedido não pode ser cancelado, pois foi gerada troca.\rPara cancelar o pedido é preciso "
                       "cancelar primeiro a(s) troca(s) com número(s):\r"_s
                       + ids);
    }
    const bool importadoFaturado = faturado == u"S";
    // The imported order is considered only for a billed order; an incomplete billing or one being
    // billed again leaves the code empty, and the last check then passes.
    const QString codImportado = importadoFaturado ? ped.GetCodpedidoimportado().trimmed() : QString();
    // The setting is read for the logged branch here, whereas FValidaCancelamento reads it for the
    // document's branch.
    if (c_.TipoPedido == u"55"
        && par.RetornaParaDivEmp(sessaoAtual::codigoFilial(), u"UTILIZADAV"_s)->GetCampoInteger() == 1)
        return true;
    // An exchange made on the imported order also blocks this one, and is looked up by that
    // order's own type, number and branch.
    if (!codImportado.isEmpty()
        && trocas->ExisteTrocaDocumento(ped.GetTipopedidoimportado().trimmed(), codImportado,
                                        ped.GetCodEmpresaImportado().trimmed()))
        return fRecusa(u"O pedido não pode ser cancelado, pois foi gerada troca do pedido que foi importado.\r"
                       "Para cancelar o pedido: "_s
                       + c_.CodPedido + u" é preciso cancelar primeiro a troca do pedido: "_s + codImportado + u"."_s);
    return true;
}

// Checks a cancellation that names only an invoice; one that names an order passes at once. The
// client is taken from the invoice row and stored for the later searches.
bool TChecagensCancelaFatur::FValidaNota(bool Contingencia)
{
    if (!c_.CodPedido.isEmpty())
        return true;
    if (c_.NumNF.isEmpty())
        return fRecusa(u"Informe o número da Nota Fiscal."_s);
    if (c_.Serie.isEmpty())
        return fRecusa(u"A série não pode ficar em branco."_s);

    std::shared_ptr<TColNfsaidc> notas;
    // An incomplete billing may have no invoice row yet, so none is demanded and notas stays null.
    if (!c_.FaturamentoIncompleto) {
        notas = c_.FAbreNfSaidC(c_.CodEmpresa, {}, {}, c_.NumNF, c_.Serie, {});
        if (!notas)
            return fRecusa(u"Nota fiscal não encontrada."_s);
        if (c_.FAbreNfSaidC(sessaoAtual::codigoFilial(), {}, {}, c_.NumNF, c_.Serie, u"S"_s))
            return fRecusaInformando(u"Nota fiscal já cancelada."_s);
    }
    // In contingency the client is taken from the active invoice, which also serves an incomplete
    // billing, where the steps below are not reached.
    if (Contingencia) {
        const auto ativas = c_.FAbreNfSaidC(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, c_.NumNF, c_.Serie, u"N"_s);
        if (ativas)
            c_.CodCliente = ativas->Get(0)->GetCodcliente().trimmed();
    }
    // Must stay above the next step, which reads the first row of notas, null in this case.
    if (c_.FaturamentoIncompleto)
        return true;
    const TNfsaidc& nota = *notas->Get(0);
    c_.CodCliente = nota.GetCodcliente().trimmed();
    if (nota.GetCancelado().trimmed() == u"S")
        return true;

    // The series is converted before the search. An empty list means the invoice does not cover
    // several orders and must be cancelled through its order.
    const auto pedidos =
        consultas().PedidosDaNota(c_.CodEmpresa, c_.NumNF, TFuncoes::ConverterSerieNF(c_.Serie, true));
    if (pedidos.isEmpty())
        return fRecusa(u"Este número não consiste em uma NF de vários pedidos, se for um pedido ou uma NF comum, "
                       "informe o Tipo de pedido e o Cod. Pedido."_s);
    // The type of the first order stands for the whole invoice; for "CE" the invoice must have no
    // delivered items.
    if (pedidos.first().TipoPedido == u"CE"
        && !entregas::FNotaSemItensEntregues(c_.NumNF, c_.CodEmpresa, c_.ConexaoNF))
        return fRecusa(u"Não é possivel cancelar essa NF, pois itens da NF já foram entregues."_s);
    return true;
}

// Applies only to an order whose invoice has an operation that posts to accounting. Without an
// order, an invoice or such an operation there is no period to respect, and the check passes.
bool TChecagensCancelaFatur::FValidaPeriodoContabil(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    if (TipoPedido.isEmpty() || CodPedido.isEmpty())
        return true;
    const auto nota = consultas().NotaDoPedido(CodEmpresa, TipoPedido, CodPedido);
    if (!nota.Existe)
        return true;
    const auto oper = checagensParametros(c_.Conexao).BuscaCdoperc(nota.CodOper);
    if (!oper || oper->GetGeractb().trimmed() != u"S")
        return true;
    if (c_.Filial) {
        const QDate inicio = c_.Filial->GetAbertoinicio().date();
        const QDate fim = c_.Filial->GetAbertofim().date();
        // Both ends count: with 01/03 to 31/03 open, an invoice of 31/03 passes and one of 01/04
        // is refused. An unknown branch or a missing bound also ends in the refusal.
        if (inicio.isValid() && fim.isValid() && nota.DtEmissao >= inicio && nota.DtEmissao <= fim)
            return true;
    }
    return fRecusa(u"Não será possível cancelar o faturamento do pedido "_s + CodPedido + u", pois o mesmo gerou a N.F. "_s
                   + nota.NumNF + u" e a data de emissão está fora "_s
                   + u"do período contábil. Se necessário, altere o período de recebimentos contábeis no "_s
                   + u"cadastro da filial em questão."_s);
}

bool TChecagensCancelaFatur::FValidaProjeto(const QString& Chave)
{
    const auto fat = checagensParametros(c_.Conexao).RetornaParafat();
    if (checagensTexto(fat, &TParafat::GetUsacontroleprojetos) != u"S")
        return true;
    TConsultasCancelamentoChecagens q = consultas();
    const QString texto = u"O projeto deste documento já foi finalizado.\rNão é permitido o cancelamento."_s;
    if (!c_.CodPedido.isEmpty()) {
        // An order reaches its project through its receivables, and 0 stands for no project. An
        // invoice alone is asked about directly below.
        const int projeto = q.ProjetoDoReceber(c_.CodEmpresa, Chave);
        if (projeto != 0 && q.ProjetoConcluido(c_.CodEmpresa, projeto))
            return fRecusa(texto);
        return true;
    }
    if (q.ProjetoConcluidoDaNota(c_.CodEmpresa, c_.NumNF))
        return fRecusa(texto);
    return true;
}

// Refuses when a title of the document has been settled. With an invoice number and series the
// search uses the invoice's origin document, if there is one, in place of the given key, and is
// narrowed by the invoice's client.
bool TChecagensCancelaFatur::FValidaReceber(const QString& Chave, bool LiquidaAVista)
{
    QString chave = Chave;
    QString cliente;
    if (!c_.NumNF.isEmpty() && !c_.Serie.isEmpty()) {
        const QString origem = c_.Receber().PRetornaDocOrigemNFVP(c_.NumNF, c_.Serie, c_.CodEmpresa).trimmed();
        if (!origem.isEmpty())
            chave = origem;
        cliente = c_.Caixa().PRetornaClienteNF(c_.NumNF, c_.Serie).trimmed();
    }
    const auto cad = checagensParametros(c_.Conexao).RetornaParacad();
    const bool liquidaAVistaRec = cad && cad->GetLiquidardocavistarec().trimmed() == u"S";
    for (const auto& r : consultas().Receber(c_.CodEmpresa, chave, cliente)) {
        // Only situations "2" and "3" block; titles in another situation are passed over.
        if (r.Situacao != u"2" && r.Situacao != u"3")
            continue;
        // A title in situation "2" is let through when the setting and the option both allow it
        // and it is paid in full: 150.00 of 150.00 passes, 149.99 does not. The 1 added to both
        // sides is there because qFuzzyCompare is relative and unreliable near zero.
        if (r.Situacao == u"2" && liquidaAVistaRec && LiquidaAVista && qFuzzyCompare(1 + r.ValorPago, 1 + r.ValorDocto))
            continue;
        return fRecusa(u"Não foi possível excluir o documento %1 %2 do cliente %3 da empresa %4, pois o mesmo está "
                       "total ou parcialmente liquidado."_s.arg(r.TipoDocto, r.CodDocto, r.CodCliente, r.CodEmpresa));
    }
    return true;
}

bool TChecagensCancelaFatur::FExisteFatura(const QString& Chave)
{
    // The client comes from the context, so FValidaPedido or FValidaNota must have run before.
    return consultas().ExisteFatura(c_.CodEmpresa, c_.CodCliente, Chave);
}

QString TChecagensCancelaFatur::PRetornaFatura(const QString& Chave)
{
    return consultas().Fatura(c_.CodEmpresa, c_.CodCliente, Chave);
}

bool TChecagensCancelaFatur::FExisteChequeLancado(const QString& Chave)
{
    return consultas().ChequesLancados(c_.CodEmpresa, Chave) > 0;
}

bool TChecagensCancelaFatur::FExisteDevolucao()
{
    // Returns are looked for only on PDV orders.
    if (c_.TipoPedido != u"55")
        return false;
    const QStringList codigos = consultas().Devolucoes(c_.CodEmpresa, c_.CodPedido);
    if (codigos.isEmpty())
        return false;
    QString lista;
    for (int i = 0; i < codigos.size(); ++i) {
        // Breaks the line after each seven codes: the eighth, at i = 7, starts a new line, while
        // the others are joined by a plain comma.
        if (i > 0)
            lista += (i % 7 == 0) ? u",\r"_s : u","_s;
        lista += codigos.at(i);
    }
    TMessageUtil::MostrarAlerta(u"Atenção.\rNão é possível cancelar esse pedido pois o mesmo possui pedido(s) de "
                                "devolução.\rCancele primeiro o(s) pedido(s): \r"_s
                                + lista + u"."_s);
    return true;
}

bool TChecagensCancelaFatur::FPedidoImportadoNF()
{
    // An incomplete billing is not held back by an import.
    if (c_.CodPedido.isEmpty() || c_.FaturamentoIncompleto)
        return false;
    const auto pdv = checagensParametros(c_.Conexao).RetornaParapdv();
    // The setting that allows cancelling imported PDV orders lifts this block, as it does in
    // FValidaPedido.
    if (c_.TipoPedido == u"55" && pdv && pdv->GetPodecancelarpedimportado().trimmed() == u"S")
        return false;
    const QString gerado = consultas().PedidoImportadoNF(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
    if (gerado.isEmpty())
        return false;
    TMessageUtil::MostrarInformacao(u"Pedido já importado para Digitação/Emissão de N.F.\rNúmero do Pedido Gerado: "_s
                                    + gerado + u"\r"_s + u"Cancelamento não permitido."_s);
    return true;
}

bool TChecagensCancelaFatur::FExisteAutorizacaoSaida()
{
    TConsultasCancelamentoChecagens q = consultas();
    // Asked before the search itself; when it answers false no authorization is looked for.
    if (!q.TemAutorizacaoSaida())
        return false;
    const auto itens = q.AutorizacoesSaida(c_.CodEmpresa, c_.CodPedido, c_.CodCliente);
    if (itens.isEmpty())
        return false;
    TMessageUtil::MostrarAlerta(u"Não é possível cancelar o faturamento desse pedido, pois já existe autorização "
                                "para ele.\rVocê terá que cancelar a autorização para depois cancelar o "
                                "faturamento."_s);
    QStringList linhas;
    linhas << u"Autorização     Cód.Prod      Descrição                                  Quantidade"_s
           << QString(87, u'-');
    // Texts are cut or padded to fixed widths so that the columns line up: 17, 15, 20 and 25
    // characters with a space between them.
    for (const auto& i : itens)
        linhas << i.CodPedido.leftJustified(17, u' ', true) + u' ' + i.CodProd.leftJustified(15, u' ', true) + u' '
                      + i.Descricao.left(20).leftJustified(20, u' ') + u' '
                      + formatoBR::numero(i.Quantidade, 2).rightJustified(25, u' ');
    TMessageUtil::MostrarInformacao(linhas.join(u'\r'));
    return true;
}

// Works only with the setting at "S", while PVerificaAberturaCaixa is called only with it at "N",
// so one order never meets both. The day tested is that of the order, not of its billing.
bool TChecagensCancelaFatur::FCaixaFechado(const QDateTime& DataPedido)
{
    const auto pdv = checagensParametros(c_.Conexao).RetornaParapdv();
    if (!pdv || pdv->GetFinanceirosemcaixacheckout().trimmed() != u"S")
        return false;
    if (!consultas().CaixaCheckoutFechado(c_.CodEmpresa, DataPedido.date()))
        return false;
    TMessageUtil::MostrarInformacao(u"Este Pedido não poderá ser Cancelado pois seu Caixa já foi Fechado.\rCaso deseje "
                                    "Cancelar o Pedido, estorne o Caixa da respectiva Data. \rData do Pedido: "_s
                                    + DataPedido.date().toString(u"dd/MM/yyyy"_s));
    return true;
}

// Finds out whether the cash session that took the sale has ended and records it in
// CaixaEncerrado. A missing order or opening, or an operation outside the sales map, leaves the
// flag as it was.
void TChecagensCancelaFatur::PVerificaAberturaCaixa(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    try {
        const auto pedido = TPedidocDaoImpl(c_.ConexaoNF)
                                .RetornaPedidoPorFiltro(TCondicaoSQL(u"CODEMPRESA = :PEMP AND TIPOPEDIDO = :PTIPO "
                                                                     "AND CODPEDIDO = :PPED"_s,
                                                                     {{u"PEMP"_s, CodEmpresa},
                                                                      {u"PTIPO"_s, TipoPedido},
                                                                      {u"PPED"_s, CodPedido}}),
                                                        false, false);
        if (!pedido)
            return;
        const auto oper = checagensParametros(c_.Conexao).BuscaCdoperc(pedido->GetCodoper().trimmed());
        if (!oper || oper->GetMapavenda().trimmed() != u"S")
            return;
        // The last opening is searched by the branch, shift and user of the order, not those of
        // the session.
        const auto abertura = TAberturacaixaDao(c_.Conexao).BuscaUltimaAbertura(
            pedido->GetCodempresa().trimmed(), pedido->GetCodTurno().trimmed(), pedido->GetUsuario().trimmed());
        if (!abertura)
            return;
        const QDate aberto = abertura->GetDt_abertura().date();
        const QDate faturado = pedido->GetDatafatura().date();
        // For a sale billed on 10/03, a last opening of 11/03 means its cash was closed, as does
        // one of 10/03 with a closing date. One of 10/03 without a closing date is still open.
        if (aberto > faturado || (aberto == faturado && checagensTemData(abertura->GetDt_fecha())))
            c_.CaixaEncerrado = true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(u"Houve um erro ao Verificar a Abertura de Caixa que gerou o pedido.\r"_s, e);
    }
}

QString TChecagensCancelaFatur::fControleEntrega()
{
    return consultas().ControleEntrega(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
}

// Asks the user once whether the order may leave its delivery control. respostaEntrega_ keeps the
// answer: 0 not asked, 1 yes, 2 no. It can be called ahead of the validation, which then uses the
// stored answer.
void TChecagensCancelaFatur::PerguntarAntes()
{
    if (c_.EntregaConfirmada || respostaEntrega_ != 0)
        return;
    const QString codigo = fControleEntrega();
    if (codigo.isEmpty())
        return;
    pAbreUsuario();
    const QString usuario = sessaoAtual::nomeUsuario().trimmed().toUpper();
    // A user without the right is not asked, and the answer stays 0.
    if (usuario != u"MESTRE" && usuario != u"ADMIN" && !(c_.Usuario && c_.Usuario->GetGerente().trimmed() == u"S"))
        return;  // the step refuses with its warning
    const bool sim = TMessageUtil::Perguntar(
        u"Ao cancelar o pedido o mesmo será retirado do Controle de Entrega número "_s + codigo + u"."_s + u"\r"_s
        + u"Caso o Controle de Entrega possua apenas o pedido retirado o Controle de Entrega será apagado."_s
        + u"\r"_s + u"Deseja realmente cancelar?"_s);
    respostaEntrega_ = sim ? 1 : 2;
    if (sim)
        c_.EntregaConfirmada = true;
}

bool TChecagensCancelaFatur::FValidaControleEntrega()
{
    const QString codigo = fControleEntrega();
    if (c_.EntregaConfirmada)
        return true;
    if (!codigo.isEmpty()) {
        pAbreUsuario();
        const QString usuario = sessaoAtual::nomeUsuario().trimmed().toUpper();
        if (usuario != u"MESTRE" && usuario != u"ADMIN"
            && !(c_.Usuario && c_.Usuario->GetGerente().trimmed() == u"S"))
            return fRecusa(u"Foi gerado controle de entregas para este pedido.\rSomente usuário MESTRE, ADMIN ou "
                           "GERENTE podem cancelar esse pedido."_s);
        // The question is put here only if it was not answered before, so the user does not see it
        // twice.
        if (respostaEntrega_ == 0)
            PerguntarAntes();
        // A "no" ends the cancellation without a further message, since the user made that choice.
        if (respostaEntrega_ != 1)
            return false;
        c_.EntregaConfirmada = true;
    }
    if (consultas().NFeNaEntrega(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido))
        return fRecusa(u"Foi gerado uma NF-e para este pedido no controle de entregas.\rCancelamento não permitido."_s);
    return true;
}

// Refuses when a credit born from this order has been spent on other documents, and lists them. It
// covers orders only; with an invoice number it passes.
bool TChecagensCancelaFatur::FValidaCreditoGerado()
{
    if (!c_.NumNF.isEmpty() || c_.CodPedido.isEmpty())
        return true;
    const auto gerados = c_.FAbreCreditos(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, c_.CodCliente, u"C"_s, u"0"_s,
                                          u"00000000"_s);
    if (!gerados)
        return true;
    bool aproveitado = false;
    // A credit counts as spent from the first amount above zero, so a partly used one is enough to
    // go on and look for its uses.
    for (const TCreditos* g : gerados->Itens())
        aproveitado = aproveitado || g->GetValoraproveitado() > 0;
    if (!aproveitado)
        return true;
    const auto tlm = checagensParametros(c_.Conexao).RetornaParatlm();
    const bool todasFiliais = tlm && tlm->GetUsarcreditotodasfiliais().trimmed() == u"S";
    // When credits may be used in all branches the search gets no branch, because the document
    // that spent the credit may belong to another one.
    const auto usos = c_.FAbreCreditos(todasFiliais ? QString() : c_.CodEmpresa, c_.TipoPedido, c_.CodPedido,
                                       c_.CodCliente, u"M"_s, {}, {});
    QStringList lista;
    if (usos) {
        for (const TCreditos* u : usos->Itens()) {
            const QString doc = u->GetDocumentobaixa().trimmed();
            if (doc.isEmpty())
                continue;
            const QString tipo = u->GetTipodocumentobaixa().trimmed();
            QString prefixo;
            if (tipo == u"51")
                prefixo = u"Pedido nº "_s;
            else if (tipo == u"55")
                prefixo = u"PDV nº "_s;
            else if (tipo == u"56")
                prefixo = u"Cupom nº "_s;
            // For a type other than the three above the prefix stays empty and the document is
            // listed by its bare number.
            lista << prefixo + doc;
        }
    }
    // The refusal depends on having documents to name: uses without a settling document do not
    // block.
    if (lista.isEmpty())
        return true;
    return fRecusaInformando(u"Este pedido gerou crédito para outros pedidos.\rPara cancelar este pedido você terá que "
                             "cancelar antes os seguintes documentos:\r"_s
                             + lista.join(u'\r'));
}

bool TChecagensCancelaFatur::FValidaEntregas()
{
    if (c_.CodPedido.isEmpty() || c_.TipoPedido.isEmpty())
        return true;
    TParametrosBO& par = checagensParametros(c_.Conexao);
    if (checagensTexto(par.RetornaParafat(), &TParafat::GetUtilizacontroleentrega) != u"S")
        return true;
    const auto pdv = par.RetornaParapdv();
    // The setting for imported PDV orders waives the delivery check too.
    if (c_.TipoPedido == u"55" && pdv && pdv->GetPodecancelarpedimportado().trimmed() == u"S")
        return true;
    if (!entregas::FPodeCancelarEntrega(c_.CodPedido, c_.TipoPedido, c_.CodEmpresa, c_.Conexao))
        return fRecusa(u"O documento não poderá ser cancelado pois existem itens já retirados ou em transporte."_s);
    return true;
}

// Refuses a document with lot movements when its operation is of type "A"; with other operations
// they do not stop the cancellation.
bool TChecagensCancelaFatur::FValidaLotes()
{
    QString pedido = c_.CodPedido;
    QString tipo = c_.TipoPedido;
    // For an invoice, the order it was issued for replaces the one in the context, because lot
    // movements are searched by order.
    if (!c_.NumNF.isEmpty()) {
        const auto notas = c_.FAbreNfSaidC(c_.CodEmpresa, {}, {}, c_.NumNF, c_.Serie, {});
        if (notas) {
            pedido = notas->Get(0)->GetCodpedido().trimmed();
            tipo = notas->Get(0)->GetTipopedido().trimmed();
        }
    }
    if (pedido.isEmpty())
        return true;
    TConsultasCancelamentoChecagens q = consultas();
    // The lot key has the order first and the type last, as in "00123455", the reverse of what
    // ChaveDocumento builds.
    if (!q.ExisteMovimentoLote(c_.CodEmpresa, pedido + tipo))
        return true;
    const auto oper = checagensParametros(c_.Conexao).BuscaCdoperc(q.OperacaoDoPedido(c_.CodEmpresa, tipo, pedido));
    if (oper && oper->GetTpoperacao().trimmed() == u"A")
        return fRecusa(u"Existem movimentos de lote deste documento."_s);
    return true;
}

// Checks the deliveries of the pre-sale that the order was imported from; an order without one
// passes.
bool TChecagensCancelaFatur::FValidaEntregasDAV()
{
    try {
        const auto pre = consultas().PreVendaImportada(sessaoAtual::codigoFilial(), c_.CodPedido, c_.CodCliente);
        if (!pre.Existe)
            return true;
        // The delivery is asked about only when an imported order is recorded and the pre-sale is
        // not of type "F" with a number. The pre-sale is searched in the logged branch, its
        // delivery in the document's.
        if (!pre.CodPedidoImportado.isEmpty() && !(pre.TipoPreVenda == u"F" && !pre.IdPreVenda.isEmpty())
            && !entregas::FLiberaEntregaDocumento(pre.IdPreVenda, u"55"_s, c_.CodEmpresa, c_.Conexao))
            return fRecusa(u"O documento não poderá ser cancelado pois existem itens já retirados ou em transporte."_s);
        return true;
    } catch (const std::exception& e) {
        // No value is returned after this call, so FalhaComPrefixo must leave by an exception.
        pedidos::FalhaComPrefixo(u"Houve um problema ao validar o Dravelin do DAV.\r"_s, e);
    }
}

QString TChecagensCancelaFatur::PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido,
                                                      const QString& CodPedido)
{
    // A blank order number answers an empty series without a query.
    if (CodPedido.trimmed().isEmpty())
        return {};
    return consultas().SerieUltimaNF(CodEmpresa, TipoPedido, CodPedido.trimmed());
}
