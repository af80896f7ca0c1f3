/*
 * Fills the billing form from the order being closed, reacts when the operator switches between
 * invoice and plain order, and closes the form again. Create runs the long set-up sequence,
 * reading the order, operation, branch and parameter rows and handing the tax, total, stock,
 * payment and text work to the other topics of the same engine. Much of the state travels through
 * the form's controls, so a step that reads a control must follow the one that writes it.
 * CheckImprimirClick repeats the parts that depend on the switch, and the ISS flag shared by
 * Create, the switch and the cancel button decides whether the withheld amount is computed.
 */
#include "invoicing/issuing/setup/consultas_preparacao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/texts/memo_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/tabulacao_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace {

const QString kCheckImprimir = QStringLiteral("CheckImprimir");

// A parameter row, or an empty one while the table has none.
template <class T>
std::shared_ptr<const T> ouVazio(std::shared_ptr<const T> Linha)
{
    // Lets callers read the row without a null test; when it is absent they see the default values
    // of T.
    return Linha ? Linha : std::make_shared<const T>();
}

// A branch without a row counts as one that does not withhold ISS.
bool filialGeraRetencaoISS(TSQLConnection* Conexao)
{
    auto f = TFiliaisDao(Conexao).Busca(TMotorFatura::Filial());
    return f && f->GetGeraRetencaoISS() == 1;
}

}  // namespace

TPreparacaoFatura::TPreparacaoFatura(TMotorFatura& Motor) : m_(Motor) {}

TPreparacaoFatura::~TPreparacaoFatura() = default;

// Takes ownership of the collection passed in and releases the one held before.
void TPreparacaoFatura::DefinirCuponsNFe(std::unique_ptr<TColNFeCupom> Valor) { cuponsNFe_ = std::move(Valor); }

bool TPreparacaoFatura::operacaoIgual(const QString& Letra) const
{
    return m_.Entrada().TpOperacao() == Letra;
}

void TPreparacaoFatura::PAdicionaDadosAdic(const QString& Linha)
{
    TMemoFatura(m_.Visao(), QStringLiteral("DadosAdic")).Adiciona(Linha);
}

// --- set-up ---------------------------------------------------------------

void TPreparacaoFatura::Create()
{
    // The numbered steps do not run strictly in numeric order: the operation of step 9 is needed
    // for the caption of step 6. Moving a step means checking which controls and flags it reads
    // from the earlier ones.
    IVisaoFatura& v = m_.Visao();
    IDocumentoEntrada& e = m_.Entrada();
    TSQLConnection* cn = m_.Conexao();

    // 46. The buttons come back whatever happened.
    auto liberaBotoes = [&] {
        // Evaluated when the lambda runs, so after step 9 it sees the operation loaded there. A
        // missing operation leaves the button enabled; only an ICMS credit note keeps it off.
        v.Habilitar(QStringLiteral("BtAltCliente"), !m_.CdOperc() || m_.CdOperc()->GetNotaCreditoICMS() != 1);
        v.Habilitar(QStringLiteral("btOk"), true);
        v.Habilitar(QStringLiteral("BtCancelar"), true);
    };
    // 1. The buttons stay off while the form is set up.
    v.Habilitar(QStringLiteral("btOk"), false);
    v.Habilitar(QStringLiteral("BtAltCliente"), false);
    v.Habilitar(QStringLiteral("BtCancelar"), false);
    try {
        // 2. The document, the payment composites, the coupons, the regime.
        m_.Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        m_.Financeiro().DefinirFormaPagamentoAux(std::make_unique<TFormaPagamentoMovanta>());
        m_.Financeiro().DefinirFormaPagamentoDAO(std::make_unique<TFormaPagamentoMovantaDAO>(cn));
        cuponsNFe_ = std::make_unique<TColNFeCupom>();
        // This is a copy, so the tax regime takes effect only when it is stored back. That has to
        // happen before PDefineDocumentosEletronicos, which reads the values again and adds its
        // own.
        TMotorFatura::TDadosEmissao emissao = m_.DadosEmissao();
        emissao.SimplesNacional = TDadosEmissaoFilial::FRetornaCRT(cn, TMotorFatura::Filial()) == QLatin1String("1");
        m_.DefinirDadosEmissao(emissao);
        ajusteCreditoIcms_ = false;
        m_.Execucao().DefinirFaturando(false);
        tratandoTecla_ = false;
        // Must be false before the ISS step further down, because FRetencaoISSServicos returns 0
        // while the flag is set.
        retencaoISSCalculada_ = false;
        e.LimparReservaSeries();

        // 4-5.
        PDefineDocumentosEletronicos();

        // 9. The operation as the form reads it (the same row as the entry form's).
        const TCdoperc* opEntrada = e.CdOperc();
        m_.DefinirCdOperc(TCdopercDaoImpl(cn).BuscaPorCodigo(e.Campos().CodOper));
        // The empty row lets the steps below call getters on op even when the entry form has no
        // operation; opEntrada is kept apart to test whether there really is one.
        const TCdoperc vazia;
        const TCdoperc& op = opEntrada ? *opEntrada : vazia;

        // 6. The caption of NF-e adjustment notes.
        if (m_.FUsaNFe()) {
            // Depends on the NF-e flag that PDefineDocumentosEletronicos has just set; other
            // adjustment values keep the caption as it is.
            if (op.GetNfeajuste() == QLatin1String("1"))
                v.DefinirTitulo(QStringLiteral("Emissão Nota Fiscal  - Transferência de Crédito"));
            else if (op.GetNfeajuste() == QLatin1String("2"))
                v.DefinirTitulo(QStringLiteral("Emissão Nota Fiscal - ICMS ST de Transporte"));
        }

        // 7. The order number and date, the shipping tab.
        v.Habilitar(QStringLiteral("lblINSS"), m_.FSolicitaInssRetido());
        v.Habilitar(QStringLiteral("edINSS"), m_.FSolicitaInssRetido());
        // Raised before the first order fields are written and still up while R15Pesos runs.
        carregandoFatura_ = true;
        // Written early because the retention, order-value, import and export steps take the order
        // number back from this control.
        v.DefinirTexto(QStringLiteral("NumOrdem"), e.Campos().CodPedido);
        v.DefinirTexto(QStringLiteral("Dt_Emissao"), formatoBR::data(TMotorFatura::DataMovimento()));
        R1Embarque();
        m_.Estoque().DefinirLinhasIcmsLucro({});

        // 10. The bank-slip flag and the older routine's values.
        m_.Execucao().DefinirEmitindoBoleto(false);
        m_.Execucao().DefinirQtdeDocumentosReceber(0);
        v.Habilitar(QStringLiteral("BtAltCliente"), false);

        // 12-13. The comments page and the free fields.
        v.MostrarPagina(QStringLiteral("PageComentarios"), QStringLiteral("TabAnotacoes"));
        PCamposLivres();

        // 15, 17. Construction, receivables, "Emitir NF".
        R2ConstrucaoCivil();
        R3ContasReceber();
        R4EmitirNF();

        // 18. The print layout's additional lines.
        try {
            // The extra lines are optional: an error in counting them or in clearing the grid
            // turns them off, and the set-up goes on.
            usaLinhasAdicionais_ = TTabulacaoDao(cn, TTabelaTabulacao::NotaFiscal).ContaLinhasAdicionais() > 0;
            PLimpaGridMensagemTrib();
        } catch (const std::exception&) {
            usaLinhasAdicionais_ = false;
        }

        // 19, 21. Goods and services, cash account, header discount.
        R5ProdutoServico();
        R6ContaCaixa();
        R7DescontoCabecalho();

        // 22-31. The values copied from the order.
        PValoresPedido();

        // 32. Retentions and the total.
        m_.Impostos().PCalculaRetencoesServico(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                                               v.Texto(QStringLiteral("NumOrdem")));
        m_.Totais().PCalculaValorNotaFiscal();
        m_.Estoque().DefinirTextoSemEstoque({});
        v.DefinirTexto(QStringLiteral("PesoBruto"), formatoBR::numero(0, 2));
        v.DefinirTexto(QStringLiteral("cbBasePisCofinsIgualDI"), QStringLiteral("N"));
        // Off by default; PCarregaDadosImportacao below turns it on again when there is a document
        // to receive the data.
        v.Habilitar(QStringLiteral("btItensImportacao"), false);

        // 33-34. Import and export data.
        if (m_.Impostos().FOperacaoImportacao() && operacaoIgual(QStringLiteral("A")))
            PCarregaDadosImportacao();
        // The result is tested twice with different limits: above 1 loads the export data here,
        // while above 0 is enough for the legal text near the end. A result of 1 therefore gives
        // the text without the data.
        if (configuracoesFiscais::FOperacaoExportacao(cn, op.GetCodoper()) > 1)
            PCarregaDadosExportacao();

        // 35. Stock, weights, currency, the ICMS summary.
        m_.Estoque().FChecaEstoqueItens(true);
        // The net weight copies whatever the gross field holds after the stock check, not the zero
        // written to it earlier.
        v.DefinirTexto(QStringLiteral("PesoLiq"), v.Texto(QStringLiteral("PesoBruto")));
        v.DefinirTexto(QStringLiteral("CodMoeda"), QStringLiteral("01"));
        auto parafat = ouVazio(TParametrosBO::getInstancia(cn)->RetornaParafat());
        auto paratlm = ouVazio(TParametrosBO::getInstancia(cn)->RetornaParatlm());
        if (parafat->GetResumoicmdigemnf() == QLatin1String("S"))
            PMontaResumoICM();
        m_.Totais().DefinirMensagemIpiExibida(false);
        m_.Textos().PMontaDadosAdicionais(true);

        // 36. Observations of the operation and the set-up texts.
        if (opEntrada) {
            // Tested inside opEntrada because op is never missing; a blank observation would
            // otherwise add an empty line.
            if (!op.GetObservacao().isEmpty())
                PAdicionaDadosAdic(op.GetObservacao());
            m_.Impostos().PAdicionaMensagemST();
        }
        if (parafat->GetControlereceituario() == QLatin1String("S")) {
            QString receituarios;
            // The text comes back through the argument, which starts empty, so nothing is added
            // when no prescription is found.
            FRetornaReceituarios(receituarios);
            if (!receituarios.isEmpty())
                PAdicionaDadosAdic(receituarios);
        }
        if (paratlm->GetProdspiscofinsdadosadicnf() == QLatin1String("S"))
            PMontaTextoProdsRetPisCofins();
        m_.Totais().PAdicionaMensagemIPI();
        m_.Textos().PFormataMemoDadosAdic();

        // 37-38.
        R11Livros();
        umReceberPorNotaAtivo_ = parafat->GetUmreceberpornota() == QLatin1String("S");
        R12CamposImpostos();
        R13AjusteNFe();
        R14DeducaoISS();

        // 41. The entry form's print button: the order-print window.
        if (e.Modo() == QLatin1String("L")) {
            PJanelaImpressaoPedido();
        } else {
            // 42-44.
            R15Pesos();
            carregandoFatura_ = false;
            {
                QStringList bancos;
                // The list shows code and name joined by a hyphen, so code "001" with name "Banco"
                // reads "001-Banco".
                for (const auto& [codigo, nome] : TBancosDao(cn).CodigosENomes())
                    bancos << codigo + QLatin1Char('-') + nome;
                v.DefinirItens(QStringLiteral("CBxBanco"), bancos);
            }
            R16ImportacaoExportacao();
            v.DefinirTexto(QStringLiteral("gbxNotaComplemento"), QStringLiteral("Nota Complementar/Devolução"));
            m_.Textos().PAdicionaIcmsCupom();
            tipoBaixaEstoqueNF_ = paratlm->GetTipobaixaestdigemnf();
            // The date is the system's movement date but the hour comes from the clock. With the
            // movement on the 10th and the clock at 09:30 on the 11th, the form shows the 10th at
            // 09:30.
            const QString hoje = formatoBR::data(TMotorFatura::DataMovimento());
            const QString hora = relogio::agora().time().toString(QStringLiteral("hh:mm"));
            v.DefinirTexto(QStringLiteral("DataEntrega"), hoje);
            v.DefinirTexto(QStringLiteral("DataSaida"), hoje);
            v.DefinirTexto(QStringLiteral("HoraEntrega"), hora);
            v.DefinirTexto(QStringLiteral("HoraSaida"), hora);
            v.MostrarPagina(QStringLiteral("PageControl1"), QStringLiteral("Fatur"));
            m_.Checagens().FValidaDescontoFrete(QString());
            m_.Totais().FAtualizaTotaisNota();
            R17VolumesNotaOrigem();
            if (configuracoesFiscais::FOperacaoExportacao(cn, op.GetCodoper()) > 0)
                v.DefinirLinhas(
                    QStringLiteral("DadosAdic"),
                    {QStringLiteral(
                        "NAO INCIDENCIA DE ICMS NOS TERMOS DO INCISO V, DO ARTIGO 7 DO RICMS/2000 - OPERACAO IMUNE DE "
                        "IPI DE ACORDO COM INCISO II, DO ARTIGO 18 DO DECRETO 7.212 DE 15/06/2012 - RIPI/2010 - NAO "
                        "INCIDENCIA DE PIS/PASEP E DA COFINS NOS TERMOS DO INCISO II, DO ARTIGO 46 DA IN SRF N 247 DE "
                        "21/11/2012. ")});

            // 45. ISS withheld, payment forms, volumes, series, recipient,
            // retention button.
            const TCliente* cliente = e.Cliente();
            // Four conditions must hold together: the branch withholds ISS, a customer is loaded,
            // that customer is marked for it, and the form is set to issue an invoice.
            if (filialGeraRetencaoISS(cn) && cliente && cliente->GetRetemiss() == QLatin1String("S") &&
                m_.Marcado(kCheckImprimir)) {
                retencaoISS_ = FRetencaoISSServicos();
            } else {
                // Amount and rate are cleared together, so no rate is left over without its
                // amount.
                retencaoISS_ = 0;
                aliquotaISSRetido_ = 0;
            }
            m_.Financeiro().PConfiguraFormasPagamento();
            PHabilitaVolumes();
            m_.Numeracao().PConfiguraSerieNFSe();
            // The form starts without an entry document; PDefineDocumento is the way to supply one
            // afterwards.
            m_.DefinirDocumentoDigitacao(nullptr);
            m_.Financeiro().PAtualizaTotaisFormasPagamento();
            PPreencheComplementoNF();
            PConfiguraRetencaoImpostos(true);
            PHabilitaDadosCompraPublica();
            m_.Financeiro().DefinirDevolucaoComTroco(false);
        }
    } catch (...) {
        // The exception is passed on once the buttons work again, so the caller learns of the
        // failure and the operator can still leave the form.
        liberaBotoes();
        throw;
    }
    liberaBotoes();
}

void TPreparacaoFatura::PDefineDocumentosEletronicos()
{
    TSQLConnection* cn = m_.Conexao();
    const bool nfe = configuracoesFiscais::FUtilizaNFe(cn);
    const bool nfse = configuracoesFiscais::FUtilizaNFSe(cn);
    const QString letra = m_.Entrada().TpOperacao();
    // With both documents in use a service operation issues only the NFS-e.
    TMotorFatura::TDadosEmissao emissao = m_.DadosEmissao();
    // With both documents in use, letter "1" raises only the NFS-e flag, "4" raises both, and "2"
    // only the NF-e flag.
    emissao.UsaNFe = (nfe && nfse) ? letra != QLatin1String("1") : nfe;
    emissao.UsaNFSe = letra == QLatin1String("1") || letra == QLatin1String("4");
    // Withheld INSS is requested only for service letters, even when the entry form asks for it.
    emissao.SolicitaInssRetido = emissao.UsaNFSe && m_.Entrada().SolicitaInssRetido();
    // Stored before the date test, because that test asks the engine for the flags and not this
    // local copy.
    m_.DefinirDadosEmissao(emissao);
    // A difference between the movement date and the clock only warns; the set-up continues.
    if ((m_.FUsaNFe() || m_.FUsaNFSe()) && relogio::agora().date() != TMotorFatura::DataMovimento())
        TMessageUtil::MostrarAlerta(
            QStringLiteral("A data de movimento do sistema está diferente da data do sistema operacional.\n"
                           "Verifique se as datas estão corretas para emissão da nota,\n"
                           "pois isso pode causar problemas na consulta a nota fiscal eletrônica."));
}

void TPreparacaoFatura::PCamposLivres()
{
    IVisaoFatura& v = m_.Visao();
    auto pc = ouVazio(TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad());
    // Position 0 holds the caption of field 1, hence the n - 1 in the loop below.
    const QString campos[9] = {pc->GetCampolivrenf1(), pc->GetCampolivrenf2(), pc->GetCampolivrenf3(),
                               pc->GetCampolivrenf4(), pc->GetCampolivrenf5(), pc->GetCampolivrenf6(),
                               pc->GetCampolivrenf7(), pc->GetCampolivrenf8(), pc->GetCampolivrenf9()};
    bool algum = false;
    for (const QString& c : campos)
        algum = algum || !c.isEmpty();
    // With no caption configured the whole group is hidden at once and the individual controls are
    // not touched.
    if (!algum) {
        v.Mostrar(QStringLiteral("CamposLivres"), false);
        return;
    }
    // A caption switches on its own label and field. If only the third is configured,
    // LCampoLivreNf3 and ECampoLivre3 are enabled and the other eight pairs disabled.
    for (int n = 1; n <= 9; ++n) {
        const QString rotulo = QStringLiteral("LCampoLivreNf%1").arg(n);
        const QString campo = QStringLiteral("ECampoLivre%1").arg(n);
        const bool usado = !campos[n - 1].isEmpty();
        if (usado)
            v.DefinirTexto(rotulo, campos[n - 1]);
        v.Habilitar(rotulo, usado);
        v.Habilitar(campo, usado);
    }
}

// Copies the order's values to the form and ends by asking the entry form for the order's value.
// That last call uses the freight type selected on the form, so the freight steps must come before
// it.
void TPreparacaoFatura::PValoresPedido()
{
    IVisaoFatura& v = m_.Visao();
    IDocumentoEntrada& e = m_.Entrada();
    TSQLConnection* cn = m_.Conexao();
    // Empty rows replace a missing order or operation, so the getters below need no null tests.
    const TPedidoc vazio;
    const TPedidoc& ped = e.PedidoC() ? *e.PedidoC() : vazio;
    const TCdoperc semOperacao;
    const TCdoperc& op = e.CdOperc() ? *e.CdOperc() : semOperacao;
    auto paratlm = ouVazio(TParametrosBO::getInstancia(cn)->RetornaParatlm());
    const QString numOrdem = v.Texto(QStringLiteral("NumOrdem"));

    // 22-23. INSS rate and the header discount.
    if (op.GetSolicitainssretido() == QLatin1String("S"))
        v.DefinirTexto(QStringLiteral("edINSS"), formatoBR::numero(paratlm->GetAliquotainss(), 2));
    v.DefinirTexto(QStringLiteral("DescontoPerc"), formatoBR::numero(ped.GetDescontoperc(), 2));
    v.DefinirTexto(QStringLiteral("DescontoVlr"), formatoBR::numero(ped.GetDescontovlr(), 2));

    // 24-25. Wholesale discount, freight.
    R8DescontoAtacado();
    // Filled only while the control is visible and the operation is not a transfer between
    // branches; a missing operation counts as no transfer.
    if (v.Visivel(QStringLiteral("edtVlrDescontoAtacado")) &&
        (!m_.CdOperc() || m_.CdOperc()->GetTransfentrefiliais() != 1))
        v.DefinirTexto(QStringLiteral("edtVlrDescontoAtacado"), formatoBR::numero(e.ValorDescontoAtacado(), 2));
    v.DefinirTexto(QStringLiteral("Frete"), formatoBR::numero(ped.GetFrete(), 2));

    // 26. Other expenses; a purchase return may take the charges of the
    // returned entry items.
    if (op.GetDevcmp() != QLatin1String("S")) {
        // Zero is not written, so the field keeps what it showed.
        if (ped.GetOutrasdespesas() > 0)
            v.DefinirTexto(QStringLiteral("OutrasDespesas"), formatoBR::numero(ped.GetOutrasdespesas(), 2));
    } else if (op.GetAbateOutrasDespesasDevCompra() == 1) {
        // For a purchase return with this option on, the order's own expenses come first, and only
        // without them are the charges of the returned items summed. With the option off the field
        // is left alone.
        if (ped.GetOutrasdespesas() > 0)
            v.DefinirTexto(QStringLiteral("OutrasDespesas"), formatoBR::numero(ped.GetOutrasdespesas(), 2));
        else
            PSomaEncargosDevolucaoCompra(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, numOrdem);
    }

    // 27. Freight type: a number from 1 on picks the entry, "0" keeps the
    // form's, anything else reads as 1.
    bool ehNumero = false;
    int n = ped.GetTipofrete().trimmed().toInt(&ehNumero);
    // Separates text that is not a number from a real zero, since toInt gives 0 for both. An empty
    // type becomes 1 and selects index 0, while "3" selects index 2.
    if (!ehNumero)
        n = 1;
    if (n > 0)
        v.DefinirIndice(QStringLiteral("TipoFrete"), n - 1);
    // The adjustment notes override the order's choice, so these two tests must follow the
    // selection above.
    if (op.GetNfajusteicmsst() == 1 || op.GetNfajusteicmsst() == 2)
        v.DefinirIndice(QStringLiteral("TipoFrete"), 5);
    if (op.GetNfeajuste() == QLatin1String("1"))
        v.DefinirIndice(QStringLiteral("TipoFrete"), 5);

    // 28-29. Services, insurance, carrier and vehicle.
    R9OutrasDespesas();
    v.DefinirTexto(QStringLiteral("Seguro"), formatoBR::numero(ped.GetSeguro(), 2));
    v.DefinirTexto(QStringLiteral("CodTranspt"), ped.GetCodtranspt());
    // Stays empty when the order names no carrier or the carrier is not found, and the empty value
    // is still written so that no earlier plate remains.
    QString placa;
    if (!ped.GetCodtranspt().isEmpty())
        if (auto t = TTransptDao(cn).RetornaTransportadora(ped.GetCodtranspt()))
            placa = t->GetPlaca().left(7);
    v.DefinirTexto(QStringLiteral("Placa"), placa);
    // The state is looked up from the plate, so without one UFVeiculo is not written.
    if (!placa.trimmed().isEmpty()) {
        QString uf;
        m_.Transporte().FEstadoVeiculo(placa.trimmed(), uf);
        v.DefinirTexto(QStringLiteral("UFVeiculo"), uf);
    }
    R10Veiculo();

    // 30. The customer's own charges on a first billing.
    const TCliente* cli = e.Cliente();
    // Applies only to an order not yet billed, with the parameter on and no expenses of its own.
    // The customer's charge is added to the field because it may already hold charges of a
    // purchase return: 10.00 there and 5.00 from the customer give 15.00.
    if (ped.GetFaturado() != QLatin1String("S") && paratlm->GetDespacessoriacliente() == QLatin1String("S") && cli &&
        cli->GetOutrasdespesasnf() > 0 && !(ped.GetOutrasdespesas() > 0))
        v.DefinirTexto(QStringLiteral("OutrasDespesas"),
                       formatoBR::numero(m_.Numero(QStringLiteral("OutrasDespesas")) + cli->GetOutrasdespesasnf(), 2));

    // 31. The order's value as the entry form computes it.
    valorPedidoEntrada_ = e.PII_CalculaValorPedidoQ(
        TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, numOrdem, true, 0, 0, 0, 0, 0, 0,
        QString::number(v.Indice(QStringLiteral("TipoFrete")) + 1), 0, !m_.Totais().FDevolucaoImpostosInformados());
}

void TPreparacaoFatura::PCarregaDadosImportacao()
{
    IVisaoFatura& v = m_.Visao();
    TVendaNF* venda = m_.Documento();
    // Without a document there is nothing to attach the data to, and the import button stays
    // disabled.
    if (!venda)
        return;
    const QString numOrdem = v.Texto(QStringLiteral("NumOrdem"));
    std::shared_ptr<TInfoImportacaoNFE> importacao(TInfoImportacaoNFE::CreateChavesPedido(
        m_.Entrada().Campos().CodCliente, numOrdem, TMotorFatura::TipoPedidoNota, TMotorFatura::Filial()));
    // Attached before the transport calls below, so the document already holds the object when the
    // import is loaded and its values are copied.
    venda->SetInfoImportacaoNFE(importacao);
    v.Habilitar(QStringLiteral("btItensImportacao"), true);
    m_.Transporte().PCarregaImportacao(TMotorFatura::Filial(), numOrdem, importacao->CodExportador,
                                       TMotorFatura::TipoPedidoNota);
    m_.Transporte().PCopiaValoresImportacao();
}

void TPreparacaoFatura::PCarregaDadosExportacao()
{
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    // A fresh object replaces any export data the document had, before the transport topic loads
    // the order's.
    venda->SetInfoExportacaoNFE(std::make_shared<TInfoExportacaoNFE>());
    m_.Transporte().PCarregaExportacao(TMotorFatura::Filial(), m_.Visao().Texto(QStringLiteral("NumOrdem")),
                                       m_.Entrada().Campos().CodCliente, TMotorFatura::TipoPedidoNota);
}

// Turns the form into a small window for printing the order: caption, order label and the two
// buttons are shown, and the choice is recorded in impressaoPedido_.
void TPreparacaoFatura::PJanelaImpressaoPedido()
{
    IVisaoFatura& v = m_.Visao();
    impressaoPedido_ = true;
    v.DefinirTitulo(QStringLiteral("Impressão do pedido "));
    v.DefinirTexto(QStringLiteral("lblCodPedido"), QStringLiteral("Pedido : ") + m_.Entrada().Campos().CodPedido);
    v.Mostrar(QStringLiteral("lblCodPedido"), true);
    v.Habilitar(QStringLiteral("lblCodPedido"), true);
    v.Mostrar(QStringLiteral("gbFinal"), true);
    DesabilitaCamposSistemaKWHE();
    // Shown and enabled here because the set-up switched both off at its start.
    for (const QString& b : {QStringLiteral("btOk"), QStringLiteral("BtCancelar")}) {
        v.Mostrar(b, true);
        v.Habilitar(b, true);
    }
    // Writing the value does not run CheckImprimirClick, so none of the recalculation of a click
    // takes place here.
    v.DefinirTexto(kCheckImprimir, QStringLiteral("N"));
}

void TPreparacaoFatura::PDefineDocumento(TDigitacaoEmissaoNfBO* Documento)
{
    m_.DefinirDocumentoDigitacao(Documento);
}

void TPreparacaoFatura::FormShow()
{
    // The routine is registered under the caption at this moment, so a caption changed by the
    // set-up is the one recorded.
    TThreadDataAnalyticsRest::RegistrarRotina(m_.Visao().Titulo());
    DesabilitaCamposSistemaKWHE();
    m_.Execucao().DefinirSemImpressao(false);
}

void TPreparacaoFatura::DesabilitaCamposSistemaKWHE()
{
    // Despite the method's name it works both ways: the four cash controls are hidden for system
    // code "KWH" and shown for the others, so a call can bring back a control hidden earlier.
    const bool mostra = ValoresLogin().CodigoSistema != QLatin1String("KWH");
    for (const QString& c : {QStringLiteral("GerarLivroCaixa"), QStringLiteral("LbContaCxa"),
                             QStringLiteral("ContaCxa"), QStringLiteral("MostraContaCxa")})
        m_.Visao().Mostrar(c, mostra);
}

void TPreparacaoFatura::PLimpaGridMensagemTrib()
{
    // The grid is reset to one row of three blank cells, not to zero rows.
    m_.Visao().DefinirGrade(QStringLiteral("GridMensagemTrib"), {QStringList{QString(), QString(), QString()}});
}

// Adds rate times item total over the order's items: 2% of 1000.00 and 5% of 200.00 give 20.00 +
// 10.00 = 30.00. The rate kept in aliquotaISSRetido_ is that of the last row read, here 5.
double TPreparacaoFatura::FRetencaoISSServicos()
{
    // A repeated call gives 0 and not the earlier amount, so the flag has to be cleared before the
    // amount is wanted again. Unticking the invoice box does that, and the next tick computes it
    // anew.
    if (retencaoISSCalculada_)
        return 0;
    const TCamposEntrada c = m_.Entrada().Campos();
    TSQLQuery q(m_.Conexao());
    TConsultasPreparacaoFatura(m_.Conexao()).AbreIssDosItens(q, TMotorFatura::Filial(), c.CodPedido, c.CodCliente);
    double soma = 0;
    for (; !q.Eof(); q.Next()) {
        // One item that is not a service cancels the withholding for the whole order, including
        // rows already summed. The flag stays false, so a later call reads the items again.
        if (q.FieldByName(QStringLiteral("TIPOPROD")).AsString() != QLatin1String("S")) {
            aliquotaISSRetido_ = 0;
            return 0;
        }
        const double aliq = q.FieldByName(QStringLiteral("ALIQISS")).AsFloat();
        aliquotaISSRetido_ = aliq;
        soma += aliq * q.FieldByName(QStringLiteral("TOTALITEM")).AsFloat() / 100;
    }
    // Set only after a full pass; an order without items also counts as computed, with 0.
    retencaoISSCalculada_ = true;
    return soma;
}

void TPreparacaoFatura::PHabilitaVolumes()
{
    IVisaoFatura& v = m_.Visao();
    // Opens the volume fields only when there is weight but no carrier. It never closes them, so
    // the other cases keep their current state.
    if (v.Texto(QStringLiteral("CodTranspt")).trimmed().isEmpty() &&
        (m_.Numero(QStringLiteral("PesoLiq")) > 0 || m_.Numero(QStringLiteral("PesoBruto")) > 0)) {
        v.Habilitar(QStringLiteral("gbVolumes"), true);
        v.Habilitar(QStringLiteral("QtdVolumes"), true);
    }
}

void TPreparacaoFatura::PSomaEncargosDevolucaoCompra(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido)
{
    TSQLQuery q(m_.Conexao());
    TConsultasPreparacaoFatura(m_.Conexao())
        .AbreEncargosDevolucaoCompra(q, CodEmpresa.trimmed(), TipoPedido.trimmed(), CodPedido.trimmed());
    // With no rows the field is not rewritten.
    if (q.Eof())
        return;
    // Starts from the amount already on the form: 10.00 with shares of 2.50 and 1.50 ends as
    // 14.00.
    double outras = m_.Numero(QStringLiteral("OutrasDespesas"));
    for (; !q.Eof(); q.Next())
        outras += q.FieldByName(QStringLiteral("VLRRATEIOENCARGOS")).AsFloat();
    m_.Visao().DefinirTexto(QStringLiteral("OutrasDespesas"), formatoBR::numero(outras, 2));
}

// --- close, keys and the retention button ---------------------------------

bool TPreparacaoFatura::FormClose()
{
    // Closing is refused while a bank slip or a billing run is in progress.
    if (m_.Execucao().EmitindoBoleto() || m_.Execucao().FFaturando())
        return false;
    // The billing flag doubles as a guard: a second close requested while this one runs fails the
    // test above.
    m_.Execucao().DefinirFaturando(true);
    try {
        // The order number is read from the form, so this has to run before the form is closed.
        m_.Entrada().RetornaAoCabecalho(m_.Visao().Texto(QStringLiteral("NumOrdem")));
        // The relief on freight and the reduced-base discount go back.
        m_.Totais().PAtualizaDescontoICMSDispensado(false);
        m_.Totais().PRemoveDescontoICMSDispensado();
        // Released only after the discounts have been taken back, and before the form itself
        // closes.
        m_.Financeiro().DefinirFormaPagamento(nullptr);
        m_.Financeiro().DefinirFormaPagamentoAux(nullptr);
        m_.Financeiro().DefinirFormaPagamentoDAO(nullptr);
        cuponsNFe_.reset();
        m_.Estoque().DefinirLinhasIcmsLucro({});
        m_.Visao().Fechar();
    } catch (const std::exception& ex) {
        // The error goes to the log and the caller gets only false; no message is shown here.
        GetLogArquivo()->Erro("TPreparacaoFatura", QStringLiteral("Exceção Close: ") + MensagemDe(ex));
        // A close that failed may be asked again.
        m_.Execucao().DefinirFaturando(false);
        return false;
    }
    m_.Execucao().DefinirFaturando(false);
    return true;
}

void TPreparacaoFatura::BtCancelarClick()
{
    // Cleared before closing, so the flag is down even when FormClose refuses and the form stays
    // open.
    retencaoISSCalculada_ = false;
    FormClose();
}

// With false it hides the button and takes the product retentions out of the total shown; with
// true it decides whether the button appears. When neither electronic document is in use, true
// changes nothing.
void TPreparacaoFatura::PConfiguraRetencaoImpostos(bool NotaFiscal)
{
    IVisaoFatura& v = m_.Visao();
    try {
        auto paranf = TParametrosBO::getInstancia(m_.Conexao())->BuscaParanf();
        if (!NotaFiscal) {
            v.Mostrar(QStringLiteral("btnInfRetImpostos"), false);
            v.Habilitar(QStringLiteral("btnInfRetImpostos"), false);
            TVendaNF* doc = m_.Documento();
            // Subtracts the product retentions from the field, so 150.00 shown with 50.00 of them
            // becomes 100.00.
            if (doc && doc->RetencoesImpostosProdutos) {
                v.DefinirTexto(QStringLiteral("Retencoes"),
                               formatoBR::numero(m_.Numero(QStringLiteral("Retencoes")) -
                                                     doc->RetencoesImpostosProdutos->GetTotalRetencoes(),
                                                 2));
                // Dropping the object keeps a second call from subtracting the same amount again.
                doc->RetencoesImpostosProdutos.reset();
            }
        } else if (m_.FUsaNFe() || m_.FUsaNFSe()) {
            const QString l = m_.Entrada().TpOperacao();
            // Visibility needs one of these letters and the parameter switched on; a missing
            // parameter row hides the button.
            const bool tipo = l == QLatin1String("2") || l == QLatin1String("3") || l == QLatin1String("C") ||
                              l == QLatin1String("4");
            v.Mostrar(QStringLiteral("btnInfRetImpostos"),
                      paranf && paranf->GetInfvaloresretencaoimpostosnfe() == 1 && tipo);
            v.Habilitar(QStringLiteral("btnInfRetImpostos"), true);
        }
    } catch (const EMovanta& ex) {
        // The rethrown message gains the exception's class name on a new line, and the handler
        // below adds the fixed word "Exception" for other types.
        throw EMovanta(ex.Message() + QLatin1Char('\r') + QString::fromLatin1(ex.ClassName()));
    } catch (const std::exception& ex) {
        throw EMovanta(MensagemDe(ex) + QLatin1Char('\r') + QStringLiteral("Exception"));
    }
}

// Letters "C" and "D" mark a complement, except that with NF-e in use the adjustment types "1" and
// "2" do not count. A missing operation has no adjustment type and so does count.
bool TPreparacaoFatura::FNotaComplemento() const
{
    const QString letra = m_.Entrada().TpOperacao();
    if (letra != QLatin1String("C") && letra != QLatin1String("D"))
        return false;
    if (!m_.FUsaNFe())
        return true;
    const TCdoperc* op = m_.CdOperc();
    const QString ajuste = op ? op->GetNfeajuste() : QString();
    return ajuste != QLatin1String("1") && ajuste != QLatin1String("2");
}

// Runs when the operator switches between invoice and order. Retentions come first because the
// payment step depends on them, then the controls, then freight and relief, with the note's total
// calculated after those.
void TPreparacaoFatura::CheckImprimirClick()
{
    IVisaoFatura& v = m_.Visao();
    IDocumentoEntrada& e = m_.Entrada();
    TSQLConnection* cn = m_.Conexao();
    const QString numOrdem = v.Texto(QStringLiteral("NumOrdem"));
    bool marcado = m_.Marcado(kCheckImprimir);

    // The services' ISS withheld.
    const TCliente* cliente = e.Cliente();
    // Ticking computes the ISS; unticking clears amount, rate and flag, which lets the next tick
    // compute it again.
    if (filialGeraRetencaoISS(cn) && cliente && cliente->GetRetemiss() == QLatin1String("S") && marcado) {
        retencaoISS_ = FRetencaoISSServicos();
    } else {
        retencaoISS_ = 0;
        aliquotaISSRetido_ = 0;
        retencaoISSCalculada_ = false;
    }
    m_.Impostos().PCalculaRetencoesServico(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, numOrdem);
    TVendaNF* doc = m_.Documento();
    // Retentions are switched on only with the box ticked, a document present and a service total
    // above zero.
    m_.Impostos().PAtualizaRetencoes(marcado && doc && doc->GetTotalRetencoesServico() > 0);

    // The payment forms follow the switch. The box checked again here
    // does not run this handler again (only a click does), so a refusal
    // just puts the mark back and ends.
    const TPedidoc* cab = e.PedidoC();
    // Read after the retention calls above, so the payment step works with their result and not
    // with the amount from before the click.
    const double retencoes = m_.Numero(QStringLiteral("Retencoes"));
    // The three cases exclude each other in this order: an imported order that is ticked, has
    // payment forms and has retentions gets the spreading, and its original payment forms are not
    // reloaded.
    if (marcado && m_.Financeiro().FFormaPagamento() && retencoes > 0) {
        m_.Financeiro().PRateiaRetencoes(retencoes, true);
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Os valores das retenções foram rateados nas formas de pagamento."));
    } else if (cab && !cab->GetCodpedidoimportado().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Este pedido é originado de uma importação.          \r\rAo marcar/desmarcar esta opção, a forma de "
            "pagamento\rserá retornada à original do pedido importado.      "));
        // The pre-sale id is passed on only when the order uses a DAV or came from a pre-sale;
        // otherwise it is empty.
        idDavPv_ = (e.FVerificaUtilizacaoDAV() || e.FImportadoDePreVenda()) ? cab->GetId_davpv() : QString();
        m_.Financeiro().PCarregaFormasPagamento(cab->GetTipopedido(), cab->GetCodpedido(), idDavPv_);
        m_.Financeiro().FValidaValorLiquidoImportado();
    } else if (retencoes > 0 && m_.Numero(QStringLiteral("TotalFormasPagamento")) > 0 &&
               e.Campos().CodPrazo.trimmed().isEmpty()) {
        // Asked only when retentions exist, payment forms already hold a value and no payment term
        // is set, because the forms entered so far would be cleared.
        if (!TMessageUtil::Confirmar(QStringLiteral(
                " Ao desmarcar esta opção ocorrerá alternância entre emissão de nota fiscal e pedido.       \r"
                " Neste pedido já foram informadas formas de pagamento com incidência de rateio de retenção.\r"
                " Para correta alternância de opção, estas formas de pagamento deverão ser reinformadas.    \r"
                " Deseja continuar?                 "))) {
            v.DefinirTexto(kCheckImprimir, QStringLiteral("S"));
            return;
        }
        if (m_.Financeiro().FFormaPagamento()) {
            // The DAO may be null at this point, so one is created before it is used.
            if (!m_.Financeiro().FFormaPagamentoDAO())
                m_.Financeiro().DefinirFormaPagamentoDAO(std::make_unique<TFormaPagamentoMovantaDAO>(cn));
            // Empties the payment forms, so they have to be entered again as the message
            // announced.
            m_.Financeiro().FFormaPagamentoDAO()->LimparFormasPagamento(*m_.Financeiro().FFormaPagamento());
        }
    }

    // A complement must be an invoice: the switch runs again, checked.
    if (!marcado && FNotaComplemento()) {
        v.DefinirTexto(kCheckImprimir, QStringLiteral("S"));
        // The call recurses one level only: it reads the box as ticked, so this test fails the
        // second time. The return keeps the unticked path from running afterwards.
        CheckImprimirClick();
        return;
    }

    m_.Impostos().PCalculaSTSaida();
    m_.Impostos().PAdicionaMensagemST();
    m_.Financeiro().PAtualizaTotaisFormasPagamento();

    const TCdoperc* op = m_.CdOperc();
    if (marcado) {
        // Only a warning: the invoice stays selected even when the operation is missing or does
        // not print invoices by default.
        if (!op || op->GetImprimenf() != QLatin1String("S")) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("A configuração para impressão de nota fiscal possui o padrão de \"NÃO\" imprimir na "
                               "finalização do pedido.          \rCaso necessário, altere o parâmetro em:          "
                               "\rCadastros => Tipos de operação => Dados iniciais => opção \"Finalização do pedido "
                               "- Imprime nota fiscal.\""));
            e.DefinirAvisoImpressaoFatura();
        }
        // The code depends on the switch, so both paths rebuild it: here from the invoice number,
        // in the other one from the order number.
        m_.Numeracao().PConfiguraCodDocto();
        v.Habilitar(QStringLiteral("NoCopias"), false);
        v.Habilitar(QStringLiteral("LbVias"), false);
        // The note type stays locked for service invoices, as PConfiguraSerieNota left it.
        v.Habilitar(QStringLiteral("rgTipoNota"), !m_.FUsaNFSe());
        v.Habilitar(QStringLiteral("BtAltCliente"), true);
        m_.Textos().PMontaDadosAdicionais(false);
        v.Habilitar(QStringLiteral("edINSS"), m_.FSolicitaInssRetido());
    } else {
        v.Habilitar(QStringLiteral("NumNotaFiscal"), false);
        // Blanked as well as locked, so that no invoice number stays on a form that will only
        // issue an order.
        v.DefinirTexto(QStringLiteral("NumNotaFiscal"), QString());
        v.Habilitar(QStringLiteral("rgTipoNota"), false);
        m_.Numeracao().PConfiguraCodDocto();
        const TLeiauteTabulacao leiaute = TLeiauteTabulacao::Ler(cn, TTabelaTabulacao::Pedido);
        // The order layout sets the copies. A size of 2 shows "2" and locks the field, a size of 0
        // leaves it open for typing, and a layout without this line fixes it at "1".
        if (const TLinhaTabulacao* copias = leiaute.Linha(QStringLiteral("Numero de Copias"))) {
            v.Habilitar(QStringLiteral("NoCopias"), true);
            v.Habilitar(QStringLiteral("LbVias"), true);
            v.DefinirTexto(QStringLiteral("NoCopias"), QString::number(copias->GetTamanho()));
            if (copias->GetTamanho() != 0)
                v.Habilitar(QStringLiteral("NoCopias"), false);
            else if (v.Visivel(QStringLiteral("NoCopias")))
                v.Focar(QStringLiteral("NoCopias"));
        } else {
            v.Habilitar(QStringLiteral("NoCopias"), false);
            v.Habilitar(QStringLiteral("LbVias"), false);
            v.DefinirTexto(QStringLiteral("NoCopias"), QStringLiteral("1"));
        }
        v.Habilitar(QStringLiteral("BtAltCliente"), false);
        v.Habilitar(QStringLiteral("edINSS"), false);
        // Zeroed together with the lock, since an order carries no withheld INSS that the operator
        // could still correct.
        v.DefinirTexto(QStringLiteral("edINSS"), formatoBR::numero(0, 2));
    }

    // The freight of a self-employed carrier and the reduced-base relief.
    const bool autonomo = v.Indice(QStringLiteral("TipoFrete")) == 2;
    if (marcado) {
        if (autonomo)
            m_.Totais().PCalculaICMSFreteAutonomo();
        // The relief is applied only to a ticked note with note type index 1, the series D choice.
        if (m_.Totais().FICMSBaseReduzida() && v.Indice(QStringLiteral("rgTipoNota")) == 1)
            m_.Totais().PAplicaICMSDispensado();
    } else {
        // Removed without looking at the note type, so switching to an order drops the relief
        // whatever was chosen before.
        if (m_.Totais().FICMSBaseReduzida())
            m_.Totais().PRemoveDescontoICMSDispensado();
        if (autonomo) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não é realizado cálculo de frete autônomo para pedido. Os "
                                                       "valores de \routras despesas e desconto serão alterados."));
            // The freight routine runs for an order too, after the warning that expenses and
            // discount will change.
            m_.Totais().PCalculaICMSFreteAutonomo();
        }
    }

    // Reads the box itself, so it must follow the handling of a refused untick and of complements,
    // which can put the mark back.
    m_.Numeracao().PConfiguraSerieNFSe();
    m_.Financeiro().FUsaCreditoPreVenda();
    // Follows the freight and relief changes above, so the total includes them; the payment
    // summary is shown only after it.
    m_.Totais().PCalculaValorNotaFiscal();
    m_.Financeiro().PMostraResumoFormasPagamento();
    PConfiguraRetencaoImpostos(marcado);
}
