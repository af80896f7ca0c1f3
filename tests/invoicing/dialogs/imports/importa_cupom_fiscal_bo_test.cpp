// The fiscal coupon import on a real database: which coupons are offered,
// the keys typed, the marks, and the key handed back with its lock.
#include "importa_cupom_fiscal_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_imports_importa_cupom_fiscal_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The tests seed coupons of three kinds (ECF, SAT and NFC-e), load a period with CarregaCupons and
// then either mark a row with Marca or type its two keys into Confirma. A refusal returns no value
// and leaves its text in dialogos, so most tests check both. An accepted coupon yields a key for
// the caller and, when its order exists, a lock row in PEDIDOSSELNFVARPED. Loading must come
// first, since the keys are checked against the loaded list. This helper reduces that list to its
// key pairs, in list order.
QStringList chaves(const QList<TCupomFiscal>& Lista)
{
    QStringList r;
    for (const TCupomFiscal& c : Lista)
        r << c.Chave1 + QLatin1Char('/') + c.Chave2;
    return r;
}

// The order behind an ECF coupon is numbered from the last two digits of the register and the
// coupon's six: 0001 and 000123 give 01000123. As that order exists here, confirming the coupon
// also locks it.
TEST_F(ImportaCupomFiscal, EcfCompletadoEPedidoTravado)
{
    ecf(QStringLiteral("0001"), QStringLiteral("000123"));
    pedido56(QStringLiteral("01000123"));
    auto bo = cupons();
    // The assertion guards the [0] accesses that follow.
    ASSERT_EQ(bo.CarregaCupons(TTipoCupomFiscal::ECF, dia(16), dia(19)), 1);
    EXPECT_EQ(bo.Cupons()[0].Cliente, QStringLiteral("00000001 - CLIENTE UM"));
    EXPECT_DOUBLE_EQ(bo.Cupons()[0].TotalVenda, 80.25);
    EXPECT_EQ(bo.Cupons()[0].Marcador, QStringLiteral("N"));
    // Confirma takes both keys by reference and writes them back padded, so 1 becomes 0001 and 123
    // becomes 000123. They therefore have to be variables.
    QString caixa = QStringLiteral("1");
    QString cupom = QStringLiteral("123");
    const auto chave = bo.Confirma(caixa, cupom, QStringLiteral("Caixa"), 1);
    // On failure the dialog texts are printed, because they say why the coupon was refused.
    ASSERT_TRUE(chave) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(*chave, QStringLiteral("0001|000123"));
    EXPECT_EQ(caixa, QStringLiteral("0001"));
    EXPECT_EQ(cupom, QStringLiteral("000123"));
    // Order number, type and user run together: 01000123, 56, ADMIN.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODPEDIDO || TIPOPEDIDO || USUARIO FROM PEDIDOSSELNFVARPED")).toString(),
              QStringLiteral("0100012356ADMIN"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The SAT coupon refers to order 00000077, which is not seeded as a type 56 order. The key is
// still returned, built from SAT and the order number, but there is nothing to lock.
TEST_F(ImportaCupomFiscal, PedidoAusenteDevolveChaveSemTrava)
{
    sat(QStringLiteral("900001"), QStringLiteral("00000077"), QStringLiteral("000045"));
    ecf(QStringLiteral("0002"), QStringLiteral("000005"));
    auto bo = cupons(QStringLiteral("500"));  // no CFOP 5929 / 6929
    ASSERT_EQ(bo.CarregaCupons(TTipoCupomFiscal::SAT, dia(16), dia(19)), 1);
    EXPECT_THAT(bo.Seriais(), ElementsAre(QStringLiteral("900001")));
    QString caixa = QStringLiteral("900001");
    QString cupom = QStringLiteral("45");
    // The typed 45 finds coupon 000045. The comparison also fails if Confirma returns no value.
    EXPECT_EQ(bo.Confirma(caixa, cupom, QStringLiteral("Serial"), 1), QStringLiteral("SAT00000077"));
    EXPECT_EQ(travas(), 0);
    // The same operation refuses an ECF coupon.
    bo.CarregaCupons(TTipoCupomFiscal::ECF, dia(16), dia(19));
    // Register 2 and coupon 5 match the seeded 0002 and 000005, so the refusal comes from the
    // operation and not from a key that was not found.
    caixa = QStringLiteral("2");
    cupom = QStringLiteral("5");
    EXPECT_FALSE(bo.Confirma(caixa, cupom, QStringLiteral("Caixa"), 1));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Para gerar nota fiscal de cupom fiscal o tipo de operação "
                                                              "deve possuir o CFOP 5929 ou 6929.")));
}

TEST_F(ImportaCupomFiscal, CuponsJaUsadosFicamForaDaLista)
{
    // Cash registers 0001 and 1201 share order 01000123: importing it hides both.
    ecf(QStringLiteral("0001"), QStringLiteral("000123"));
    ecf(QStringLiteral("1201"), QStringLiteral("000123"));
    ecf(QStringLiteral("0001"), QStringLiteral("000124"));
    ecf(QStringLiteral("0001"), QStringLiteral("000125"), QStringLiteral("2026-12-10"));  // out of the period
    // An order that names 56/01000123 as its imported source is enough to mark the coupon as used.
    // No invoice is needed.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                  "CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '51', "
                                  "'00000900', '00000001', '2026-12-19', '01', '56', '01000123')"));
    auto bo = cupons();
    bo.CarregaCupons(TTipoCupomFiscal::ECF, dia(16), dia(19));
    EXPECT_THAT(chaves(bo.Cupons()), ElementsAre(QStringLiteral("0001/000124")));

    // An NFC-e in a cancelled invoice is offered again; one in a valid invoice is not.
    nfce(QStringLiteral("00000501"), QStringLiteral("00000031"));
    nfce(QStringLiteral("00000502"), QStringLiteral("00000032"));
    // The second argument says whether the invoice is cancelled: 'S' here, 'N' further down.
    naNota(QStringLiteral("00000031"), QStringLiteral("S"));
    bo.CarregaCupons(TTipoCupomFiscal::NFCe, dia(16), dia(19));
    EXPECT_THAT(chaves(bo.Cupons()), ElementsAre(QStringLiteral("01/00000501"), QStringLiteral("01/00000502")));
    // Removes the cancelled invoice first, so that only the valid one decides the next result.
    banco.executar(QStringLiteral("DELETE FROM NFEPEDI"));
    banco.executar(QStringLiteral("DELETE FROM NFSAIDC WHERE TIPOPEDIDO = '51'"));
    naNota(QStringLiteral("00000031"), QStringLiteral("N"));
    bo.CarregaCupons(TTipoCupomFiscal::NFCe, dia(16), dia(19));
    EXPECT_THAT(chaves(bo.Cupons()), ElementsAre(QStringLiteral("01/00000502")));
}

// Each case breaks one rule and expects exactly one message. The first three also carry a coupon
// that does not exist, yet only the first key is reported, so checking stops at the first failure.
TEST_F(ImportaCupomFiscal, RecusasDasChaves)
{
    ecf(QStringLiteral("0001"), QStringLiteral("000123"));
    struct Caso {
        QString caixa;
        QString cupom;
        QStringList mensagens;
    };
    const QList<Caso> casos = {
        {{}, QStringLiteral("1"), {QStringLiteral("Código do caixa não pode ficar em branco!")}},
        {QStringLiteral("x"), QStringLiteral("1"), {QStringLiteral("Código de Caixa inválido!")}},
        {QStringLiteral("7"), QStringLiteral("1"),
         {QStringLiteral("Código do caixa não possui cupons para o período informado!")}},
        {QStringLiteral("1"), {}, {QStringLiteral("Código do cupom não informado!")}},
        {QStringLiteral("1"), QStringLiteral("1a"), {QStringLiteral("Código do cupom inválido!")}},
        {QStringLiteral("1"), QStringLiteral("124"), {QStringLiteral("Código do cupom não encontrado!")}},
    };
    auto bo = cupons();
    bo.CarregaCupons(TTipoCupomFiscal::ECF, dia(16), dia(19));
    for (const Caso& c : casos) {
        // Without this the messages of earlier cases would pile up and the exact comparison would
        // fail.
        dialogos.limpar();
        // The cases are const and Confirma may rewrite its keys, so it gets copies.
        QString caixa = c.caixa;
        QString cupom = c.cupom;
        EXPECT_FALSE(bo.Confirma(caixa, cupom, QStringLiteral("Caixa"), 1)) << c.caixa.toStdString();
        EXPECT_EQ(dialogos.textos(), c.mensagens) << c.caixa.toStdString();
    }
    // The coupon's exit without a first key sends the clerk back to it.
    dialogos.limpar();
    bool focar = false;
    QString cupom = QStringLiteral("123");
    // ValidaCupom reports through focar that the cursor should return to the first key. With that
    // key empty both messages appear, in this order, although 123 was typed as the coupon.
    EXPECT_FALSE(bo.ValidaCupom(QString(), cupom, QStringLiteral("Caixa"), focar));
    EXPECT_TRUE(focar);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Favor digitar o código de Caixa!"), QStringLiteral("Código do cupom não informado!")));
    EXPECT_EQ(travas(), 0);
}

TEST_F(ImportaCupomFiscal, MarcaTrocaELinhaDevolvida)
{
    ecf(QStringLiteral("0001"), QStringLiteral("000123"));
    ecf(QStringLiteral("0001"), QStringLiteral("000124"));
    // Coupon 000123 returned in full in return order 00000070.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                                  "NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE) VALUES ('01', '56', '01000123', "
                                  "'000001', '0000', 1, '', '', 1, 0, 2)"));
    // The order sold 2 and the return brings back 2, so nothing of coupon 000123 is left to
    // import.
    devolucao(QStringLiteral("00000070"), QStringLiteral("000123"), QStringLiteral("0001"), QStringLiteral("CF"), 2);
    auto bo = cupons();
    bo.CarregaCupons(TTipoCupomFiscal::ECF, dia(16), dia(19));
    // The newest coupon first.
    ASSERT_EQ(bo.Cupons()[0].Chave2, QStringLiteral("000124"));
    // Rows are counted from 1 here, while Cupons() is indexed from 0: Marca(1) is Cupons()[0],
    // coupon 000124.
    const auto marcada = bo.Marca(1);
    ASSERT_TRUE(marcada);
    EXPECT_EQ(marcada->Caixa, QStringLiteral("0001"));
    EXPECT_EQ(marcada->Cupom, QStringLiteral("000124"));
    EXPECT_FALSE(bo.Marca(1));  // toggled off
    EXPECT_FALSE(bo.Marcado());
    EXPECT_TRUE(bo.Marca(1));
    EXPECT_FALSE(bo.Marca(2));  // returned: refused, and the other mark is gone
    EXPECT_FALSE(bo.Marcado());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O cupom não poderá ser importado pois já foi totalmente "
                                                              "devolvido no pedido 00000070")));
}

// Returned quantities add up over several return orders. 1 plus 1.5 leaves part of the 3 open, and
// another 0.5 closes it.
TEST_F(ImportaCupomFiscal, NfceDevolvidaEmDoisPedidos)
{
    nfce(QStringLiteral("00000501"), QStringLiteral("00000031"), 3);
    devolucao(QStringLiteral("00000010"), QStringLiteral("00000501"), QStringLiteral("01"), QStringLiteral("NC"), 1);
    devolucao(QStringLiteral("00000011"), QStringLiteral("00000501"), QStringLiteral("01"), QStringLiteral("NC"), 1.5);
    auto bo = cupons();
    bo.CarregaCupons(TTipoCupomFiscal::NFCe, dia(16), dia(19));
    EXPECT_FALSE(bo.NFCeDevolvida(bo.Cupons()[0], true));  // 2.5 of 3
    // This return is added after the list was loaded, so Confirma has to read the returns again.
    // Order 00000011 now counts twice in the sum but is named once in the message.
    devolucao(QStringLiteral("00000011"), QStringLiteral("00000501"), QStringLiteral("01"), QStringLiteral("NC"), 0.5, 2);
    QString serie = QStringLiteral("1");
    QString numero = QStringLiteral("501");
    EXPECT_FALSE(bo.Confirma(serie, numero, QStringLiteral("Série"), 1));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A NFC-e selecionada não poderá ser importada, pois todos os itens já foram "
                                           "devolvidos nos pedidos 00000010 e 00000011.")));
    EXPECT_EQ(travas(), 0);
}

// Two obstacles for the same coupon. A partly settled receivable blocks it at marking when the
// operation generates receivables, and another user's lock blocks it at confirmation.
TEST_F(ImportaCupomFiscal, NfceComReceberLiquidadoEOutroUsuario)
{
    nfce(QStringLiteral("00000501"), QStringLiteral("00000031"));
    // The receivable is tied to the coupon through NUMDOCORIG, which ends in its number, 00000501.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "SITUACAO) VALUES ('01', '00000001', 'NF', '0001', '560100000501', '3')"));
    {
        // Operation 701 is the one that generates receivables. The default of cupons() used below
        // does not, so the same DOCUREC row no longer matters.
        auto bo = cupons(QStringLiteral("701"));
        bo.CarregaCupons(TTipoCupomFiscal::NFCe, dia(16), dia(19));
        EXPECT_FALSE(bo.Marca(1));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O contas a receber do documento selecionado "
                                                                  "encontra-se parcialmente liquidado.\rSelecione um "
                                                                  "tipo de operação que não gere receber.")));
    }
    // Without receivables the NFC-e passes unless another user holds its order.
    dialogos.limpar();
    banco.executar(QStringLiteral("INSERT INTO PEDIDOSSELNFVARPED (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATASELECAO, "
                                  "USUARIO) VALUES ('01', '56', '00000031', CURRENT_TIMESTAMP, 'MARIA')"));
    auto bo = cupons();
    bo.CarregaCupons(TTipoCupomFiscal::NFCe, dia(16), dia(19));
    // Marking succeeds although MARIA already holds the order, since the lock is looked at only in
    // Confirma.
    ASSERT_TRUE(bo.Marca(1));
    QString serie = QStringLiteral("1");
    QString numero = QStringLiteral("501");
    EXPECT_FALSE(bo.Confirma(serie, numero, QStringLiteral("Série"), 1));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O documento selecionado já foi importado por outro "
                                                              "usuário.\rO documento não poderá ser importado.")));
    banco.executar(QStringLiteral("DELETE FROM PEDIDOSSELNFVARPED"));
    // With the lock gone the same object and keys succeed, so the earlier refusal left nothing
    // behind. The key carries order 00000031, not coupon 00000501.
    EXPECT_EQ(bo.Confirma(serie, numero, QStringLiteral("Série"), 1), QStringLiteral("NFCE00000031"));
    EXPECT_EQ(numero, QStringLiteral("00000501"));
    // The other user's row was deleted, so the one counted is the lock this confirmation wrote.
    EXPECT_EQ(travas(), 1);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_importa_cupom_fiscal_bo_test
