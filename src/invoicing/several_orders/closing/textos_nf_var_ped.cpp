// The observation and additional-data texts of the several-orders invoice:
// what the screen writes into both memos while orders are marked, the tax
// messages the items call for, and the final additional data of each
// document at issue.

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/impostos/codigos/tabmens_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/servicos/os_oscabecalho_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace nfvarped_textos {

// Writes the two memos of the billing screen, Observacao and DadosAdic, and at issue builds each
// document's final text from them. The screen methods rebuild the memos from default texts, the
// order list and the product list, and those that rewrite a memo discard what it held, so their
// order counts. PAdicionaMensagemTrib gathers tax messages in MensagensTrib_, which
// PMensagensTributarias later turns into text. FMontaDadosAdicionais starts from DadosAdic as it
// then stands, appends what the document, parameters and payment call for, and stores the
// observation in the order header. Orders of type 56 are treated as coupons.
const QString Cupom = QStringLiteral("56");

// A memo's text with one more line.
QString comLinha(const QString& Memo, const QString& Linha)
{
    // An empty memo takes the line without a break before it, so the text does not open with a
    // blank line.
    return Memo.isEmpty() ? Linha : Memo + QLatin1Char('\n') + Linha;
}

QString dinheiro(double Valor) { return formatoBR::numero(Valor, 2); }
QString dinheiroSemMilhar(double Valor) { return formatoBR::numero(Valor, 2, false); }

// Looks the branch up again on each call and gives null when it is not found, so callers test the
// result.
std::unique_ptr<TFiliais> filialLogada()
{
    return TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(sessaoAtual::codigoFilial());
}

// Searches for the digits anywhere in either field, so a longer text that contains 5929 also
// matches.
bool contemCfopCupom(const TCdoperc& Operacao)
{
    for (const QString& nop : {Operacao.GetNop(), Operacao.GetNop2()})
        if (nop.contains(QLatin1String("5929")) || nop.contains(QLatin1String("6929")))
            return true;
    return false;
}

}  // namespace nfvarped_textos

using namespace nfvarped_textos;

TTextosNfVarPed::TTextosNfVarPed(TMotorNfVarPed& Motor) : m_(Motor), v_(Motor.Visao()) {}

TTextosNfVarPed::~TTextosNfVarPed() = default;

// The branch's own text wins over the billing parameters; one made of spaces counts as missing.
// When neither has a text, Texto keeps what the caller passed, so callers hand in an empty string.
void TTextosNfVarPed::PRetornaDadosAdicPadrao(QString& Texto)
{
    const std::unique_ptr<TFiliais> f =
        TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(sessaoAtual::codigoFilial());
    if (f && !f->GetDadosadicnf().trimmed().isEmpty()) {
        Texto = f->GetDadosadicnf();
        return;
    }
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (parafat && !parafat->GetDadosadicnf().trimmed().isEmpty())
        Texto = parafat->GetDadosadicnf();
}

// Replaces both memos with their defaults, so the order list and other lines added since are
// dropped. Parameter objects are fetched anew after the instance is destroyed.
void TTextosNfVarPed::Configurar1Click(IDialogosNfVarPed& Dialogos)
{
    Dialogos.ConfiguraObservacoesNF();
    // The dialog writes the billing parameters too: read them again.
    TParametrosBO::destruirInstancia();
    QString dadosAdic;
    PRetornaDadosAdicPadrao(dadosAdic);
    v_.DefinirTexto(QStringLiteral("Observacao"), PRetornaObservacaoPadrao());
    v_.DefinirTexto(QStringLiteral("DadosAdic"), dadosAdic);
}

// Same precedence as PRetornaDadosAdicPadrao, but returned by value: without a text on either side
// the result is empty.
QString TTextosNfVarPed::PRetornaObservacaoPadrao()
{
    const std::unique_ptr<TFiliais> f =
        TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(sessaoAtual::codigoFilial());
    if (f && !f->GetObservacaonf().trimmed().isEmpty())
        return f->GetObservacaonf();
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (parafat && !parafat->GetObservacaonf().trimmed().isEmpty())
        return parafat->GetObservacaonf();
    return {};
}

// Rebuilds Observacao as the default text plus one list of the marked orders. It starts from the
// default and not from the memo, so repeated calls do not pile up lists, but lines added by others
// are lost. With the box off it changes nothing, which lets PObservacaoSTCusto call it
// unconditionally.
void TTextosNfVarPed::PPedidosObs()
{
    if (v_.Texto(QStringLiteral("CkPedObs")) != QLatin1String("S"))
        return;
    QString observacao = PRetornaObservacaoPadrao();
    v_.Habilitar(QStringLiteral("grdPedidos"), false);
    QString texto = QStringLiteral("Cupons: \r\n");
    // The first marked order that is not a plain coupon decides the title. A plain coupon, then an
    // NFC-e, then a normal order give "NFC-e(s)", because the loop stops at the second one.
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        if (l.Tipopedido != Cupom) {
            texto = QStringLiteral("Pedidos: \r\n");
            break;
        }
        if (l.Tipodocumentopedido == tiposPedido::tdNFCe) {
            texto = QStringLiteral("NFC-e(s): \r\n");
            break;
        }
        if (l.Tipodocumentopedido == tiposPedido::tdSAT) {
            texto = QStringLiteral("SAT(s): \r\n");
            break;
        }
    }
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        // A coupon's first two characters are shown as zeros, so 12345678 is listed as 00345678;
        // other order codes are listed unchanged.
        texto += (l.Tipopedido == Cupom ? QStringLiteral("00") + l.Codpedido.mid(2) : l.Codpedido) +
                 QStringLiteral(", ");
    }
    // With no order marked the text is still the bare title, and nothing is added to the
    // observation.
    const QString aparado = texto.trimmed();
    if (aparado != QLatin1String("Pedidos:") && aparado != QLatin1String("Cupons:") &&
        aparado != QLatin1String("NFC-e(s):") && aparado != QLatin1String("SAT(s):")) {
        // Each number ends in a comma and a space: the spaces go first, so that the single chop
        // after the loop hits the comma.
        while (!texto.isEmpty() && texto.back().isSpace())
            texto.chop(1);
        texto.chop(1);
        observacao = comLinha(observacao, texto);
    }
    v_.DefinirTexto(QStringLiteral("Observacao"), observacao);
    v_.Habilitar(QStringLiteral("grdPedidos"), true);
}

// The observation must be rebuilt first, since its new lines are what gets copied.
void TTextosNfVarPed::CkPedObsClick()
{
    PPedidosObs();
    if (!m_.Opcoes().CopiaObservacaoParaDadosAdicionais)
        return;
    QString dados = v_.Texto(QStringLiteral("DadosAdic"));
    const QString observacao = v_.Texto(QStringLiteral("Observacao"));
    for (const QString& linha : observacao.split(QLatin1Char('\n')))
        dados = comLinha(dados, linha);
    v_.DefinirTexto(QStringLiteral("DadosAdic"), dados);
}

// Builds DadosAdic from nothing: product list, default text, then a copy of the observation if the
// option asks for it. Observacao therefore has to be up to date before this runs.
void TTextosNfVarPed::PAtualizaDadosAdicionais()
{
    const QString kDadosAdic = QStringLiteral("DadosAdic");
    // Emptied on screen because PListaProdutosRetencaoPisCofins appends straight to the memo;
    // without this its line would follow the old text.
    v_.DefinirTexto(kDadosAdic, QString());
    PListaProdutosRetencaoPisCofins();
    QString padrao;
    PRetornaDadosAdicPadrao(padrao);
    // Read back after that call, or the product line would be overwritten by the final
    // DefinirTexto.
    QString dados = v_.Texto(kDadosAdic);
    if (!padrao.trimmed().isEmpty())
        dados = comLinha(dados, padrao);
    if (m_.Opcoes().CopiaObservacaoParaDadosAdicionais) {
        const QString observacao = v_.Texto(QStringLiteral("Observacao"));
        // An empty observation still splits into one empty piece, which adds a line break to a
        // memo that has text.
        for (const QString& linha : observacao.split(QLatin1Char('\n')))
            dados = comLinha(dados, linha);
    }
    v_.DefinirTexto(kDadosAdic, dados);
}

// Adds one line with the product codes of the marked orders, or nothing when the parameter is off,
// the memo is disabled or the query finds no code. A failure is thrown again with a text that
// tells which step broke.
void TTextosNfVarPed::PListaProdutosRetencaoPisCofins()
{
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    if (!paratlm || paratlm->GetProdspiscofinsdadosadicnf() != QLatin1String("S") ||
        !v_.Habilitado(QStringLiteral("DadosAdic")))
        return;
    try {
        std::vector<TPedidoConsultaNfVarPed> pedidos;
        for (const TLinhaPedidoNfVarPed& l : m_.Pedidos())
            if (l.Selecionado == 1)
                pedidos.push_back({l.Codempresa, l.Tipopedido, l.Codpedido});
        if (pedidos.empty())
            return;
        const QStringList codigos = TConsultasNfVarPed(TConexao::getInstancia()->GetConexao())
                                        .ProdutosSemRetencaoPisCofins(sessaoAtual::codigoFilial(), pedidos);
        if (!codigos.isEmpty())
            v_.DefinirTexto(QStringLiteral("DadosAdic"),
                            comLinha(v_.Texto(QStringLiteral("DadosAdic")),
                                     QStringLiteral("Prods. ret. PIS/COFINS: ") + codigos.join(QStringLiteral(", "))));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao listar retenções de PIS/COFINS:") + MensagemDe(e));
    }
}

// Finds the message in force on the movement date of the login, taken at midnight. Descricao may
// be null when just the answer matters, and it is left untouched on false. Errors also come back
// as false, so a failed lookup looks like a code without a message and does not stop the billing.
bool TTextosNfVarPed::FMensagemVigente(const QString& Codigo, QString* Descricao)
{
    try {
        QDate data = formatoBR::lerData(ValoresLogin().DataMovimento);
        const std::optional<QString> vigente =
            TTabmensDao(TConexao::getInstancia()->GetConexao()).MensagemVigente(Codigo, QDateTime(data, QTime()));
        if (!vigente)
            return false;
        if (Descricao)
            *Descricao = *vigente;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Keeps one entry per code and collects the references that use it. The message is looked up when
// the code first appears; later calls add a reference and do not query again. A blank code is
// ignored.
void TTextosNfVarPed::PAdicionaMensagemTrib(const QString& Referencia, const QString& Codigo)
{
    const QString codigo = Codigo.trimmed();
    if (codigo.isEmpty())
        return;
    // The padded code is the key, so 7 and 007 share one entry.
    const QString chave = FStrZero(codigo, 3);
    for (TMensagemTribNfVarPed& m : MensagensTrib_) {
        if (m.Codigo != chave)
            continue;
        if (!m.Referencias.contains(Referencia)) {
            // The old " e " becomes a comma before the new one is added: "A e B" plus C gives "A,
            // B e C".
            m.Referencias.replace(QStringLiteral(" e "), QStringLiteral(", "));
            m.Referencias += QStringLiteral(" e ") + Referencia;
        }
        return;
    }
    TMensagemTribNfVarPed nova{chave, Referencia, {}};
    QString descricao;
    // Without a message in force the entry is still stored, with an empty text. That avoids a
    // second lookup, and PMensagensTributarias leaves it out.
    if (FMensagemVigente(chave, &descricao))
        nova.Mensagem = descricao;
    MensagensTrib_.push_back(std::move(nova));
}

// Each piece reads as references, arrow and quoted message, or just the quoted message when
// Mensprod is N. In that form two codes with the same text would repeat it, which the test on
// Texto prevents.
void TTextosNfVarPed::PMensagensTributarias(QString& Texto) const
{
    Texto.clear();
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const bool semCodigo = parafat && parafat->GetMensprod() == QLatin1String("N");
    for (const TMensagemTribNfVarPed& m : MensagensTrib_) {
        if (m.Referencias.isEmpty() || m.Mensagem.isEmpty())
            continue;
        const QString citada = QLatin1Char('"') + m.Mensagem + QLatin1Char('"');
        const QString peca = semCodigo ? citada : m.Referencias + QStringLiteral(" -> ") + citada;
        if (!Texto.contains(peca))
            Texto += QLatin1Char(' ') + peca;
    }
}

// Picks the title by the rule of PPedidosObs: the first order that is not a plain coupon decides.
// An absent or empty list keeps the coupon title.
void TTextosNfVarPed::PTituloDocumentosOrigem(const TVendaNF& Documento, QString& Texto)
{
    Texto = QStringLiteral("cupom(ns) fiscal(is): ");
    if (!Documento.Pedidos)
        return;
    for (int i = 0; i < Documento.Pedidos->Count(); ++i) {
        const TPedidoc* p = Documento.Pedidos->GetItem(i);
        if (p->GetTipopedido() != Cupom) {
            Texto = QStringLiteral("Pedidos: ");
            return;
        }
        if (p->GetTipoDocumentoPedido() == tiposPedido::tdNFCe) {
            Texto = QStringLiteral("NFC-e(s): ");
            return;
        }
        if (p->GetTipoDocumentoPedido() == tiposPedido::tdSAT) {
            Texto = QStringLiteral("SAT(s): ");
            return;
        }
    }
}

// Gives the plates and mileages of the loaded orders, or an empty string when the print box or the
// parameter is off or no order has any.
QString TTextosNfVarPed::FMontaPlacaKm()
{
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    if (v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S") || !paranfe || !paranfe->GetIMPRIMEPLACAKM() ||
        !m_.PedidosCarregados())
        return {};
    QString prefixo = QStringLiteral(" Tipo(s)/Pedido(s): ");
    // With either parameter on, FMontaDadosAdicionais already lists the orders, so the list is
    // dropped here. The empty prefix also serves as the flag that keeps the loop from filling it.
    if (paranfe->GetImpvendedordanfe() == QLatin1String("S") || paranfe->GetImppeddadosadic() == QLatin1String("S"))
        prefixo.clear();
    QString placas;
    TOs_oscabecalhoDAO dao(TConexao::getInstancia()->GetConexao());
    for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i) {
        const TPedidoc* p = m_.PedidosCarregados()->GetItem(i);
        if (!prefixo.trimmed().isEmpty())
            prefixo += p->GetTipopedido() + QLatin1Char('-') + p->GetCodpedido() + QStringLiteral("; ");
        placas += dao.RetornaPlacaKm(p->GetTipopedido(), p->GetCodpedido(), p->GetCodempresa(), p->GetCodcliente());
    }
    if (placas.trimmed().isEmpty())
        return {};
    return (prefixo.trimmed().isEmpty() ? QString() : prefixo) + QStringLiteral(" Placa(s)/Km(s) Veículo(s): ") +
           placas;
}

// Writes the taxes withheld on the products, leaving out those at zero. CSLL, PIS and COFINS share
// one figure: 10, 6.50 and 30 are printed as 46,50. The leading \r puts the text on its own line,
// and is left out when there is nothing to say.
QString TTextosNfVarPed::FMontaTextoRetencoes(const TVendaNF& Documento) const
{
    const TRetencoesimpostosprodutos* r = Documento.RetencoesImpostosProdutos.get();
    if (!m_.UsaNFe() || !r)
        return {};
    QString texto;
    const auto valor = [](double v) { return formatoBR::numero(v, 2); };
    if (r->GetVlrIrrf() > 0)
        texto += QStringLiteral("Valor retido de IRRF R$ ") + valor(r->GetVlrIrrf()) + QLatin1Char(' ');
    const double piscofins = r->GetVlrCsll() + r->GetVlrPis() + r->GetVlrCofins();
    if (piscofins > 0)
        texto += QStringLiteral("Valor do PIS/COFINS/CSLL retido R$ ") + valor(piscofins) + QLatin1Char(' ');
    if (r->GetVlrInss() > 0)
        texto += QStringLiteral("Valor do INSS R$ ") + valor(r->GetVlrInss()) + QLatin1Char(' ');
    if (texto.trimmed().isEmpty())
        return {};
    return QLatin1Char('\r') + texto;
}

// Returns the text for one document and also changes state: it sets the observation of the
// document's header and may add lines to the DadosAdic memo. Documentos is the whole billing and
// serves for the links between documents. Their numbers must be filled in before the call, since
// the links are built from Numnf.
QString TTextosNfVarPed::FMontaDadosAdicionais(TVendaNF& Documento, const TColVendaNF& Documentos)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const QString filial = sessaoAtual::codigoFilial();
    const auto paranfe = parametros->RetornaParanfe(filial);
    const auto paranf = parametros->RetornaParanf();
    const std::unique_ptr<TFiliais> dadosFilial = filialLogada();
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    const TPedidoc* cabecalho = Documento.vCabecalho.get();
    const TCliente* cliente = cabecalho ? cabecalho->GetCliente().get() : nullptr;
    const bool servico = Documento.TipoNota == 1;

    // A copy of the memo: later writes to DadosAdic do not reach r, so those texts are added to
    // both.
    QString r = v_.Texto(QStringLiteral("DadosAdic"));
    QString parcelas;
    if (!Documento.NumerosCupons.isEmpty()) {
        QString titulo;
        PTituloDocumentosOrigem(Documento, titulo);
        r += QStringLiteral(" Nota fiscal referente ao(s) ") + titulo + Documento.NumerosCupons;
    }
    if (Documento.GetTotalICMS() > 0)
        r += QStringLiteral(" ICMS recolhido no valor total de R$ ") + dinheiro(Documento.GetTotalICMS());
    if (Documento.GetTotalISS() > 0 && dadosFilial && dadosFilial->GetGeraRetencaoISS() == 1 && cliente &&
        cliente->GetRetemiss() == QLatin1String("S"))
        r += QStringLiteral(" ISS recolhido no valor total de R$ ") + dinheiro(Documento.GetTotalISS());
    if (operacao && contemCfopCupom(*operacao)) {
        QString impressoras;
        TEmissorNFBO::getInstancia(TConexao::getInstancia()->GetConexao(), filial, nullptr)
            ->RetornaDadosImpressorasFiscais(Documentos, impressoras);
        r += impressoras;
    }
    // The instalments are gathered here but printed only along with a link to another document,
    // further down.
    if (m_.Encerramento().FormaPagamento()) {
        if (const TColParcelas* lista = m_.Encerramento().FormaPagamento()->GetCondicao().GetParcelas())
            for (int i = 0; i < lista->Count(); ++i) {
                const TParcelas* p = lista->GetItem(i);
                parcelas += p->GetCodDocto() + QLatin1Char(' ') + formatoBR::data(p->GetVencimento()) +
                            QStringLiteral(" R$") + dinheiro(p->GetValor()) + QStringLiteral(" / ");
            }
    }
    QString mensagens;
    PMensagensTributarias(mensagens);
    r += QLatin1Char(' ') + mensagens;

    // The goods and service documents of one billing name each other.
    if (servico) {
        QString numeroNFe;
        // Stops at the first goods document that has a number; without one, neither the link nor
        // the due dates are written.
        for (int i = 0; i < Documentos.Count() && numeroNFe.isEmpty(); ++i)
            if (Documentos.GetItem(i)->TipoNota != 1)
                numeroNFe = Documentos.GetItem(i)->Numnf;
        if (!numeroNFe.isEmpty()) {
            r += QStringLiteral(" OBS: Esta NFS-e vinculada a nota fiscal eletronica ") + numeroNFe;
            if (!parcelas.isEmpty()) {
                r += QStringLiteral(" que tem o(s) seguinte(s) vencimento(s): ") + parcelas;
                // The list ends in " / ": two characters are cut and trimmed takes the space that
                // is left.
                r.chop(2);
                r = r.trimmed();
            }
        }
        QString municipios;
        TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(TConexao::getInstancia()->GetConexao(), filial, nullptr);
        // A branch in DF names the municipalities of all the documents, any other branch those of
        // this one. A branch that was not found is handled like the latter.
        if (!dadosFilial || dadosFilial->GetEstado() != QLatin1String("DF"))
            emissor->RetornaMunicipioServico(Documento, QStringLiteral(","), municipios);
        else
            emissor->RetornaMunicipiosServico(Documentos, QStringLiteral(","), municipios);
        r += municipios;
    } else {
        QStringList numeros;
        for (int i = 0; i < Documentos.Count(); ++i)
            if (Documentos.GetItem(i)->TipoNota == 1)
                numeros << Documentos.GetItem(i)->Numnf;
        // A billing may hold several service documents, so a goods document names each of them,
        // separated by commas.
        const QString unidos = numeros.join(QLatin1Char(','));
        if (!unidos.trimmed().isEmpty()) {
            r += QStringLiteral(" OBS: Esta NF-e vinculada a(s) nota(s) fiscal(is) de servico ") + unidos;
            if (!parcelas.isEmpty()) {
                r += QStringLiteral(" e tem o(s) seguinte(s) vencimento(s): ") + parcelas;
                r.chop(2);
                r = r.trimmed();
            }
        }
    }

    if (operacao) {
        const QString tipo = operacao->GetTpoperacao().trimmed();
        // Approximate taxes are added for operation types 1 to 4 alone, and only if the parameter
        // asks for them.
        if ((tipo == QLatin1String("1") || tipo == QLatin1String("2") || tipo == QLatin1String("3") ||
             tipo == QLatin1String("4")) &&
            paranf && paranf->GetCalctributoaprox() == QLatin1String("S")) {
            QString aproximados;
            Documento.GetTextoTributosAproximados(aproximados);
            r += QLatin1Char('\r') + aproximados;
        }
    }

    if (v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S") && paranfe && m_.PedidosCarregados()) {
        const bool vendedor = paranfe->GetImpvendedordanfe() == QLatin1String("S");
        const bool pedidos = paranfe->GetImppeddadosadic() == QLatin1String("S");
        // The seller list already holds the orders, so it takes precedence when both parameters
        // are on. An order without a seller is listed by type and code.
        if (vendedor)
            r += QStringLiteral(" Tipo(s)/Pedido(s)/Vendedor(es): ");
        else if (pedidos)
            r += QStringLiteral(" Tipo(s)/Pedido(s): ");
        for (int i = 0; i < m_.PedidosCarregados()->Count() && (vendedor || pedidos); ++i) {
            const TPedidoc* p = m_.PedidosCarregados()->GetItem(i);
            r += p->GetTipopedido() + QLatin1Char('-') + p->GetCodpedido();
            if (vendedor && p->GetVendedor())
                r += QLatin1Char('-') + p->GetVendedor()->GetCodvendedor() + QLatin1Char('-') +
                     p->GetVendedor()->GetNome();
            r += QLatin1Char('/');
        }
    }
    const QString placas = FMontaPlacaKm().trimmed();
    if (!placas.isEmpty())
        r += placas;

    if (!servico && paranfe) {
        const QString regime = paranfe->GetCodregtribut().trimmed();
        if (regime == QLatin1String("1")) {
            r += QStringLiteral(" DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rNÃO GERA DIREITO A "
                                "CRÉDITO FISCAL DE IPI.");
            if (Documento.vItens)
                for (int i = 0; i < Documento.vItens->Count(); ++i) {
                    TItem* item = Documento.vItens->GetItem(i);
                    const TImposto* impostos = item->GetImpostos().get();
                    const TICMS* icms = impostos ? impostos->GetICMS() : nullptr;
                    // The first item with a positive credit rate supplies the rate, while the
                    // value is the credit total of the document. The break keeps the sentence from
                    // being repeated for each item.
                    if (!icms || icms->GetAliquotaAprovCreditoICMS() <= 0)
                        continue;
                    r += QStringLiteral(" PERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ %1 \r"
                                        "CORRESPONDENTE À ALÍQUOTA DE %2 %, NOS TERMOS DO ART. 23 DA LC 123/2006.")
                             .arg(dinheiro(Documento.GetTotalCreditoICMS()),
                                  dinheiro(icms->GetAliquotaAprovCreditoICMS()));
                    break;
                }
        } else if (regime == QLatin1String("2")) {
            r += QStringLiteral(" DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO "
                                "IMPEDIDO DE RECOLHER O ICMS/ISS PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO ART. "
                                "20 DA LC 123/2006.       \rNÃO GERA DIREITO A CRÉDITO FISCAL DE IPI.");
        }
    } else if (servico && cliente && cliente->GetRetempisconfis() == QLatin1String("S") &&
               Documento.GetTotalRetencaoPisCofins() > 0) {
        r += QStringLiteral(" Valor do PIS/COFINS/CSLL retido: R$ ") +
             dinheiroSemMilhar(Documento.GetTotalPIS() + Documento.GetTotalCOFINS() + Documento.GetTotalCSLL());
    }

    // The observation of the document's order header.
    if (cabecalho) {
        // Worked on as a copy: the IRRF and deduction lines go into this document's header, and
        // the memo on screen stays as it was for the next document.
        QString observacao = v_.Texto(QStringLiteral("Observacao"));
        if (Documento.GetTotalIRRF() > 0)
            observacao += QStringLiteral("\rValor do IRRF: R$") + dinheiro(Documento.GetTotalIRRF());
        if (Documento.VlrDeducaoBaseIss > 0) {
            if (!Documento.NumNotaRemessaProduto.isEmpty())
                observacao += QStringLiteral("\rDedução de base ISS referente a nota fiscal nº") +
                              Documento.NumNotaRemessaProduto + QLatin1Char('/') + Documento.SerieNfRemessaProduto +
                              QStringLiteral(" com valor de R$ ") + dinheiroSemMilhar(Documento.VlrDeducaoBaseIss);
            else
                observacao += QStringLiteral("\rDedução de base ISS com valor de R$ ") +
                              dinheiroSemMilhar(Documento.VlrDeducaoBaseIss);
        }
        Documento.vCabecalho->SetObservacao(observacao);
    }

    if (m_.Encerramento().FormaPagamento() && m_.Encerramento().FormaPagamento()->GetValorCredito() > 0)
        r += QStringLiteral(" Foi utilizado R$ ") + dinheiro(m_.Encerramento().FormaPagamento()->GetValorCredito()) +
             QStringLiteral(" de crédito como forma de pagamento.");
    if (Documento.RetencoesImpostosProdutos)
        r += FMontaTextoRetencoes(Documento);
    // Both the parameter and a payment form are needed; a payment term without a description adds
    // nothing.
    if (m_.UsaNFe() && paranf && paranf->GetExibirPrazoPagtoNoDanfe() == 1 && m_.Encerramento().FormaPagamento()) {
        const QString prazo = TCondpagDaoImpl(TConexao::getInstancia()->GetConexao())
                                  .RetornarDescricao(m_.Encerramento().FormaPagamento()->GetCondicao().GetCodPrazo());
        if (!prazo.isEmpty())
            r += QStringLiteral(" Prazo de pagamento: ") + prazo;
    }
    if (Documento.GetTotalICMSDesonerado() > 0) {
        const QString x = QStringLiteral(" Redução de base de cálculo nos termos do anexo IV, item V do "
                                         "RICMS.Desconto referente ICMS desonerado: R$ ") +
                          dinheiro(Documento.GetTotalICMSDesonerado()) + QStringLiteral(". ");
        // Written to the memo as well as to r, so the screen shows the sentence too.
        v_.DefinirTexto(QStringLiteral("DadosAdic"), comLinha(v_.Texto(QStringLiteral("DadosAdic")), x));
        r += x;
    }
    // The margin keeps rounding dust from printing: 0.001 is ignored, 0.01 passes. One of the two
    // values is enough to print both.
    if (Documento.GetTotalIcmsUfDest() - 0.001 > 1e-9 || Documento.GetTotalIcmsUfOrig() - 0.001 > 1e-9)
        r += QStringLiteral(" ICMS UF Dest.: R$ ") + dinheiro(Documento.GetTotalIcmsUfDest()) +
             QStringLiteral(" ICMS UF Orig.: R$ ") + dinheiro(Documento.GetTotalIcmsUfOrig());
    // Three conditions must hold together: the branch parameter is 1, the customer has
    // ContribuinteICMS 0, and there is ICMS ST above the same small margin.
    if (parametros->RetornaParaDivEmp(filial, QStringLiteral("GERARICMSSTNAOCONTRIBUINTE"))->GetCampoInteger() == 1 &&
        cliente && cliente->GetContribuinteICMS() == 0 && Documento.GetTotalICMSST() - 0.001 > 1e-9) {
        const QString y = QStringLiteral(" Valor total ICMS ST conforme legislação para vendas internas a não "
                                         "contribuintes: R$ ") +
                          dinheiroSemMilhar(Documento.GetTotalICMSST());
        v_.DefinirTexto(QStringLiteral("DadosAdic"), comLinha(v_.Texto(QStringLiteral("DadosAdic")), y));
        r += y;
    }
    // Most pieces bring their own leading space, so the ends are trimmed once here.
    return r.trimmed();
}
