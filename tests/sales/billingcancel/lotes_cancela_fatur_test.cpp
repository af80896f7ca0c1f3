/*
 * Checks how the cancellation takes back lots, serial numbers, consignments, the lots of "CE"
 * invoices and pump supplies. Each test seeds rows by SQL, fills the shared context ctx() through
 * pedido() or by hand, runs a step of Lotes() or Estoque() inside comTransacao(), and then reads
 * the tables. Steps called without arguments take company, order and invoice from that context, so
 * it must be filled first. A refusal reaches the test either as a dialog text, with the rows left
 * alone, or as an Exception that leaves comTransacao() and rolls the run back.
 */
#include "estoque_teste.h"

#include "sales/billingcancel/estoque_cancela_fatur.h"
#include "sales/billingcancel/lotes_cancela_fatur.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

using LotesCancelaFatur = EstoqueCancelaTeste;

// Each deletion must match its whole key. The seeds hold rows that fit and others that miss in one
// field, so a condition dropped from the SQL would remove a row too many.
TEST_F(LotesCancelaFatur, LotesDoDocumentoSaoExcluidos)
{
    const auto lote = [&](const char* fornec, const char* documento, const char* produto, const char* codLote) {
        executar(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                                "QUANTIDADE) VALUES ('01', '06', '%1', '%2', '%3', '%4', 1)")
                     .arg(QLatin1String(fornec), QLatin1String(documento), QLatin1String(produto),
                          QLatin1String(codLote)));
    };
    // Against supplier F1, product 000080 and document "Ab12": L1 contains it in lower case and L2
    // equals it in upper case, so both go. L3 has another document, L4 another supplier and L5
    // another product, so they stay.
    lote("F1", "DEV ab12/1", "000080", "L1");
    lote("F1", "AB12", "000080", "L2");
    lote("F1", "AB13", "000080", "L3");
    lote("F2", "AB12", "000080", "L4");
    lote("F1", "AB12", "000081", "L5");
    // Writes the same key to LOTEMOVBAIXA and MVLOTES, so the two deletions can be held to the
    // same expected count.
    const auto baixa = [&](const char* tipo, const char* documento, const char* produto) {
        executar(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, "
                                "QUANTIDADE, QUANTRESERVADA) VALUES ('01', '%1', '%2', '%3', 'L9', 1, 1, 0)")
                     .arg(QLatin1String(tipo), QLatin1String(documento), QLatin1String(produto)));
        executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                                "VALUES ('01', '%1', '%2', '%3', 'L9', 1)")
                     .arg(QLatin1String(tipo), QLatin1String(documento), QLatin1String(produto)));
    };
    // The first row is the target; the other three differ from it in type, document and product
    // respectively.
    baixa("51", "00001000", "000080");
    baixa("55", "00001000", "000080");
    baixa("51", "00001001", "000080");
    baixa("51", "00001000", "000081");

    // The supplier's lots take the supplier as second argument, the other two take the movement
    // type there. All are strings, so a swap would compile and simply match nothing.
    comTransacao([&] {
        ctx().Lotes().PExcluiLotesFornecedor(u"01"_s, u"F1"_s, u"000080"_s, u"Ab12"_s);
        ctx().Lotes().PExcluiLoteMovBaixa(u"01"_s, u"51"_s, u"000080"_s, u"00001000"_s);
        ctx().Lotes().PExcluiMvLotes(u"01"_s, u"51"_s, u"000080"_s, u"00001000"_s);
    });
    // LIST joins the rows as they arrive, so the inner query sorts them to give the text a fixed
    // order.
    EXPECT_EQ(valor(u"SELECT LIST(CODLOTE, ',') FROM (SELECT CODLOTE FROM LOTES ORDER BY CODLOTE)"_s).toString(),
              u"L3,L4,L5"_s)
        << "the supplier's lots whose document contains it, in any case";
    // Four rows were seeded in each table and one fits the key, which leaves 3.
    for (const char* tabela : {"LOTEMOVBAIXA", "MVLOTES"})
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt(), 3) << tabela;
    // The count of 3 does not say which row went; this shows it was the right one.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MVLOTES WHERE TIPOMOV = '51' AND DOCUMENTO = '00001000' "
                    "AND CODPROD = '000080'"_s)
                  .toInt(),
              0);
}

// --- serial numbers ----------------------------------------------------------------------------

class SeriaisCancelaFatur : public EstoqueCancelaTeste {
protected:
    // Company, product and agent are fixed, so tests vary the movement's type, document and
    // MOVATUAL. That flag decides the outcome below: a sale row with 'S' can be released, one with
    // 'N' counts as moved since. Mind that numSerie is the last argument but fills the first
    // column, through %4.
    void serie(const char* tipo, const char* documento, const char* movAtual, const char* numSerie = "SN1")
    {
        executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                                "SEQUENCIA, MOVATUAL) VALUES ('%4', '000090', '01', '%1', '%2', '000001', 1, '%3')")
                     .arg(QLatin1String(tipo), QLatin1String(documento), QLatin1String(movAtual),
                          QLatin1String(numSerie)));
    }
    // One "type/MOVATUAL/reservation" text per row. COALESCE is needed because joining a null
    // makes the whole text null, and LIST would then skip the row. Sorting is by type alone, so a
    // test should give its rows different types.
    QString linhas() const
    {
        return valor(u"SELECT LIST(L, ',') FROM (SELECT TIPOMOV || '/' || MOVATUAL || '/' || "
                     "COALESCE(TIPODOCRESERVA, '') || COALESCE(DOCTORESERVA, '') AS L FROM CONTSER "
                     "ORDER BY TIPOMOV)"_s)
            .toString();
    }
};

// The sale's row is deleted and the entry's row remains, with an empty reservation after the last
// slash.
TEST_F(SeriaisCancelaFatur, SerieDaVendaELiberada)
{
    serie("01", "NFE1", "N");
    serie("51", "00001000", "S");
    comTransacao([&] { ctx().Lotes().PLiberaSeriais(u"51"_s, u"000090"_s, u"01"_s, u"00001000"_s); });
    EXPECT_EQ(linhas(), u"01/N/"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// SN1's sale row is no longer the current movement, so nothing is deleted and the user gets a
// message. No exception leaves the step, so the rest of a cancellation could go on.
TEST_F(SeriaisCancelaFatur, SerieJaMovimentadaSoAvisa)
{
    serie("01", "NFE1", "N");
    serie("51", "00001000", "N");
    // Another serial under the same document number but of type 06: neither the release nor the
    // message may take it in.
    serie("06", "00001000", "S", "SN2");
    comTransacao([&] { ctx().Lotes().PLiberaSeriais(u"51"_s, u"000090"_s, u"01"_s, u"00001000"_s); });
    EXPECT_EQ(linhas(), u"01/N/,06/S/,51/N/"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Erro ao liberar seriais. Motivo: \rNão foi possível excluir a série "
                                               "SN1 do produto 000090 pois o mesmo já foi movimentado."_s));
}

TEST_F(SeriaisCancelaFatur, DevolucaoNaoMexeNasSeries)
{
    serie("51", "00001000", "S");
    // pedido() comes before the next line, which dereferences ctx().Operacao and needs it to
    // exist.
    pedido(u"51"_s, u"00001000"_s);
    // The seeded row is the same one that SerieDaVendaELiberada sees released, so this flag alone
    // accounts for its staying.
    ctx().Operacao->SetDevvenda(u"S"_s);
    comTransacao([&] { ctx().Lotes().PLiberaSeriais(u"51"_s, u"000090"_s, u"01"_s, u"00001000"_s); });
    EXPECT_EQ(linhas(), u"51/S/"_s);
}

// The serials of an invoice made from a counter pre-sale go back to that
// pre-sale only when it came from the checkout program.
struct CasoOrigemSerie {
    // Goes into SISTEMAORIGEM of the pre-sale 55/00000999, not of the order being cancelled.
    const char* sistemaOrigem;
    // Type and document of the reservation joined, as linhas() prints them: "55" + "00000999" =
    // "5500000999". It is empty when no reservation is to be made.
    const char* reservaEsperada;
};

class SeriaisCancelaFaturOrigem : public SeriaisCancelaFatur,
                                  public ::testing::WithParamInterface<CasoOrigemSerie> {};

// The way back runs from the sale 51/00001000 through its TIPOPEDIDOIMPORTADO and
// CODPEDIDOIMPORTADO to the pre-sale, whose SISTEMAORIGEM decides.
TEST_P(SeriaisCancelaFaturOrigem, ReservaVoltaAoPedidoDeOrigem)
{
    serie("01", "NFE1", "S");
    serie("51", "00001000", "S");
    // Ties SN1 to the sale and its item, giving the serial's use by this order a record of its
    // own.
    executar(u"INSERT INTO MVUSOSERIAL (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, CODPROD, NUMSERIE, ID_ITEM) "
             "VALUES ('01', '00001000', '51', '000001', '000090', 'SN1', 1)"_s);
    executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, ID_DAVPV, "
             "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '51', '00001000', '000001', 'S', 0, '55', "
             "'00000999')"_s);
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, ID_DAVPV, "
                            "SISTEMAORIGEM) VALUES ('01', '55', '00000999', '000001', 'S', 0, '%1')")
                 .arg(QLatin1String(GetParam().sistemaOrigem)));
    comTransacao([&] { ctx().Lotes().PLiberaSeriais(u"51"_s, u"000090"_s, u"01"_s, u"00001000"_s); });
    // The sale's row is gone in both cases. For "TW" the entry's row reads "01/S/5500000999", for
    // "PV" it reads "01/S/".
    EXPECT_EQ(linhas(), u"01/S/"_s + QLatin1String(GetParam().reservaEsperada));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Origens, SeriaisCancelaFaturOrigem,
                         ::testing::Values(CasoOrigemSerie{"TW", "5500000999"}, CasoOrigemSerie{"PV", ""}));

// --- consignments ------------------------------------------------------------------------------

class ConsignacaoCancelaFatur : public EstoqueCancelaTeste {
protected:
    // The product starts with 3 units out on consignment. The tests reckon from this 3, so a new
    // starting value changes their expected results.
    void SetUp() override
    {
        EstoqueCancelaTeste::SetUp();
        produto(u"000095"_s);
        executar(u"INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUEEMCONSIG, ESTOQUECONSIG) "
                 "VALUES ('01', '000095', '0000', 3, 0)"_s);
    }
    // Creates a consignment in situation '1' with a single lot L1 for the full quantity. Id also
    // serves as the key of the lot row, so each call in a test needs its own.
    void consignacao(int Id, const char* Documento, double Quantidade)
    {
        executar(QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, CODPROD, "
                                "CODGRADE, DOCUMENTO, QUANTIDADE, SITUACAO) VALUES (%1, '01', 'C', '000001', '000095', "
                                "'0000', '%2', %3, '1')")
                     .arg(Id)
                     .arg(QLatin1String(Documento))
                     .arg(Quantidade));
        executar(QStringLiteral("INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAOLOTE, IDCONSIGNACAO, CODLOTE, QUANTIDADE) "
                                "VALUES (%1, %1, 'L1', %2)")
                     .arg(Id)
                     .arg(Quantidade));
    }
    // Type "01" is the sending out and "02" a later return or billing against it. The lot row
    // takes the same Id as its movement, so header and lot can be counted in pairs.
    void mov(int Id, int IdConsignacao, const char* Tipo, const char* Documento, double Quantidade)
    {
        executar(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, QUANTIDADE, "
                                "CODIGOAGENTE, TIPOAGENTE, DOCUMENTO) VALUES (%1, %2, '%3', %4, '000001', 'C', '%5')")
                     .arg(Id)
                     .arg(IdConsignacao)
                     .arg(QLatin1String(Tipo))
                     .arg(Quantidade)
                     .arg(QLatin1String(Documento)));
        executar(QStringLiteral("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAOLOTE, IDMVCONSIGNACAO, CODLOTE, "
                                "QUANTIDADE) VALUES (%1, %1, 'L1', %2)")
                     .arg(Id)
                     .arg(Quantidade));
    }
    double emConsignacao() const
    {
        return valor(u"SELECT ESTOQUEEMCONSIG FROM COMPPROD WHERE CODPROD = '000095'"_s).toDouble();
    }
    int conta(const char* Tabela) const
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(Tabela))).toInt();
    }
};

// Of 10 sent out, 4 came back with 00001100 and 3 with 00001101. Cancelling the first return
// removes movement 2 and its lot row and puts its 4 units back on consignment.
TEST_F(ConsignacaoCancelaFatur, DevolucaoCanceladaVoltaParaAConsignacao)
{
    consignacao(1, "ENVIO", 10);
    mov(1, 1, "01", "ENVIO", 10);
    mov(2, 1, "02", "00001100", 4);
    mov(3, 1, "02", "00001101", 3);
    pedido(u"51"_s, u"00001100"_s);
    // PEstornaConsignacao() takes no arguments: the order set by pedido() says which return to
    // undo, and this flag marks the operation as one.
    ctx().Operacao->SetDevconsig(u"S"_s);
    comTransacao([&] { ctx().Lotes().PEstornaConsignacao(); });
    EXPECT_EQ(valor(u"SELECT LIST(IDMVCONSIGNACAO) FROM MVCONSIGNACAO"_s).toString(), u"1,3"_s);
    EXPECT_EQ(conta("MVCONSIGNACAOLOTE"), 2);
    // 3 at the start plus the 4 given back. The 7 in the message below is another sum: 10 sent
    // less the 3 still returned.
    EXPECT_DOUBLE_EQ(emConsignacao(), 7);
    EXPECT_EQ(valor(u"SELECT SITUACAO FROM CONSIGNACAO WHERE IDCONSIGNACAO = 1"_s).toString(), u"1"_s)
        << "7 still open of 10";
}

// Nothing has come back from this consignment, so it can vanish entirely: header, lots, movements
// and the movements' lots.
TEST_F(ConsignacaoCancelaFatur, SaidaEmConsignacaoIntactaEDesfeita)
{
    consignacao(1, "00001200", 5);
    mov(1, 1, "01", "00001200", 5);
    // Sets the stock as the sending would have left it, 3 + 5 = 8, because the seeds write the
    // consignment rows without touching the product. The cancellation must bring it back to 3.
    executar(u"UPDATE COMPPROD SET ESTOQUEEMCONSIG = 8 WHERE CODPROD = '000095'"_s);
    pedido(u"51"_s, u"00001200"_s);
    ctx().Operacao->SetSaidconsig(u"S"_s);
    item(u"000095"_s, 5);
    // Called through the stock step rather than Lotes(), so this also shows that the invoice's
    // stock reversal reaches the consignments; it needs the item added above.
    comTransacao([&] { ctx().Estoque().PEstornaEstoqueNF(); });
    for (const char* tabela : {"CONSIGNACAO", "CONSIGNACAOLOTE", "MVCONSIGNACAO", "MVCONSIGNACAOLOTE"})
        EXPECT_EQ(conta(tabela), 0) << tabela;
    EXPECT_DOUBLE_EQ(emConsignacao(), 3);
}

TEST_F(ConsignacaoCancelaFatur, SaidaJaDevolvidaEmParteNaoSeCancela)
{
    consignacao(1, "00001200", 5);
    mov(1, 1, "01", "00001200", 5);
    // The 2 units already returned are what blocks the cancellation; without this row the case
    // equals the previous test.
    mov(2, 1, "02", "00001300", 2);
    pedido(u"51"_s, u"00001200"_s);
    ctx().Operacao->SetSaidconsig(u"S"_s);
    item(u"000095"_s, 5);
    try {
        comTransacao([&] { ctx().Estoque().PEstornaEstoqueNF(); });
        // FAIL() records the failure and returns from the test, so the catch below cannot mistake
        // it for the expected refusal.
        FAIL() << "a partly returned consignment must refuse";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Impossível excluír esta entrada de Consignação pois existem Devoluções ou "
                               "Faturamentos para a mesma."_s);
    }
    // Both movements and the consignment are still there, so the refusal left no half-done
    // deletion.
    EXPECT_EQ(conta("MVCONSIGNACAO"), 2);
    EXPECT_EQ(conta("CONSIGNACAO"), 1);
}

// --- "CE" invoices -----------------------------------------------------------------------------

class NotaCECancelaFatur : public EstoqueCancelaTeste {
protected:
    // Builds invoice 000123 of series 1 with two items. Its stock and lot rows carry the document
    // "000123CE", the number followed by "CE", and the NFEPEDI row has 'CE' as order type.
    void SetUp() override
    {
        EstoqueCancelaTeste::SetUp();
        executar(u"UPDATE PARAFAT SET CONTROLELOTE = 'S'"_s);
        produto(u"000100"_s, 0, {}, u"S"_s);
        produto(u"000101"_s);
        executar(u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                 "VALUES ('01', '000123', '1', 'CE', '00000001')"_s);
        int id = 0;
        for (const char* p : {"000100", "000101"}) {
            executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE) "
                                    "VALUES ('01', '000123', '1', '%1', %2, '0000')")
                         .arg(QLatin1String(p))
                         .arg(++id));
            movimento(QLatin1String(p), u"51"_s, u"000123CE"_s, 1);
            executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                                    "VALUES ('01', '51', '000123CE', '%1', 'L1', 1)")
                         .arg(QLatin1String(p)));
        }
        // Written for 000100 alone, while MVLOTES has a row for each of the two products.
        executar(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE, "
                 "QUANTRESERVADA) VALUES ('01', '51', '000123CE', '000100', 'L1', 1, 1, 0)"_s);
        ctx().CodEmpresa = u"01"_s;
        ctx().NumNF = u"000123"_s;
        ctx().Serie = u"1"_s;
        ctx().CodCliente = kCliente;
        // No pedido() is called in this fixture, so the operation has to be made here before its
        // stock flag can be set.
        ctx().Operacao = std::make_unique<TCdoperc>();
        ctx().Operacao->SetAtualest(u"S"_s);
    }
};

// Company, number and series in the context are enough to find the items; stock movements and both
// lot tables must end up without rows of the invoice.
TEST_F(NotaCECancelaFatur, EstornaEstoqueELotesDaNota)
{
    comTransacao([&] { ctx().Lotes().PEstornaLotesNFCE(); });
    EXPECT_EQ(movimentos(u"DOCUMENTO = '000123CE'"_s), 0);
    EXPECT_DOUBLE_EQ(estoque(u"000100"_s), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MVLOTES"_s).toInt(), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM LOTEMOVBAIXA"_s).toInt(), 0);
}

TEST_F(NotaCECancelaFatur, OutraNotaNaoEMexidaEFalhaLevaAClasse)
{
    // With another order type in NFEPEDI the step must do nothing, even though movements with the
    // "CE" document exist.
    executar(u"UPDATE NFEPEDI SET TIPOPEDIDO = '51'"_s);
    comTransacao([&] { ctx().Lotes().PEstornaLotesNFCE(); });
    EXPECT_EQ(movimentos(u"DOCUMENTO = '000123CE'"_s), 2);

    executar(u"UPDATE NFEPEDI SET TIPOPEDIDO = 'CE'"_s);
    // Without its product the movement of 000101 can no longer be taken back, which provokes a
    // failure within the run.
    executar(u"DELETE FROM PRODUTO WHERE CODPROD = '000101'"_s);
    try {
        comTransacao([&] { ctx().Lotes().PEstornaLotesNFCE(); });
        FAIL() << "the refused movement must raise";
    } catch (const Exception& e) {
        // The text ends with the class name of the exception caught, after a carriage return, and
        // not with that exception's own message.
        EXPECT_EQ(e.Message(), u"A última exclusão na MvGeral foi cancelada.\rException"_s);
    }
    // Still 2, so a removal already made for 000100 would have been undone together with the
    // failed one.
    EXPECT_EQ(movimentos(u"DOCUMENTO = '000123CE'"_s), 2) << "the run rolls back";
}

// --- pump supplies -----------------------------------------------------------------------------

struct CasoAbastecimento {
    // Written to USAPOSTO for both branches; with "N" the supplies must stay as they are.
    const char* usaPosto;
    // The number placed in the context. When it is empty, the invoice is found from order 00001400
    // through NFSAIDC.
    const char* numNFDoObjeto;
    const char* emitidos;  // EMITIDO of the supplies of products 000110 (branch 01) and 000111 (branch 02)
};

class AbastecimentosCancelaFatur : public EstoqueCancelaTeste,
                                   public ::testing::WithParamInterface<CasoAbastecimento> {};

TEST_P(AbastecimentosCancelaFatur, LiberaSoOsAbastecimentosDaNotaDaFilial)
{
    // MATCHING makes this work whether or not the branch already has a row. The fuel group '007'
    // must equal the group given to the two products below.
    for (const char* e : {"01", "02"})
        executar(QStringLiteral("UPDATE OR INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO, GRUPOCOMBUSTIVEL) "
                                "VALUES ('%1', '%2', '007') MATCHING (CODEMPRESA)")
                     .arg(QLatin1String(e), QLatin1String(GetParam().usaPosto)));
    produto(u"000110"_s, 0, {}, u"N"_s, u"P"_s, u"007"_s);
    produto(u"000111"_s, 0, {}, u"N"_s, u"P"_s, u"007"_s);
    // The same number and series in two branches, each with its own fuel.
    executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
             "VALUES ('01', '000200', '1', '51', '00001400')"_s);
    executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE) "
             "VALUES ('01', '000200', '1', '000110', 1, '0000')"_s);
    // Branch 02 repeats number and series with a different product, so a query on the items that
    // forgot the company would release this branch's supply as well.
    executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE) "
             "VALUES ('02', '000200', '1', '000111', 1, '0000')"_s);
    // Both supplies carry the same invoice number and series and no company column is filled, so
    // those two fields cannot tell the branches apart. The product leads to the right invoice
    // item.
    executar(u"INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, CODPROD, CODGRADE, EMITIDO, NUMNF, SERIE) "
             "VALUES ('2026-03-10', '10:00', '01001', 20, '000110', '0000', 'F', '000200', '1')"_s);
    executar(u"INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, CODPROD, CODGRADE, EMITIDO, NUMNF, SERIE) "
             "VALUES ('2026-03-10', '10:05', '02001', 30, '000111', '0000', 'F', '000200', '1')"_s);
    ctx().CodEmpresa = u"01"_s;
    ctx().TipoPedido = u"51"_s;
    ctx().CodPedido = u"00001400"_s;
    ctx().NumNF = QLatin1String(GetParam().numNFDoObjeto);
    ctx().Serie = u"1"_s;
    comTransacao([&] { ctx().Lotes().PEstornaAbastecimentos(); });
    // Sorted by product, so branch 01's supply comes first. A released one reads "N::", with the
    // flag back to 'N' and number and series cleared; an untouched one reads "F:000200:1".
    EXPECT_EQ(valor(u"SELECT LIST(EMITIDO || ':' || COALESCE(NUMNF, '') || ':' || COALESCE(SERIE, ''), ',') FROM "
                    "(SELECT * FROM MVABAST ORDER BY CODPROD)"_s)
                  .toString(),
              QLatin1String(GetParam().emitidos));
}

// The first two cases expect the same result, as the invoice may be given directly or found from
// the order. The third repeats the first with USAPOSTO 'N', and both supplies stay billed.
INSTANTIATE_TEST_SUITE_P(
    Postos, AbastecimentosCancelaFatur,
    ::testing::Values(CasoAbastecimento{"S", "000200", "N::,F:000200:1"},
                      CasoAbastecimento{"S", "", "N::,F:000200:1"},  // the number from the order's invoice
                      CasoAbastecimento{"N", "000200", "F:000200:1,F:000200:1"}));

}  // namespace
