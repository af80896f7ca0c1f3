/*
 * Lets the user pick an existing order and copies its services into a new order of type 51 on the
 * entry form. The click handler checks the form and runs the preparation, which leaves the chosen
 * order's key in member fields; the import takes no arguments and reads that key, so the
 * preparation has to succeed first. The import then validates the source, fills the form from it,
 * and writes header, items and origin in one transaction. The order's discount is reduced to the
 * share that belongs to the services. If the write fails, the order held in memory is dropped and
 * the header entry is cancelled.
 */
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"

#include <QSet>

namespace importacaoServicos {

// Order type used both to look up an order under the form's number and to name the new order when
// its origin is recorded.
const QString k51 = QStringLiteral("51");
// The IBGE code of the Federal District's municipality (Brasília).
const QString kBrasilia = QStringLiteral("5300108");

}  // namespace importacaoServicos

// Runs the checks in sequence and stops at the first refusal, so the dialog for the source order
// opens only when the operation and the service municipality have been accepted.
void TImportacaoDigEmNf::ImportarServicosClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!m_.Cabecalho().CodOperExit2())
        return;
    // Tested apart from CodOperExit2, so a true result from that check is not taken as proof that
    // a code was typed. The field is rewritten as empty because it may hold only spaces.
    if (v.Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Antes de importar o pedido, informe o código da operação."));
        v.DefinirTexto(QStringLiteral("CodOper"), QString());
        v.Focar(QStringLiteral("CodOper"));
        return;
    }
    if (!m_.GravacaoCab().FConfirmaMunicipioServico(true))
        return;
    if (PPreparaImportacaoServicos())
        PImportaPedidoServicos();
}

// Returns true only when an order was picked, and only then overwrites the import key; a refusal
// or a cancelled dialog leaves the key fields as they were. The payment term may already have been
// erased by then, since that happens before the dialog opens.
bool TImportacaoDigEmNf::PPreparaImportacaoServicos()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Ends a check in one return statement: it warns, empties the field and yields false. Focus
    // moves only to an enabled field, because a disabled one cannot take it.
    const auto recusa = [&](const QString& Texto, const QString& Campo) {
        TMessageUtil::MostrarAlerta(Texto);
        v.DefinirTexto(Campo, QString());
        if (v.Habilitado(Campo))
            v.Focar(Campo);
        return false;
    };
    // Operation type C is refused and its code erased, so another one must be entered. When no
    // operation is loaded this test lets the flow continue.
    if (m_.CdOperc() && m_.CdOperc()->GetTpoperacao().trimmed() == QLatin1String("C"))
        return recusa(QStringLiteral("Este tipo de operação não pode importar PDV's."), QStringLiteral("CodOper"));
    // An untouched date mask returns its blanks and slashes, which are not empty after trimming,
    // so the bare mask and the empty text are both tested.
    const QString data = v.Texto(QStringLiteral("DataPedido"));
    if (data == QLatin1String("  /  /    ") || data.trimmed().isEmpty())
        return recusa(QStringLiteral("Antes de importar o pedido, informe a data do pedido."),
                      QStringLiteral("DataPedido"));
    // The number is demanded only while its field is enabled; with the field disabled, an empty
    // number passes.
    if (v.Habilitado(QStringLiteral("CodPedido")) && v.Texto(QStringLiteral("CodPedido")).trimmed().isEmpty())
        return recusa(QStringLiteral("Antes de importar o pedido, informe o número do pedido."),
                      QStringLiteral("CodPedido"));
    // The code and its displayed description are erased together, otherwise the form would
    // describe a term that is no longer set.
    if (!v.Texto(QStringLiteral("CodPrazo")).trimmed().isEmpty()) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O prazo informado não será aproveitado pela importação, portanto ele será apagado."));
        v.DefinirTexto(QStringLiteral("CodPrazo"), QString());
        v.DefinirTexto(QStringLiteral("MostraPrazo"), QString());
    }
    // Reset before the dialog opens, so it stays reset even if the user cancels.
    m_.Quadro().DefinirOpcaoCab({});
    const auto escolha =
        TMotorDigEmNf::Dialogos().ImportacaoPedido(v.Texto(QStringLiteral("CodOper")).trimmed(), true, false);
    // A choice with a blank order number is treated like a cancelled dialog, so the import never
    // starts without a source.
    if (!escolha || escolha->CodPedido.trimmed().isEmpty())
        return false;
    empresaPedidoImp_ = escolha->CodEmpresa;
    tipoPedidoImp_ = escolha->TipoPedido;
    codPedidoImp_ = escolha->CodPedido;
    alterarInfoItens_ = escolha->AlterarInfoItens;
    return true;
}

// Gives the services their proportional part of the order discount. With a total of 900 and a
// discount of 100 the base is 1000; services worth 300 then receive 300 * 100 / 1000 = 30.00. An
// order without items gets 0.
double TImportacaoDigEmNf::FDescontoServicos(const TPedidoc& Cabecalho, const QList<TPedidoi>& Itens) const
{
    if (Itens.isEmpty())
        return 0;
    const double desconto = Cabecalho.GetDescontovlr();
    // The total is taken as already net of the discount, so adding the discount back gives the
    // gross base. Dividing by the net 900 in the example would give 33.33 instead of 30.00.
    const double base = Cabecalho.GetTotalpedido() + desconto;
    // Avoids a division by zero when total and discount cancel out or are both zero.
    if (base == 0)
        return 0;
    // The kinds of all the products, read at once.
    QStringList codigos;
    // Keeps a product that appears on several lines from being queried more than once; the sum
    // below still counts each of its lines.
    QSet<QString> vistos;
    for (const TPedidoi& i : Itens)
        if (!vistos.contains(i.GetCodprod())) {
            vistos.insert(i.GetCodprod());
            codigos << i.GetCodprod();
        }
    const QSet<QString> servicos = TProdutoDaoImpl(m_.Conexao()).ServicosEntre(codigos);
    double totalServicos = 0;
    // The line's code is trimmed for the lookup, so the set has to hold trimmed codes for a line
    // to count as a service.
    for (const TPedidoi& i : Itens)
        if (servicos.contains(i.GetCodprod().trimmed()))
            totalServicos += i.GetTotalitem();
    return FArredondaFormato(2, totalServicos * desconto / base);
}

// Sets the ISS rate on the form to zero on either of two grounds: the client does not retain ISS
// and the branch is in Brasília, or the NFS-e parameters ask for it. If neither holds, the rate is
// left alone.
void TImportacaoDigEmNf::zeraIssImportado()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Without a client this is empty, which counts as not retaining in the first test but does not
    // equal N in the second.
    const QString retemIss = m_.Cabecalho().Cliente() ? m_.Cabecalho().Cliente()->GetRetemiss().trimmed() : QString();
    bool zera = false;
    if (retemIss != QLatin1String("S")) {
        // If the branch record is not found, the city code held by the header object is used. A
        // city that cannot be found leaves the rate untouched on this ground.
        const auto filial = TFiliaisDao(m_.Conexao()).Busca(sessaoAtual::codigoFilial());
        const auto cidade =
            TCidadesDao(m_.Conexao())
                .Busca(filial ? filial->GetCodcidade().trimmed() : m_.GravacaoCab().CodCidadeFilial().trimmed());
        zera = cidade && cidade->GetCodmunicipio().trimmed() == importacaoServicos::kBrasilia;
    }
    // Consulted only when the first ground did not apply and NFS-e is issued. Missing parameters
    // count as 0, which zeroes nothing; 1 zeroes for any client, and 2 only for a client
    // explicitly marked N.
    if (!zera && m_.GravacaoCab().EmiteNFSe()) {
        const auto paranfse = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfse();
        const int prefeitura = paranfse ? paranfse->GetALIQISSPREFEITURA() : 0;
        zera = prefeitura == 1 || (prefeitura == 2 && retemIss == QLatin1String("N"));
    }
    if (zera)
        v.DefinirTexto(QStringLiteral("AliqISS"), formatoBR::numero(0, 2));
}

// The arguments name the source order, while the new order is identified by the current branch,
// type 51 and the number on the form. The form must therefore still hold the new number when this
// runs.
void TImportacaoDigEmNf::PGravaOrigemServicos(const QString& CodPedido, const QString& TipoPedido,
                                              const QString& CodEmpresa)
{
    // The new order keeps where it came from, so the counter order is not
    // imported again.
    TPedidocDaoImpl(m_.Conexao())
        .GravaOrigemServicos(sessaoAtual::codigoFilial(), importacaoServicos::k51,
                             m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed(), CodPedido, TipoPedido,
                             CodEmpresa);
}

// Each return after the progress display opens is preceded by or goes through fim. All refusals
// happen before the transaction starts, so a refused order leaves no header behind.
void TImportacaoDigEmNf::PImportaPedidoServicos()
{
    using importacaoServicos::k51;
    if (codPedidoImp_.trimmed().isEmpty())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    // Clearing the number alone is enough to disarm the key: the blank test at the top then stops
    // a second call from importing the same order.
    const auto fim = [&] {
        PMostraProgresso(false);
        codPedidoImp_.clear();
    };
    PMostraProgresso(true);
    PFaixaProgresso(0, 4);
    // An order that is not found, or whose Faturado is X, ends the import without a message.
    const auto origem = TPedidocDaoImpl(cn).RetornaPedido(empresaPedidoImp_, tipoPedidoImp_, codPedidoImp_, false);
    if (!origem || origem->GetFaturado() == QLatin1String("X"))
        return fim();
    if (origem->GetCodcliente().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O pedido que você deseja importar não é de um cliente cadastrado."
                                                   "\rVocê terá que colocar uma código de cliente no PDV\rantes de "
                                                   "fazer a importação."));
        return fim();
    }
    // A client already on the form must match the order's; an empty field is accepted and filled
    // from the order further down.
    if (!texto("CodCliente").isEmpty() && texto("CodCliente") != origem->GetCodcliente().trimmed()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O cliente do pedido é diferente do cliente que você já informou."
                                                   "\rA importação não será efetuada."));
        return fim();
    }
    PAvancaProgresso(3);
    // Only a warning, because the order's seller overwrites the one on the form below.
    if (!texto("CodVendedor").isEmpty() && texto("CodVendedor") != origem->GetCodvendedor().trimmed())
        TMessageUtil::MostrarAlerta(QStringLiteral("O vendedor do pedido é diferente do vendedor que você já informou."
                                                   "\rO sistema irá considerar o vendedor do pedido."));
    if (!origem->GetCodpedidovenda().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O pedido Informado é apenas de controle interno do sistema para a troca de mercadorias."));
        return fim();
    }
    // The client goes onto the form before its exit check runs on that field. The message is in
    // place only during the check and is cleared on both results, so it does not linger for a
    // later one.
    v.DefinirTexto(QStringLiteral("CodCliente"), origem->GetCodcliente());
    mensagemImportacao_ =
        QStringLiteral("A importação do pedido ") + origem->GetCodpedido() + QStringLiteral(" não será efetuada.");
    if (!m_.Cabecalho().CodClienteExit2(QStringLiteral("CodCliente"))) {
        mensagemImportacao_.clear();
        v.DefinirTexto(QStringLiteral("CodCliente"), QString());
        return fim();
    }
    mensagemImportacao_.clear();
    // With a pre-sale import pending, a match for type 51 under the form's order number stops the
    // run before the header is written.
    if (importacaoPreVendaPendente_
        && m_.GravacaoCab().FMontaSqlPedidoC(empresaPedidoImp_, k51, digEmNf::CodPedido(texto("CodPedido"))))
        return fim();

    // These lines serve only to prorate the discount; copiaItens is given the order key and not
    // this list. COALESCE makes a line with a null CANCELADO count as not cancelled.
    const QList<TPedidoi> itensOrigem = TPedidoiDaoImpl(cn).RetornaLinhas(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND "
                                    "COALESCE(CANCELADO, 'N') = 'N'"),
                     {{QStringLiteral("E"), empresaPedidoImp_},
                      {QStringLiteral("T"), tipoPedidoImp_},
                      {QStringLiteral("P"), codPedidoImp_}}),
        QStringLiteral("ID_ITEM"));
    // A sale type the user cannot see or edit is not replaced by the one from the order.
    if (!origem->GetCodtvenda().trimmed().isEmpty() && v.Habilitado(QStringLiteral("TipoVenda"))
        && v.Visivel(QStringLiteral("TipoVenda")))
        v.DefinirTexto(QStringLiteral("TipoVenda"), origem->GetCodtvenda());
    v.DefinirTexto(QStringLiteral("CodTranspt"), origem->GetCodtranspt());
    v.DefinirTexto(QStringLiteral("CodVendedor"), origem->GetCodvendedor());
    // A positive commission on the order wins; otherwise the seller's own rate is used. An order
    // with 0 and a seller with 2.5 gives 2,50 on the form.
    double comissao = origem->GetComissao();
    if (!(comissao > 0))
        comissao = TVendedorDaoImpl(cn).ComissaoVendedor(origem->GetCodvendedor()).toDouble();
    v.DefinirTexto(QStringLiteral("Comissao"), formatoBR::numero(comissao, 2));
    v.DefinirTexto(QStringLiteral("CodVendedor2"), origem->GetCodvendedor2());
    v.DefinirTexto(QStringLiteral("Comissao2"), formatoBR::numero(origem->GetComissao2(), 2));
    const double desconto = FDescontoServicos(*origem, itensOrigem);
    v.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(desconto, 2));

    try {
        cn->ExecutarEmTransacao([&] {
            // Built after the form has been filled, since it draws on the panel. Commissions and
            // discount are then assigned from the numbers themselves and not from their formatted
            // text.
            TCabecalhoImportado d = cabecalhoImportadoDoPainel(*origem);
            d.Comissao = comissao;
            d.Comissao2 = origem->GetComissao2();
            d.DescontoVlr = desconto;
            TPedidoc cab;
            PPreencheCabecalhoImportado(cab, d);
            // The services are copied with no import link to their origin.
            cab.SetCodpedidoimportado(QString());
            cab.SetCodEmpresaImportado(QString());
            cab.SetTipopedidoimportado(QString());
            gravaCabecalhoImportado(cab, QStringLiteral("PEDIDOC"));
            PAvancaProgresso(1);
            // This member narrows copiaItens to services. It is lowered on success and on failure
            // alike, because a flag left up would also restrict a later import made with the same
            // object.
            somenteServicos_ = true;
            try {
                copiaItens(*origem, tipoPedidoImp_, codPedidoImp_);
            } catch (...) {
                somenteServicos_ = false;
                throw;
            }
            somenteServicos_ = false;
            PGravaOrigemServicos(codPedidoImp_, tipoPedidoImp_, empresaPedidoImp_);
        });
    } catch (const std::exception& e) {
        // The header and items in memory belong to an order that was not saved, so they are
        // dropped before the entry is cancelled. The progress display is closed before the message
        // appears.
        m_.PedidoC().reset();
        m_.PedidoI().clear();
        vendaImportacao_.reset();
        fim();
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a importação do PDV:\r") + MensagemDe(e));
        m_.Quadro().BtCancelCabClick();
        return;
    }
    // The move to the next step needs a document number, while the final steps and the cleanup run
    // with or without one.
    const QString pedido = PMostraDocumentoImportado(texto("CodCliente"));
    if (!pedido.isEmpty())
        m_.Quadro().BtDownClick();
    passosFinais();
    fim();
}
