// The issuing form's activation and its keys.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/setup/consultas_preparacao_fatura.h"
#include "invoicing/issuing/setup/idenmoe_dao.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/estoque/series/ctpermu_dao.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace {

// The names are plain Latin-1 literals passed to Habilitar one by one, in list order. A name
// repeated in a later call simply takes the later state, which FormActivate relies on.
void habilitaTodos(IVisaoFatura& v, std::initializer_list<const char*> Controles, bool Sim)
{
    for (const char* c : Controles)
        v.Habilitar(QString::fromLatin1(c), Sim);
}

}  // namespace

// Returns 0 unless the loaded order is the one asked for and was imported from a document of type
// "55"; a missing order also gives 0. FormActivate opens DescRec only when the result is exactly
// 0, so any settled credit found here locks it.
double TPreparacaoFatura::FRetCreditoPreVendaImportada(const QString& CodPedido)
{
    const TPedidoc* ped = m_.Entrada().PedidoC();
    if (!ped || ped->GetCodpedido() != CodPedido || ped->GetTipopedidoimportado() != QLatin1String("55"))
        return 0;
    // The sum is looked up under the imported document's type and code, not under those of the
    // current order.
    return TCreditosDaoImpl(m_.Conexao())
        .SomaBaixadosNoDocumento(TMotorFatura::Filial(), ped->GetTipopedidoimportado(), ped->GetCodpedidoimportado());
}

// Sets the controls from the operation, the parameters and the order. The order of the steps
// matters: several controls are set more than once and the last call wins, so the broad rules come
// first and the exceptions after them.
void TPreparacaoFatura::FormActivate()
{
    IDocumentoEntrada& e = m_.Entrada();
    // In mode "L" nothing is filled in or switched; the controls stay as they were.
    if (e.Modo() == QLatin1String("L"))
        return;
    IVisaoFatura& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    // Stands in when the entry has no operation, so the tests below read default values instead of
    // a null pointer. It has to outlive op, which may refer to it.
    const TCdoperc vazia;
    const TCdoperc& op = e.CdOperc() ? *e.CdOperc() : vazia;
    const QString tipo = e.TpOperacao();
    auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();
    if (!parafat)
        parafat = std::make_shared<const TParafat>();
    // The match is exact and case-sensitive: an empty value or "s" does not count as "S".
    auto um = [](const QString& Valor, const char* Letra) { return Valor == QLatin1String(Letra); };

    v.DefinirTexto(QStringLiteral("NumOrdem"), e.Campos().CodPedido);
    v.DefinirTexto(QStringLiteral("Dt_Emissao"), formatoBR::data(TMotorFatura::DataMovimento()));

    // The currency: always the one the order has; alone, it is "01".
    habilitaTodos(v, {"CodMoeda", "MostraMoeda"}, false);
    // With no currency or with two or more on file, the code already in the field is left alone.
    if (TIdenmoeDao(cn).ContaMoedas() == 1)
        v.DefinirTexto(QStringLiteral("CodMoeda"), QStringLiteral("01"));

    // The used goods taken in exchange.
    valorPermuta_ = 0;
    // The reset above runs on each activation, so a value from an earlier one does not survive
    // when the parameter is off.
    if (um(parafat->GetControleserie(), "S"))
        valorPermuta_ = TCtpermuDao(cn).ValorUsadoDoPedido(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                                                             e.Campos().CodPedido);

    // Freight, other expenses and insurance of services; complements may
    // carry freight anyway.
    if (um(tipo, "1") || m_.Checagens().FNaoExisteItemProduto())
        habilitaTodos(v,
                      {"TipoFrete", "LbValorFrete", "Frete", "lbAutonomoPorConta", "TipoFreteAutonomo", "lbOutrasDesp",
                       "OutrasDespesas", "lbSeguro", "Seguro"},
                      false);
    // Undoes part of the block above, so it must follow it. Type "1" never gets here; a "C" or "D"
    // without product items does, and regains the freight fields while other expenses and
    // insurance stay off.
    if (!um(op.GetNfeajuste(), "1") && op.GetNfajusteicmsst() != 1 && op.GetNfajusteicmsst() != 2 &&
        ((um(tipo, "C") && !op.GetNotacomplementodifal()) || (um(tipo, "D") && !um(op.GetAntecipaicmsarroz(), "S"))))
        habilitaTodos(v, {"TipoFrete", "LbValorFrete", "Frete"}, true);

    // Financial discount, bank and wallet.
    if (!um(parafat->GetDescfinancnf(), "S"))
        v.Habilitar(QStringLiteral("DescRec"), false);
    else
        v.Habilitar(QStringLiteral("DescRec"), FRetCreditoPreVendaImportada(e.Campos().CodPedido) == 0);
    habilitaTodos(v, {"CbxCarteira", "CBxBanco"}, um(parafat->GetPedirbancocartnf(), "S"));

    // The cash accounts the lookup offers: credit accounts for a sale,
    // debit ones for an entry or a sales return.
    v.DefinirLista(QStringLiteral("MostraContaCxa"),
                   TConsultasPreparacaoFatura(cn).ContasCaixa(!um(tipo, "A") && !um(op.GetDevvenda(), "S")
                                                                  ? QStringLiteral("C")
                                                                  : QStringLiteral("D")));

    // One discount form at a time.
    const double perc = m_.Numero(QStringLiteral("DescontoPerc"));
    const double valor = m_.Numero(QStringLiteral("DescontoVlr"));
    // A reduced ICMS base shuts out both discount forms, whatever was typed.
    if (m_.Totais().FICMSBaseReduzida()) {
        habilitaTodos(v, {"Label5", "DescontoPerc", "Label13", "DescontoVlr"}, false);
    } else {
        // Complements ("C") and type "D" take no discount, so their fields and labels go off
        // together.
        const bool desconto = !um(tipo, "C") && !um(tipo, "D");
        habilitaTodos(v, {"DescontoPerc", "DescontoVlr", "Label5", "Label13"}, desconto);
        if (desconto) {
            // Each field is locked by a positive amount in the other. With 5 in DescontoPerc and 0
            // in DescontoVlr, only the percentage stays open; with both at 0, both stay open.
            v.Habilitar(QStringLiteral("DescontoVlr"), !(perc > 0));
            v.Habilitar(QStringLiteral("DescontoPerc"), !(valor > 0));
        }
    }

    // An order brought in from a SAT coupon keeps the coupon's discount.
    if (m_.Checagens().FPedidoImportadoCupomSAT())
        habilitaTodos(v, {"DescontoPerc", "DescontoVlr"}, false);

    // Import and export data.
    if (!um(tipo, "D") || op.GetNotaComplementoImportacao() != 1)
        v.Habilitar(QStringLiteral("btItensImportacao"), m_.Impostos().FOperacaoImportacao());
    // This step only enables: a result of 1 or less leaves the button in its present state.
    if (configuracoesFiscais::FOperacaoExportacao(cn, op.GetCodoper()) > 1)
        v.Habilitar(QStringLiteral("btItensExportacao"), true);

    // Payment forms: a blocked customer has none; a typed term keeps them.
    const TCliente* cli = e.Cliente();
    // Without a customer the else branch decides, as for one that is not blocked.
    if (cli && um(cli->GetClibloqueado(), "S")) {
        v.Habilitar(QStringLiteral("btnFormaPagamento"), false);
        v.Mostrar(QStringLiteral("sbInformacaoPrazo"), false);
    } else {
        bool formas = false;
        // A term code with no memorised term turns the forms off; a blank code, or any memorised
        // term, allows them if the operation uses them. A "C" with adjustment 3 keeps false.
        if (!(um(tipo, "C") && op.GetNfajusteicmsst() == 3))
            formas = um(op.GetUsaformadepagamento(), "S") &&
                     (e.Campos().CodPrazo.trimmed().isEmpty() || !e.CodPrazoMemorizado().isEmpty());
        v.Habilitar(QStringLiteral("btnFormaPagamento"), formas);
        // The notice shows exactly when the button is off, except for a blocked customer, who gets
        // neither.
        v.Mostrar(QStringLiteral("sbInformacaoPrazo"), !formas);
    }

    // The NF-e preview is for plain sales on an NF-e branch.
    if (!m_.Transporte().FPermitePrevisualizacaoNFe()) {
        v.Mostrar(QStringLiteral("btnPrevisaoImpostos"), false);
        v.Mostrar(QStringLiteral("btnAjuda"), false);
    }

    // Kept last because adjustment 7 passes the freight test above, which may have just enabled
    // TipoFrete for this "C".
    if (um(tipo, "C") && op.GetNfajusteicmsst() == 7)
        habilitaTodos(v,
                      {"TipoFrete", "DescRec", "ContasRec", "IcmsSubsTrib", "BaseCalcSubsTrib", "VlrIcmsDeson",
                       "DescontoVlr", "DescontoPerc", "BaseIcm", "ValorIcm", "BaseIpi", "ValorIpi", "NotaComplemento",
                       "labNFOrigCompl", "edSerieNfOrigem", "lblSerieNFOrig", "edtPercMVA", "lblMVA"},
                      false);
}

// Turns a key into an action for the caller to carry out; closing is the one thing done here
// directly.
TPreparacaoFatura::TAcaoTecla TPreparacaoFatura::FormKeyDown(int Tecla, const TEstadoTeclado& Estado)
{
    // A key that arrives while another is still being handled is ignored before ultimaTecla_ is
    // touched, so it can neither start a second close nor replace the recorded key.
    if (tratandoTecla_)
        return TAcaoTecla::Nenhuma;
    tratandoTecla_ = true;
    // Clears the flag on every way out, exceptions included; left set, it would make the form
    // ignore all later keys.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{tratandoTecla_};
    // Recorded before the switch because MostraMoedaEnter and MostraMoedaCloseUp read it later.
    ultimaTecla_ = Tecla;
    if (m_.Execucao().FFaturando()) {
        // While invoicing runs, keys do nothing and are not remembered either.
        ultimaTecla_ = 0;
        return TAcaoTecla::Nenhuma;
    }
    switch (Tecla) {
        case 13:
            // In a memo, Enter is left to the control instead of moving the focus on.
            return Estado.MemoFocado ? TAcaoTecla::Nenhuma : TAcaoTecla::Proximo;
        case 27:
            // An open currency list takes Esc first, so that key press does not close the form.
            if (Estado.MoedaAberta)
                return TAcaoTecla::LimparMoeda;
            // Esc closes only while btOk is enabled.
            if (m_.Visao().Habilitado(QStringLiteral("btOk")))
                FormClose();
            return TAcaoTecla::Nenhuma;
        case 38:
            // Up moves back a field only where the focused control has no use for the arrow
            // itself.
            if (!Estado.ListaAberta && !Estado.MemoFocado && !Estado.SelecaoFocada)
                return TAcaoTecla::Anterior;
            return TAcaoTecla::Nenhuma;
        default:
            return TAcaoTecla::Nenhuma;
    }
}

// Zero means no key is held, so a later focus change or list close is not put down to an old key.
void TPreparacaoFatura::FormKeyUp()
{
    ultimaTecla_ = 0;
}

// True only when Enter is the last recorded key and no currency code is filled in; arriving by
// mouse after the key was released gives false.
bool TPreparacaoFatura::MostraMoedaEnter()
{
    return ultimaTecla_ == 13 && m_.Visao().Texto(QStringLiteral("CodMoeda")).isEmpty();
}

// False when the list closed on Enter or Esc. After FormKeyUp the recorded key is 0, so a choice
// by mouse gives true.
bool TPreparacaoFatura::MostraMoedaCloseUp()
{
    return ultimaTecla_ != 13 && ultimaTecla_ != 27;
}
