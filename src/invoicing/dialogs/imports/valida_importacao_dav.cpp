/*
 * Decides whether an order may be imported into another document. ValidaImportacao collects its
 * findings in a list so that the caller can show them together, while ValidaDAV throws at the
 * first obstacle and returns true when there is none. Both start by reloading Venda.vCabecalho
 * from the database, so the checks see the stored state and the caller's TVenda keeps the new
 * header. Both may also ask for the "senha alçada" when the order has expired. The helpers in the
 * detail namespace read the header only, apart from the one that reloads it.
 */
#include "invoicing/dialogs/imports/valida_importacao_dav.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "invoicing/dialogs/imports/transf_estoque_dao.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"

#include <cmath>
#include <functional>

namespace validaImportacaoDavDetalhe {

const QChar kAspas = QLatin1Char('"');
const QString kCR = QStringLiteral("\r");

// The code in the attached branch object wins; the header's own field is used when that object is
// missing or its code is empty.
QString filialPedido(const TPedidoc& Cab)
{
    if (Cab.GetFilial() && !Cab.GetFilial()->GetCodempresa().isEmpty())
        return Cab.GetFilial()->GetCodempresa();
    return Cab.GetCodempresa();
}

// Same preference as for the branch: the attached customer first, then the plain field.
QString clientePedido(const TPedidoc& Cab)
{
    if (Cab.GetCliente() && !Cab.GetCliente()->GetCodcliente().isEmpty())
        return Cab.GetCliente()->GetCodcliente();
    return Cab.GetCodcliente();
}

// Runs Corpo and raises any failure again as a plain exception with the
// same text.
template <class F>
auto repassando(F&& Corpo) -> decltype(Corpo())
{
    // Callers can't tell failures apart by type after this, only by text. Something thrown that
    // doesn't derive from std::exception passes through unchanged.
    try {
        return Corpo();
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Reloads the sale's header (with its lines) from the database; false when
// there is no sale or header to reload.
bool recarregaCabecalho(TVenda& Venda)
{
    if (!Venda.vCabecalho)
        return false;
    // cab refers to the old header, which the assignment below may destroy, so everything needed
    // from it is read before the swap.
    const TPedidoc& cab = *Venda.vCabecalho;
    auto novo = TPedidoBO::get()->RetornaPedido(filialPedido(cab), cab.GetTipopedido(), cab.GetCodpedido(),
                                                TCondicaoSQL(), 0);
    // When nothing is found the old header stays in place and Venda is unchanged.
    if (!novo)
        return false;
    Venda.vCabecalho = std::shared_ptr<TPedidoc>(std::move(novo));
    return true;
}

// Two counts are kept so that an order without lines (0 and 0) can be told from one whose lines
// are all cancelled (for example 3 and 0).
struct TLinhasPedido {
    int Total = 0;
    int Ativas = 0;
};

TLinhasPedido contaLinhas(const TPedidoc& Cab)
{
    TLinhasPedido r;
    if (const auto& itens = Cab.GetItens()) {
        for (int i = 0; i < itens->Count(); ++i) {
            ++r.Total;
            // Only an exact "N" makes a line active; a blank value counts towards Total alone.
            if (itens->GetItem(i)->GetCancelado() == QLatin1String("N"))
                ++r.Ativas;
        }
    }
    return r;
}

// Returns the name of the user holding the order, empty when nobody does; registro is needed only
// as an argument of the call.
QString usadoPor(const TPedidoc& Cab)
{
    TRegistroEmUso registro;
    QString holder;
    TVendaBO::get()->RetornaRegistroEmUso(filialPedido(Cab), Cab.GetTipopedido(), Cab.GetCodpedido(),
                                          clientePedido(Cab), Cab.GetId_davpv(), registro, holder);
    return holder.trimmed();
}

// This test and the next are not opposites: a null operation type, or a value other than S and N,
// answers false to both.
bool atualizaEstoque(const TCdoperc* Op) { return Op && Op->GetAtualest().trimmed().toUpper() == QLatin1String("S"); }
bool naoAtualizaEstoque(const TCdoperc* Op)
{
    return Op && Op->GetAtualest().trimmed().toUpper() == QLatin1String("N");
}

// Check 7: the stock parameter of both operation types.
void verificaEstoque(const TPedidoc& Cab, const TCdoperc* CdOperDAV, const TCdoperc& CdOperNota,
                     const QString& Destino, const QString& Dav, TInconsistenciasImportacao& Lista)
{
    // An order of type 55 with Tipodav "O" is exempt when the note's operation type has
    // FaturamentoEntregaFutura equal to 1.
    if (Cab.GetTipopedido() == QLatin1String("55") && Cab.GetTipodav() == QLatin1String("O")
        && CdOperNota.GetFaturamentoEntregaFutura() == 1)
        return;
    const bool faturado = Cab.GetFaturado() == QLatin1String("S");
    const QString semEstoqueTitulo = QStringLiteral("O Tipo de Operação d") + Destino + QStringLiteral(" não tem o parâmetro ")
                                     + QStringLiteral("\"Atualizar estoque\" marcado.");
    const QString semEstoqueDescricao =
        QStringLiteral("O Tipo de Operação d") + Destino + QStringLiteral(" não tem o parâmetro ")
        + QStringLiteral("\"Atualizar estoque\" marcado e ") + Dav + QStringLiteral(" não está faturado.\r")
        + QStringLiteral("Utilize n") + Destino + QStringLiteral(" um Tipo de Operação que tem")
        + QStringLiteral(" o parâmetro em questão marcado.");
    // At most one finding comes out of the three cases. With S on the DAV, N on the note and an
    // order not yet "faturado", the third case reports the missing stock flag; the same pair on a
    // "faturado" order passes. S on both sides is reported only when the order is "faturado". An
    // operation type of the DAV that exists and has N gives no finding here.
    if (!CdOperDAV && naoAtualizaEstoque(&CdOperNota) && !faturado) {
        Lista.Adiciona(semEstoqueTitulo, semEstoqueDescricao);
    } else if (atualizaEstoque(CdOperDAV) && atualizaEstoque(&CdOperNota) && faturado) {
        Lista.Adiciona(
            QStringLiteral("Ambos os Tipos de Operação tem o parâmetro \"Atualizar estoque\" marcado."),
            QStringLiteral("Tanto o Tipo de Operação d") + Dav + QStringLiteral(" quanto o Tipo de") + QStringLiteral(" Operação d")
                + Destino + QStringLiteral(" estão com o ") + QStringLiteral("parâmetro \"Atualizar estoque\" marcado.\r")
                + QStringLiteral("Utilize n") + Destino + QStringLiteral(" um Tipo de Operação que não ")
                + QStringLiteral("tem o parâmetro em questão marcado."));
    } else if (atualizaEstoque(CdOperDAV) && naoAtualizaEstoque(&CdOperNota) && !faturado) {
        Lista.Adiciona(semEstoqueTitulo, semEstoqueDescricao);
    }
}

// Check 8: what was paid against the order's total.
bool totalPagoDifere(const TVenda& Venda, const TPedidoc& Cab)
{
    // Change and credit handed back are not payment for the order: 100.00 received with 10.00 of
    // change counts as 90.00. Without payments the amount stays 0.
    double pago = 0;
    if (Venda.vPagamentos) {
        pago = Venda.vPagamentos->Total() - Venda.vPagamentos->Encerramento().GetTrocoGerado()
               - Venda.vPagamentos->Encerramento().GetCreditoGerado();
    }
    double linhas = 0;
    if (const auto& itens = Cab.GetItens(); itens && itens->Count() > 0) {
        // Read once before the loop because it opens the ini file; a failure there leaves this
        // function as an exception.
        const bool trunca = TValidaImportacaoDAV::TruncaValores();
        for (int i = 0; i < itens->Count(); ++i) {
            const TPedidoi& it = *itens->GetItem(i);
            // Each line is brought to two decimals before it is added, so the sum follows line
            // values and not the raw product. A price of 1.29 less 0.10, times 1.3, is 1.547: it
            // adds 1.54 when truncating and 1.55 when rounding.
            const TValor valor(2, (it.GetPrecounit() - it.GetDescontovlr() + it.GetAcrescimovlr()) * it.GetQuantidade());
            linhas += trunca ? valor.Truncado() : valor.Arredondado();
        }
    }
    double total = linhas - Cab.GetDescontovlr() + Cab.GetVlracrescimo();
    // A computed total of practically zero, as with no lines and no header discount or surcharge,
    // is replaced by the total stored in the order. Freight and taxes below are added in either
    // case.
    if (std::fabs(total) < 0.0001)
        total = Cab.GetTotalpedido();
    const QString tipoFrete = Cab.GetTipofrete().trimmed();
    // Freight enters the total only for these two freight types; for others it is left out of the
    // comparison.
    if (tipoFrete == QLatin1String("2") || tipoFrete == QLatin1String("5"))
        total += Cab.GetFrete();
    if (Cab.GetTotalImpostosPrevenda() > 0)
        total += Cab.GetTotalImpostosPrevenda();
    // Differences of up to two cents are accepted, and the tiny extra term keeps floating-point
    // error from rejecting exactly two: 100.00 against 100.02 passes, 100.03 is reported.
    return std::fabs(TFuncoes::Arredondar(2, pago) - TFuncoes::Arredondar(2, total)) > 0.02 + 1e-9;
}

}  // namespace validaImportacaoDavDetalhe

using namespace validaImportacaoDavDetalhe;

// The texts start with their article so that callers can put "d" or "n" directly before them: "d"
// plus "a NFC-E" reads "da NFC-E", and "n" plus "o SAT" reads "no SAT". A new destination must
// keep this form.
QString TValidaImportacaoDAV::DescricaoDestino(int TipoDestino)
{
    switch (TipoDestino) {
    case 1: return QStringLiteral("a Digitação e Emissão de Nota Fiscal");
    case 2: return QStringLiteral("a NFC-E");
    case 3: return QStringLiteral("o SAT");
    case 4: return QStringLiteral("o MDF-E");
    case 5: return QStringLiteral("o ECF");
    case 6: return QStringLiteral("a Transferência de Estoque Simples");
    case 7: return QStringLiteral("a NFS-E");
    default: return QStringLiteral("o pedido em questão");
    }
}

QString TValidaImportacaoDAV::DescricaoDAV()
{
    // Carries its article for the same reason, giving "da Pré-Venda" or "do DAV" after a "d".
    return TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao() == 2 ? QStringLiteral("a Pré-Venda") : QStringLiteral("o DAV");
}

// Cancelado is only ever set to true here, so the caller must start it at false. A null CdOperNota
// skips the stock and financial checks, which compare against the note's operation type. Apart
// from a financial divergence, a finding doesn't stop the later checks.
void TValidaImportacaoDAV::ValidaImportacao(TVenda& Venda, const TCdoperc* CdOperNota, const QString& Usuario,
                                            int TipoDestino, TInconsistenciasImportacao& Inconsistencias,
                                            bool& Cancelado)
{
    repassando([&] {
        // Starts from an empty list so that findings of an earlier run with the same object don't
        // mix with these.
        Inconsistencias = TInconsistenciasImportacao();
        if (!recarregaCabecalho(Venda)) {
            TMessageUtil::MostrarErro(QStringLiteral("Não foi possível carregar o pedido selecionado."));
            return;
        }
        // Taken only after the reload, which replaces the header; a reference from before could
        // point to a destroyed object.
        const TPedidoc& cab = *Venda.vCabecalho;
        const QString filial = filialPedido(cab);
        const QString destino = DescricaoDestino(TipoDestino);
        const QString dav = DescricaoDAV();
        // May come back empty; the stock check treats a missing operation type of the DAV as a
        // case of its own.
        const auto cdOperDAV = TCdopercDaoImpl(TConexao::get()->GetConexao())
                                   .BuscaPorCodigo(cab.GetCodoper());
        const auto paramdav = TParametrosBO::get()->RetornaParamdav(filial);

        // 1. already imported by a document other than a DAV
        TPedidoImportador importador;
        TPedidoBO::get()->RetornaImportador(cab, importador);
        // An importer of type 55 is let through on purpose of this test; any other type with a
        // code is a finding.
        if (!importador.Codpedido.isEmpty() && importador.Tipopedido != QLatin1String("55")) {
            QString descricao = QStringLiteral("O pedido selecionado já foi importado anteriormente.\rOs dados do pedido "
                                               "que o importou são:              \rTipo do Pedido: ")
                                + importador.Tipopedido + QStringLiteral("  \r") + QStringLiteral("Código do Pedido: ")
                                + importador.Codpedido;
            QString titulo;
            // Without a document type the title itself names the importer as type and code, such
            // as 01/1234; with one, the title stays general and the description gains the type's
            // name.
            if (importador.TipoDocumentoPedido <= 0) {
                titulo = QStringLiteral("O pedido selecionado já foi importado pelo pedido: ") + importador.Tipopedido
                         + QLatin1Char('/') + importador.Codpedido;
            } else {
                titulo = QStringLiteral("O pedido selecionado já foi importado anteriormente.");
                descricao += QStringLiteral(" \r") + QStringLiteral("Tipo de Documento: ")
                             + TPedidoBO::RetornaDescricaoTipoDocumento(
                                 static_cast<tiposPedido::TTipoDocumentoPedido>(importador.TipoDocumentoPedido));
            }
            Inconsistencias.Adiciona(titulo, descricao);
        }
        // 2. held by another user
        const QString holder = usadoPor(cab);
        // An order held by the user who is importing is no obstacle. The names are compared
        // exactly as stored, with upper case used only for the message.
        if (!holder.isEmpty() && holder != Usuario) {
            Inconsistencias.Adiciona(
                QStringLiteral("O pedido está sendo utilizado pelo usuário ") + kAspas + holder.toUpper() + kAspas
                    + QLatin1Char('.'),
                QStringLiteral("O pedido pode estar sofrendo alterações de outro usuário e por isso não pode ser importado."));
        }
        // 3. awaiting remote release
        if (cab.GetStatuspedido() == QLatin1String("88")) {
            Inconsistencias.Adiciona(
                QStringLiteral("O pedido possui inconsistências, o mesmo está aguardando liberação remota."),
                QStringLiteral("O pedido não pode ser importado porque ainda não recebeu a autorização remota que foi "
                               "solicitada."));
        }
        // 4. blind check
        if (paramdav && paramdav->GetUtilizaConferenciaCega() == QLatin1String("S")
            && cab.GetStatuspedido() != QLatin1String("09") && cab.GetConferido() != QLatin1String("S")) {
            // Status 09 or Conferido "S" is enough to count as checked, so only an order with
            // neither is reported, and only when the branch's parameters exist and require the
            // check.
            Inconsistencias.Adiciona(QStringLiteral("O pedido não passou pela Conferência Cega d") + dav + QLatin1Char('.'),
                                     QStringLiteral("Conforme sua parâmetrização d") + dav + QStringLiteral(", é necessário que o ")
                                         + QStringLiteral("pedido passe pela Conferência Cega antes de ser importado."));
        }
        // 5, 6. lines
        const TLinhasPedido linhas = contaLinhas(cab);
        // The empty order is tested first because it has no active lines either; the else keeps it
        // from being reported as fully cancelled.
        if (linhas.Total == 0)
            Inconsistencias.Adiciona(QStringLiteral("O pedido não possui itens."), {});
        else if (linhas.Ativas == 0)
            Inconsistencias.Adiciona(QStringLiteral("Todos os itens deste pedido estão cancelados."), {});
        // 7. stock parameter
        if (CdOperNota)
            verificaEstoque(cab, cdOperDAV.get(), *CdOperNota, destino, dav, Inconsistencias);
        // 8. total paid
        if (cab.GetFaturado().trimmed() == QLatin1String("S") && cab.GetTipodav().trimmed() != QLatin1String("O")
            && totalPagoDifere(Venda, cab)) {
            // The order of the conditions matters for cost: the totals, and with them the ini
            // file, are read only for "faturado" orders whose Tipodav isn't "O".
            Inconsistencias.Adiciona(
                QStringLiteral("O total pago difere do total do pedido."),
                QStringLiteral("O pedido está faturado mas o total das formas de pagamento difere do total do pedido."));
        }
        // 9. financial settings: a divergence ends the run
        if (CdOperNota) {
            // An empty message after the call means that no divergence was found.
            QString mensagem;
            TFormaPagamentoBO::getInstancia(TConexao::get()->GetConexao(), TSessao::get()->RetornaFilial()->GetCodempresa())
                ->ValidarImportacaoFinanceiro(*CdOperNota, &cab, mensagem);
            if (!mensagem.isEmpty()) {
                const QString inicio = QStringLiteral("As operações do documento importado e da ") + destino + QLatin1Char(' ')
                                       + QStringLiteral("possuem configurações para geração do financeiro divergentes");
                // A message mentioning CARTEIRA is shown as it came; others are fragments and are
                // placed inside a full sentence after "O ".
                Inconsistencias.Adiciona(
                    inicio + QStringLiteral(". "),
                    mensagem.toUpper().contains(QLatin1String("CARTEIRA"))
                        ? mensagem
                        : inicio + QStringLiteral(": ") + QStringLiteral("O ") + mensagem
                              + QStringLiteral(". O documento não poderá ser importado."));
                // Leaves the lambda and so the whole run: the validity check is skipped and no
                // password is asked for an order that is already refused.
                return;
            }
        }
        // 11. validity
        const QDate validade = cab.GetDtvalidadedocto().date();
        // Expiry is measured against the session's movement date, not the clock, so the outcome
        // can differ from ValidaDAV, which uses today.
        const QDate movimento = TSessao::get()->RetornaDataMovimento().date();
        // 30/12/1899 is the zero of Delphi-style dates and counts as no validity, like an invalid
        // date. An order is still good on its last day and expires on the next, and only where the
        // parameters set a validity above 0.
        if (validade.isValid() && validade > QDate(1899, 12, 30) && validade < movimento && paramdav
            && paramdav->GetValidadedavprevenda() > 0) {
            // Action 0 turns the expiry into a finding. Other values ask the clerk first, and the
            // password is requested only after a yes, because && stops at a no.
            if (paramdav->GetAcaodoctoexpirado() == 0) {
                Inconsistencias.Adiciona(QStringLiteral("A data de validade do pedido já expirou."),
                                         QStringLiteral("Conforme sua parâmetrização d") + dav
                                             + QStringLiteral(", este pedido já expirou."));
            } else if (!(TMessageUtil::Perguntar(QStringLiteral("A data de validade d") + dav + QStringLiteral(" já expirou.")
                                                 + kCR + QStringLiteral("Para realizar a importação d") + dav
                                                 + QStringLiteral(" será ") + QStringLiteral("necessário informar a senha alçada.")
                                                 + kCR + QStringLiteral("Deseja continuar?"))
                         && SolicitaSenhaAlcada())) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Importação cancelada."));
                // A refusal is reported through this flag and not as a finding; what was collected
                // before stays in the list.
                Cancelado = true;
            }
        }
    });
}

// The result is true or an exception, never false, so callers must handle the exception to learn
// why an order was refused. Since the first obstacle ends the run, the clerk sees one reason at a
// time.
bool TValidaImportacaoDAV::ValidaDAV(TSQLConnection* Conexao, TVenda& Venda, const QString& CodEmpresa)
{
    return repassando([&] {
        TVendaBC* bc = TVendaBC::get(Conexao);
        if (!recarregaCabecalho(Venda))
            throw Exception(QStringLiteral("Não foi possível carregar DAV selecionado."));
        const TPedidoc& cab = *Venda.vCabecalho;
        const QString filial = filialPedido(cab);
        const QString id = kAspas + cab.GetId_davpv() + kAspas;
        const QString holder = usadoPor(cab);
        // Stricter than ValidaImportacao: there is no user to compare with, so a hold by the
        // current user blocks as well.
        if (!holder.isEmpty()) {
            throw Exception(QStringLiteral("O pedido ") + id + QStringLiteral(" está sendo utilizado pelo usuário ") + kAspas
                            + holder.toUpper() + kAspas + QStringLiteral(" na tela de DAV/Pré-Venda. ") + kCR
                            + QStringLiteral("Não poderá ser importado."));
        }
        if (cab.GetStatuspedido() == QLatin1String("88")) {
            throw Exception(QStringLiteral("O pedido ") + id
                            + QStringLiteral(" possui inconsistências e está bloqueado aguardando liberação. ") + kCR
                            + QStringLiteral("Não poderá ser importado."));
        }
        // The blind check follows the parameters of the CodEmpresa passed in, while the expiry
        // action further down follows those of the order's own branch.
        const auto paramEmpresa = TParametrosBO::get()->RetornaParamdav(CodEmpresa);
        if (paramEmpresa && paramEmpresa->GetUtilizaConferenciaCega() == QLatin1String("S")
            && cab.GetStatuspedido() != QLatin1String("09")) {
            throw Exception(QStringLiteral("Ainda não foi feita a conferência cega do DAV/Pré-Venda: ") + id
                            + QStringLiteral(" (Pedido: ") + kAspas + cab.GetCodpedido() + kAspas + QStringLiteral(").") + kCR
                            + QStringLiteral("Para realizar a conferência cega, acesse a rotina em: Movimentos -> Vendas -> "
                                             "DAV -> Conferência Cega."));
        }
        if (bc->VerificaPedidoImportado(Conexao, filial, false, clientePedido(cab), cab.GetCodpedido()))
            throw Exception(QStringLiteral("Este DAV já foi importado."));
        // Without a validity date the order counts as expired here.
        const QDate validade = cab.GetDtvalidadedocto().date();
        // An order whose validity ends today still passes, since only earlier dates count as
        // expired.
        if (!validade.isValid() || validade < relogio::hoje()) {
            const auto paramPedido = TParametrosBO::get()->RetornaParamdav(filial);
            // Missing parameters are treated like action 0: the order is refused without offering
            // the password.
            if (!paramPedido || paramPedido->GetAcaodoctoexpirado() == 0)
                throw Exception(QStringLiteral("A data de validade do DAV já expirou."));
            // A no to the question and a failed password end the same way, with the cancellation
            // raised as an exception.
            if (!(TMessageUtil::Perguntar(QStringLiteral("A data de validade do DAV já expirou.\rPara realizar a importação "
                                                         "do DAV será necessário informar a senha alçada.\rDeseja continuar?"))
                  && SolicitaSenhaAlcada()))
                throw Exception(QStringLiteral("Importação de DAV cancelada."));
        }
        const TLinhasPedido linhas = contaLinhas(cab);
        // Tested before the active lines, because an order without lines has none active and would
        // otherwise get the wrong message.
        if (linhas.Total == 0)
            throw Exception(QStringLiteral("Não há itens para importar."));
        if (linhas.Ativas == 0)
            throw Exception(QStringLiteral("Todos os itens deste DAV estão cancelados."));
        return true;
    });
}

void TValidaImportacaoDAV::RetornaTransferenciaOrcamento(const QString& CodOrcamento, const QString& CodEmpresa,
                                                         QString& Documento)
{
    // Cleared before the query, so a failure can't leave the caller with the document of an
    // earlier search.
    Documento.clear();
    try {
        Documento = TTransfEstoqueDao(TConexao::get()->GetConexao()).DocumentoDoOrcamento(CodOrcamento, CodEmpresa);
    } catch (const std::exception& e) {
        // Puts the context before the database's own text, so the clerk sees which step failed as
        // well as the cause.
        throw Exception(QStringLiteral("Houve um erro ao verificar se o orçamento pode ser importado.\r")
                        + MensagemDe(e));
    }
}

bool TValidaImportacaoDAV::SolicitaSenhaAlcada()
{
    // The dialog is reached through its registered interface, so these checks don't depend on the
    // class of the screen that asks for the password.
    return Registro<IDialogosDigEmNf>::exigido().SenhaAlcada();
}

// Only an exact "T" under TRUNCARRED means truncating. A missing key takes the default "A" and so
// means rounding, as does a lower-case "t".
bool TValidaImportacaoDAV::TruncaValores()
{
    QString modo;
    try {
        modo = TIniFile(plataforma::pastaPrograma() + QStringLiteral("MovantaECF.Ini"))
                   .ReadString(QStringLiteral("LOCALCONFIG"), QStringLiteral("TRUNCARRED"), QStringLiteral("A"));
    } catch (const std::exception& e) {
        // The class of the failure is added after its text, because repassando later keeps only
        // the text and the type would otherwise be lost.
        throw Exception(QStringLiteral("Houve um problema ao verificar o parametro que define truncar/arredondar "
                                       "valores.\r")
                        + MensagemDe(e) + kCR + pedidos::ClasseDe(e));
    }
    return modo == QLatin1String("T");
}
