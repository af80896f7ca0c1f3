// The party fields of the header: customer, seller, payment term, carrier.
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"


#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

using namespace Qt::StringLiterals;

namespace {

// A customer of the branch itself (the CNPJ of the issuing branch), which
// the ST refund and ICMS credit notes require.
bool mesmoCnpjDaFilial(TSQLConnection* Conexao, const QString& CodEmpresa, const TCliente& Cliente)
{
    // Both documents go through FSomenteNumeros before they are compared, so the two sides have
    // the same form. The empty test keeps a customer without a document from matching a branch
    // whose own CNPJ came back empty.
    TFiliaisDao filiais(Conexao);
    QString cnpj;
    filiais.RetornaCnpj(CodEmpresa, cnpj);
    const QString doCliente = FSomenteNumeros(Cliente.GetCgccpf());
    return !doCliente.isEmpty() && doCliente == FSomenteNumeros(cnpj);
}

}  // namespace

// Replaces cliente_ even when nothing is found: the previous customer is destroyed and the member
// becomes null. A reference taken from *cliente_ before this call must not be used after it.
bool TCabecalhoDigEmNf::carregaCliente(const QString& CodCliente)
{
    TClienteDao dao(m_.Conexao());
    cliente_ = dao.RetornaCliente(CodCliente);
    return cliente_ != nullptr;
}

// An empty Mensagem shows nothing and only clears the code and name and moves the focus, for
// callers that have nothing more to tell. cliente_ itself is not reset, so a customer may stay
// loaded while the field is blank.
void TCabecalhoDigEmNf::recusaCliente(const QString& Mensagem, bool Informacao)
{
    auto& v = m_.Visao();
    if (!Mensagem.isEmpty()) {
        if (Informacao)
            TMessageUtil::MostrarInformacao(Mensagem);
        else
            TMessageUtil::MostrarAlerta(Mensagem);
    }
    v.DefinirTexto(u"CodCliente"_s, QString());
    v.DefinirTexto(u"MostraCliente"_s, QString());
    v.Focar(u"CodCliente"_s);
}

// The answer of the check is not needed here, since a refusal has already moved the focus. The
// notice below goes by whatever cliente_ holds, so it can also appear when the field was left
// without Enter.
void TCabecalhoDigEmNf::CodClienteExit()
{
    if (saiuComEnter())
        CodClienteExit2(u"CodCliente"_s);
    // Without its tax characteristic the customer's taxes cannot be asked
    // of the tax-data partner.
    if (cliente_ && cliente_->GetCaracteristica_Tributaria() == 99 &&
        TParceiroTributarioBO::NovaInstancia(m_.Conexao())->UtilizaParceiroTributario())
        TMessageUtil::MostrarInformacao(u"Característica tributária deste cliente não foi configurada.\r"
                                        u"Não será possível realizar a Integração Tributária."_s);
}

// Works in two stages. A blank code left with Enter opens the customer search, and the choice then
// goes through the same block as a typed code. That block loads cliente_ first, because later
// checks read the customer from the member, and it fills the header's defaults only after the
// customer's own checks have passed. A disabled field answers true with nothing checked.
bool TCabecalhoDigEmNf::CodClienteExit2(const QString& Sender)
{
    auto& v = m_.Visao();
    if (!v.Habilitado(u"CodCliente"_s))
        return true;
    const TCdoperc* op = operacao();
    const QString tipo = tpOperacaoAtual_;
    const bool creditoIcms = op && op->GetNotaCreditoICMS() == 1;
    const bool ressarcimentoST = op && tipo == u"C"_s && op->GetNfajusteicmsst() == 6;
    const QString msgRessarcimento =
        u"Para emitir uma NF-e de ressarcimento de ST, é necessário que o cliente informado tenha CNPJ igual ao do cadastro da filial que está emitindo a NF-e."_s;

    QString cod = v.Texto(u"CodCliente"_s).trimmed();
    // The search stays closed while the OK button has the focus, so a save with a blank code
    // reaches the refusal in the last branch instead of opening a dialog. A blank code left in
    // another way passes.
    if (cod.isEmpty() && saiuComEnter() && !focoEm(u"BtOkCab"_s)) {
        const QString escolhido = TMotorDigEmNf::Dialogos().PesquisaCliente().trimmed();
        // An empty choice is a cancelled search. The supplier link of an earlier customer is
        // dropped, the remembered key is set to 0, and false stops the caller.
        if (escolhido.isEmpty()) {
            codFornecCliente_.clear();
            m_.Quadro().DefinirUltimaTecla(0);
            v.Focar(u"CodCliente"_s);
            return false;
        }
        if (!carregaCliente(FStrZero(escolhido, 8))) {
            recusaCliente(u"Cliente não cadastrado."_s, true);
            return false;
        }
        codFornecCliente_ = cliente_->GetCodfornec();
        pessoaFJCliente_ = cliente_->GetPessoa_fj();
        // A blocked customer is refused only when the document generates receivables, while an
        // inactive one is refused in either case.
        if (geraReceber() && cliente_->GetClibloqueado() == S) {
            recusaCliente(u"Cliente bloqueado."_s);
            return false;
        }
        if (cliente_->GetAtivo() == u"N"_s) {
            recusaCliente(u"Cliente inativo."_s);
            return false;
        }
        // The code and name go to the screen before the foreign-customer check, which receives no
        // argument and has to work from the state of the form and the engine. When it refuses,
        // only the name is cleared and the code stays for the clerk to see.
        v.DefinirTexto(u"CodCliente"_s, cliente_->GetCodcliente());
        v.DefinirTexto(u"MostraCliente"_s, cliente_->GetNome());
        if (!m_.Tributos().FValidaClienteExterior()) {
            v.DefinirTexto(u"MostraCliente"_s, QString());
            return false;
        }
        if (ressarcimentoST && !mesmoCnpjDaFilial(m_.Conexao(), filial(), *cliente_)) {
            recusaCliente(msgRessarcimento);
            return false;
        }
        if (creditoIcms && !mesmoCnpjDaFilial(m_.Conexao(), filial(), *cliente_)) {
            recusaCliente(u"Para emitir uma NF-e de crédito de ICMS, é necessário que o cliente informado tenha CNPJ igual ao do cadastro da filial que está emitindo a NF-e."_s);
            return false;
        }
        // Handing the chosen code to cod makes the next block run for it too, so a customer picked
        // in the search meets every check that a typed one does.
        cod = cliente_->GetCodcliente().trimmed();
    }

    if (!cod.isEmpty()) {
        // A typed "123" becomes "00000123"; a code of nine characters is refused before any
        // lookup.
        if (!completaCodigo(cod, 8)) {
            recusaCliente(u"Cliente não cadastrado!"_s);
            return false;
        }
        v.DefinirTexto(u"CodCliente"_s, cod);
        // Emptied until the new customer has passed the checks below, so a refusal in between
        // cannot leave the supplier of the previous customer in place.
        codFornecCliente_.clear();
        TClienteDao dao(m_.Conexao());
        // FClienteApto gets its customer through this callback, where nullopt means that the code
        // does not exist. The lambda holds dao by reference and must not outlive this block. It
        // reads into a local, so cliente_ is still the earlier customer until carregaCliente runs
        // below.
        const TBuscaCliente busca = [&dao](const QString& Codigo) -> std::optional<TClienteValidacao> {
            const auto c = dao.RetornaCliente(Codigo);
            if (!c)
                return std::nullopt;
            TClienteValidacao r;
            r.Nome = c->GetNome();
            r.CliBloqueado = c->GetClibloqueado();
            r.Ativo = c->GetAtivo();
            return r;
        };
        if (!FClienteApto(cod, busca, geraReceber())) {
            recusaCliente({});
            return false;
        }
        if (!carregaCliente(cod)) {
            recusaCliente(u"Cliente não cadastrado."_s, true);
            return false;
        }
        // This reference lives only as long as cliente_ is not replaced. Of the methods called
        // below, clienteDoPedidoDevolvido may replace it, but it answers false whenever it does,
        // and the return that follows keeps cli from being read again.
        const TCliente& cli = *cliente_;
        if (creditoIcms && !mesmoCnpjDaFilial(m_.Conexao(), filial(), cli)) {
            recusaCliente(u"Para emitir uma NF-e de crédito de ICMS, é necessário que \r"
                          u"o cliente informado tenha CNPJ igual ao do cadastro da filial \r"
                          u"que está emitindo a NF-e."_s);
            return false;
        }
        if (!m_.Tributos().FValidaClienteExterior()) {
            v.DefinirTexto(u"MostraCliente"_s, QString());
            return false;
        }
        // The customer's default operation is used only when the header has none. Running the
        // operation's check here loads that operation before the tests that depend on it.
        if (v.Texto(u"CodOper"_s).trimmed().isEmpty() && !cli.GetTPOPadraoPrevenda().trimmed().isEmpty()) {
            v.DefinirTexto(u"CodOper"_s, cli.GetTPOPadraoPrevenda().trimmed());
            CodOperExit2();
        }
        // Fetched again because CodOperExit2 may just have changed the header's operation. For the
        // same reason the tests below read tpOperacaoAtual_ and not the copy taken at the top.
        op = operacao();
        if (op && tpOperacaoAtual_ == u"C"_s && op->GetNfajusteicmsst() == 3 && !FValidaEnderecoFilialCliente())
            return false;
        if (op && tpOperacaoAtual_ == u"C"_s && op->GetNfajusteicmsst() == 6 &&
            !mesmoCnpjDaFilial(m_.Conexao(), filial(), cli)) {
            recusaCliente(msgRessarcimento);
            return false;
        }
        // The apuração and crediting documents are addressed to the branch itself.
        TDocumentosIcmsStDigEmNf icmsSt(m_);
        if (icmsSt.OperacaoApuracao() && !icmsSt.FValidaCNPJDecreto47547())
            return false;
        if (icmsSt.OperacaoCreditamento() && !icmsSt.FValidaCNPJCreditamentoIcmsOp())
            return false;
        if (op && op->GetDevcmp() == S && !m_.Devolucao().FValidaAmarracaoClienteFornecedor()) {
            v.Focar(u"CodCliente"_s);
            return false;
        }
        // The branch and this customer must be ready for the electronic
        // invoice.
        if (!FValidaEmissaoNFe()) {
            v.Focar(u"CodCliente"_s);
            return false;
        }
        const QDateTime validade = cli.GetDt_valcad();
        // The renewal date itself already counts as expired: with a movement date of 10 May, a
        // renewal date of 10 May is refused and one of 11 May passes. An invalid or zero date
        // means that no expiry is checked.
        if (validade.isValid() && !datas::ehDataZero(validade) && validade.date() <= dataMovimento()) {
            recusaCliente(u"Data da renovação do cliente vencida em "_s + formatoBR::data(validade.date())
                              + u".\rPara que possa fazer orçamentos desse cliente, redefina uma nova data \r"
                                u"e renovação e altere o campo \"Renovar em\" no \"Cadastro de Clientes\"."_s,
                          true);
            return false;
        }
        // From here on the customer's data is published to the members and the screen. Checks that
        // still follow can refuse, but they then work with this customer's supplier and person
        // kind.
        codFornecCliente_ = cli.GetCodfornec();
        v.DefinirTexto(u"MostraCliente"_s, cli.GetNome());
        pessoaFJCliente_ = cli.GetPessoa_fj();

        if (!clienteDoPedidoDevolvido(cli.GetCodcliente()))
            return false;
        // The supplier requirement for consignment returns is tested only in header option "I";
        // under other options a customer without a supplier passes this point.
        if (m_.Quadro().OpcaoCab() == u"I"_s && op && cli.GetCodfornec().trimmed().isEmpty()) {
            if (op->GetDevconsignaovend() == S) {
                recusaCliente(u"Este cliente não pode ser utilizado para operações de \"Devolução de Consignação Não Vendida\", pois não foi associado a nenhum fornecedor."_s);
                return false;
            }
            if (op->GetDevconsig() == S) {
                recusaCliente(u"Este cliente não pode ser utilizado para operações de \"Devolução de Consignação\", pois o mesmo não foi associado a nenhum fornecedor."_s);
                return false;
            }
        }
        auto parafat = parametrosBO().RetornaParafat();
        if (parafat && parafat->GetPlacaveiculotransp() == S && v.Texto(u"CodTranspt"_s).trimmed().isEmpty())
            v.DefinirTexto(u"CodTranspt"_s, cli.GetCodtranspt());
        // The credit information appears only when the check runs for the field itself. A caller
        // that passes another control's name gets the same checks without that display.
        if (Sender == u"CodCliente"_s)
            PMostraInfCliente();

        if (!(m_.PedidoC() && m_.PedidoC()->GetTipopedidoimportado() == u"56"_s))
            aplicaTipoVendaCliente(cli);

        // Only leaving with Enter brings in the customer's own term, seller and carrier, so a
        // check run in another way keeps what the clerk typed. The term is also kept when the
        // order was imported from another. The seller is taken only if active, and its commission
        // then replaces the one shown. The carrier is replaced even when the field already holds
        // one.
        if (saiuComEnter()) {
            if (!m_.PedidoC() || m_.PedidoC()->GetCodpedidoimportado().trimmed().isEmpty())
                v.DefinirTexto(u"CodPrazo"_s, cli.GetCodprazo());
            const QString vendedor = cli.GetCodvendend1().trimmed();
            if (!vendedor.isEmpty()) {
                TVendedorDaoImpl vendedores(m_.Conexao());
                const auto vend = vendedores.RetornaVendedor(FStrZero(vendedor, 4));
                if (vend && vend->GetAtivo() == S) {
                    v.DefinirTexto(u"CodVendedor"_s, vend->GetCodvendedor());
                    CodVendedorExit2(false);
                }
            }
            v.DefinirTexto(u"CodTranspt"_s, cli.GetCodtranspt());
        }

        valorDocumentoCliente_ = formatoBR::lerNumero(v.Texto(u"ValorTotal"_s)).value_or(0);
        // The delivery place comes first, then the customer's delivery state, then the registered
        // state. With no delivery place, a delivery state "RJ" and a registered state "SP", the
        // destination is "RJ". The interstate tests below depend on this value.
        uFDestino_ = !uFLocalEntrega_.trimmed().isEmpty()      ? uFLocalEntrega_
                     : !cli.GetEstadoent().trimmed().isEmpty() ? cli.GetEstadoent()
                                                               : cli.GetEstado();
        const QString cfop1 = v.Texto(u"CFOPCabec"_s);
        const QString cfop2 = v.Texto(u"CFOPCabec2"_s);
        if (!FValidaCFOPDestino(tpOperacaoAtual_, cfop1, cli.GetTipocliente(), cli.GetEstadoent()))
            return false;
        // The second pair is present when it holds a code: an operation
        // without one keeps the empty mask ("    /    ").
        if (!QString(cfop2).remove(u'/').trimmed().isEmpty() &&
            !FValidaCFOPDestino(tpOperacaoAtual_, cfop2, cli.GetTipocliente(), cli.GetEstadoent()))
            return false;

        const bool outroEstado = uFDestino_ != m_.GravacaoCab().UFEmpresa();
        const bool consumidorFinal = cli.GetTipocliente() == u"0"_s;
        // A CFOP starting with 5 is an outgoing and one starting with 1 an incoming operation
        // inside the state: "5102" is internal, "6102" is not.
        const auto interno = [](const QString& Cfop) {
            return Cfop.startsWith(u'5') || Cfop.startsWith(u'1');
        };
        const bool cfopInterno = interno(cfop1) || interno(cfop2);
        // The equality tells that the destination came from the delivery place. That case is
        // refused for a final consumer with an internal CFOP, and the focus goes to the operation,
        // which brings the CFOP. When the other state is the customer's own, the same combination
        // only gets the notice at the end of this block.
        if (outroEstado && uFDestino_ == uFLocalEntrega_ && consumidorFinal && cfopInterno) {
            TMessageUtil::MostrarAlerta(textoEntregaInterestadual());
            v.Focar(u"CodOper"_s);
            return false;
        }
        // A branch under Simples Nacional is not asked for the state's rate. For the others a
        // state missing from the register is refused just like one with a zero rate.
        if (outroEstado && !m_.GravacaoCab().CRTSimplesNacional() && !aliquotaEstadoCadastrada(uFDestino_)) {
            TMessageUtil::MostrarAlerta(u"Não foi identificado a alíquota de ICMS no cadastro do estado \""_s +
                                        uFDestino_ +
                                        u"\".\rFavor alterar o cadastro do estado e informar a devida aliquota."_s);
            v.Focar(u"CodCliente"_s);
            return false;
        }
        if (outroEstado && consumidorFinal && cfopInterno)
            TMessageUtil::MostrarInformacao(u"O cliente é de UF diferente da UF de emissão da NF.\r"
                                            u"A operação será permitida por se tratar de consumidor final."_s);
    } else if (focoEm(u"BtOkCab"_s)) {
        TMessageUtil::MostrarAlerta(u"Código do cliente não pode ficar em branco."_s);
        v.Focar(u"CodCliente"_s);
        return false;
    }

    // cliente_ may still hold an earlier customer when the field is blank, so the text is tested
    // as well before that customer's documents are checked.
    if (cliente_ && !v.Texto(u"CodCliente"_s).trimmed().isEmpty()) {
        if (!FValidaCPFCNPJCliente() || !FValidaIECliente()) {
            v.Focar(u"CodCliente"_s);
            return false;
        }
    }
    v.Habilitar(u"btnSelNFEmitidas"_s, !v.Texto(u"CodOper"_s).trimmed().isEmpty() && m_.Quadro().OpcaoCab() != u"E"_s &&
                                           !(m_.CdOperc() && m_.CdOperc()->GetNfajusteicmsst() == 3));
    return true;
}

// The customer's sale type fills the header's once per document, and the
// clerk may change it only where the settings let the customer's type be
// changed.
void TCabecalhoDigEmNf::aplicaTipoVendaCliente(const TCliente& Cliente)
{
    auto& v = m_.Visao();
    auto paranf = parametrosBO().RetornaParanf();
    const bool permiteAlterar = paranf && paranf->GetPermiteAlterarTpvCliente() == 1;
    const QStringList campos{u"TipoVenda"_s, u"MostraTipoVenda"_s, u"BtTipoVenda"_s, u"LabelTpvenda"_s};
    if (!Cliente.GetCodtvenda().trimmed().isEmpty()) {
        // The flag makes this happen once: if the clerk later empties the field, another pass does
        // not fill it again. A type already typed, or the use of a DAV, also prevents the fill.
        if (!tipoVendaClienteAplicado_ && !m_.FVerificaUtilizacaoDAV() && v.Texto(u"TipoVenda"_s).trimmed().isEmpty()) {
            v.DefinirTexto(u"TipoVenda"_s, Cliente.GetCodtvenda().trimmed());
            tipoVendaClienteAplicado_ = true;
        }
        v.DefinirTexto(u"MostraTipoVenda"_s, v.Texto(u"TipoVenda"_s));
        for (const QString& c : campos)
            v.Habilitar(c, permiteAlterar);
    } else {
        // Stays false when the settings forbid the change or the query raises, and the fields are
        // then disabled. With active types available they are left as they were, not enabled here.
        bool existemAtivos = false;
        if (permiteAlterar) {
            try {
                existemAtivos = TTipovendaDao(m_.Conexao()).ExisteAtivo();
            } catch (const EMovanta& e) {
                TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao verificar se existe tipo de venda."_s + u"\r"_s
                                            + e.Message());
            }
        }
        if (!existemAtivos)
            for (const QString& c : campos)
                v.Habilitar(c, false);
    }
    const QString tipoVenda = v.Texto(u"TipoVenda"_s).trimmed();
    if (tipoVenda.isEmpty())
        return;
    TTipovendaDao tipos(m_.Conexao());
    const auto tv = tipos.RetornaTipovenda(tipoVenda);
    // The sale type's discount fills the header only where the discount there is zero, blank or
    // unreadable. With a type at 5 percent, an empty field receives 5 with two decimals, while a
    // typed 3 stays.
    if (tv && tv->GetDescperc() > 0 && formatoBR::lerNumero(v.Texto(u"DescontoPerc"_s)).value_or(0) == 0)
        v.DefinirTexto(u"DescontoPerc"_s, formatoBR::numero(tv->GetDescperc(), 2));
}

// A document that returns an order is issued to that order's customer; a
// fiscal coupon's customer may differ, with no discount on the receivables
// nor credit then.
bool TCabecalhoDigEmNf::clienteDoPedidoDevolvido(const QString& CodCliente)
{
    auto& v = m_.Visao();
    const QString tipo = v.Texto(u"TipoPedidoDevol"_s).trimmed();
    const QString pedido = v.Texto(u"CodPedidoDevol"_s).trimmed();
    const bool devolucaoVenda = m_.CdOperc() && m_.CdOperc()->GetDevvenda() == S;
    // There is nothing to compare when the operation is marked as a sale return, when no order is
    // given, when its fields are hidden or disabled, or when the type is not 51, 55 or 56. The
    // customer then passes.
    if (devolucaoVenda || pedido.isEmpty() || !v.Habilitado(u"CodPedidoDevol"_s) || !v.Visivel(u"CodPedidoDevol"_s)
        || !v.Habilitado(u"TipoPedidoDevol"_s) || !umDe(tipo, {u"51", u"55", u"56"}))
        return true;
    const QString codPedido = FStrZero(pedido, 8);
    TPedidocDaoImpl pedidos(m_.Conexao());
    if (pedidos.PedidoDoCliente(filial(), tipo, codPedido, CodCliente))
        return true;
    if (tipo == u"56"_s) {
        auto paratlm = parametrosBO().RetornaParatlm();
        if (!(paratlm && paratlm->GetDevolsemprecredito() == S))
            TMessageUtil::MostrarInformacao(u"O cliente da devolução está diferente do informado na venda ECF.\r"
                                            u"Nesta condição o sistema não dará descontos no contas a receber\r"
                                            u"nem gerará crédito."_s);
        return true;
    }
    TMessageUtil::MostrarInformacao(
        u"O cliente não pode ser diferente daquele que foi informado no pedido que está sendo devolvido."_s);
    // The returned order's own customer is put in place of the wrong one, yet the answer is still
    // false: the substitute has not been through the checks, so the clerk must leave the field
    // again. If that customer cannot be found, the field is emptied.
    const QString doPedido = pedidos.ClienteDoPedido(filial(), tipo, codPedido).toString().trimmed();
    if (doPedido.isEmpty() || !carregaCliente(doPedido)) {
        recusaCliente({});
        return false;
    }
    v.DefinirTexto(u"CodCliente"_s, cliente_->GetCodcliente());
    v.DefinirTexto(u"MostraCliente"_s, cliente_->GetNome());
    v.Focar(u"CodCliente"_s);
    return false;
}

bool TCabecalhoDigEmNf::aliquotaEstadoCadastrada(const QString& Estado)
{
    TEstadosDao estados(m_.Conexao());
    const auto e = estados.Busca(Estado);
    return e && e->GetAliqicm() > 0;
}

void TCabecalhoDigEmNf::CodVendedorExit()
{
    if (saiuComEnter())
        CodVendedorExit2(false);
}

// Expects a code already padded, and empties only the caller's string; clearing the screen is left
// to the caller. Only the status "N" is refused here, while CodVendedorExit2 goes on to ask for
// "S".
bool TCabecalhoDigEmNf::ValidaVendedorAtivo(QString& CodVendedor)
{
    TVendedorDaoImpl dao(m_.Conexao());
    const auto vendedor = dao.RetornaVendedor(CodVendedor);
    QString recusa;
    if (!vendedor)
        recusa = u"Vendedor não cadastrado!"_s;
    else if (vendedor->GetAtivo() == u"N"_s)
        recusa = u"Vendedor inativo!"_s;
    if (recusa.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(recusa);
    CodVendedor.clear();
    return false;
}

bool TCabecalhoDigEmNf::CodVendedorExit2(bool MantemComissao)
{
    auto& v = m_.Visao();
    if (!v.Habilitado(u"CodVendedor"_s))
        return true;
    QString cod = v.Texto(u"CodVendedor"_s).trimmed();
    if (cod.isEmpty()) {
        const TCdoperc* op = operacao();
        const QString tipo = tpOperacaoAtual_;
        // Operations that may go without a seller. A blank code is otherwise accepted only while
        // the seller lookup has the focus, since the clerk may be about to choose there.
        const bool dispensa =
            op
            && (op->GetDevcmp() == S || (tipo == u"C"_s && op->GetNotaComplementoFCP())
                || (tipo == u"C"_s && (op->GetNfajusteicmsst() == 6 || op->GetNfajusteicmsst() == 7))
                || (tipo == u"B"_s && op->GetNotaAnulacaoFrete() == 1) || op->GetNotaCreditoICMS() == 1);
        if (!focoEm(u"MostraVendedor"_s) && !dispensa) {
            TMessageUtil::MostrarAlerta(u"O código do vendedor não pode ficar em branco."_s);
            v.Focar(u"CodVendedor"_s);
            return false;
        }
        return true;
    }
    // Answers false so that each refusal below can clear, focus and return in one statement. It
    // shows no message of its own.
    const auto recusa = [&] {
        v.DefinirTexto(u"CodVendedor"_s, QString());
        v.DefinirTexto(u"MostraVendedor"_s, QString());
        v.Focar(u"CodVendedor"_s);
        return false;
    };
    if (!completaCodigo(cod, 4)) {
        TMessageUtil::MostrarAlerta(u"Vendedor não cadastrado!"_s);
        return recusa();
    }
    v.DefinirTexto(u"CodVendedor"_s, cod);
    TVendedorDaoImpl dao(m_.Conexao());
    if (!ValidaVendedorAtivo(cod))
        return recusa();
    const auto ativoNaLista = [&dao](const QString& Codigo) {
        const auto vend = dao.RetornaVendedor(Codigo);
        return vend && vend->GetAtivo() == S;
    };
    if (!FValidaVendedor(cod, true, ativoNaLista))
        return recusa();
    const auto vendedor = dao.RetornaVendedor(cod);
    // The save passes true and keeps a commission the clerk has changed; leaving the field passes
    // false and takes the rate from the seller's register.
    if (!MantemComissao)
        v.DefinirTexto(u"Comissao"_s, formatoBR::numero(vendedor->GetComissao(), 2));
    v.DefinirTexto(u"MostraVendedor"_s, cod);
    return true;
}

void TCabecalhoDigEmNf::CodPrazoExit()
{
    if (saiuComEnter())
        FValidaPrazo();
}

// A blank term skips the register checks but still meets the rule for the walk-in customer below.
// The regime check comes last and runs only for a term that was accepted.
bool TCabecalhoDigEmNf::FValidaPrazo()
{
    auto& v = m_.Visao();
    if (!v.Habilitado(u"CodPrazo"_s))
        return true;
    const auto recusa = [&](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        v.DefinirTexto(u"CodPrazo"_s, QString());
        v.DefinirTexto(u"MostraPrazo"_s, QString());
        v.Focar(u"CodPrazo"_s);
        return false;
    };
    QString cod = v.Texto(u"CodPrazo"_s).trimmed();
    if (!cod.isEmpty()) {
        if (!completaCodigo(cod, 3) || !FPrazoValido(cod))
            return recusa(u"Código do prazo não cadastrado ou desativado."_s);
        // FLocPrazo receives no code, so the padded one is written to the field before it is
        // called.
        v.DefinirTexto(u"CodPrazo"_s, cod);
        if (!FLocPrazo())
            return recusa(u"O prazo informado não consta no cadastro deste cliente."_s);
    }
    auto parafat = parametrosBO().RetornaParafat();
    const QString cliente = v.Texto(u"CodCliente"_s).trimmed();
    if (parafat && parafat->GetGeranfclienteav() == S && !cliente.isEmpty()
        && cliente == parafat->GetClienteav().trimmed()) {
        v.DefinirTexto(u"MostraCliente"_s, u"CLIENTE AVULSO"_s);
        if (geraReceber()) {
            auto paracad = parametrosBO().RetornaParacad();
            const bool aVistaLiquidado = paracad && paracad->GetLiquidardocavistarec() == u"2"_s;
            // With receivables, the walk-in customer is accepted only on term "000" and with the
            // setting at "2". Term "030" is refused, and so is a blank term, because it is not
            // "000".
            if (!(cod == u"000"_s && aVistaLiquidado))
                return recusa(u"Você não pode gerar pedido que gere contas \ra receber para cliente avulso."_s);
        }
    }
    v.DefinirTexto(u"MostraPrazo"_s, cod);
    m_.RegimeAmbiente().PValidaPrazoRegimeCaixa();
    return true;
}

void TCabecalhoDigEmNf::CodTransptExit()
{
    if (saiuComEnter())
        CodTransptExit2();
}

// The carrier is optional: a blank code passes, and so does a disabled field.
bool TCabecalhoDigEmNf::CodTransptExit2()
{
    auto& v = m_.Visao();
    QString cod = v.Texto(u"CodTranspt"_s).trimmed();
    if (!v.Habilitado(u"CodTranspt"_s) || cod.isEmpty())
        return true;
    const bool cabe = completaCodigo(cod, 4);
    TTransptDao dao(m_.Conexao());
    // A code too long for its width is refused without a lookup, because completaCodigo leaves it
    // unpadded.
    if (!cabe || !dao.RetornaTransportadora(cod)) {
        TMessageUtil::MostrarAlerta(u"Código da transportadora não cadastrada."_s);
        v.DefinirTexto(u"CodTranspt"_s, QString());
        v.Focar(u"CodTranspt"_s);
        return false;
    }
    v.DefinirTexto(u"CodTranspt"_s, cod);
    // While the OK button has the focus a save is under way, so the focus must not be moved on to
    // the notes field.
    if (!focoEm(u"BtOkCab"_s)) {
        v.DefinirTexto(u"MostraTransportadora"_s, cod);
        v.Focar(u"Observacao"_s);
    }
    return true;
}
