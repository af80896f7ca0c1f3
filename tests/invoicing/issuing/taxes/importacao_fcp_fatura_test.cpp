/*
 * Checks the tax part of the billing form: the rules on typed tax edits, the ICMS base of an
 * import, and the search for products bought with retained FCP but having no FCP rate. The three
 * fixtures first build an order with pedido, then the engine with criaMotor, and only then adjust
 * the operation, the view or the database. The tests call the handlers of motor->Impostos()
 * directly and read the outcome back from edit texts, the focus, the dialog texts or the in-memory
 * inconsistency list. View and dialogs keep their contents within a test, so loops over cases must
 * reset what they compare.
 */
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_taxes_importacao_fcp_fatura_test {

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

// Fixture of a one-item order for the rules on typed values. No import data or purchases are set
// up here.
class ImpostosDigitados : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        criaMotor();
        // The engine gets its own copy of the operation and owns it, so replacing it later leaves
        // entrada.cdOperc as a clean template to copy from again.
        motor->DefinirCdOperc(std::make_unique<TCdoperc>(*entrada.cdOperc));
    }
    TImpostosFatura& impostos() { return motor->Impostos(); }
};

// The minus sign is dropped as well as the thousands dot, so "-7,80" becomes a positive 7,80 and
// "1.234,5" becomes 1234,5. The comma stays because it is the decimal separator.
TEST_F(ImpostosDigitados, TaxEditsKeepOnlyDigitsAndTheComma)
{
    const std::pair<QString, QString> casos[] = {
        {u"12-3"_s, u"123"_s}, {u"1.234,5"_s, u"1234,5"_s}, {u"-7,80"_s, u"7,80"_s}, {u"15,00"_s, u"15,00"_s}};
    for (const auto& [digitado, fica] : casos) {
        visao.DefinirTexto(u"ValorIcm"_s, digitado);
        // The handler is called by hand with the edit's name, which tells it which text to read
        // and rewrite.
        impostos().ValorIcmChange(u"ValorIcm"_s);
        EXPECT_EQ(visao.Texto(u"ValorIcm"_s), fica) << digitado.toStdString();
    }
}

// The 3xxx code may stand alone, be the second half of "5102/3102", or sit in the second CFOP
// field followed by a slash and blanks. A sale return cancels the import even when the header says
// 3102.
TEST_F(ImpostosDigitados, AnImportIsTheHeaderCFOPOfThreeThousandsOutsideSaleReturns)
{
    const struct {
        QString cfop, cfop2, devVenda;
        bool importacao;
    } casos[] = {
        {u"3102"_s, {}, u"N"_s, true},     {u"5102/3102"_s, {}, u"N"_s, true},
        {u"5102"_s, u"3102/    "_s, u"N"_s, true}, {u"5102"_s, {}, u"N"_s, false},
        {u"3102"_s, {}, u"S"_s, false},
    };
    for (const auto& c : casos) {
        // The CFOPs change after criaMotor, so the check must read entrada.campos at the time of
        // the call and not a value taken when the engine was built.
        entrada.campos.CFOPCabec = c.cfop;
        entrada.campos.CFOPCabec2 = c.cfop2;
        auto op = std::make_unique<TCdoperc>(*entrada.cdOperc);
        op->SetDevvenda(c.devVenda);
        motor->DefinirCdOperc(std::move(op));
        EXPECT_EQ(impostos().FOperacaoImportacao(), c.importacao) << c.cfop.toStdString() << c.devVenda.toStdString();
    }
}

// The upper limit is inclusive: 100 passes and 100,5 does not. A blank edit counts as zero and is
// refused. The two refusals leave different texts behind: too high empties the edit, zero or below
// resets it to "0,00". In the cases above 100, chkFCPST changes only the wording of the message.
TEST_F(ImpostosDigitados, FCPRateBetweenZeroAndOneHundred)
{
    const struct {
        QString texto, fcpST;
        bool aceita;
        QString mensagem, fica;
    } casos[] = {
        {u"100"_s, u"N"_s, true, {}, u"100"_s},
        {u"2"_s, u"S"_s, true, {}, u"2"_s},
        {u"100,5"_s, u"N"_s, false, u"A alíquota de FCP não pode ser maior que 100%."_s, {}},
        {u"100,5"_s, u"S"_s, false, u"A alíquota de FCP ST não pode ser maior que 100%."_s, {}},
        {u""_s, u"N"_s, false, u"A alíquota de FCP não pode ser menor ou igual a zero."_s, u"0,00"_s},
        {u"-1"_s, u"N"_s, false, u"A alíquota de FCP não pode ser menor ou igual a zero."_s, u"0,00"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // Messages pile up in dialogos, so without this an accepted case would still see the
        // refusal of an earlier one.
        dialogos.limpar();
        visao.DefinirTexto(u"edtAliqFCP"_s, c.texto);
        visao.DefinirTexto(u"chkFCPST"_s, c.fcpST);
        EXPECT_EQ(impostos().FValidaAliquotaFCP(), c.aceita);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(visao.Texto(u"edtAliqFCP"_s), c.fica);
        if (!c.aceita) {
            EXPECT_EQ(visao.Focado(), u"edtAliqFCP"_s);
        }
    }
    // A disabled rate is not checked.
    visao.Habilitar(u"edtAliqFCP"_s, false);
    // 300 would be refused for being above 100, so a true result here can only come from the edit
    // being disabled.
    visao.DefinirTexto(u"edtAliqFCP"_s, u"300"_s);
    EXPECT_TRUE(impostos().FValidaAliquotaFCP());

    // Its exit checks only after Enter, and forgets the key.
    visao.Habilitar(u"edtAliqFCP"_s, true);
    // The edit still holds 300, so a check that runs must produce a message. Key 9 (Tab) gives
    // none and key 13 (Enter) gives one; the key then reads 0, so a later exit without a new Enter
    // does not check again.
    dialogos.limpar();
    motor->Preparacao().DefinirUltimaTecla(9);
    impostos().edtAliqFCPExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    motor->Preparacao().DefinirUltimaTecla(13);
    impostos().edtAliqFCPExit();
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_EQ(motor->Preparacao().UltimaTecla(), 0);
}

// The tolerance below zero lies between 0,005, which passes, and 0,02, which does not. At the top,
// 100 passes and 100,02 is refused. A refusal empties the edit.
TEST_F(ImpostosDigitados, ICMSRateWithinZeroAndOneHundredWithATolerance)
{
    const std::pair<QString, bool> casos[] = {
        {u"100"_s, true}, {u"100,02"_s, false}, {u"-0,005"_s, true}, {u"-0,02"_s, false}, {u"18"_s, true}};
    for (const auto& [texto, aceita] : casos) {
        SCOPED_TRACE(texto.toStdString());
        dialogos.limpar();
        visao.DefinirTexto(u"edtAliqIcms"_s, texto);
        EXPECT_EQ(impostos().FValidaAliquotaICMS(), aceita);
        if (aceita)
            EXPECT_TRUE(dialogos.textos().isEmpty());
        else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"O valor informado para a Alíquota de ICMS precisa ser "
                                                       "maior\r\nou igual a 0 e menor que 100%."_s));
            EXPECT_EQ(visao.Texto(u"edtAliqIcms"_s), QString());
        }
    }
}

// The result does not say whether the MVA is good: it is false with CheckImprimir at "N", and true
// both with an MVA of 0,00 and with 35,00. Only the message tells these two apart, so it works as
// a warning and does not block.
TEST_F(ImpostosDigitados, MVAIsAskedForWhenTheSTIsTypedIn)
{
    visao.DefinirTexto(u"CheckImprimir"_s, u"N"_s);
    EXPECT_FALSE(impostos().FValidaMVA());

    visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
    visao.DefinirTexto(u"edtPercMVA"_s, u"0,00"_s);
    visao.DefinirTexto(u"IcmsSubsTrib"_s, u"5,00"_s);
    EXPECT_TRUE(impostos().FValidaMVA());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Para a modalidade de determinação da base do ICMS ST como Margem Valor Agregado (MVA)"
                            "\r\no percentual da margem de valor adicionado do ICMS ST (MVA) deve ser maior que zero."
                            "\r\nA SEFAZ pode exigir o valor MVA na transmissão da NF-e."_s));
    dialogos.limpar();
    visao.DefinirTexto(u"edtPercMVA"_s, u"35,00"_s);
    EXPECT_TRUE(impostos().FValidaMVA());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // The key handler answers false for the minus sign and true for a digit.
    EXPECT_FALSE(impostos().edtPercMVAKeyPress(u'-'));
    EXPECT_TRUE(impostos().edtPercMVAKeyPress(u'5'));
}

// The accepted FCP value replaces the invoice value, it is not added: 50,00 becomes 7,50, not
// 57,50. The totals are refreshed only after acceptance; a refusal leaves VlrNota alone and skips
// them.
TEST_F(ImpostosDigitados, TheFCPValueGoesToTheInvoiceValueWhenNotNegative)
{
    QStringList chamadas;
    bool aceita = false;
    // Starts from the callbacks already installed, so the two replaced below change and the others
    // keep working.
    TImpostosFatura::TVizinhos vizinhos = motor->Impostos().Vizinhos();
    // The lambda captures aceita by reference, so setting it to true further down changes the
    // answer without installing the callbacks again. Both captured locals must outlive the calls
    // made through it.
    vizinhos.FValidaValorNaoNegativo = [&](const QString& Edit, const QString& Nome) {
        chamadas << Edit + u" "_s + Nome;
        return aceita;
    };
    vizinhos.FAtualizaTotaisNota = [&] { chamadas << u"totais"_s; };
    motor->Impostos().DefinirVizinhos(vizinhos);
    visao.DefinirTexto(u"VlrNota"_s, u"50,00"_s);
    visao.DefinirTexto(u"edtValorFCP"_s, u"7,50"_s);
    motor->Impostos().edtValorFCPExit();
    EXPECT_EQ(visao.Texto(u"VlrNota"_s), u"50,00"_s);
    EXPECT_THAT(chamadas, ElementsAre(u"edtValorFCP valor de FCP"_s));

    chamadas.clear();
    aceita = true;
    visao.DefinirTexto(u"chkFCPST"_s, u"S"_s);
    motor->Impostos().edtValorFCPExit();
    EXPECT_EQ(visao.Texto(u"VlrNota"_s), u"7,50"_s);
    EXPECT_THAT(chamadas, ElementsAre(u"edtValorFCP valor de FCP ST"_s, u"totais"_s));
}

// Here the engine's own callbacks stay in place, unlike the previous test: the refusal shows the
// message, empties the edit, returns the focus to it and keeps the invoice value at 50,00.
TEST_F(ImpostosDigitados, ANegativeFCPValueIsRefused)
{
    visao.DefinirTexto(u"VlrNota"_s, u"50,00"_s);
    visao.DefinirTexto(u"edtValorFCP"_s, u"-2,00"_s);
    motor->Impostos().edtValorFCPExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O campo valor de FCP não pode ser menor que zero."_s));
    EXPECT_EQ(visao.Texto(u"edtValorFCP"_s), QString());
    EXPECT_EQ(visao.Texto(u"VlrNota"_s), u"50,00"_s);
    EXPECT_EQ(visao.Focado(), u"edtValorFCP"_s);
}

// The credit text needs adjustment type "3", operation type "A" and the use of NF-e together. The
// first exit runs without NF-e and leaves the lines alone; the second discards "OUTRA LINHA"
// instead of appending to it.
TEST_F(ImpostosDigitados, FixedAssetCreditReplacesTheAdditionalData)
{
    visao.DefinirLinhas(u"DadosAdic"_s, {u"OUTRA LINHA"_s});
    auto op = std::make_unique<TCdoperc>(*entrada.cdOperc);
    op->SetNfeajuste(u"3"_s);
    motor->DefinirCdOperc(std::move(op));
    entrada.tpOperacao = u"A"_s;
    impostos().ValorIcmExit();
    EXPECT_THAT(visao.Linhas(u"DadosAdic"_s), ElementsAre(u"OUTRA LINHA"_s));  // no NF-e
    definirUsaNFe(*motor, true);
    impostos().ValorIcmExit();
    EXPECT_THAT(visao.Linhas(u"DadosAdic"_s),
                ElementsAre(u"Crédito de ICMS relativo à entrada de bem do ativo permanente"_s));
}

// An import of series D on the older path: two items of 60,00 (ICMS 10%)
// and 40,00 (ICMS 20%) with a freight of 10,00.
class ImportacaoSerieD : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        // Prices of 60 and 40 add up to 100, so an item's price is also its percentage share of
        // freight and AFRMM. The different ICMS rates make a wrong split show in the totals.
        const double precos[] = {60, 40}, icms[] = {10, 20};
        for (int i = 0; i < 2; ++i) {
            entrada.pedidoI[i].SetPrecounit(precos[i]);
            entrada.pedidoI[i].SetAliqicm(icms[i]);
            entrada.pedidoI[i].SetBaseicm(100);
        }
        entrada.campos.CFOPCabec = u"3102"_s;
        criaMotor();
        motor->DefinirCdOperc(std::make_unique<TCdoperc>(*entrada.cdOperc));
        definirUsaNFe(*motor, true);
        // Index 1 selects the series the import calculation applies to; with index 0 it changes
        // nothing, as the "single series" case below shows.
        visao.DefinirIndice(u"rgTipoNota"_s, 1);
        visao.DefinirTexto(u"Frete"_s, u"10,00"_s);
        visao.DefinirTexto(u"ValorNotaFiscal"_s, u"100,00"_s);
    }
    // Sets the import calculation mode. Dropping the TParametrosBO instance makes the next read
    // fetch the new value; otherwise one loaded earlier could still be used. The UPDATE has no
    // effect unless PARANF already has a row.
    void modo(int Modo)
    {
        banco.executar(u"UPDATE PARANF SET CALCBASEICMSIMPORTACAO = %1"_s.arg(Modo));
        TParametrosBO::destruirInstancia();
    }
};

// The freight of 10 splits into 6 and 4. Dividing by one minus the rate puts the ICMS inside its
// own base: 73,33 + 55,00 = 128,33. The invoice value grows by the ICMS alone, 100,00 + 18,33, and
// the freight is not added to it.
TEST_F(ImportacaoSerieD, FreightSharesFollowTheItemsWeight)
{
    modo(3);
    motor->Impostos().PCalculaBaseICMSImportacao();
    // (60 + 6) / 0,9 and (40 + 4) / 0,8: ICMS 7,33 + 11,00.
    EXPECT_DOUBLE_EQ(motor->Impostos().TotalProdutosImportacao(), 100);
    EXPECT_EQ(visao.Texto(u"BaseIcm"_s), u"128,33"_s);
    EXPECT_EQ(visao.Texto(u"ValorIcm"_s), u"18,33"_s);
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"118,33"_s);
    EXPECT_EQ(visao.Texto(u"ValorIpi"_s), u"0,00"_s);
}

// Import tax and IPI touch only the first item, while the AFRMM of 5 splits by price into 3 and 2.
// The bases are 98,67 and 57,50, giving ICMS of 9,87 + 11,50 = 21,37. The invoice value rises by
// that ICMS only; the IPI of 7,80 goes to its own edit.
TEST_F(ImportacaoSerieD, ImportTaxIPIAndAFRMMOfTheImportData)
{
    modo(1);
    auto importacao = std::make_shared<TInfoImportacaoNFE>();
    importacao->ValorAFRMM = 5;
    auto produto = std::make_unique<TProdutoAdicao>();
    // The import data is matched to the order's item by product code, so this must equal the code
    // of the first item for the import tax of 12 to reach it.
    produto->CodProd = u"000001"_s;
    produto->VlrII = 12;
    importacao->AdicionaProduto(std::move(produto));
    entrada.venda->SetInfoImportacaoNFE(importacao);
    entrada.pedidoI[0].SetAliqipi(10);
    motor->Impostos().PCalculaBaseICMSImportacao();
    // IPI 10% of 12 + 60 + 6; bases (6 + 72 + 7,8 + 3) / 0,9 and
    // (4 + 40 + 2) / 0,8.
    EXPECT_EQ(visao.Texto(u"ValorIpi"_s), u"7,80"_s);
    EXPECT_EQ(visao.Texto(u"BaseIcm"_s), u"156,17"_s);
    EXPECT_EQ(visao.Texto(u"ValorIcm"_s), u"21,37"_s);
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"121,37"_s);
}

// The first three cases leave the invoice untouched. An operation without ICMS differs: the 18,33
// still goes into the invoice value, but ValorIcm stays blank.
TEST_F(ImportacaoSerieD, OnlyAnImportOfSeriesDWithTheModeSet)
{
    const struct {
        const char* nome;
        int modo, serie;
        QString cfop, icms;
        QString valorNota, valorIcm;
    } casos[] = {
        {"single series", 3, 0, u"3102"_s, u"S"_s, u"100,00"_s, {}},
        {"mode off", 0, 1, u"3102"_s, u"S"_s, u"100,00"_s, {}},
        {"no import", 3, 1, u"5102"_s, u"S"_s, u"100,00"_s, {}},
        {"operation without ICMS", 3, 1, u"3102"_s, u"N"_s, u"118,33"_s, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        modo(c.modo);
        visao.DefinirIndice(u"rgTipoNota"_s, c.serie);
        entrada.campos.CFOPCabec = c.cfop;
        auto op = std::make_unique<TCdoperc>(*entrada.cdOperc);
        op->SetIcms(c.icms);
        motor->DefinirCdOperc(std::move(op));
        // Both edits are reset because the calculation adds to the invoice value found there, and
        // a skipped calculation would otherwise show the previous case's result.
        visao.DefinirTexto(u"ValorNotaFiscal"_s, u"100,00"_s);
        visao.DefinirTexto(u"ValorIcm"_s, QString());
        motor->Impostos().PCalculaBaseICMSImportacao();
        EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), c.valorNota);
        EXPECT_EQ(visao.Texto(u"ValorIcm"_s), c.valorIcm);
    }
}

// Fixture for retained FCP: two items whose products are marked for tax substitution, with
// purchases written straight to the database by entrada_.
class FCPRetido : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        criaMotor();
        // The list is reached through static calls and not through the engine, so a new engine
        // does not empty it and lines of an earlier test could remain.
        listaInconsistencias::LimparEmMemoria();
        for (const auto& item : entrada.venda->vItens->Itens()) {
            item->GetProduto()->SetSubstrib(u"S"_s);
            // Must equal the CODGRADE that entrada_ writes, since purchases are looked up by
            // product and grade.
            item->SetCodGrade(u"0000"_s);
        }
    }
    // Writes a purchase invoice with a single item of two units, a base of 100 and the given FCP
    // ST value. Nota links header and item, so each purchase within a test takes its own number.
    // Named plain entrada, it would hide the inherited member the tests use.
    void entrada_(const QString& CodProd, const QString& Data, double ValorFCP, const QString& Nota)
    {
        banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA) VALUES ('01', '%1', "
                       "'000001', '%2')"_s
                           .arg(Nota, Data));
        banco.executar(u"INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, "
                       "QTDUNIDSAIDA, VLRBASEICMS, VALORFCPST) VALUES ('01', '%1', '000001', '%2', '0000', 1, 2, "
                       "100, %3)"_s
                           .arg(Nota, CodProd)
                           .arg(ValorFCP));
    }
    // Returns the products the check reports, one per entry. The empty text is handled apart
    // because splitting it would give a list with one empty string, not an empty list.
    QStringList listados()
    {
        QString texto;
        motor->Impostos().PVerificaAliquotaFCP(entrada.venda.get(), texto);
        return texto.isEmpty() ? QStringList() : texto.split(u"\r\n"_s);
    }
};

// A purchase dated ahead neither counts nor hides an older one: with only 30 December the answer
// is false, and adding 10 November makes it true. Another grade of the same product finds nothing.
TEST_F(FCPRetido, TheLastPurchaseDecides)
{
    TImpostosFatura& i = motor->Impostos();
    EXPECT_FALSE(i.FFCPRetidoUltimaEntrada(u"000001"_s, u"0000"_s));
    entrada_(u"000001"_s, u"2026-12-30"_s, 4, u"000100"_s);  // not yet entered
    EXPECT_FALSE(i.FFCPRetidoUltimaEntrada(u"000001"_s, u"0000"_s));
    entrada_(u"000001"_s, u"2026-11-10"_s, 4, u"000101"_s);
    EXPECT_TRUE(i.FFCPRetidoUltimaEntrada(u"000001"_s, u"0000"_s));
    EXPECT_FALSE(i.FFCPRetidoUltimaEntrada(u"000001"_s, u"0001"_s));
}

// Both items now share product 000001, which must appear once. Product 000002 has a purchase too
// but is no longer in the order, so it stays out. The same call also adds a line to the in-memory
// list.
TEST_F(FCPRetido, ListsEachProductWithoutAnFCPRateOnce)
{
    entrada_(u"000001"_s, u"2026-11-10"_s, 4, u"000101"_s);
    entrada_(u"000002"_s, u"2026-11-10"_s, 4, u"000102"_s);
    // The second item is the first product again.
    entrada.venda->vItens->GetItem(1)->SetProduto(entrada.venda->vItens->GetItem(0)->GetProduto());
    EXPECT_THAT(listados(), ElementsAre(u"000001 - PRODUTO"_s));
    ASSERT_EQ(listaInconsistencias::LinhasEmMemoria().size(), 1);
    const TLinhaInconsistencia& l = listaInconsistencias::LinhasEmMemoria()[0];
    EXPECT_EQ(l.Codigo, u"000001"_s);
    EXPECT_EQ(l.Descricao, u"PRODUTO"_s);
    EXPECT_EQ(l.Mensagem, u"Alíquota de FCP não cadastrada."_s);
    EXPECT_TRUE(l.MensagemDetalhe.startsWith(u"Foram encontrados valores de FCP retido em notas fiscais de entrada de "
                                             "alguns produtos e não foi localizada alíquota de FCP no cadastro destes "
                                             "produtos correspondente à UF <SP>.\r\nPara efetuar essa alteração"_s));
}

// Without the PARADIV row the run lists nothing, although the purchase with FCP is already there.
// With the value 1 it lists product 000001 only, as 000002 has no purchase.
TEST_F(FCPRetido, TheBillingRunLooksOnlyWhenTheBranchAsks)
{
    entrada_(u"000001"_s, u"2026-11-10"_s, 4, u"000101"_s);
    motor->Impostos().PVerificaFCPRetidoFaturamento();
    EXPECT_TRUE(listaInconsistencias::LinhasEmMemoria().isEmpty());
    banco.executar(u"INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('GERATAGSICMSSTFCPRETIDO', 'I', 1)"_s);
    motor->Impostos().PVerificaFCPRetidoFaturamento();
    ASSERT_EQ(listaInconsistencias::LinhasEmMemoria().size(), 1);
    EXPECT_EQ(listaInconsistencias::LinhasEmMemoria()[0].Codigo, u"000001"_s);
}

// Product 000001 is covered by its own rate for SP, product 000002 by a tax profile tied to state,
// branch, product and operation. While the profile points to operation 400 the second product is
// still listed; moving it to 500 clears the list.
TEST_F(FCPRetido, AnFCPRateOfTheProductOrOfItsTaxProfileKeepsItOffTheList)
{
    entrada_(u"000001"_s, u"2026-11-10"_s, 4, u"000101"_s);
    entrada_(u"000002"_s, u"2026-11-10"_s, 4, u"000102"_s);
    banco.executar(u"INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'SP', 2)"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (1, 1, 'PERFIL')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID, ID_PERFILIMPOSTO, UF, ALIQFCP) "
                   "VALUES (1, 1, 'SP', 2)"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_FILIAL (ID, ID_PERFILIMPOSTO, CODEMPRESA) VALUES (1, 1, '01')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES (1, 1, '000002')"_s);
    banco.executar(u"INSERT INTO PERFILIMPOSTO_OPERACAO (ID, ID_PERFILIMPOSTO, CODOPER) VALUES (1, 1, '400')"_s);
    // A profile of another operation does not count.
    EXPECT_THAT(listados(), ElementsAre(u"000002 - PRODUTO"_s));
    banco.executar(u"UPDATE PERFILIMPOSTO_OPERACAO SET CODOPER = '500'"_s);
    EXPECT_TRUE(listados().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_issuing_taxes_importacao_fcp_fatura_test
