// What hangs on the invoice documents of the closed selection: the taxes
// the customer withholds, the INSS highlight, the ISS base deduction, and
// the substitution-tax and IPI checks of the documents.

#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"
#include "invoicing/several_orders/electronic/emissao_eletronica_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"

#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/gerais/paradiv.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "invoicing/documents/documento_bo.h"

#include <cmath>
#include <typeinfo>

namespace {

// Adjusts and checks the tax side of the documents grouped from the selection before they are
// issued. A change to the INSS highlight or the ISS deduction goes into the documents first, then
// their taxes and totals are worked out again, and only then are the payment forms shown anew.
// ValorNotaPagamento_, TotalRetidoPagamento_ and FormaPagamento_ link those changes to the
// apportioning of withheld taxes over the payment. The closing checks add rows to the shared
// inconsistency list, while the substitution-tax check also clears it, so their order matters.
TImpostoBO* motorImpostosNfVarPed()
{
    return TImpostoBO::getInstancia(conexaoNfVarPed(), sessaoAtual::codigoFilial());
}

// A document's taxes worked out again and its total taken.
void recalculaDocumento(TVendaNF& Documento)
{
    TImpostoBO* impostos = motorImpostosNfVarPed();
    // The taxes have to be recalculated first, because the total below is built from them.
    impostos->CalcularImpostos(Documento, true);
    // A document with TipoNota 1 is a service invoice and keeps its total in TotalNFSe; the others
    // use TotalNF. Just the field that matches the document is refreshed.
    if (Documento.TipoNota == 1)
        Documento.TotalNFSe = impostos->RetornaTotalNFServico(Documento);
    else
        Documento.TotalNF = impostos->RetornaTotalNF(Documento, false);
}

// The branch that prefers the simple-regime tax profile keeps its payment
// forms whole: a branch of "BA" under the simple regime with the branch
// parameter PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL at 1.
class TPerfilSimplesNfVarPed : public IPerfilImpostoSimples {
public:
    bool PriorizarPerfilImpostoSimples() const override
    {
        const QString filial = sessaoAtual::codigoFilial();
        const std::unique_ptr<TFiliais> dados = TFiliaisDao(conexaoNfVarPed()).Busca(filial);
        // The branch is tested first, so the parameter is read only for a branch that could
        // qualify. A branch that is not found gives false.
        if (!dados || dados->GetEstado().trimmed() != QLatin1String("BA") ||
            dados->GetRegimetributario().trimmed() != QLatin1String("S"))
            return false;
        const TLinhaParaDivEmp linha = TParametrosBO::getInstancia()->RetornaParaDivEmp(
            filial, QStringLiteral("PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"));
        // A missing parameter counts as switched off.
        return linha && linha->GetCampoInteger() == 1;
    }
};

}  // namespace

// Spreads the withheld service taxes, together with any difference left against the net value of
// the orders, over the payment forms. It does nothing without electronic invoicing or without a
// payment.
void TEncerramentoNfVarPed::PRateiaRetencoesPagamento()
{
    if ((!m_.UsaNFe() && !m_.UsaNFSe()) || !FormaPagamento_)
        return;
    double retido = 0;
    if (const std::shared_ptr<TColVendaNF>& documentos = m_.Agrupamento().Documentos())
        for (int i = 0; i < documentos->Count(); ++i)
            retido += documentos->GetItem(i)->GetTotalRetencoesServico();
    // With a net value of 1000.00, 50.00 withheld and a payment value of 950.00 the difference is
    // 0 and 50.00 is spread. With a payment value of 940.00 the difference is 10.00 and 60.00 is
    // spread. Rounding to 2 places keeps floating-point residue from counting as a difference.
    const double diferenca = FArredonda(2, m_.LiquidoSelecionados() - (retido + ValorNotaPagamento_));
    // Without withheld taxes only a negative difference goes on: a net value of 100.00 against a
    // payment of 100.01 gives -0.01, which is spread. A positive difference alone changes nothing.
    if (retido <= 0 && diferenca >= 0)
        return;
    // The notice concerns withheld taxes, so a mere rounding difference is spread without a row in
    // the list.
    if (retido > 0)
        listaInconsistencias::Adicionar(QStringLiteral("*"), QStringLiteral("RETENÇÕES"),
                                        QStringLiteral("VALORES FORAM RATEADOS"),
                                        QStringLiteral("Os valores das retenções foram rateados nas formas de "
                                                       "pagamento."),
                                        0);
    // Both flags are set before the call, so the payment asks for apportioning and does not count
    // as already apportioned from an earlier pass.
    FormaPagamento_->RatearRetencao = true;
    FormaPagamento_->RetencaoRateada = false;
    QString texto;
    TFormaPagamentoMovantaDAO::RatearRetencoes(*FormaPagamento_, texto, retido + diferenca, TPerfilSimplesNfVarPed());
}

// Lets the clerk edit the taxes withheld on the goods invoice, and has the payment forms entered
// again when the net value changes because of it.
void TEncerramentoNfVarPed::btnInfRetImpostosClick(IDialogosNfVarPed& Dialogos)
{
    try {
        if (!m_.Agrupamento().Documentos())
            return;
        TVendaNF* doc = nullptr;
        // The loop does not stop at the first match, so with several documents of TipoNota 0 the
        // last one is edited.
        for (int i = 0; i < m_.Agrupamento().Documentos()->Count(); ++i)
            if (m_.Agrupamento().Documentos()->GetItem(i)->TipoNota == 0)
                doc = m_.Agrupamento().Documentos()->GetItem(i);
        if (!doc)
            return;
        std::optional<TRetencoesimpostosprodutos> atual;
        double anterior = 0;
        if (doc->RetencoesImpostosProdutos) {
            // This is a copy, so the old total stays available for the comparison below whatever
            // the dialog returns.
            atual = *doc->RetencoesImpostosProdutos;
            anterior = atual->GetTotalRetencoes();
        }
        const TCliente* cliente = doc->vCabecalho->GetCliente().get();
        // Without a customer the rate is asked for with an empty city code.
        const double aliqIRRF =
            motorImpostosNfVarPed()->RetornaAliquotaIRRFCidade(cliente ? cliente->GetCodcidade() : QString(), true);
        const std::optional<TRetencoesimpostosprodutos> nova =
            Dialogos.InformarRetencoesImpostos(atual, doc, cliente, doc->TotalNF, 0, aliqIRRF);
        // The dialog's answer replaces what the document had. When it returns nothing the document
        // ends up without withheld taxes, and the method leaves before touching the payment.
        doc->RetencoesImpostosProdutos =
            nova ? std::make_shared<TRetencoesimpostosprodutos>(*nova) : std::shared_ptr<TRetencoesimpostosprodutos>();
        if (!nova)
            return;
        const double total = nova->GetTotalRetencoes();
        TotalRetidoPagamento_ = total;
        // Forms already entered are discarded only when they no longer match. Going from 30.00 to
        // 45.00 withheld with 500.00 in forms clears them, while confirming 30.00 again keeps
        // them. With no forms entered yet there is nothing to redo.
        if (total > 0 && m_.valorCampo(QStringLiteral("TotalFormasPagamento")) > 0 && total != anterior) {
            TMessageUtil::MostrarInformacao(QStringLiteral(
                "Houve alteração do valor líquido para a nota.\rAs formas de pagamento deverão ser informadas "
                "novamente."));
            // The old forms must be cleared before the screen is shown, or they would still cover
            // the former net value.
            PLimpaFormasPagamento();
            PExibeFormasPagamento();
        }
    } catch (const std::exception& e) {
        // The type name of the original exception goes on its own line after the message, because
        // the rethrow replaces that type with Exception.
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + QString::fromLatin1(typeid(e).name()));
    }
}

// Turns the INSS highlight on or off in the documents and their items, then works out the totals
// and shows the payment forms again.
void TEncerramentoNfVarPed::chkDestacarINSSClick(bool Marcado)
{
    // Setting the check box from code can raise this same click. The flag makes that nested call
    // return at once.
    if (DestaqueINSSProprio_)
        return;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const double aliquota = paratlm ? paratlm->GetAliquotainss() : 0;
    // A highlight needs a rate, so the mark is undone here. Unmarking is allowed even with a zero
    // rate, since it only writes zeros.
    if (Marcado && aliquota == 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Para utilizar o destaque de INSS, é necessário informar a alíquota de INSS na rotina de "
            "\"Configurações de Impostos\"."));
        DestaqueINSSProprio_ = true;
        v_.DefinirTexto(QStringLiteral("chkDestacarINSS"), QStringLiteral("N"));
        DestaqueINSSProprio_ = false;
        return;
    }
    if (!m_.Agrupamento().Documentos())
        return;
    for (int i = 0; i < m_.Agrupamento().Documentos()->Count(); ++i) {
        TVendaNF& doc = *m_.Agrupamento().Documentos()->GetItem(i);
        // Created only when absent, so other withheld taxes already informed on the document are
        // kept.
        if (!doc.RetencoesImpostosProdutos)
            doc.RetencoesImpostosProdutos = std::make_shared<TRetencoesimpostosprodutos>();
        TRetencoesimpostosprodutos& r = *doc.RetencoesImpostosProdutos;
        if (Marcado) {
            const double base = m_.TotalSelecionados();
            r.SetBaseInss(base);
            r.SetAliqInss(aliquota);
            // Rate and base are rounded before multiplying, and the result again: 11 on a base of
            // 1234.56 gives 135.8016, stored as 135.80.
            r.SetVlrInss(FArredonda(2, FArredonda(2, aliquota) * FArredonda(2, base) / 100));
        } else {
            // Only the INSS fields are zeroed. The object itself stays, along with the other taxes
            // it may hold.
            r.SetBaseInss(0);
            r.SetAliqInss(0);
            r.SetVlrInss(0);
        }
        // The items carry the rate too and must have it before the recalculation below, which
        // works the document's taxes out again.
        if (doc.vItens)
            for (const std::shared_ptr<TItem>& item : doc.vItens->Itens())
                item->GetImpostos()->GetINSS()->SetAliquota(Marcado ? aliquota : 0);
        recalculaDocumento(doc);
    }
    // Taken after the loop, so the total reflects the recalculated documents, and before the
    // payment forms are shown for that value.
    ValorNotaPagamento_ = m_.Agrupamento().Documentos()->RetornaTotal(5);
    PExibeFormasPagamento();
}

void TEncerramentoNfVarPed::btnDeducaoBaseISSClick(IDialogosNfVarPed& Dialogos)
{
    PInformaDeducaoBaseISS(Dialogos);
}

// Has the ISS deductions typed for the documents together, then brings the totals and the payment
// forms up to date. The button calls it directly, and it does nothing when there are no documents.
void TEncerramentoNfVarPed::PInformaDeducaoBaseISS(IDialogosNfVarPed& Dialogos)
{
    if (!m_.Agrupamento().Documentos())
        return;
    // The list holds plain pointers to documents that the grouping still owns, so it must not
    // outlive them, and nothing here deletes them.
    QList<TVendaNF*> vendas;
    for (int i = 0; i < m_.Agrupamento().Documentos()->Count(); ++i)
        vendas << m_.Agrupamento().Documentos()->GetItem(i);
    Dialogos.InformarDeducoesISS(vendas);
    // The documents are recalculated whether or not a deduction was changed, and before the total
    // is read for the screen.
    for (TVendaNF* doc : vendas)
        recalculaDocumento(*doc);
    v_.Mostrar(QStringLiteral("Label9"), true);
    v_.Mostrar(QStringLiteral("lbTotalNota"), true);
    v_.DefinirTexto(QStringLiteral("lbTotalNota"), formatoBR::numero(m_.Agrupamento().Documentos()->RetornaTotal(5), 2));
    PExibeFormasPagamento();
    if ((m_.UsaNFe() || m_.UsaNFSe()) && FormaPagamento_)
        ValorNotaPagamento_ = m_.Agrupamento().Documentos()->RetornaTotal(5);
}

// Adds up the substitution-tax base of the items that will show it and compares the sum with the
// document's own total. The first document that differs makes the result false, and later ones are
// not looked at.
bool TEncerramentoNfVarPed::FValidaSomaST()
{
    if (!m_.Agrupamento().Documentos())
        return true;
    try {
        static const QStringList cstComST = {QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("41"),
                                             QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("90")};
        static const QStringList csosnSemST = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                               QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500")};
        for (int d = 0; d < m_.Agrupamento().Documentos()->Count(); ++d) {
            TVendaNF& doc = *m_.Agrupamento().Documentos()->GetItem(d);
            // Emptied for each document, so the rows shown on a refusal belong to the document
            // that caused it. Rows added by other checks before this one are lost as well.
            listaInconsistencias::Limpar();
            double soma = 0;
            if (doc.vItens)
                for (const std::shared_ptr<TItem>& item : doc.vItens->Itens()) {
                    const TICMS* icms = item->GetImpostos() ? item->GetImpostos()->GetICMS() : nullptr;
                    if (!icms)
                        continue;
                    // The first character is the origin of the goods and is skipped: CST "060"
                    // gives "60" and CSOSN "0102" gives "102".
                    const QString cst = icms->GetCST().mid(1, 2);
                    const QString csosn = icms->GetCSOSN().mid(1, 3);
                    // An item without a CST, or with one outside the list, takes no part in the
                    // sum and is not reported.
                    if (cst.isEmpty() || !cstComST.contains(cst))
                        continue;
                    // A CSOSN outside the list, including an empty one, counts towards the sum. An
                    // item with CST "010" and no CSOSN adds its base, while one with CST "060" and
                    // CSOSN "0500" adds nothing and gets a row.
                    if (!csosnSemST.contains(csosn)) {
                        soma += icms->GetBaseICMSST();
                        continue;
                    }
                    const TProduto* produto = item->GetProduto().get();
                    const QString mensagem = QStringLiteral("O CSOSN \"") + icms->GetCSOSN() +
                                             QStringLiteral("\" não entra no somatório de ST dos itens.");
                    listaInconsistencias::Adicionar(
                        produto ? produto->GetCodprod() : QString(), produto ? produto->GetDescricao() : QString(),
                        mensagem,
                        mensagem + QStringLiteral("\rO sistema faz o cálculo de ST com base no cadastro do produto, "
                                                  "se for necessário, faça o ajuste no cadastro."),
                        1);
                }
            // The rows are only an explanation, not an error by themselves. A total of 100.00
            // against a sum of 100.00 passes and drops them; against a sum of 80.00 the document
            // is refused. The tolerance absorbs floating-point residue.
            if (std::fabs(doc.GetTotalBaseICMSST() - soma) <= 0.001) {
                listaInconsistencias::Limpar();
                continue;
            }
            // A difference without a row to show refuses all the same.
            if (listaInconsistencias::Quantidade() > 0)
                listaInconsistencias::Exibir();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao verificar se os itens vão mostrar ST.\r") + MensagemDe(e));
    }
}

// Loads the tax rates of the items and lists those whose IPI cannot go on the invoice as
// configured. It goes through the remaining items after a problem, so the clerk sees them
// together; the result is false when at least one row was added.
bool TEncerramentoNfVarPed::PCarregaIPIDocumentos()
{
    if (!m_.Agrupamento().Documentos())
        return true;
    const QString filial = sessaoAtual::codigoFilial();
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(filial);
    const QString decimais = paranfe ? paranfe->GetImpdecimaisipi().trimmed() : QString();
    // With decimals allowed the method leaves at once, so neither the rates are loaded nor the tax
    // profiles checked.
    if (decimais == QLatin1String("S"))
        return true;
    bool resposta = true;
    TImpostoBO* impostos = motorImpostosNfVarPed();
    for (int d = 0; d < m_.Agrupamento().Documentos()->Count(); ++d) {
        TVendaNF& doc = *m_.Agrupamento().Documentos()->GetItem(d);
        std::shared_ptr<TCdoperc> operacao = doc.vCabecalho->GetCdoperc();
        // The document's own operation is preferred. When it is missing or its IPI setting is
        // blank, the operation typed on the screen is used, and the shared pointer takes ownership
        // of it.
        if (!operacao || operacao->GetIpi().trimmed().isEmpty())
            operacao = std::shared_ptr<TCdoperc>(
                TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed()));
        if (!operacao || operacao->GetIpi() != QLatin1String("S") || !doc.vItens)
            continue;
        const TCliente* cliente = doc.vCabecalho->GetCliente().get();
        const bool parceiro = TParceiroTributarioBO::getInstancia(conexaoNfVarPed())->UtilizaParceiroTributario();
        for (const std::shared_ptr<TItem>& item : doc.vItens->Itens()) {
            // One of the two sources must fill the item's rates before the IPI rate is read below.
            // Which one applies depends on whether the tax partner is in use.
            if (parceiro)
                m_.Checagens().PConsultaParceiroTributario(*item, doc);
            else
                impostos->CarregarAliquotasItem(item.get());
            const TProduto* produto = item->GetProduto().get();
            const QString codigo = produto ? produto->GetCodprod() : QString();
            const QString descricao = produto ? produto->GetDescricao() : QString();
            const double aliquota = item->GetImpostos()->GetIPI()->GetAliquota();
            // Only an explicit "N" triggers this; a blank parameter does not. A rate of 5.5
            // differs from its floor of 5 and is listed, while 5 passes.
            if (decimais == QLatin1String("N") && aliquota != std::floor(aliquota)) {
                listaInconsistencias::Adicionar(
                    codigo, descricao, QStringLiteral("A Alíq. de IPI está fracionada : ") + QString::number(aliquota),
                    QStringLiteral("A Alíq. de IPI está fracionada e o parâmetro \"Exibir alíquota IPI com 2 decimais "
                                   "no DANFE\" não está ativo. Essa situação pode gerar divergência no valor do IPI "
                                   "da NF-e.\r\rUtilize a rotina: Cadastros >> Parâmetros >> NFe, aba DANFE, para "
                                   "configurar IPI com casas decimais ou utilize uma alíquota sem casas decimais."),
                    2);
                resposta = false;
            }
            // Rates up to 0.001 count as no IPI. An item without a product is skipped, since the
            // profile lookup needs the product's code and fiscal classification.
            if (aliquota > 0.001 && produto &&
                !impostos->CarregarPerfilImposto(codigo, filial, operacao->GetCodoper(), produto->GetCodclasfis(),
                                                 cliente ? cliente->GetCodsegmento() : QString())) {
                listaInconsistencias::Adicionar(
                    codigo, descricao, QStringLiteral("Produto com Alíq. de IPI e não há perfil de imposto."),
                    QStringLiteral("Para a emissão de nota fiscal de pedido com alíquota de IPI é preciso que o "
                                   "produto esteja configurado com Perfil de Imposto.\rÉ preciso o \"Perfil de "
                                   "Imposto\", pois esta rotina não tem possibilidade de informar de CST do IPI."),
                    2);
                resposta = false;
            }
        }
    }
    return resposta;
}

// Tells whether the documents have the benefit codes required in the branch's state. It answers
// true wherever the rule does not apply: without NF-e, without documents, or under the simple
// regime.
bool TEncerramentoNfVarPed::FCodigosBeneficioDocumentos()
{
    if (!m_.UsaNFe() || !m_.Agrupamento().Documentos() || m_.Checagens().FSimplesNacional())
        return true;
    const auto texto = [](const char* Chave) {
        const auto linha = TParametrosBO::getInstancia()->RetornaParaDiv(QLatin1String(Chave));
        // A missing parameter becomes an empty text, which contains no state and so turns the
        // check off.
        return linha ? linha->GetCampoString().trimmed() : QString();
    };
    const std::unique_ptr<TFiliais> logada = TFiliaisDao(conexaoNfVarPed()).Busca(sessaoAtual::codigoFilial());
    const QString uf = logada ? logada->GetEstado().trimmed() : QString();
    // The state must appear in both parameters. An empty state has to be ruled out first, because
    // a text search for an empty string succeeds in any text.
    if (uf.isEmpty() || !texto("BLOQUEIAVENDA_CBENEF").contains(uf) || !texto("UF_OBRIGA_CBENEF").contains(uf))
        return true;
    // The list may already hold rows from other checks, so only growth counts: 3 rows before and 5
    // after means a code is missing.
    const int antes = listaInconsistencias::Quantidade();
    TVendaBO(conexaoNfVarPed()).ValidaCodigoBeneficio(m_.Agrupamento().Documentos().get(), nullptr);
    return listaInconsistencias::Quantidade() == antes;
}

// Runs the closing's document checks for the rows they add to the list. Their true or false
// results are not used here, so the caller has to look at the list.
void TEncerramentoNfVarPed::PChecagensDocumentosEncerramento()
{
    if (!m_.Agrupamento().Documentos())
        return;
    const QString filial = sessaoAtual::codigoFilial();
    TParametrosBO* p = TParametrosBO::getInstancia();
    // The benefit codes the branch's state asks for; the items without one
    // are listed with the closing's other rows.
    FCodigosBeneficioDocumentos();
    // The IPI of the documents, where the branch asks for it.
    const TLinhaParaDivEmp ipi = p->RetornaParaDivEmp(filial, QStringLiteral("GERAIPIVARIOSPEDIDOS"));
    // Without the parameter, or with a value other than 1, the IPI rates are not loaded here.
    if (ipi && ipi->GetCampoInteger() == 1)
        PCarregaIPIDocumentos();
}

// Sets the tax buttons for the closed selection according to the operation, the print option and
// the invoice parameters, then starts the FCP check.
void TEncerramentoNfVarPed::PHabilitaRetencoesEncerramento()
{
    // The withheld taxes of a goods invoice may be informed when the
    // invoice parameters ask for them.
    const bool emitir = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    // An operation that is not found leaves the deduction button as it was.
    if (operacao)
        v_.Habilitar(QStringLiteral("btnDeducaoBaseISS"), operacao->GetInformardeducaobaseiss() != 0);
    // Placed before the exit below, so the term rules are checked whether or not an invoice will
    // be printed.
    m_.Selecao().PValidaRegimePrazo();
    if (!emitir) {
        v_.Mostrar(QStringLiteral("btnInfRetImpostos"), false);
        v_.Habilitar(QStringLiteral("btnInfRetImpostos"), false);
        return;
    }
    // The button needs NF-e, an operation whose type is not "1" and a goods invoice among the
    // documents. When one of these fails, its current state is kept.
    if (m_.UsaNFe() && operacao && operacao->GetTpoperacao().trimmed() != QLatin1String("1") &&
        m_.Agrupamento().NotaProdutoPresente()) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        // Visibility follows the parameter while enabling does not, so with the parameter off the
        // button is enabled but hidden.
        v_.Mostrar(QStringLiteral("btnInfRetImpostos"), paranf && paranf->GetInfvaloresretencaoimpostosnfe() == 1);
        v_.Habilitar(QStringLiteral("btnInfRetImpostos"), true);
    }
    // Products whose last purchase carried retained FCP need the FCP rate
    // of the branch's state; those without it join the closing's list.
    const auto fcp = TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("GERATAGSICMSSTFCPRETIDO"));
    // Any value other than zero turns this on, and service invoices qualify as well as goods
    // invoices.
    if ((m_.UsaNFe() || m_.UsaNFSe()) && m_.Agrupamento().Documentos() && fcp && fcp->GetCampoInteger() != 0)
        m_.Emissao().FVerificaFCPRetido();
}
