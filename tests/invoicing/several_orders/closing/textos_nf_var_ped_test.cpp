/*
 * Checks the texts that go onto the invoices of several orders: the observation, the additional
 * data, the tax messages and the sentence on withheld taxes. The tests set parameters and products
 * in the database, find and mark orders, and call the text methods, which read the marked orders
 * and the view's fields and write back to the view or return the text. The additional data of a
 * document also depend on the payment form and on the other documents of the same billing. Changed
 * parameters count only after the parameter object has been dropped. The expected strings fix
 * separators, blanks and line ends exactly.
 */
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"

#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_closing_textos_nf_var_ped_test {

namespace {

class TextosNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    // The issuer object outlives a single test unless it is dropped here, before the base class
    // takes down its own part.
    void TearDown() override
    {
        TEmissorNFBO::destruirInstancia();
        MotorNfVarPedTeste::TearDown();
    }
    // Dropping the object makes the next access read the table again, and FormCreate lets the
    // engine set itself up from the new values.
    void recarregaParametros()
    {
        TParametrosBO::destruirInstancia();
        motor.FormCreate();
    }
    // The two orders of the customer found, marked and closed.
    void encerraDoisPedidos()
    {
        // The orders must be found, marked and closed in this order: closing is what fills
        // PedidosCarregados, which the texts of a document rely on.
        doisPedidos();
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        motor.Selecao().BtEncerraSelecaoClick();
        ASSERT_NE(motor.PedidosCarregados(), nullptr);
        ASSERT_EQ(motor.PedidosCarregados()->Count(), 2);
    }
};

// The observation is rebuilt from the default text and the marked orders, so what was typed is
// lost once the box is checked. Copying it to the additional data is a separate option, off at
// first.
TEST_F(TextosNfVarPedTeste, TheObservationListsTheMarkedOrdersUnderTheirHeading)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET OBSERVACAONF = 'OBS PADRAO'"));
    recarregaParametros();
    pedido(QStringLiteral("00000001"), 1, 10);
    pedido(QStringLiteral("00000002"), 1, 20);
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());

    // Unchecked: nothing; checked without a marked order: only the default.
    visao.textos[QStringLiteral("Observacao")] = QStringLiteral("DIGITADA");
    // With the box unchecked the method returns without touching the field, not even to put in the
    // default text.
    motor.Textos().PPedidosObs();
    EXPECT_EQ(visao.textos[QStringLiteral("Observacao")], QStringLiteral("DIGITADA"));
    visao.textos[QStringLiteral("CkPedObs")] = QStringLiteral("S");
    motor.Textos().PPedidosObs();
    EXPECT_EQ(visao.textos[QStringLiteral("Observacao")], QStringLiteral("OBS PADRAO"));

    motor.Selecao().PMarcaTodosPedidos(true);
    visao.textos[QStringLiteral("DadosAdic")] = QStringLiteral("DADOS");
    motor.Textos().CkPedObsClick();
    // The default text ends with a line feed, the heading with a carriage return and line feed,
    // and the codes are joined by a comma and a blank.
    const QString esperado = QStringLiteral("OBS PADRAO\nPedidos: \r\n00000001, 00000002");
    EXPECT_EQ(visao.textos[QStringLiteral("Observacao")], esperado);
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS"));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("grdPedidos")));

    // The options are changed in a local copy and take effect through DefinirOpcoes.
    TOpcoesNfVarPed opcoes = motor.Opcoes();
    opcoes.CopiaObservacaoParaDadosAdicionais = true;
    motor.DefinirOpcoes(opcoes);
    motor.Textos().CkPedObsClick();
    // The observation is appended after a line feed, and the additional data already present are
    // kept.
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS\n") + esperado);
}

// Coupons of the electronic kind head the list as NFC-e, their codes
// rewritten with "00" in place of the first two characters.
TEST_F(TextosNfVarPedTeste, CouponsAreListedAsTheirDocumentKind)
{
    const BancoPrincipalNfVarPed principal(banco.caminho());
    // The document kind changes the heading alone. The codes come out alike in all three cases:
    // 01000123 becomes 00000123.
    struct Caso {
        int tipoDocumento;
        const char* esperado;
    } casos[] = {{1, "Cupons: \r\n00000123, 00000124"},
                 {2, "NFC-e(s): \r\n00000123, 00000124"},
                 {3, "SAT(s): \r\n00000123, 00000124"}};
    for (const Caso& c : casos) {
        // Each round uses the same two codes, so the coupons of the previous one are removed
        // first.
        banco.executar(QStringLiteral("DELETE FROM PEDIDOC"));
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI"));
        for (const char* codigo : {"01000123", "01000124"})
            cupom(QLatin1String(codigo), 2, 5, c.tipoDocumento);
        // The fields are cleared before the coupon choice, the customer and the check box are set,
        // or the clearing would undo them.
        motor.PCamposLimpa();
        visao.indices[QStringLiteral("rdgTipopedido")] = 1;
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        visao.textos[QStringLiteral("CkPedObs")] = QStringLiteral("S");
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
        motor.Selecao().PMarcaTodosPedidos(true);
        motor.Textos().PPedidosObs();
        EXPECT_EQ(visao.textos[QStringLiteral("Observacao")], QString::fromUtf8(c.esperado)) << c.tipoDocumento;
    }
}

// Names the products of the marked orders whose class has PISCONFRETIDO '0', each once. Products
// of another class, cancelled lines and unmarked orders must not appear. The products are spread
// over three orders so that each of these cases is met.
TEST_F(TextosNfVarPedTeste, ProductsWithWithheldPisCofinsAreNamedInTheAdditionalData)
{
    banco.executar(QStringLiteral("UPDATE PARATLM SET PRODSPISCOFINSDADOSADICNF = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM, PISCONFRETIDO) VALUES "
                                  "('0001', '00000001', '0')"));
    banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM, PISCONFRETIDO) VALUES "
                                  "('0002', '00000002', '1')"));
    for (const char* p : {"000001", "000002", "000003"}) {
        vendaImpostos::ProdutoImpostos produto;
        produto.codigo = QLatin1String(p);
        produto.ncm = QLatin1String(p) == QLatin1String("000002") ? QStringLiteral("00000002") : QStringLiteral("00000001");
        // The last four digits of the NCM give the class code, so "00000002" leads to class
        // '0002', the one with the value '1'.
        produto.codClasfis = produto.ncm.right(4);
        vendaImpostos::gravarProduto(banco, produto);
    }
    recarregaParametros();
    pedido(QStringLiteral("00000001"), 1, 10);
    pedido(QStringLiteral("00000002"), 1, 20);
    pedido(QStringLiteral("00000003"), 1, 20);
    // Order 1: a line of the other class; order 2: a cancelled line of
    // product 3; order 3 (product 3) stays unmarked.
    for (const char* linha : {"'00000001', '00000001', '000002', '0000', 2, 2, 1, 1, 1, 'N'",
                              "'00000002', '00000001', '000003', '0000', 2, 2, 1, 1, 1, 'S'"})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '51', %1)")
                           .arg(QLatin1String(linha)));
    // Product 000003 now has a valid line in order 3, so its absence from the first list is due to
    // the cancelled line and the missing mark.
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CODPROD = '000003' WHERE CODPEDIDO = '00000003'"));
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().grdPedidosDblClick(0);
    motor.Selecao().grdPedidosDblClick(1);
    // Set after the marking, since marking an order rebuilds this field and would drop the typed
    // text.
    visao.textos[QStringLiteral("DadosAdic")] = QStringLiteral("DADOS");
    // A disabled field is left as it is; the same call adds the line once the field is enabled.
    visao.Habilitar(QStringLiteral("DadosAdic"), false);
    motor.Textos().PListaProdutosRetencaoPisCofins();
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS"));
    visao.Habilitar(QStringLiteral("DadosAdic"), true);
    motor.Textos().PListaProdutosRetencaoPisCofins();
    // Product 000001 is in both marked orders and is named once. Product 000002 has the other
    // class, and 000003 is cancelled in order 2.
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("DADOS\nProds. ret. PIS/COFINS: 000001"));
    // Marking another order builds the additional data again.
    motor.Selecao().grdPedidosDblClick(2);
    // The typed "DADOS" is gone because the field was built anew, and product 000003 comes in with
    // order 3.
    EXPECT_EQ(visao.textos[QStringLiteral("DadosAdic")], QStringLiteral("Prods. ret. PIS/COFINS: 000001, 000003"));
}

// References are gathered by message code, and the text of a code is used only while the message
// is in force. The expected results hold for a current date from the 1st to the 19th of the month
// used below: 007 is then in force, 008 has not started and 009 has no limits.
TEST_F(TextosNfVarPedTeste, TaxMessagesGatherTheirReferencesAndOnlyValidTexts)
{
    banco.executar(QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL) VALUES "
                                  "('007', 'ISENTO', '2026-12-01', '2026-12-19')"));
    banco.executar(QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAINICIAL) VALUES "
                                  "('008', 'VENCIDA', '2026-12-20')"));
    banco.executar(QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO) VALUES ('009', 'SEMPRE')"));
    // The code " 7" is trimmed and padded to "007", and the repeated r2 is taken once. The last
    // reference is joined with "e", which gives "r1, r2 e r3".
    for (const char* r : {"r1", "r2", "r2", "r3"})
        motor.Textos().PAdicionaMensagemTrib(QLatin1String(r), QStringLiteral(" 7"));
    motor.Textos().PAdicionaMensagemTrib(QStringLiteral("r4"), QStringLiteral("8"));
    motor.Textos().PAdicionaMensagemTrib(QStringLiteral("r5"), QStringLiteral("009"));
    // A blank code adds no entry, so three remain: 007, 008 and 009.
    motor.Textos().PAdicionaMensagemTrib(QStringLiteral("r6"), QStringLiteral("  "));
    ASSERT_EQ(motor.Textos().MensagensTrib().size(), 3u);
    EXPECT_EQ(motor.Textos().MensagensTrib()[0].Codigo, QStringLiteral("007"));
    EXPECT_EQ(motor.Textos().MensagensTrib()[0].Referencias, QStringLiteral("r1, r2 e r3"));
    EXPECT_EQ(motor.Textos().MensagensTrib()[0].Mensagem, QStringLiteral("ISENTO"));
    // The message out of force keeps its entry with an empty text, and the joined text below
    // leaves it out.
    EXPECT_EQ(motor.Textos().MensagensTrib()[1].Mensagem, QString());
    EXPECT_FALSE(motor.Textos().FMensagemVigente(QStringLiteral("008")));

    QString texto;
    motor.Textos().PMensagensTributarias(texto);
    EXPECT_EQ(texto, QStringLiteral(" r1, r2 e r3 -> \"ISENTO\" r5 -> \"SEMPRE\""));
    // With MENSPROD 'N' the references and the arrow are dropped and the quoted messages remain.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET MENSPROD = 'N'"));
    TParametrosBO::destruirInstancia();
    // The variable still holds the earlier result, which is replaced and not added to. After the
    // list is cleared, the same call empties it.
    motor.Textos().PMensagensTributarias(texto);
    EXPECT_EQ(texto, QStringLiteral(" \"ISENTO\" \"SEMPRE\""));
    motor.Textos().PLimpaMensagensTrib();
    motor.Textos().PMensagensTributarias(texto);
    EXPECT_EQ(texto, QString());
}

// A goods and a service document of one billing with two installments: each
// names the other and the due dates without the last separator; the order
// observation takes the ISS deduction; the withheld taxes and the credit used
// close the goods text.
TEST_F(TextosNfVarPedTeste, TheDocumentsOfOneBillingNameEachOther)
{
    // IMPPEDDADOSADIC 'S' asks for the list of types and orders in the additional data.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, IMPPEDDADOSADIC) VALUES "
                                  "('01', '2', 'S') MATCHING (CODEMPRESA)"));
    recarregaParametros();
    encerraDoisPedidos();
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    visao.textos[QStringLiteral("DadosAdic")] = QStringLiteral("DADOS");
    visao.textos[QStringLiteral("Observacao")] = QStringLiteral("OBS");

    // The payment form is set after the selection was closed; its installments give the due dates
    // and its ValorCredito the sentence on the credit used.
    motor.Encerramento().DefinirFormaPagamento(std::make_shared<TFormaPagamentoMovanta>());
    auto parcelas = std::make_unique<TColParcelas>();
    parcelas->Adicionar(new TParcelas(QStringLiteral("DP"), 0, 15, QDate(2027, 1, 18), QStringLiteral("VP1")));
    parcelas->Adicionar(new TParcelas(QStringLiteral("DP"), 0, 1234.5, QDate(2027, 2, 17), QStringLiteral("VP2")));
    // The list is moved into the payment condition, so parcelas must not be used after this.
    motor.Encerramento().FormaPagamento()->GetCondicao().SetParcelas(std::move(parcelas));
    motor.Encerramento().FormaPagamento()->ValorCredito = 5;

    TColVendaNF documentos;
    auto produtos = std::make_shared<TVendaNF>();
    produtos->TipoNota = 0;
    produtos->Numnf = QStringLiteral("000123");
    produtos->vCabecalho->SetCliente(std::make_shared<TCliente>());
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    retencoes->SetVlrIrrf(1.5);
    // PIS and COFINS are added into one amount, 0.65 + 3 = 3.65, while IRRF keeps its own sentence
    // with 1.50.
    retencoes->SetVlrPis(0.65);
    retencoes->SetVlrCofins(3);
    produtos->RetencoesImpostosProdutos = retencoes;
    auto servicos = std::make_shared<TVendaNF>();
    servicos->TipoNota = 1;
    // The goods text names this number as the linked service note, and the service text names
    // 000123 in return.
    servicos->Numnf = QStringLiteral("45");
    servicos->VlrDeducaoBaseIss = 12.5;
    servicos->NumNotaRemessaProduto = QStringLiteral("000777");
    servicos->SerieNfRemessaProduto = QStringLiteral("1");
    // Both documents must be in the collection before either text is built, because each text
    // looks up the other there.
    documentos.Adiciona(produtos);
    documentos.Adiciona(servicos);

    // The approximate taxes are on: their line (empty here) follows.
    const QString vencimentos = QStringLiteral("VP1 18/01/2027 R$15,00 / VP2 17/02/2027 R$1.234,50\r");
    // The goods document alone has withheld taxes, so its text goes on after the credit sentence,
    // where the service text ends.
    EXPECT_EQ(motor.Textos().FMontaDadosAdicionais(*produtos, documentos),
              QStringLiteral("DADOS  OBS: Esta NF-e vinculada a(s) nota(s) fiscal(is) de servico 45 e tem o(s) "
                             "seguinte(s) vencimento(s): ") +
                  vencimentos +
                  QStringLiteral(" Tipo(s)/Pedido(s): 51-00000001/51-00000002/ Foi utilizado R$ 5,00 de crédito "
                                 "como forma de pagamento.\rValor retido de IRRF R$ 1,50 Valor do PIS/COFINS/CSLL "
                                 "retido R$ 3,65"));
    // Building the additional data also writes the document's observation. The goods document has
    // no ISS deduction and gets the typed text unchanged.
    EXPECT_EQ(produtos->vCabecalho->GetObservacao(), QStringLiteral("OBS"));
    EXPECT_EQ(motor.Textos().FMontaDadosAdicionais(*servicos, documentos),
              QStringLiteral("DADOS  OBS: Esta NFS-e vinculada a nota fiscal eletronica 000123 que tem o(s) "
                             "seguinte(s) vencimento(s): ") +
                  vencimentos +
                  QStringLiteral(" Tipo(s)/Pedido(s): 51-00000001/51-00000002/ Foi utilizado R$ 5,00 de crédito "
                                 "como forma de pagamento."));
    EXPECT_EQ(servicos->vCabecalho->GetObservacao(),
              QStringLiteral("OBS\rDedução de base ISS referente a nota fiscal nº000777/1 com valor de R$ 12,50"));

    // Without installments or service documents nothing links them.
    motor.Encerramento().DescartarFormaPagamento();
    TColVendaNF sozinho;
    sozinho.Adiciona(produtos);
    // The order list disappears too, although IMPPEDDADOSADIC is still 'S' in the table.
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    produtos->RetencoesImpostosProdutos.reset();
    EXPECT_EQ(motor.Textos().FMontaDadosAdicionais(*produtos, sozinho), QStringLiteral("DADOS"));
}

// Two settings are tested together: IMPVENDEDORDANFE adds the sellers to the heading of the order
// list, and CODREGTRIBUT '2' adds the Simples Nacional text. The orders show no seller, so type
// and code stand alone before each slash.
TEST_F(TextosNfVarPedTeste, TheSellersAndTheSimplesTextsFollowTheNFeSettings)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, IMPVENDEDORDANFE, "
                                  "CODREGTRIBUT) VALUES ('01', '2', 'S', '2') MATCHING (CODEMPRESA)"));
    recarregaParametros();
    encerraDoisPedidos();
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    // With no typed text the result starts directly with the order list, without a leading blank.
    visao.textos[QStringLiteral("DadosAdic")].clear();
    TColVendaNF documentos;
    auto produtos = std::make_shared<TVendaNF>();
    documentos.Adiciona(produtos);
    EXPECT_EQ(motor.Textos().FMontaDadosAdicionais(*produtos, documentos),
              QStringLiteral("Tipo(s)/Pedido(s)/Vendedor(es): 51-00000001/51-00000002/ DOCUMENTO EMITIDO POR ME OU "
                             "EPP OPTANTE PELO SIMPLES NACIONAL.\rESTABELECIMENTO IMPEDIDO DE RECOLHER O ICMS/ISS "
                             "PELO SIMPLES  \rNACIONAL, NOS TERMOS DO § 1º DO ART. 20 DA LC 123/2006.       \rNÃO GERA "
                             "DIREITO A CRÉDITO FISCAL DE IPI."));
}

// Takes away one condition at a time: no withheld taxes at all, an amount without the NF-e
// settings, both present, and an amount of zero. Only the third gives a sentence.
TEST_F(TextosNfVarPedTeste, TheWithheldTaxSentenceNeedsNFeAndAnAmount)
{
    TVendaNF documento;
    // A new document has no object for withheld taxes, and the method must cope with the null
    // pointer.
    EXPECT_EQ(motor.Textos().FMontaTextoRetencoes(documento), QString());
    documento.RetencoesImpostosProdutos = std::make_shared<TRetencoesimpostosprodutos>();
    documento.RetencoesImpostosProdutos->SetVlrInss(1234.5);
    EXPECT_EQ(motor.Textos().FMontaTextoRetencoes(documento), QString());
    // The amount stays the same; the row in PARANFE and the reload are what bring the sentence
    // out.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    recarregaParametros();
    // The sentence begins with a carriage return and ends in a blank, and the amount has a dot for
    // thousands and a comma for decimals.
    EXPECT_EQ(motor.Textos().FMontaTextoRetencoes(documento), QStringLiteral("\rValor do INSS R$ 1.234,50 "));
    documento.RetencoesImpostosProdutos->SetVlrInss(0);
    EXPECT_EQ(motor.Textos().FMontaTextoRetencoes(documento), QString());
}

}  // namespace

}  // namespace teste_invoicing_several_orders_closing_textos_nf_var_ped_test
