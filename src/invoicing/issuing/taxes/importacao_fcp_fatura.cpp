// The import of the older path, the tax values the clerk types in and the
// retained-FCP check of the billing run.

#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/impostos/difal/fcp_retido_bo.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "model/pedidos/itens/pedidoi.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "refdata/filiais/filiais_dao.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kQuebraImp = u"\r\n"_s;

}  // namespace

// Tests either header CFOP for a leading 3, at the start of the text or at index 5, so a field
// holding two codes such as "5102/3102" also counts as an import.
bool TImpostosFatura::FOperacaoImportacao() const
{
    const TCamposEntrada c = m_.Entrada().Campos();
    auto importacao = [](const QString& Cfop) {
        return Cfop.mid(0, 1) == u"3"_s || Cfop.mid(5, 1) == u"3"_s;
    };
    if (!importacao(c.CFOPCabec) && !importacao(c.CFOPCabec2))
        return false;
    // Without an operation loaded the CFOP alone decides and the answer is true; an operation
    // marked as a sale return is ruled out even with an import CFOP.
    return !m_.CdOperc() || m_.CdOperc()->GetDevvenda() != u"S"_s;
}

// The amount is the one kept for the product as a whole; callers that need it per unit divide it
// by the quantity themselves.
double TImpostosFatura::FValorIIProduto(const QString& CodProd)
{
    TVendaNF* doc = m_.Documento();
    if (!doc)
        return 0;
    const auto& importacao = doc->GetInfoImportacaoNFE();
    const TProdutoAdicao* produto = importacao ? importacao->LocalizaProduto(CodProd) : nullptr;
    return produto ? produto->VlrII : 0;
}

// Spreads freight, insurance, other expenses and AFRMM over the order items by goods value, works
// out IPI and the ICMS base of each item and writes the sums to the form. It runs only for an NF-e
// with option 1 of rgTipoNota on an import operation, and only in modes 1 and 3.
void TImpostosFatura::PCalculaBaseICMSImportacao()
{
    if (!m_.FUsaNFe() || m_.Visao().Indice(u"rgTipoNota"_s) != 1 || !FOperacaoImportacao())
        return;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const int modo = paranf ? paranf->GetCalcbaseicmsimportacao() : 0;
    if (modo != 1 && modo != 3)
        return;
    const QList<TPedidoi>& itens = m_.Entrada().PedidoI();
    double totalProdutos = 0;
    for (const TPedidoi& i : itens)
        totalProdutos += i.GetQuantidade() * i.GetPrecounit();
    // Kept before the zero check, so an order without value leaves 0 here. FRegrasLinha of the
    // line taxes reads this total and sums the sale's items itself when it finds nothing above 0.
    totalProdutosImportacao_ = totalProdutos;
    // The total is the divisor of every share below.
    if (totalProdutos == 0)
        return;

    TVendaNF* doc = m_.Documento();
    // Set up from the order with the document, this is the data the clerk
    // keeps for the import; its AFRMM is spread over the items.
    const TInfoImportacaoNFE* importacao = doc ? doc->GetInfoImportacaoNFE().get() : nullptr;
    const double afrmm = importacao ? importacao->ValorAFRMM : 0;
    TDigitacaoEmissaoNfBO* documentoImpostos = m_.Entrada().GetDigitacaoEmissaoNfBO();
    const double frete = m_.Numero(u"Frete"_s), seguro = m_.Numero(u"Seguro"_s), outras = m_.Numero(u"OutrasDespesas"_s);
    double totalIpi = 0, totalBase = 0, totalIcms = 0, parteAfrmm = 0;
    for (const TPedidoi& i : itens) {
        const double q = i.GetQuantidade(), pu = i.GetPrecounit();
        const double v = pu * q;
        // Each item takes its part by goods value: with a freight of 100 and goods of 1000, an
        // item worth 300 carries 30.
        const double f = frete * v / totalProdutos, s = seguro * v / totalProdutos, o = outras * v / totalProdutos;
        if (afrmm > 0)
            parteAfrmm = afrmm * v / totalProdutos;
        // The ICMS is part of its own base, so the cost is divided by one minus the rate: a cost
        // of 820 at 18% gives 820 / 0.82 = 1000, and 18% of that is the missing 180.
        const double reducao = 1 - i.GetAliqicm() / 100;
        double ipi = 0, base = 0;
        if (modo == 1) {
            // Mode 1 brings the import tax into the cost. It is turned into a unit amount here
            // because the formulas below multiply it by the quantity again; a zero quantity or no
            // import tax counts as 0.
            double u = FValorIIProduto(i.GetCodprod());
            if (u > 0 && q != 0)
                u /= q;
            else
                u = 0;
            // The IPI is charged on goods, import tax, freight and insurance; other expenses and
            // AFRMM enter only the ICMS base. This mode keeps the IPI unrounded, while mode 3
            // rounds it to cents.
            if (i.GetAliqipi() > 0)
                ipi = i.GetAliqipi() / 100 * (q * u + v + f + s);
            base = (s + f + (u + pu) * q + ipi + o + parteAfrmm) / reducao * (i.GetBaseicm() / 100);
        } else {
            if (i.GetAliqipi() > 0)
                ipi = FArredondaFormato(2, i.GetAliqipi() / 100 * (v + f + s));
            double p = 0;
            // Mode 3 takes PIS and COFINS instead of the import tax. The entry is found by product
            // and grade, and an item without one adds 0. Both values are rounded before they are
            // summed: 1.234 and 1.234 give 2.46, not 2.47.
            if (documentoImpostos)
                if (const auto* pc = documentoImpostos->ColPisCofins.LocalizarItem({i.GetCodprod(), i.GetCodgrade()}))
                    p = FArredonda(2, pc->ValorPisItem()) + FArredonda(2, pc->ValorCofinsItem());
            base = (parteAfrmm + s + f + o + v + ipi + p) / reducao * (i.GetBaseicm() / 100);
        }
        totalIpi += ipi;
        totalBase += base;
        totalIcms += base * i.GetAliqicm() / 100;
    }
    // The ICMS is added to what the field holds at this moment, so the field must carry the value
    // without it each time this method is called.
    definirValor(u"ValorNotaFiscal"_s, m_.Numero(u"ValorNotaFiscal"_s) + totalIcms);
    definirValor(u"ValorIpi"_s, totalIpi);
    const TCdoperc* op = m_.CdOperc();
    // ICMS value, base and relief reach the form only when the operation charges ICMS; the invoice
    // value and the IPI above are written either way.
    if (op && op->GetIcms() == u"S"_s) {
        definirValor(u"ValorIcm"_s, totalIcms);
        definirValor(u"BaseIcm"_s, totalBase);
        if (doc)
            definirValor(u"VlrIcmsDeson"_s, doc->GetTotalICMSDesonerado());
    }
}

void TImpostosFatura::ValorIcmChange(const QString& Controle)
{
    IVisaoFatura& v = m_.Visao();
    const QString texto = v.Texto(Controle);
    const QString limpo = FRetiraNaoNumericos(texto);
    // Written back only when a character was dropped, so a change event raised by the write itself
    // finds nothing more to remove and does not go round again.
    if (limpo != texto)
        v.DefinirTexto(Controle, limpo);
}

// Acts only for an NF-e whose operation has adjustment code 3 and whose operation type is A; in
// every other case the additional data stay as they are.
void TImpostosFatura::ValorIcmExit()
{
    const TCdoperc* op = m_.CdOperc();
    if (!m_.FUsaNFe() || !op || op->GetNfeajuste() != u"3"_s || m_.Entrada().TpOperacao() != u"A"_s)
        return;
    m_.Visao().DefinirLinhas(u"DadosAdic"_s,
                             {u"Crédito de ICMS relativo à entrada de bem do ativo permanente"_s});
    // Formatting comes after the text is set, so that it works on the new line.
    m_.Textos().PFormataMemoDadosAdic();
}

// A refused value leaves the invoice value and the totals untouched. Without a wired check the
// value is taken as typed.
void TImpostosFatura::edtValorFCPExit()
{
    const QString nome = m_.Marcado(u"chkFCPST"_s) ? u"valor de FCP ST"_s : u"valor de FCP"_s;
    if (vizinhos_.FValidaValorNaoNegativo && !vizinhos_.FValidaValorNaoNegativo(u"edtValorFCP"_s, nome))
        return;
    // The invoice value is set first so that the totals refresh can already read it.
    definirValor(u"VlrNota"_s, m_.Numero(u"edtValorFCP"_s));
    if (vizinhos_.FAtualizaTotaisNota)
        vizinhos_.FAtualizaTotaisNota();
}

bool TImpostosFatura::edtPercMVAKeyPress(QChar Tecla) const { return Tecla != u'-'; }

// Validates only when the field was left with Enter; leaving it by mouse or another key shows no
// alert.
void TImpostosFatura::edtPercMVAExit()
{
    if (ultimaTeclaEnter())
        FValidaMVA();
}

// False means only that the print box is not ticked. A missing MVA raises the alert but the result
// is still true, so a caller cannot use it to detect that case.
bool TImpostosFatura::FValidaMVA()
{
    if (!emitirNF())
        return false;
    IVisaoFatura& v = m_.Visao();
    if (v.Habilitado(u"edtPercMVA"_s) && m_.Numero(u"edtPercMVA"_s) == 0
        && FArredonda(2, m_.Numero(u"IcmsSubsTrib"_s)) > 0)
        TMessageUtil::MostrarAlerta(u"Para a modalidade de determinação da base do ICMS ST como Margem Valor "
                                    "Agregado (MVA)"_s
                                    + kQuebraImp
                                    + u"o percentual da margem de valor adicionado do ICMS ST (MVA) deve ser maior "
                                      "que zero."_s
                                    + kQuebraImp + u"A SEFAZ pode exigir o valor MVA na transmissão da NF-e."_s);
    return true;
}

void TImpostosFatura::edtAliqFCPExit()
{
    if (ultimaTeclaEnter())
        FValidaAliquotaFCP();
    // Forgets the key after it has been read, so one Enter does not count again for the next field
    // that asks for it.
    m_.Preparacao().DefinirUltimaTecla(0);
}

// A disabled edit passes unchecked. Otherwise the rate must be above 0 and at most 100: exactly
// 100 passes, 0 does not. A rate that is too high empties the field, one that is too low sets it
// to zero, and both return the focus to it.
bool TImpostosFatura::FValidaAliquotaFCP()
{
    IVisaoFatura& v = m_.Visao();
    const QString edit = u"edtAliqFCP"_s;
    if (!v.Habilitado(edit))
        return true;
    const QString nome = v.Texto(u"chkFCPST"_s) == u"S"_s ? u"FCP ST"_s : u"FCP"_s;
    const double aliquota = m_.Numero(edit);
    auto foca = [&] {
        if (v.Visivel(edit))
            v.Focar(edit);
    };
    if (aliquota > 100) {
        TMessageUtil::MostrarAlerta(u"A alíquota de "_s + nome + u" não pode "_s + u"ser maior que 100%."_s);
        v.DefinirTexto(edit, QString());
        foca();
        return false;
    }
    if (aliquota <= 0) {
        TMessageUtil::MostrarAlerta(u"A alíquota de "_s + nome + u" não pode ser "_s + u"menor ou igual a zero."_s);
        definirValor(edit, 0);
        foca();
        return false;
    }
    return true;
}

void TImpostosFatura::edtAliqIcmsExit()
{
    if (ultimaTeclaEnter())
        FValidaAliquotaICMS();
}

bool TImpostosFatura::FValidaAliquotaICMS()
{
    const QString edit = u"edtAliqIcms"_s;
    const double aliquota = m_.Numero(edit);
    if (aliquota > -0.01 && aliquota - 100 <= 0.01)
        return true;
    IVisaoFatura& v = m_.Visao();
    // The rejected text is removed before the message appears, and the focus goes back only after
    // it, when the edit can take it.
    v.DefinirTexto(edit, QString());
    TMessageUtil::MostrarAlerta(u"O valor informado para a Alíquota de ICMS precisa ser maior"_s + kQuebraImp
                                + u"ou igual a 0 e menor que 100%."_s);
    if (v.Habilitado(edit) && v.Visivel(edit))
        v.Focar(edit);
    return false;
}

void TImpostosFatura::btnInfoIcmsDesoneradoClick()
{
    TMessageUtil::MostrarInformacao(u"Verifique com seu contador se estas informações são obrigatórias em sua UF. "_s
                                    + kQuebraImp
                                    + u"Elas podem ser exigidas quando ocorrer venda de itens com desoneração de "
                                      "ICMS para órgãos públicos."_s);
}

bool TImpostosFatura::FFCPRetidoUltimaEntrada(const QString& CodProd, const QString& CodGrade)
{
    return TFCPRetidoBO(m_.Conexao(), TMotorFatura::Filial()).FFCPRetidoUltimaEntrada(CodProd, CodGrade);
}

void TImpostosFatura::PVerificaFCPRetidoFaturamento()
{
    const auto linha = TParametrosBO::getInstancia()->RetornaParaDiv(u"GERATAGSICMSSTFCPRETIDO"_s);
    if (!linha || linha->GetCampoInteger() == 0)
        return;
    QString texto;
    // The text is not used here and no result comes back, so what the check finds can be shown but
    // does not decide whether the billing continues.
    PVerificaAliquotaFCP(m_.Documento(), texto);
}

void TImpostosFatura::PVerificaAliquotaFCP(TVendaNF* VendaNF, QString& Texto)
{
    // Cleared before anything else, so the caller gets an empty text and not an old one when there
    // is nothing to report. Without a document nothing is examined.
    Texto.clear();
    TFCPRetidoBO fcp(m_.Conexao(), TMotorFatura::Filial());
    if (VendaNF)
        fcp.Examinar(*VendaNF, m_.Entrada().Campos().CodOper);
    const QStringList linhas = fcp.Linhas();
    if (linhas.isEmpty())
        return;
    Texto = linhas.join(kQuebraImp);
    // Entries of earlier checks are removed first, so the window shows only these lines. When no
    // line was found the shared list is left as it is.
    listaInconsistencias::Limpar();
    fcp.AdicionaInconsistencias(kQuebraImp);
    listaInconsistencias::Exibir();
}
