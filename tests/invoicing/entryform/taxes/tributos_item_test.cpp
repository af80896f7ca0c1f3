/*
 * Checks the tax rules of the item panel on the invoice entry form by playing the clerk. A test
 * writes parameters, operation, product or customer rows to the test database, puts texts into
 * named controls, calls a rule of TTributosItemDigEmNf and then looks at the return value, the
 * control texts, the focus and the messages shown. The rules reach the rest of the form through
 * the shared motor, so header kind, item mode and current item are set there first. Parameters are
 * held in the TParametrosBO singleton, which has to be dropped after a parameter row changes and
 * before the next rule reads it.
 */
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_teste.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_tributos_item_test {

using ::testing::ElementsAre;

namespace {

using vendaImpostos::ProdutoImpostos;

// Fixture for the item rules. Its helpers change one source of input each, so a test can alter a
// parameter, the operation, the product or the typed amounts and leave the others as the base
// fixture set them.
class RegrasDoItem : public TesteImpostosItem {
protected:
    TTributosItemDigEmNf& tributos() { return motor->Tributos(); }

    // The single-row parameter table gets exactly these values.
    void parametro(const char* Tabela, const QString& Colunas, const QString& Valores)
    {
        banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(Tabela)));
        banco.executar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(Tabela), Colunas, Valores));
        // The singleton is dropped after the new row is in place, so the next rule that asks for a
        // parameter builds it from that row and not from values read earlier.
        TParametrosBO::destruirInstancia();
    }
    // Adds a keyed parameter row and deletes nothing, so it suits a key that has no row yet. TIPO
    // is fixed to 'S'; a parameter of another type needs an INSERT of its own, as in
    // GruposDeVeiculo.
    void paraDiv(const char* Chave, const QString& Texto, int Inteiro = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING, CAMPOINTEGER) VALUES "
                                      "('%1', 'S', '%2', %3)")
                           .arg(QLatin1String(Chave), Texto)
                           .arg(Inteiro));
        TParametrosBO::destruirInstancia();
    }
    // Takes the SET list of an UPDATE as SQL text, so string values carry their own quotes. The
    // operation is read again afterwards because the rules work on the loaded operation, not on
    // the table.
    void operacao(const QString& Colunas)
    {
        banco.executar(QStringLiteral("UPDATE CDOPERC SET %1 WHERE CODOPER = '%2'").arg(Colunas, cenario.codoper));
        lerOperacao();
    }
    // Stores a product with default data plus the given columns and selects it by writing its code
    // into CodProd. The values are SQL literals: a text comes as "'999'", a number as "0.5".
    void produto(vendaImpostos::Colunas Extras)
    {
        ProdutoImpostos p;
        p.produto = std::move(Extras);
        vendaImpostos::gravarProduto(banco, p);
        campo("CodProd", p.codigo);
    }
    // Amounts are given as the clerk types them, with a decimal comma. The discount is per unit,
    // as ValorDoIpiPelaAliquota shows.
    void item(const char* Preco, const char* Quantidade, const char* Desconto)
    {
        campo("PrecoNf", QLatin1String(Preco));
        campo("Quantidade", QLatin1String(Quantidade));
        campo("DescVlr", QLatin1String(Desconto));
    }
};

// The value follows the rate typed last; the discount lowers the base only
// when the installation says so.
TEST_F(RegrasDoItem, ValorDoIpiPelaAliquota)
{
    // The base is 10,00 × 3 = 30,00, so 10 % gives 3,00. With the discount taken off it is (10,00
    // − 1,00) × 3 = 27,00, which gives 2,70; a discount counted once for the whole line would give
    // 2,90.
    for (const auto& [abate, esperado] : {std::pair{"N", "3,00"}, std::pair{"S", "2,70"}}) {
        parametro("PARANF", QStringLiteral("DESCABATEIPI"), QStringLiteral("'%1'").arg(QLatin1String(abate)));
        item("10,00", "3", "1,00");
        campo("AliqIpi", QStringLiteral("10"));
        tributos().PCalculaValorIPI();
        EXPECT_EQ(campo("ValorIPI"), QLatin1String(esperado)) << abate;
    }
    // Typing the value gives the rate back.
    parametro("PARANF", QStringLiteral("DESCABATEIPI"), QStringLiteral("'N'"));
    // The parameter is back to 'N' because the loop ended with 'S'. On the base of 30,00 a value
    // of 3,00 is 10 %, while the reduced base of 27,00 would give 11,11 %. The key press comes
    // before the exit, as it does when a clerk types.
    tributos().ValorIPIKeyPress();
    campo("ValorIPI", QStringLiteral("3,00"));
    tributos().ValorIPIExit();
    EXPECT_EQ(campo("AliqIpi"), QStringLiteral("10,00"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A product without an IPI rate but with a fixed IPI per unit leads with
// the value: 0,50 × 4 = 2,00, which is 5 % of 40,00.
TEST_F(RegrasDoItem, IpiFixoPorUnidade)
{
    // The operation is switched to charge IPI before the product's fixed amount is applied.
    operacao(QStringLiteral("IPI = 'S'"));
    produto({{QStringLiteral("ALIQIPI"), QStringLiteral("0")}, {QStringLiteral("VALORIPI"), QStringLiteral("0.5")}});
    item("10,00", "4", "0");
    tributos().PAtualizaIPIItem();
    EXPECT_EQ(campo("ValorIPI"), QStringLiteral("2,00"));
    EXPECT_EQ(campo("AliqIpi"), QStringLiteral("5,00"));
    // The rate of 5,00 was worked out from the value, so the value has to count as the one typed
    // last, though nobody typed it.
    EXPECT_TRUE(motor->Tributos().ValorIPIDigitadoPorUltimo());
}

// Above 100 % only a purchase return passes.
TEST_F(RegrasDoItem, AliquotaAcimaDeCemSoNaDevolucaoDeCompra)
{
    // Quantity 1 at 10,00 without discount keeps the sums easy: 150 % of the base is 15,00, the
    // amount expected once the rate is let through.
    item("10,00", "1", "0");
    campo("AliqIpi", QStringLiteral("150"));
    tributos().PCalculaValorIPI();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Aliq. IPI não pode ser maior que 100%."));
    // A refusal empties the field and sends the focus back to it, so the rate has to be typed
    // again before the second half.
    EXPECT_EQ(campo("AliqIpi"), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("AliqIpi"));

    // Earlier messages are removed so that the empty list below speaks for the purchase return
    // alone.
    dialogos.limpar();
    operacao(QStringLiteral("DEVCMP = 'S'"));
    campo("AliqIpi", QStringLiteral("150"));
    tributos().PCalculaValorIPI();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(campo("ValorIPI"), QStringLiteral("15,00"));
}

// With decimals switched off for the printed document, a whole rate such as 7 passes, while 7,5 is
// refused with a message and cleared.
TEST_F(RegrasDoItem, AliquotaFracionadaSemDecimaisNoDanfe)
{
    // An UPDATE keeps the other columns of the parameter row, which parametro() would replace. It
    // bypasses the helpers, so the singleton is dropped by hand.
    banco.executar(QStringLiteral("UPDATE PARANFE SET IMPDECIMAISIPI = 'N'"));
    TParametrosBO::destruirInstancia();
    campo("AliqIpi", QStringLiteral("7"));
    EXPECT_TRUE(tributos().VerificaDecimalIPI());
    campo("AliqIpi", QStringLiteral("7,5"));
    EXPECT_FALSE(tributos().VerificaDecimalIPI());
    // An ASSERT is needed here because first() on an empty list is not allowed.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("A Alíq. de IPI está fracionada (7,50)")));
    EXPECT_EQ(campo("AliqIpi"), QString());
}

// The region is the number of the REGIAO column whose list names the state. The list may hold
// several states separated by semicolons.
TEST_F(RegrasDoItem, RegiaoDeIcmsDoEstado)
{
    parametro("PARAFAT", QStringLiteral("REGIAO00, REGIAO01, REGIAO02, REGIAO03"),
              QStringLiteral("'SP', 'MG;RJ', 'PR', 'AM'"));
    parametro("PARACAD", QStringLiteral("ICMSPORREGIAO"), QStringLiteral("'S'"));
    // RJ stands in REGIAO01, hence 1. SP, the second argument, is in REGIAO00 and would give 0, so
    // the first argument wins when it is filled.
    EXPECT_EQ(tributos().FAchaRegiaoIcms(QStringLiteral("RJ"), QStringLiteral("SP")), 1);
    // With the first argument empty the second decides: AM is in REGIAO03. A state found in none
    // of the lists, such as BA, gives -1.
    EXPECT_EQ(tributos().FAchaRegiaoIcms(QString(), QStringLiteral("AM")), 3);
    EXPECT_EQ(tributos().FAchaRegiaoIcms(QStringLiteral("BA"), QString()), -1);
    parametro("PARACAD", QStringLiteral("ICMSPORREGIAO"), QStringLiteral("'N'"));
    // Without ICMS by region the lists are not consulted: BA, which gave -1 a moment ago, now
    // gives 0.
    EXPECT_EQ(tributos().FAchaRegiaoIcms(QStringLiteral("BA"), QString()), 0);
}

// Changing the CST after an accepted framing code asks for the check again.
TEST_F(RegrasDoItem, EnquadramentoDoCstIpi)
{
    produto({{QStringLiteral("CODENQIPI"), QStringLiteral("'999'")}});
    campo("edtCstIpi", QStringLiteral("50"));
    EXPECT_TRUE(tributos().FValidaEnquadramentoIPI());
    // The accepted code is remembered on the item's taxes, and an empty code there means that the
    // check is still due.
    EXPECT_EQ(motor->ImpostosItem().CodEnqIPIItem(), QStringLiteral("999"));
    tributos().edtCstIpiChange();
    EXPECT_EQ(motor->ImpostosItem().CodEnqIPIItem(), QString());
    campo("edtCstIpi", QStringLiteral("52"));
    EXPECT_FALSE(tributos().FValidaEnquadramentoIPI());
    // The list covers the whole test, so the single message also shows that CST 50 was accepted
    // silently with the same framing code.
    EXPECT_THAT(dialogos.textos(), ElementsAre("O CST informado não pode ser utilizado com o código de enquadramento "
                                               "999 configurado para este produto."));
    EXPECT_EQ(campo("edtCstIpi"), QString());
}

// An untaxed IPI CST such as 52 or 04 accepts neither a rate nor a value above zero; a taxed one
// such as 50 accepts both.
TEST_F(RegrasDoItem, CstIpiSemTributacaoComValores)
{
    const struct {
        const char* cst;
        const char* aliquota;
        const char* valor;
        // The refused rows have one amount above zero each, 5 as the rate for 52 and 1 as the
        // value for 04, so each amount is shown to be enough for a refusal.
        bool aceito;
    } casos[] = {{"50", "5", "1", true}, {"52", "5", "0", false}, {"52", "0", "0", true}, {"04", "0", "1", false}};
    for (const auto& c : casos) {
        dialogos.limpar();
        campo("edtCstIpi", QLatin1String(c.cst));
        campo("AliqIpi", QLatin1String(c.aliquota));
        campo("ValorIPI", QLatin1String(c.valor));
        EXPECT_EQ(tributos().FValidaCSTIPISemTributacao(QLatin1String(c.cst)), c.aceito) << c.cst;
        EXPECT_EQ(dialogos.textos().size(), c.aceito ? 0 : 1) << c.cst;
    }
    // This reads the message left by the last row, as the list is cleared at the start of each
    // pass. The last row therefore has to be a refused one.
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("O Código da situação tributária do IPI informado (04)")));
}

// A Simples Nacional CSOSN without ST may not meet a product with ST in the
// customer's region; a customer of type "0" never carries ST.
TEST_F(RegrasDoItem, CsosnSemSTRecusaProdutoComST)
{
    // SP is in region 1, and the product carries its ST mark in the column for that region only. A
    // lookup that ended in region 0 would find no ST and accept the CSOSN.
    parametro("PARAFAT", QStringLiteral("REGIAO00, REGIAO01"), QStringLiteral("'MG', 'SP'"));
    parametro("PARACAD", QStringLiteral("ICMSPORREGIAO"), QStringLiteral("'S'"));
    produto({{QStringLiteral("SUBSTRIBSAIDAR1"), QStringLiteral("'S'")}});
    motor->GravacaoCab().DefinirCRTSimplesNacional(true);
    campo("CodCsosn", QStringLiteral("0102"));
    EXPECT_FALSE(tributos().FValidaCsosnST(QStringLiteral("000001")));
    EXPECT_THAT(dialogos.textos(), ElementsAre("O CSOSN 0102 não permite destaque de ST."));
    EXPECT_EQ(campo("CodCsosn"), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("CodCsosn"));

    // The UPDATE has no WHERE, so it reaches the document's customer whatever its code. The CSOSN
    // is typed again because the refusal cleared it.
    banco.executar(QStringLiteral("UPDATE CLIENTE SET TIPOCLIENTE = '0'"));
    campo("CodCsosn", QStringLiteral("0102"));
    EXPECT_TRUE(tributos().FValidaCsosnST(QStringLiteral("000001")));
}

// Field checks that look at one ST control at a time: the upper limit of the rate and the sign of
// the value.
TEST_F(RegrasDoItem, CamposDeSTIsolados)
{
    // The limit of 100 is itself accepted; 100,01 is the first step above it and is refused and
    // cleared.
    campo("AliqIcmsST", QStringLiteral("100"));
    EXPECT_TRUE(tributos().FValidaAliquotaST());
    campo("AliqIcmsST", QStringLiteral("100,01"));
    EXPECT_FALSE(tributos().FValidaAliquotaST());
    EXPECT_EQ(campo("AliqIcmsST"), QString());
    // A disabled field holding a negative value passes unless the item is
    // locked against changes.
    campo("VlrIcmsST", QStringLiteral("-1"));
    visao.Habilitar(QStringLiteral("VlrIcmsST"), false);
    EXPECT_TRUE(tributos().FValidaValorIcmsST());
    // The lock is a property of the current item, so an item has to be made current before it can
    // be set. The text and the disabled state stay as they were, which leaves the lock as the only
    // difference.
    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    motor->VendaNF().ItemAtual()->SetBloquearAlteracaoItemNF(true);
    EXPECT_FALSE(tributos().FValidaValorIcmsST());
    // The messages of the earlier checks have not been cleared, so the newest one is the one to
    // compare.
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Valor ICMS ST não pode ser menor que zero."));
}

// Value without base in a manual-ST sale: the pair warning and, later in
// the item's checks, both consistency messages' first.
TEST_F(RegrasDoItem, STManualExigeBaseEValor)
{
    operacao(QStringLiteral("SUBSTRIBMANUAL = 'S'"));
    campo("VlrIcmsST", QStringLiteral("10"));
    campo("BaseST", QStringLiteral("0"));
    EXPECT_FALSE(tributos().FValidaBaseValorST());
    // The focus goes to the empty half of the pair, here the base.
    EXPECT_EQ(visao.foco, QStringLiteral("BaseST"));
    // The first check leaves value 10 and base 0 in place, so the second one judges the same pair
    // and adds its own message after the first.
    EXPECT_FALSE(tributos().FValidaConsistenciaST());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Ao preencher o valor ICMS ST a base de cálculo deve ser preenchida.",
                            "O valor de ICMS de ST informado é maior que zero, porém o valor de base de ST não foi "
                            "informado."));
}

// The rule is a static function of CST and reason, so no form or database is needed.
TEST(MotivoDeDesoneracao, MotivosAceitosPorCST)
{
    // The CST has three digits, of which the first is the origin: "040" is CST 40 with origin 0.
    // CST 40 takes reasons 1 and 10 but not 2, CST 30 takes 9 but not 3, and CST 70 takes 12 but
    // not 1. For "000" reason 5 is let through.
    const struct {
        const char* cst;
        int motivo;
        bool aceito;
    } casos[] = {{"040", 2, false}, {"040", 1, true}, {"040", 10, true}, {"030", 9, true},
                 {"030", 3, false}, {"070", 12, true}, {"070", 1, false}, {"000", 5, true}};
    for (const auto& c : casos)
        EXPECT_EQ(TTributosItemDigEmNf::MotivoAceitoPeloCST(QLatin1String(c.cst), c.motivo), c.aceito)
            << c.cst << " " << c.motivo;
}

// The argument true asks for the mark to be enabled, but the CST has the last word: 040 keeps it,
// while 000, 010 and 060 disable it and reset it to "N".
TEST_F(RegrasDoItem, CSTSemDesoneracaoLimpaAMarca)
{
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    campo("chkIcmsDesonerado", QStringLiteral("S"));
    campo("CT", QStringLiteral("040"));
    tributos().PHabilitaIcmsDesonerado(true);
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("chkIcmsDesonerado")));
    EXPECT_EQ(campo("chkIcmsDesonerado"), QStringLiteral("S"));
    for (const char* cst : {"000", "010", "060"}) {
        // The mark is set again in each pass; otherwise the "N" left by the previous CST would
        // satisfy the check below.
        campo("chkIcmsDesonerado", QStringLiteral("S"));
        campo("CT", QLatin1String(cst));
        tributos().PHabilitaIcmsDesonerado(true);
        EXPECT_FALSE(visao.Habilitado(QStringLiteral("chkIcmsDesonerado"))) << cst;
        EXPECT_EQ(campo("chkIcmsDesonerado"), QStringLiteral("N")) << cst;
    }
}

// The additional quantity has to be above zero and at most 9.999,99. The check is exercised with
// the product flag, the general parameter and operation kind "2" all in place.
TEST_F(RegrasDoItem, QuantidadeAdicional)
{
    produto({{QStringLiteral("SOLICITA_QUANTIDADE_ADICIONAL"), QStringLiteral("1")}});
    parametro("PARATLM", QStringLiteral("UTILIZA_QUANTIDADE_ADICIONAL"), QStringLiteral("1"));
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
    // A null message stands for an accepted quantity. 9.999,99 is the highest one allowed,
    // 10.000,00 the next step, and zero is already too low.
    const struct {
        const char* quantidade;
        const char* mensagem;
    } casos[] = {{"9.999,99", nullptr},
                 {"10.000,00", "A quantidade adicional não pode ser maior que 9.999,99."},
                 {"0", "A quantidade adicional deve ser maior que zero."}};
    for (const auto& c : casos) {
        dialogos.limpar();
        campo("edtQtdAdic", QLatin1String(c.quantidade));
        EXPECT_EQ(tributos().FValidaQuantidadeAdicional(), c.mensagem == nullptr) << c.quantidade;
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        }
    }
    // Under an operation of kind "1" it is not tested.
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("1"));
    // Zero was refused under kind "2", so its acceptance here comes from the kind of operation
    // alone.
    campo("edtQtdAdic", QStringLiteral("0"));
    EXPECT_TRUE(tributos().FValidaQuantidadeAdicional());
}

// The vehicle groups are a text the group code must occur in.
TEST_F(RegrasDoItem, GruposDeVeiculo)
{
    paraDiv("EMITENFVEICULOGRUPO", QStringLiteral("12;15"));
    // The list of groups is not enough by itself: group 12 is in it, yet the answer is no until
    // EMITENFVEICULO is 1.
    EXPECT_FALSE(tributos().FProdutoEmiteNFVeiculo(QStringLiteral("12")));
    // The row is written directly because paraDiv() stores type 'S', and this parameter is an
    // integer of type 'I'.
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('EMITENFVEICULO', 'I', 1)"));
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(tributos().FProdutoEmiteNFVeiculo(QStringLiteral("12")));
    // "1" passes because it occurs inside "12;15". The match is on text and not on whole codes,
    // while "13" occurs nowhere in it.
    EXPECT_TRUE(tributos().FProdutoEmiteNFVeiculo(QStringLiteral("1")));
    EXPECT_FALSE(tributos().FProdutoEmiteNFVeiculo(QStringLiteral("13")));
    // A sale of kind "1" never shows the button.
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("1"));
    tributos().PHabilitaDadosVeiculo(true);
    EXPECT_FALSE(visao.Visivel(QStringLiteral("btnDadosVeiculo")));
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
    // The same call with the same argument now shows the button, so the header's kind of operation
    // decides and not the argument.
    tributos().PHabilitaDadosVeiculo(true);
    EXPECT_TRUE(visao.Visivel(QStringLiteral("btnDadosVeiculo")));
}

// The item's vehicle row follows the item's mode; the order's rows go with
// the order.
TEST_F(RegrasDoItem, DadosDoVeiculoGravadosNoModoDoItem)
{
    const auto contar = [&] { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOIVEICULO")).toInt(); };
    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    // The current item has no vehicle yet, so there is nothing to store and the answer is false.
    EXPECT_FALSE(tributos().FGravaDadosVeiculo(1, QStringLiteral("000100"), QStringLiteral("000001"),
                                               QStringLiteral("0000"), QStringLiteral("I")));
    auto veiculo = std::make_shared<TPedidoiVeiculo>();
    veiculo->SetChassi(QStringLiteral("9BWZZZ377VT004251"));
    veiculo->SetTipoOperacao(QStringLiteral("2"));
    motor->VendaNF().ItemAtual()->SetPedidoiVeiculo(veiculo);
    // Only the mode varies between calls: "I" inserts, "A" alters and "E" deletes the row for the
    // same order, product and grade.
    const auto gravar = [&](const char* Modo) {
        return tributos().FGravaDadosVeiculo(1, QStringLiteral("000100"), QStringLiteral("000001"),
                                             QStringLiteral("0000"), QLatin1String(Modo));
    };
    EXPECT_TRUE(gravar("I"));
    // The item holds the same vehicle object, so a change made here reaches the next save without
    // setting it again.
    veiculo->SetChassi(QStringLiteral("CHASSI2"));
    EXPECT_TRUE(gravar("A"));
    // Joins three columns into one text to check them at once: company 01, order type 51 and the
    // new chassis. The order type is not among the arguments of the save.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODEMPRESA || TIPOPEDIDO || TRIM(CHASSI) FROM PEDIDOIVEICULO")).toString(),
              QStringLiteral("0151CHASSI2"));
    EXPECT_TRUE(gravar("E"));
    EXPECT_EQ(contar(), 0);
    // A row is stored again so that the deletion by order has something to remove.
    EXPECT_TRUE(gravar("I"));
    EXPECT_TRUE(tributos().FExcluiDadosVeiculo(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000100")));
    EXPECT_EQ(contar(), 0);
    // A blank order code is refused, so a deletion does not start without an order to limit it.
    EXPECT_FALSE(tributos().FExcluiDadosVeiculo(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("  ")));
}

// Follows the FCI box from opening to confirmation. While it is open the item's OK button is
// disabled, and a valid code confirmed in the box gives that button back together with the focus.
TEST_F(RegrasDoItem, CodigoFCI)
{
    // A complete code has 36 characters: groups of 8, 4, 4, 4 and 12 joined by four hyphens.
    const QString exemplo = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    tributos().BtFCIClick();
    EXPECT_TRUE(visao.Visivel(QStringLiteral("GbFCI")));
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtOkItem")));
    // An empty field (its literals only) cannot be confirmed; Sair leaves it.
    campo("EdtCodFCI", TTributosItemDigEmNf::FCIVazio());
    tributos().BtOkFCIClick();
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(visao.Visivel(QStringLiteral("GbFCI")));
    // One character missing: refused by OK, cleared by Sair.
    dialogos.limpar();
    campo("EdtCodFCI", exemplo.left(35));
    tributos().BtOkFCIClick();
    EXPECT_EQ(dialogos.textos().size(), 1);
    tributos().BtSairFCIClick();
    EXPECT_EQ(campo("EdtCodFCI"), QString());
    EXPECT_FALSE(visao.Visivel(QStringLiteral("GbFCI")));
    // A letter beyond F.
    dialogos.limpar();
    // Sair closed the box, so it is opened again before the next code is tried.
    tributos().BtFCIClick();
    campo("EdtCodFCI", QStringLiteral("G01F70AF-10BF-4B1F-848C-65FF57F616FE"));
    tributos().BtOkFCIClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("O código de FCI aceita apenas letras")));
    // The refused letter left the box open, so the valid code can be typed and confirmed straight
    // away.
    campo("EdtCodFCI", exemplo);
    tributos().BtOkFCIClick();
    EXPECT_FALSE(visao.Visivel(QStringLiteral("GbFCI")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtOkItem")));
    EXPECT_EQ(visao.foco, QStringLiteral("BtOkItem"));
}

// On an altered item the stored code comes up when nothing was typed,
// whether the field shows its literals with or without blanks.
TEST_F(RegrasDoItem, CodigoFCIGuardadoDoItemAlterado)
{
    const QString guardado = QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
    // The row's order and product codes are the ones put into the controls below, which is how the
    // stored code can be found for the item.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, ID_ITEM, QUANTIDADE, CODIGOFCI) VALUES ('01', '51', '00000321', "
                                  "'00000001', '000777', '0000', 1, 1, '%1')")
                       .arg(guardado));
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    campo("CodPedido", QStringLiteral("00000321"));
    campo("CodProd", QStringLiteral("000777"));
    for (const QString& vazio : {TTributosItemDigEmNf::FCIVazio(), QStringLiteral("----"), QString()}) {
        // Each pass overwrites the code filled in by the one before, so the field really starts
        // out empty in each of its three forms.
        campo("EdtCodFCI", vazio);
        tributos().BtFCIClick();
        EXPECT_EQ(campo("EdtCodFCI"), guardado) << vazio.toStdString();
    }
    // A code typed by the clerk differs from the stored one in its first letter and has to survive
    // the opening of the box.
    const QString digitado = QStringLiteral("C01F70AF-10BF-4B1F-848C-65FF57F616FE");
    campo("EdtCodFCI", digitado);
    tributos().BtFCIClick();
    EXPECT_EQ(campo("EdtCodFCI"), digitado);
}

// The CNAE lookup lists the register, follows the typed code padded to
// seven digits and hands a chosen code back to the field.
TEST_F(RegrasDoItem, ListaDoCNAE)
{
    // The codes and the descriptions sort in opposite ways: 0123456 comes first by code, PROGRAMAS
    // first by description. That makes the order of the list visible.
    banco.executar("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('0123456', 'REPAROS')");
    banco.executar("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('6201501', 'PROGRAMAS')");
    tributos().PAbreListaCNAE();
    const auto lista = visao.listas.value(QStringLiteral("MostraCNAE"));
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista.first().first, QStringLiteral("6201501"));  // by description
    // Six digits are typed, and one zero in front makes them the registered 0123456.
    campo("edtCodCNAE", QStringLiteral("123456"));
    tributos().edtCodCNAEChange();
    EXPECT_EQ(campo("MostraCNAE"), QStringLiteral("0123456"));
    campo("edtCodCNAE", QString());
    tributos().edtCodCNAEChange();
    EXPECT_EQ(campo("MostraCNAE"), QString());
    // The last key decides how the list reacts. After 40 entering it answers true; after 13
    // entering and clicking both answer false, and the click copies the chosen code to the field;
    // after 0 the click answers true.
    motor->Quadro().DefinirUltimaTecla(40);
    EXPECT_TRUE(tributos().MostraCNAEEnter());
    campo("MostraCNAE", QStringLiteral("6201501"));
    motor->Quadro().DefinirUltimaTecla(13);
    EXPECT_FALSE(tributos().MostraCNAEClick());
    EXPECT_EQ(campo("edtCodCNAE"), QStringLiteral("6201501"));
    EXPECT_FALSE(tributos().MostraCNAEEnter());
    motor->Quadro().DefinirUltimaTecla(0);
    EXPECT_TRUE(tributos().MostraCNAEClick());
}

// A customer in state EX is checked against its country: country code 1058 is refused and the
// customer field cleared, while 0249 passes.
TEST_F(RegrasDoItem, ClienteDoExterior)
{
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'EX', INSCEST = '', CODPAIS = '1058'"));
    EXPECT_FALSE(tributos().FValidaClienteExterior());
    EXPECT_EQ(campo("CodCliente"), QString());
    campo("CodCliente", QStringLiteral("00000001"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET CODPAIS = '0249'"));
    EXPECT_TRUE(tributos().FValidaClienteExterior());
    // Both calls share the list, so the one message belongs to the refusal and the accepted
    // country adds none.
    EXPECT_EQ(dialogos.textos().size(), 1);
}

// The activity's ISS rate replaces the typed one unless the city hall lets
// the clerk keep another.
class AtividadeNFSe : public RegrasDoItem {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the statements below change rows it has already
        // stored.
        RegrasDoItem::SetUp();
        // The municipality code ties the rows together: the branch's city, the list of services
        // and the link from the service to its activity all use 3550308. If one differed, the
        // activity would not be found for the branch.
        banco.executar(QStringLiteral("UPDATE CIDADES SET CODMUNICIPIO = '3550308' WHERE CODCIDADE = '00001'"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CODCIDADE = '00001'"));
        banco.executar(QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO, "
                                      "ALIQUOTAISS, ISENTO) VALUES ('3550308', 'A1', '0101', 5, 'N')"));
        banco.executar(QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODIGOATIVIDADE, CODMUNICIPIO, "
                                      "CODIGOLISTASERVICO) VALUES ('000001', 'A1', '3550308', '0101')"));
        produto({});
        operacao(QStringLiteral("TPOPERACAO = '1'"));
        motor->GravacaoCab().DefinirEmiteNFSe(true);
    }
    // Leaves exactly one PARANFSE row, for company 01, with the given city hall and its permission
    // to change the ISS rate. It can be called again within a test to switch city halls.
    void prefeitura(int Prefeitura, const char* Permite)
    {
        banco.executar(QStringLiteral("DELETE FROM PARANFSE"));
        banco.executar(QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, PERMITEALTERARISS) VALUES ('01', "
                                      "%1, '%2')")
                           .arg(Prefeitura)
                           .arg(QLatin1String(Permite)));
        TParametrosBO::destruirInstancia();
    }
};

// Both halves start from a typed 2,00 against the activity's 5 % and have the permission set to
// "S", so the city hall's number makes the difference. City hall 0 overwrites the rate, 3 keeps
// it, and each shows its own message. The rule answers true both times.
TEST_F(AtividadeNFSe, AliquotaDaAtividadeContraADigitada)
{
    prefeitura(0, "S");
    campo("AliqISS", QStringLiteral("2,00"));
    EXPECT_TRUE(tributos().FValidaAtividadeNFSe());
    EXPECT_EQ(campo("AliqISS"), QStringLiteral("5,00"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("A \"Alíquota de ISS\" do serviço difere da alíquota da \"Atividade "
                                               "NFS-e\" que é de 5,00%.\rO valor da alíquota será alterado."));

    dialogos.limpar();
    prefeitura(3, "S");
    campo("AliqISS", QStringLiteral("2,00"));
    EXPECT_TRUE(tributos().FValidaAtividadeNFSe());
    EXPECT_EQ(campo("AliqISS"), QStringLiteral("2,00"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("A alíquota de ISS do serviço será alterada."));
}

// A service needs an activity linked for the branch's municipality, unless the city hall sets the
// ISS rate itself.
TEST_F(AtividadeNFSe, ServicoSemAtividadeNoMunicipio)
{
    prefeitura(0, "N");
    banco.executar(QStringLiteral("DELETE FROM SERVICO_CODATIVIDADE"));
    EXPECT_FALSE(tributos().FValidaAtividadeNFSe());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não existe nenhuma \"Atividade de NFS-e\" relacionada ao serviço para o "
                                               "município da filial logada."));
    // A city hall that sets the rate itself skips the check.
    dialogos.limpar();
    // The link is still missing at this point, so the acceptance and the silence come from the
    // skipped check and not from an activity that was found.
    banco.executar(QStringLiteral("UPDATE PARANFSE SET ALIQISSPREFEITURA = 1"));
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(tributos().FValidaAtividadeNFSe());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_tributos_item_test
