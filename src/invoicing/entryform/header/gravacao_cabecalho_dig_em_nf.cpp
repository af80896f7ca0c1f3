/*
 * Validates and saves an order header typed on the entry form, then takes the clerk to the next
 * step. BtOkCabClick drives it: the checks run first, outside the transaction, then the write, its
 * log, the tax documents and any repricing run in one transaction, and the saved header is
 * reloaded from the number on the screen. The screen controls carry most of the data, so a number
 * drawn during the save has to be put back into CodPedido. Fields such as repreciarItens_,
 * observacoes_ and codPedidoDevolucao_ pass choices from the checks and exit handlers to the
 * write.
 */
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/campos_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/entrega_futura_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"

#include "invoicing/entryform/header/gravacao_cabecalho_comum.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/emissao/municipionfse_dao.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/class_controle_pedido.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QColor>
#include <algorithm>
#include <QFile>
#include <QTextStream>

namespace cab = digEmNf::cabecalho;

TGravacaoCabecalhoDigEmNf::TGravacaoCabecalhoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor)
{
    // PAtualizaPrecosTipoVenda takes each item's price through this function. The lambda captures
    // this, so it holds just as long as this object stays in place.
    precoDoItem_ = [this](const TPedidoi& Item) {
        return m_.RegrasItem().FPrecoPadrao(false, Item.GetCodprod(), Item.GetCodgrade());
    };
}

// --- save ----------------------------------------------------------------

bool TGravacaoCabecalhoDigEmNf::numeracaoAutomatica() const
{
    // Without a parameter record, or with a value other than exactly "S", the number typed by the
    // clerk is used.
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return parafat && parafat->GetNumerarpedauto() == QLatin1String("S");
}

bool TGravacaoCabecalhoDigEmNf::FConfirmaMunicipioServico(bool Importacao)
{
    return m_.Tributos().FConfirmaMunicipioServico(Importacao);
}

bool TGravacaoCabecalhoDigEmNf::validaCabecalho()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Drops a request left by an earlier save that was refused; TipoVendaExit2 sets it again below
    // if the sale type really changes.
    repreciarItens_ = false;
    // The header fields' own checks, in the order the save runs them; the
    // first that refuses ends the save.
    TCabecalhoDigEmNf& c = m_.Cabecalho();
    // The checks can rewrite their own controls (codes are padded, descriptions filled), so what
    // is read further down has to be read after them.
    if (!c.CodOperExit2() || !c.CodPedidoExit2() || !c.CodClienteExit2(QStringLiteral("BtOkCab")))
        return false;
    if (!m_.Devolucao().TipoPedidoDevolExit2() || !m_.Devolucao().CodPedidoDevolExit2(QStringLiteral("BtOkCab")))
        return false;
    // Empty or unreadable text counts as 0 and passes here; preencherPedido then reads it the same
    // way and stores 0.
    if (cab::numero(v.Texto(QStringLiteral("DescontoVlr"))) < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O desconto em valor não pode ser negativo."));
        v.Focar(QStringLiteral("DescontoVlr"));
        return false;
    }
    // The true argument keeps the second seller's commission as typed and lets TipoVendaExit2 ask
    // for the items to be repriced during the write.
    if (!c.DataPedidoExit2() || !c.CodVendedorExit2(true) || !CodVendedor2Exit2(true) || !c.CodTransptExit2() ||
        !TipoVendaExit2(true) || !c.FValidaPrazo() || !TCamposCabecalhoDigEmNf(m_).CodProjExit2())
        return false;
    // Looked up after CodOperExit2 has accepted the code. The result can still be null, so each
    // rule below that uses it tests it first.
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = operacoes.BuscaPorCodigo(v.Texto(QStringLiteral("CodOper")).trimmed());
    const bool inclusao = m_.Quadro().OpcaoCab() == QLatin1String("I");
    const bool foraMunicipio = v.Texto(QStringLiteral("cbxForaMunicipio")) == QLatin1String("S");
    TDocumentosIcmsStDigEmNf icmsSt(m_);
    // An ICMS credit document needs both a valid reference date and a value above zero. The save
    // ends even after PInformaCreditamentoIcmsOp returns, so the clerk has to press OK again.
    if (icmsSt.OperacaoCreditamento() &&
        (!m_.Devolucao().DataCreditamentoIcmsOp().isValid() || !(m_.Devolucao().ValorCreditoIcmsOp() > 0))) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O Campo \"Período Referência\" e o campo \"Total ICMS OP\"\r devem "
                                                   "estar preenchidos."));
        icmsSt.PInformaCreditamentoIcmsOp();
        return false;
    }
    // This is advice only: the save goes on after the message.
    if (op && op->GetDevcmp() == QLatin1String("S")) {
        const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
        if (paranf && paranf->GetInformaimpostosdevolucao() == QLatin1String("S"))
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Você está informando uma operação de devolução de compra e os seus impostos (ICMS / IPI / ST) estão "
                "configurados para serem informados manualmente (Informar impostos manualmente para NF devolução de "
                "compras). Esta configuração não é aconselhável, principalmente com notas eletrônica, uma vez que os "
                "totais informados podem não conferir com os totais dos itens. O ideal é deixar o sistema calcular "
                "automaticamente o IPI, o ICMS, e a ST (caso necessário) informada manualmente, mas, item a item. "
                "Para isto há uma configuração no cadastro de tipo de operação. "));
    }
    if (!FConfirmaMunicipioServico(false))
        return false;
    // A code made of spaces counts as blank, and the field is emptied so that the spaces do not
    // stay in it.
    if (v.Texto(QStringLiteral("CodCliente")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do cliente não pode ficar em branco."));
        v.DefinirTexto(QStringLiteral("CodCliente"), {});
        v.Focar(QStringLiteral("CodCliente"));
        return false;
    }
    // Applies to new headers only; an existing header with such an operation can still be altered.
    if (inclusao && op && op->GetSomenteimportacao() == QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A operação escolhida é apenas para importação."));
        v.Focar(QStringLiteral("CodOper"));
        return false;
    }
    // The mark alone is not enough: the town has to have been chosen too, and the focus goes to
    // the button that chooses it.
    if (foraMunicipio && !municipioNFSeCab_) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Habilitada a tributação fora do município.\rPorém não foi "
                                                   "informada a cidade onde o serviço foi prestado."));
        v.Focar(QStringLiteral("btnMunicipio"));
        return false;
    }
    // Altered headers skip the question about the returned order; it is put when the document is
    // created.
    if (inclusao && !confirmaSemDevolucao())
        return false;
    if (!TEntregaFuturaDigEmNf(m_).FValidaEntregaFutura())
        return false;
    if (inclusao && !TEntregaFuturaDigEmNf(m_).FValidaContraNotaProdutor())
        return false;
    if (icmsSt.OperacaoApuracao() && !icmsSt.FConfereApuracaoST(m_.Devolucao().ApuracaoST().get()))
        return false;
    // A missing list and a list with no entries are both refused.
    if (icmsSt.OperacaoRestituicao() &&
        !(m_.Devolucao().RestituicoesST() && m_.Devolucao().RestituicoesST()->Count() > 0)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção. \rÉ necessário que seja informado nota de devolução para a "
                                                   "nota Restituição de ICMS ST\rpara dar sequência no preenchimento "
                                                   "desta nota."));
        // The selection opens only when there is no list yet; an existing empty list gets just the
        // message. Either way the save stops here, and the next OK checks the list again.
        if ((m_.Quadro().OpcaoCab() == QLatin1String("I") || m_.Quadro().OpcaoCab() == QLatin1String("A")) &&
            !m_.Devolucao().RestituicoesST())
            icmsSt.FSelecionaNotasRestituicaoST();
        return false;
    }
    return true;
}

void TGravacaoCabecalhoDigEmNf::avisaDevolucaoDaPropriaFilial()
{
    // Reads the loaded header and not the screen, so it has to run after FMontaSqlPedidoC has
    // shown the saved order.
    if (!m_.PedidoC())
        return;
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    if (!paranf || !paranf->GetUsaDevolucaoPorItem())
        return;
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = operacoes.BuscaPorCodigo(m_.PedidoC()->GetCodoper());
    if (!op || op->GetDevvenda() != QLatin1String("S"))
        return;
    TClienteDao clientes(m_.Conexao());
    const auto cliente = clientes.RetornaCliente(m_.PedidoC()->GetCodcliente());
    // Keeps the digits only, so that a number stored with dots, slash and dash equals the same
    // number stored without them.
    const auto digitos = [](const QString& Texto) {
        QString r;
        for (const QChar c : Texto)
            if (c.isDigit())
                r += c;
        return r;
    };
    const QString cnpjFilial = digitos(sessaoAtual::cnpjFilial());
    // The test for an empty branch number matters: a customer without a document also reduces to
    // an empty string and would otherwise match.
    if (cliente && !cnpjFilial.isEmpty() && digitos(cliente->GetCgccpf()) == cnpjFilial)
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O cliente da devolução está configurado com o CNPJ/CPF da filial!  \rNesta condição, "
                           "serão apresentados pedidos de ECF, NFC-e e CF-e/SAT\rde todos os cliente e não gerará "
                           "crédito."));
}

bool TGravacaoCabecalhoDigEmNf::confirmaSemDevolucao()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString tipo = QStringLiteral("TipoPedidoDevol"), numero = QStringLiteral("CodPedidoDevol");
    // The question is put only when both fields are visible and enabled; if the clerk cannot fill
    // one of them, the save goes on without asking.
    const bool emUso = v.Visivel(tipo) && v.Habilitado(tipo) && v.Visivel(numero) && v.Habilitado(numero);
    const bool tipoVazio = v.Texto(tipo).trimmed().isEmpty();
    // Half a pair counts as not informed: a type without a number, or a number without a type,
    // also leads to the question.
    if (!emUso || !(tipoVazio || v.Texto(numero).trimmed().isEmpty()))
        return true;
    if (TMessageUtil::Perguntar(QStringLiteral("Tipo de pedido de devolução ou o código do pedido de devolução não "
                                               "foram informados.\rDeseja informá-los?"))) {
        // The focus goes to the first of the two that is empty, the type before the number.
        v.Focar(tipoVazio ? tipo : numero);
        return false;
    }
    // Going on without the returned order of a sale may need a supervisor.
    const auto paranf = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanf();
    // The password dialog opens only when the parameter asks for it, since the conditions are
    // tested from left to right.
    if (paranf && paranf->GetSenhadevvenda() == QLatin1String("S") && !TMotorDigEmNf::Dialogos().SenhaAlcada()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Usuário ou senha não informados."));
        return false;
    }
    // What was half typed is dropped along with the remembered order. gravarRetorno prefers
    // codPedidoDevolucao_ to the number on the screen, so leaving it set could link a later header
    // to an order the clerk gave up.
    v.DefinirTexto(tipo, {});
    v.DefinirTexto(numero, {});
    codPedidoDevolucao_.clear();
    return true;
}

void TGravacaoCabecalhoDigEmNf::BtOkCabClick()
{
    // "E" only goes back to consultation and writes nothing here; modes other than "I" and "A" are
    // ignored.
    const QString modo = m_.Quadro().OpcaoCab();
    if (modo == QLatin1String("E")) {
        m_.Quadro().VoltaConsCab();
        return;
    }
    if (modo != QLatin1String("I") && modo != QLatin1String("A"))
        return;
    if (!validaCabecalho())
        return;

    IVisaoDigEmNf& v = m_.Visao();
    // Both are copied before the run because PGravaCamposPedidoC changes them: it can put a drawn
    // number on the screen and it empties the notes. Undoing the transaction restores the database
    // but not these.
    const QString numeroDigitado = v.Texto(QStringLiteral("CodPedido"));
    const QStringList observacoes = observacoes_;
    try {
        m_.Conexao()->ExecutarEmTransacao([&] { PGravaCamposPedidoC(modo); });
    } catch (const std::exception& e) {
        // Nothing of the header was kept: the clerk finds the fields as typed.
        v.DefinirTexto(QStringLiteral("CodPedido"), numeroDigitado);
        observacoes_ = observacoes;
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro durante a gravação do cabeçalho:\r") +
                                  MensagemDe(e));
        return;
    }

    // The saved header is shown in consultation; showing it loads the
    // document's sale for the tax engine.
    FMontaSqlPedidoC(cab::filial(), cab::kTipoPedido, digEmNf::CodPedido(v.Texto(QStringLiteral("CodPedido"))));
    // Works on the sale that showing the header has just loaded, so it cannot come before the
    // reload.
    if (modo == QLatin1String("A"))
        atualizaVendaAlterada();
    avisaDevolucaoDaPropriaFilial();
    m_.Quadro().VoltaConsCab();
    // An alteration ends here, with the navigation buttons enabled again; only a new header moves
    // on to items or billing.
    if (modo != QLatin1String("I")) {
        v.Habilitar(QStringLiteral("BtLeftCab"), true);
        v.Habilitar(QStringLiteral("BtRightCab"), true);
        return;
    }

    // Documents that carry no items go straight to billing; a freight
    // annulment stays in consultation.
    TCdopercDaoImpl operacoes(m_.Conexao());
    // If the operation is not found, FDocumentoSemItens answers false and the item step opens,
    // unless itensDaOrigem_ is set.
    const auto op = operacoes.BuscaPorCodigo(m_.PedidoC() ? m_.PedidoC()->GetCodoper() : QString());
    if (FDocumentoSemItens(op.get()))
        v.Clicar(QStringLiteral("BtFatCab"));
    else if (!(op && op->GetTpoperacao() == QLatin1String("B") && op->GetNotaAnulacaoFrete() == 1) && !itensDaOrigem_)
        v.Clicar(QStringLiteral("BtDown"));
}

// An altered header: the document's sale takes the customer typed, and the
// issuing object of a document with items is made again.
void TGravacaoCabecalhoDigEmNf::atualizaVendaAlterada()
{
    const QString cliente = m_.Visao().Texto(QStringLiteral("CodCliente"));
    if (m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vCabecalho) {
        TPedidoc& venda = *m_.VendaNF().VendaAtual()->vCabecalho;
        const TCliente* atual = venda.GetCliente().get();
        // A sale with no customer object is treated like one with another customer. Code and
        // object are replaced together, so that the sale does not hold one customer's code with
        // another's data.
        if (!atual || atual->GetCodcliente() != cliente) {
            venda.SetCodcliente(cliente);
            venda.SetCliente(std::shared_ptr<TCliente>(TClienteDao(m_.Conexao()).RetornaCliente(cliente)));
        }
    }
    // Comes after the customer exchange, so that the issuing object is not made while the sale
    // still holds the former customer.
    if (!m_.PedidoI().isEmpty())
        m_.DefinirDigitacaoEmissaoNfBO(m_.VendaNF().FCriaDocumentoImpostos());
}

bool TGravacaoCabecalhoDigEmNf::FDocumentoSemItens(const TCdoperc* Op)
{
    if (!Op)
        return false;
    const QString tipo = Op->GetTpoperacao();
    const bool c = tipo == QLatin1String("C"), d = tipo == QLatin1String("D"), a = tipo == QLatin1String("A");
    // One matching group is enough. Type "C" with Notacomplementovalor 1 fails the first group,
    // yet Nfajusteicmsst 4 still makes it a document without items, as 4 > 3. Type "D" with
    // NotaComplementoImportacao 1 and Nfajusteicmsst 3 matches none and goes to the item step. For
    // type "A" only the exact values "3" and 8 count.
    return (c && Op->GetNotacomplementovalor() != 1 && !Op->GetNotaComplementoFCP()) ||
           (d && Op->GetNotaComplementoImportacao() != 1) || (a && Op->GetNfeajuste() == QLatin1String("3")) ||
           ((c || d) && Op->GetNfajusteicmsst() > 3) || (a && Op->GetNfajusteicmsst() == 8);
}

QString TGravacaoCabecalhoDigEmNf::proximoNumero(bool Alinhar)
{
    TPedidocDaoImpl dao(m_.Conexao());
    return dao.GeraCodigoPedido(cab::filial(), Alinhar);
}

void TGravacaoCabecalhoDigEmNf::PedidoCAfterInsert()
{
    // With manual numbering the typed number stays. Otherwise the new number replaces what the
    // field holds, and it goes through the screen because preencherPedido reads it from there.
    if (!numeracaoAutomatica())
        return;
    m_.Visao().DefinirTexto(QStringLiteral("CodPedido"), proximoNumero(true));
}

void TGravacaoCabecalhoDigEmNf::preencherPedido(TPedidoc& p, const QString& Modo) const
{
    IVisaoDigEmNf& v = m_.Visao();
    // Reads a control without its outer spaces. Only the columns set below change in p; the rest
    // keep what the caller put there.
    const auto texto = [&](const char* Campo) { return v.Texto(QLatin1String(Campo)).trimmed(); };
    p.SetCodoper(texto("CodOper"));
    p.SetCodempresa(cab::filial());
    p.SetCodpedido(texto("CodPedido"));
    p.SetTipopedido(cab::kTipoPedido);
    // This value comes from the return data kept by Devolucao(), not from a header control.
    p.SetValorrestituicaoicmsst(m_.Devolucao().ValorRestituicaoST());
    p.SetPedidocliente(texto("PedidoCliente"));
    p.SetCodcliente(texto("CodCliente"));
    p.SetDatapedido(formatoBR::lerData(texto("DataPedido")).startOfDay());
    p.SetCodprazo(texto("CodPrazo"));
    p.SetCodvendedor(texto("CodVendedor"));
    p.SetComissao(cab::numero(texto("Comissao")));
    p.SetCodvendedor2(texto("CodVendedor2"));
    p.SetComissao2(cab::numero(texto("Comissao2")));
    p.SetCodtranspt(texto("CodTranspt"));
    // Notes made only of spaces count as none.
    if (texto("Observacao").isEmpty()) {
        p.SetObservacao1({});
    } else {
        // The first note is stored untrimmed, as typed. The other two come from entries 1 and 2 of
        // observacoes_, so that list must hold at least three strings whenever a note is typed.
        p.SetObservacao1(v.Texto(QStringLiteral("Observacao")));
        p.SetObservacao2(observacoes_[1]);
        p.SetObservacao3(observacoes_[2]);
    }
    p.SetDescontoperc(cab::numero(texto("DescontoPerc")));
    p.SetDescontovlr(cab::numero(texto("DescontoVlr")));
    p.SetPedidocompra(texto("EdPedidoCompra"));
    // The surcharge and the wholesale discount are set to zero at each save of the header, altered
    // ones included.
    p.SetVlracrescimo(0);
    p.SetDescontoAtacado(0);
    p.SetCodCNAE(texto("edtCodCNAE"));
    // Written on alterations as well, so a header saved here is marked as not billed.
    p.SetFaturado(QStringLiteral("N"));
    p.SetCodtvenda(texto("TipoVenda"));
    // An empty project becomes 0, and "12" becomes 12.
    p.SetCodproj(static_cast<int>(cab::numero(texto("CodProj"))));
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = operacoes.BuscaPorCodigo(p.GetCodoper());
    // The source note's number and series are stored only for type "C" operations that complement
    // a value or the FCP; for others these columns are not touched here.
    if (op && op->GetTpoperacao() == QLatin1String("C") &&
        (op->GetNotacomplementovalor() == 1 || op->GetNotaComplementoFCP())) {
        p.SetNumNFOrigCompl(texto("EdtNotaComplemento"));
        p.SetSerienforigem(texto("edSerieNfOrigem"));
    }
    // Runs after the source note's fields because, for a return of several orders, it writes the
    // series again.
    gravarRetorno(p, op.get());
    p.SetUsuario(cab::usuario());
    p.SetHora(relogio::agora().time().toString(QStringLiteral("hh:mm:ss")));
    Q_UNUSED(Modo);
}

void TGravacaoCabecalhoDigEmNf::gravarRetorno(TPedidoc& p, const TCdoperc* Op) const
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString tipo = v.Texto(QStringLiteral("TipoPedidoDevol")).trimmed();
    const QString numero = v.Texto(QStringLiteral("CodPedidoDevol")).trimmed();
    const bool visiveis = v.Visivel(QStringLiteral("TipoPedidoDevol")) && v.Visivel(QStringLiteral("CodPedidoDevol"));
    const bool variosPedidos = Op && Op->GetDevolucaovariospedidos() == QLatin1String("S");
    // An order remembered from the selection wins over the number in the field; the typed number
    // serves only when nothing is remembered.
    const QString escolhido = codPedidoDevolucao_.isEmpty() ? numero : codPedidoDevolucao_;
    // Covers an incomplete or hidden pair. With an empty type, number "000123" showing and an
    // operation with Devcmp "S", the header gets type "01" and the chosen order. If neither this
    // nor the several-orders case applies, p's return columns stay untouched.
    if (tipo.isEmpty() || numero.isEmpty() || !visiveis) {
        if (Op && Op->GetDevcmp() == QLatin1String("S") && v.Visivel(QStringLiteral("CodPedidoDevol")) &&
            !numero.isEmpty()) {
            p.SetTipopedidodevolucao(QStringLiteral("01"));
            p.SetCodpedidodevolucao(escolhido);
            return;
        }
        // A return of several orders needs no type on the screen, only a number; it goes on to
        // receive "VP" below.
        if (!(variosPedidos && !numero.isEmpty()))
            return;
    }
    // The marker "VP" takes precedence over a typed type: type "51" is stored as "VP" when the
    // operation accepts several orders, and as "51" when it does not.
    if (variosPedidos) {
        p.SetTipopedidodevolucao(QStringLiteral("VP"));
        p.SetSerienforigem(v.Texto(QStringLiteral("edSerieNfOrigem")).trimmed());
    } else {
        p.SetTipopedidodevolucao(tipo);
    }
    p.SetCodpedidodevolucao(escolhido);
}

void TGravacaoCabecalhoDigEmNf::PGravaCamposPedidoC(const QString& Modo)
{
    // Must run inside the transaction opened by BtOkCabClick: errors leave as exceptions, which is
    // what undoes the steps already written.
    const bool inclusao = Modo == QLatin1String("I");
    TPedidocDaoImpl dao(m_.Conexao());
    // An alteration starts from a copy of the loaded header, so columns without a control on the
    // form keep their values. A new header starts blank, even if another order is still loaded.
    TPedidoc p = inclusao || !m_.PedidoC() ? TPedidoc() : *m_.PedidoC();
    const QString clienteAnterior = inclusao || !m_.PedidoC() ? QString() : m_.PedidoC()->GetCodcliente();
    cab::soltarVinculos(p);

    IVisaoDigEmNf& v = m_.Visao();
    if (inclusao) {
        const bool automatica = numeracaoAutomatica();
        // Has to precede preencherPedido, which takes the order number from the field filled here.
        if (automatica)
            PedidoCAfterInsert();
        preencherPedido(p, Modo);
        // A number another station saved meanwhile is replaced by the next
        // free one; any other refusal is the database's.
        for (int tentativa = 0;; ++tentativa) {
            try {
                dao.InserePedido(p);
                break;
            } catch (const std::exception&) {
                // Retries only if the number was drawn automatically and the order now exists. The
                // first try plus ten more make eleven inserts at most; a failure with tentativa at
                // 10 is passed on.
                if (!automatica || tentativa >= 10 || !dao.ExistePedido(p.GetCodempresa(), cab::kTipoPedido, p.GetCodpedido()))
                    throw;
                p.SetCodpedido(proximoNumero(true));
                // The screen has to follow p: the repricing below and the reload after the
                // transaction both look up the order by this field.
                v.DefinirTexto(QStringLiteral("CodPedido"), p.GetCodpedido());
            }
        }
    } else {
        preencherPedido(p, Modo);
        // False means that no row was updated. The exception undoes the run, so no log or tax data
        // is left for a header that was not saved.
        if (!dao.AtualizaPedido(p))
            throw Exception(QStringLiteral("Pedido não cadastrado para esta empresa."));
        // The items follow only a real change of customer, made in a field the clerk could edit.
        if (v.Habilitado(QStringLiteral("CodCliente")) && p.GetCodcliente() != clienteAnterior)
            TCamposCabecalhoDigEmNf(m_).PAtualizaClienteItens();
    }

    // The request is cleared before it is served, so an exception in the repricing does not leave
    // it pending. The header row is already written at this point.
    if (repreciarItens_) {
        repreciarItens_ = false;
        PAtualizaPrecosTipoVenda();
    }

    // The log key joins branch, type, number, customer, the letter "V" and seller without
    // separators; branch "01" and order "000123" begin it as "0151000123".
    TSQLQuery log(m_.Conexao());
    PGravaMovLogDbx(QStringLiteral("PEDIDOC"),
                    p.GetCodempresa() + cab::kTipoPedido + p.GetCodpedido() + p.GetCodcliente() + QStringLiteral("V") +
                        p.GetCodvendedor(),
                    Modo, log, {});

    // The data of the ICMS ST documents and the row of an ICMS credit note
    // go with the header, or not at all.
    TDocumentosIcmsStDigEmNf icmsSt(m_);
    icmsSt.PChaveApuracaoST();
    icmsSt.PGravaApuracaoST();
    icmsSt.PChaveRestituicaoST();
    icmsSt.PGravaRestituicaoST();
    // Only for a new header: running it on alterations would repeat a step meant for the creation.
    if (inclusao)
        TCreditoIcmsDigEmNf(m_).PGravaCreditoNovoCabecalho(p.GetCodempresa(), p.GetCodpedido());

    PGravaNotaProdutorRural(p.GetCodempresa(), digEmNf::CodPedido(p.GetCodpedido()));

    // The service town is stored for any operation when the company's state is "DF"; elsewhere it
    // takes both operation type "1" and the use of CNAE.
    if (uFEmpresa_ == QLatin1String("DF") || (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("1") && utilizaCNAE_))
        PGravaMunicipioServico(p.GetCodempresa(), digEmNf::CodPedido(p.GetCodpedido()), cab::kTipoPedido);

    // Leaves three empty strings, not an empty list, because preencherPedido indexes entries 1 and
    // 2 at the next save.
    observacoes_ = QStringList(3);
}

// --- numbering, sellers, sale type ---------------------------------------

void TGravacaoCabecalhoDigEmNf::DsCdOpercDataChange(const QString& CodOper)
{
    // A blank code skips the search and is handled like an unknown one.
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = CodOper.trimmed().isEmpty() ? nullptr : operacoes.BuscaPorCodigo(CodOper.trimmed());
    IVisaoDigEmNf& v = m_.Visao();
    // Code and CFOPs are copied to the header only while the lookup has the focus, that is, when
    // the clerk is choosing there; in other cases the typed fields are left alone.
    if (op && v.Focado() == QLatin1String("MostraOperacao")) {
        v.DefinirTexto(QStringLiteral("CodOper"), op->GetCodoper());
        v.DefinirTexto(QStringLiteral("CFOPCabec"), op->GetNop());
        v.DefinirTexto(QStringLiteral("CFOPCabec2"), op->GetNop2());
    }
    // An unknown code keeps the previous operation type and description.
    if (op) {
        m_.Cabecalho().DefinirTpOperacaoAtual(op->GetTpoperacao());
        v.DefinirTexto(QStringLiteral("MostraOperacao"), op->GetDescricao());
    }
    // Type "A" selects "06"; other types, and no operation at all, select "51".
    tipoMovSerieOperacao_ =
        op && op->GetTpoperacao() == QLatin1String("A") ? QStringLiteral("06") : QStringLiteral("51");
}

void TGravacaoCabecalhoDigEmNf::CodClienteChange()
{
    IVisaoDigEmNf& v = m_.Visao();
    QString digitos;
    for (const QChar c : v.Texto(QStringLiteral("CodCliente")))
        if (c.isDigit())
            digitos += c;
    // "12a3" becomes "123". Writing only on a difference matters: should the write raise the
    // change again, the second pass finds nothing to remove and stops.
    if (digitos != v.Texto(QStringLiteral("CodCliente")))
        v.DefinirTexto(QStringLiteral("CodCliente"), digitos);
    if (digitos.isEmpty())
        v.DefinirTexto(QStringLiteral("MostraCliente"), {});
}

bool TGravacaoCabecalhoDigEmNf::CodVendedor2Exit2(bool ChamadoPeloOk)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodVendedor2");
    // The second seller is optional, and a disabled field is not checked.
    if (!v.Habilitado(campo) || v.Texto(campo).trimmed().isEmpty())
        return true;
    // Codes are searched with four places, so "7" is put back on the screen as "0007".
    const QString codigo = FStrZero(v.Texto(campo).trimmed(), 4);
    v.DefinirTexto(campo, codigo);
    TVendedorDaoImpl vendedores(m_.Conexao());
    const auto vendedor = vendedores.RetornaVendedor(codigo);
    // Only "N" means inactive; another value in Ativo passes.
    if (!vendedor || vendedor->GetAtivo() == QLatin1String("N")) {
        TMessageUtil::MostrarAlerta(vendedor ? QStringLiteral("Vendedor inativo!")
                                             : QStringLiteral("Vendedor não cadastrado!"));
        v.DefinirTexto(campo, {});
        v.Focar(campo);
        return false;
    }
    // On leaving the field the seller's own commission is proposed. During the save it is not, or
    // it would overwrite a commission the clerk had changed, and the focus would move.
    if (!ChamadoPeloOk) {
        v.DefinirTexto(QStringLiteral("Comissao2"), cab::textoNumero(vendedor->GetComissao()));
        v.Focar(QStringLiteral("Comissao2"));
    }
    v.DefinirTexto(QStringLiteral("MostraVendedor2"), vendedor->GetNome());
    return true;
}

void TGravacaoCabecalhoDigEmNf::escolheVendedor(const QString& Lookup, const QString& Codigo, const QString& Comissao)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString codigo = v.Texto(Lookup).trimmed();
    if (codigo.isEmpty())
        return;
    v.DefinirTexto(Codigo, codigo);
    TVendedorDaoImpl vendedores(m_.Conexao());
    const auto vendedor = vendedores.RetornaVendedor(codigo);
    // An unknown seller is not refused at this point: the code stays and the commission becomes 0.
    // Only an inactive one is turned down here.
    if (vendedor && vendedor->GetAtivo() == QLatin1String("N")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Vendedor desativado."));
        v.DefinirTexto(Codigo, {});
        return;
    }
    v.DefinirTexto(Comissao, cab::textoNumero(vendedor ? vendedor->GetComissao() : 0));
}

void TGravacaoCabecalhoDigEmNf::MostraVendedorClick()
{
    escolheVendedor(QStringLiteral("MostraVendedor"), QStringLiteral("CodVendedor"), QStringLiteral("Comissao"));
}

void TGravacaoCabecalhoDigEmNf::MostraVendedor2Click()
{
    escolheVendedor(QStringLiteral("MostraVendedor2"), QStringLiteral("CodVendedor2"), QStringLiteral("Comissao2"));
}

bool TGravacaoCabecalhoDigEmNf::TipoVendaExit2(bool ChamadoPeloOk)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("TipoVenda");
    if (v.Texto(campo).trimmed().isEmpty())
        return true;
    // For an imported order the sale type is emptied and the check still passes, so the message
    // does not stop the save.
    if (FImportadoDeCupomSat() || (m_.PedidoC() && m_.PedidoC()->GetTipopedidoimportado().trimmed() == QLatin1String("56"))) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Esse pedido é oriundo de uma importação, somente dados tributários poderão ser alterados."));
        v.DefinirTexto(campo, {});
        v.DefinirTexto(QStringLiteral("MostraTipoVenda"), {});
        return true;
    }
    // Padded before the search and the comparison below; otherwise "3" would differ from a stored
    // "0003" and reprice the items for nothing.
    const QString codigo = FStrZero(v.Texto(campo).trimmed(), 4);
    v.DefinirTexto(campo, codigo);
    TTipovendaDao tipos(m_.Conexao());
    const auto tipo = tipos.RetornaTipovenda(codigo, true);
    if (!tipo) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo de venda não cadastrado ou desativado."));
        v.DefinirTexto(campo, {});
        v.Focar(campo);
        return false;
    }
    v.DefinirTexto(QStringLiteral("MostraTipoVenda"), tipo->GetDescricao());
    // A cash sale type with payment term "030" is refused, and with "000" it passes. The focus
    // goes to the term, or to the sale type when the term is disabled.
    if (v.Habilitado(campo) && tipo->GetVendaavista() == QLatin1String("S") &&
        v.Texto(QStringLiteral("CodPrazo")).trimmed() != QLatin1String("000")) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O tipo de venda do pedido só aceita pagamento à vista. (Prazo \"000\")."));
        v.Focar(v.Habilitado(QStringLiteral("CodPrazo")) ? QStringLiteral("CodPrazo") : campo);
        return false;
    }
    const QString gravado = m_.PedidoC() ? m_.PedidoC()->GetCodtvenda() : QString();
    // Without a loaded header the stored type is empty, so any type counts as changed. An
    // unchanged type leaves a discount typed by the clerk as it is.
    if (codigo != gravado) {
        v.DefinirTexto(QStringLiteral("DescontoPerc"), cab::textoNumero(tipo->GetDescperc()));
        // The header's save reprices the items in its own run.
        repreciarItens_ = ChamadoPeloOk;
    }
    return true;
}

void TGravacaoCabecalhoDigEmNf::PAtualizaPrecosTipoVenda()
{
    IVisaoDigEmNf& v = m_.Visao();
    // Relies on the number on the screen being the final one, which holds because the insert loop
    // updates the field whenever it draws another.
    const digEmNf::CodPedido pedido(v.Texto(QStringLiteral("CodPedido")).trimmed());
    if (pedido.vazia())
        return;
    // Filled by the query below, which receives the customer on the screen along with the order's
    // key.
    QList<TPedidoi> itens;
    FMontaSqlPedidoI(cab::filial(), cab::kTipoPedido, pedido, digEmNf::CodCliente(v.Texto(QStringLiteral("CodCliente")).trimmed()), {},
                     {}, &itens);
    QStringList falhas;
    for (TPedidoi& item : itens) {
        // An item that cannot be repriced keeps its price; the others are
        // still repriced, in the run of the header's save.
        try {
            // The price is worked out inside the try as well, so a failure in the price rule is
            // listed for that item just like a failed update.
            const double preco = precoDoItem_(item);
            TPedidoiDaoImpl(m_.Conexao())
                .AtualizaPrecoUnitario(item.GetCodempresa(), item.GetTipopedido(), item.GetCodpedido(),
                                       item.GetId_Item(), preco);
        } catch (const std::exception& e) {
            falhas << item.GetCodprod().trimmed() + QStringLiteral(" - ") + MensagemDe(e);
        }
    }
    if (falhas.isEmpty())
        return;
    // Told once the run is kept (at once outside a run): no box waits
    // inside the transaction.
    const QString texto =
        QStringLiteral("Não foi possível atualizar o preço dos itens abaixo para o tipo de venda:\r") +
        falhas.join(QLatin1Char('\r'));
    // The text is captured by value because the message can be shown after this method has
    // returned.
    m_.Conexao()->AposConfirmar([texto] { TMessageUtil::MostrarAlerta(texto); });
}
