// Received invoices searched for purchase returns: by the printed number,
// the quantity of a product on an entry, the entries of a filter with
// something left to return, and the entries that brought given lots or
// serial numbers.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "support/conexao_parametros.h"
#include "../../notas_entrada_teste.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_notas_entrada_nfentrc_pesquisas_test {

namespace {

// Fixture for the received-invoice searches. SetUp puts the session on branch 01 and seeds
// suppliers, operations and products 000010 and 000020. Each test then writes its own invoices,
// lines and returns through the notas_entrada helpers and queries them with a TNfentrcDao on the
// inherited connection.
class PesquisasNotasEntrada : public TesteComConexao {
protected:
    void SetUp() override
    {
        // Called by hand because gtest runs just the most derived SetUp; without this call the
        // base set-up would be skipped before banco is used below.
        TesteComConexao::SetUp();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        notas_entrada::fornecedores(banco);
        notas_entrada::operacoes(banco);
        notas_entrada::produto(banco, QStringLiteral("000010"));
        notas_entrada::produto(banco, QStringLiteral("000020"));
    }
    void TearDown() override { notas_entrada::liberaSingletons(); }

    // The narrowest common filter: branch 01 and customer 00000001, with the rest left at the
    // class defaults. Each call builds a new object owned by the caller, so a test can add
    // criteria to one filter without changing another.
    std::unique_ptr<TSelecaoDoctoOrigemFiltro> filtro() const
    {
        auto f = std::make_unique<TSelecaoDoctoOrigemFiltro>();
        f->SetCodempresa(QStringLiteral("01"));
        f->SetCodcliente(QStringLiteral("00000001"));
        return f;
    }
    // The internal numbers of the documents offered, in order.
    QStringList oferecidas(const TSelecaoDoctoOrigemFiltro& Filtro, bool SomenteModelosFiscais = false)
    {
        TNfentrcDao dao(cn.get());
        // The result is dereferenced unchecked, here and in the tests, so a search without matches
        // has to give a list with Count 0 and not a null pointer.
        auto docs = dao.RetornaDocumentosOrigem(Filtro, SomenteModelosFiscais);
        QStringList numeros;
        for (int i = 0; i < docs->Count(); ++i)
            numeros << docs->GetItem(i)->GetNumnf();
        // Sorting frees the expected lists from the order in which the DAO returns rows. The
        // numbers are padded to eight digits, so text order is also numeric order.
        numeros.sort();
        return numeros;
    }

    // A member and not a local of SetUp, so that it exists before SetUp starts and lasts until
    // after TearDown.
    ConexaoDosParametros conexaoParametros;
};

TEST_F(PesquisasNotasEntrada, ExisteNotaPeloNumeroImpresso)
{
    // The first number is the internal one (NUMERONF), the second the printed one. They differ on
    // purpose, so that a search by the wrong one finds nothing.
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    // An empty series or product leaves that criterion out. The last two rows differ just in
    // qualquer: customer 00000002 does not match the invoice until the flag lifts the customer
    // check.
    struct Caso {
        const char* numero;
        const char* serie;
        const char* produto;
        const char* cliente;
        bool qualquer;
        bool existe;
    } casos[] = {
        {"5501", "1", "", "00000001", false, true},
        {"5501", "", "000010", "00000001", false, true},
        {"00000001", "", "", "00000001", false, false},  // the internal number is not the printed one
        {"5501", "2", "", "00000001", false, false},
        {"5501", "1", "000020", "00000001", false, false},
        {"5501", "1", "", "00000002", false, false},
        {"5501", "1", "", "00000002", true, true},
    };
    TNfentrcDao dao(cn.get());
    for (const Caso& c : casos)
        EXPECT_EQ(dao.ExisteNotaOrigem(c.numero, c.serie, c.produto, QStringLiteral("0000"), QStringLiteral("01"),
                                       c.cliente, c.qualquer),
                  c.existe)
            << c.numero << "/" << c.serie << "/" << c.produto << "/" << c.cliente;
}

TEST_F(PesquisasNotasEntrada, QuantidadeDaNotaPeloNumeroInterno)
{
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    // A second line of the same product, so that the total (5 + 2.5) can be told from the quantity
    // of one line.
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 2, 2.5, 10);
    TNfentrcDao dao(cn.get());
    const QString n = QStringLiteral("00000001"), e = QStringLiteral("01"), g = QStringLiteral("0000"),
                  p = QStringLiteral("000010");
    // Item 0 means no particular line, and the quantities of the product are summed: 5 + 2.5 =
    // 7.5.
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeNota(n, {}, 0, false, QStringLiteral("00000001"), e, g, p), 7.5);
    // Item 2 picks the line of 2.5. The "9" in the second argument matches nothing written for
    // this invoice, and must not keep the line from being found.
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeNota(n, QStringLiteral("9"), 2, false, QStringLiteral("00000001"), e, g, p),
                     2.5);
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeNota(n, {}, 0, false, QStringLiteral("00000002"), e, g, p), 0);
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeNota(n, {}, 0, true, {}, e, g, p), 7.5);
    // Here the printed number finds nothing, the reverse of ExisteNotaOrigem: this method takes
    // the internal number. A miss gives 0, not an error.
    EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeNota(QStringLiteral("5501"), {}, 0, true, {}, e, g, p), 0);
}

TEST_F(PesquisasNotasEntrada, DocumentosComSaldoADevolver)
{
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    // Entirely returned already.
    notas_entrada::nota(banco, QStringLiteral("00000002"), QStringLiteral("5502"));
    notas_entrada::item(banco, QStringLiteral("00000002"), QStringLiteral("000010"), 1, 3, 10);
    notas_entrada::devolvido(banco, QStringLiteral("00000002"), QStringLiteral("1"), QStringLiteral("000010"), 3);
    // A purchase return itself.
    notas_entrada::nota(banco, QStringLiteral("00000003"), QStringLiteral("5503"), QStringLiteral("1"),
                        QStringLiteral("F00001"), QStringLiteral("200"));
    // Its 3 units are all still there, so it is the operation of the header, 200, that has to keep
    // this invoice out of the lists.
    notas_entrada::item(banco, QStringLiteral("00000003"), QStringLiteral("000010"), 1, 3, 10);
    // Another supplier's customer; a model outside the fiscal ones.
    notas_entrada::nota(banco, QStringLiteral("00000004"), QStringLiteral("5504"), QStringLiteral("1"),
                        QStringLiteral("F00002"));
    // The line names supplier F00002 as its header does; the header and its lines have to agree on
    // the supplier.
    notas_entrada::item(banco, QStringLiteral("00000004"), QStringLiteral("000010"), 1, 3, 10, QStringLiteral("F00002"));
    notas_entrada::nota(banco, QStringLiteral("00000005"), QStringLiteral("5505"), QStringLiteral("1"),
                        QStringLiteral("F00001"), QStringLiteral("100"), QStringLiteral("99"));
    // The one line of product 000020 in this test, which makes this invoice the sole match of the
    // product filter below.
    notas_entrada::item(banco, QStringLiteral("00000005"), QStringLiteral("000020"), 1, 3, 10);

    EXPECT_EQ(oferecidas(*filtro()), (QStringList{"00000001", "00000005"}));
    // With the second argument true, invoice 00000005 drops out because of its model 99.
    EXPECT_EQ(oferecidas(*filtro(), true), (QStringList{"00000001"}));
    auto qualquer = filtro();
    // Lifts the customer restriction, so supplier F00002's invoice 00000004 joins the list. The
    // fully returned 00000002 and the purchase return 00000003 stay out all the same.
    qualquer->SetClienteEhFilial(true);
    EXPECT_EQ(oferecidas(*qualquer), (QStringList{"00000001", "00000004", "00000005"}));
    auto porProduto = filtro();
    porProduto->SetFiltraProduto(1);
    porProduto->SetCodprod(QStringLiteral("000020"));
    porProduto->SetCodgrade(QStringLiteral("0000"));
    EXPECT_EQ(oferecidas(*porProduto), (QStringList{"00000005"}));

    TNfentrcDao dao(cn.get());
    auto docs = dao.RetornaDocumentosOrigem(*porProduto, false);
    ASSERT_EQ(docs->Count(), 1);
    const auto* d = docs->GetItem(0);
    EXPECT_EQ(d->GetTipopedido(), QStringLiteral("51"));
    EXPECT_EQ(d->GetDescricao(), QStringLiteral("Nota Fiscal"));
    // GetDocumento holds the printed number, whereas GetNumnf, read by oferecidas, holds the
    // internal one.
    EXPECT_EQ(d->GetDocumento(), QStringLiteral("5505"));
    EXPECT_EQ(d->GetCodfornec(), QStringLiteral("F00001"));
    EXPECT_EQ(d->GetNomecliente(), QStringLiteral("FULANO LTDA"));
    // The issue date the nota helper writes when the test passes none; the period test below also
    // depends on it.
    EXPECT_EQ(d->GetDataEmissao().date(), QDate(2024, 3, 10));
    // This search leaves the item list empty but not null. RetornaDocumentosSerieLote is the one
    // that fills it.
    EXPECT_EQ(d->GetItens()->Count(), 0);
}

TEST_F(PesquisasNotasEntrada, ProdutoDoFiltroContaSoSeusItens)
{
    // 10 of product 20 returned: with the product in the filter only its 3
    // units count, and nothing is left.
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 20, 10);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000020"), 2, 3, 10);
    notas_entrada::devolvido(banco, QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("000020"), 3);
    // Without a product the whole invoice counts: 20 + 3 received less 3 returned leaves 20, so it
    // is offered. With product 000020 the sum is 3 - 3 = 0 and it is not.
    EXPECT_EQ(oferecidas(*filtro()), (QStringList{"00000001"}));
    auto porProduto = filtro();
    porProduto->SetFiltraProduto(1);
    porProduto->SetCodprod(QStringLiteral("000020"));
    porProduto->SetCodgrade(QStringLiteral("0000"));
    EXPECT_TRUE(oferecidas(*porProduto).isEmpty());
}

TEST_F(PesquisasNotasEntrada, NumeroSerieEPeriodoDoFiltro)
{
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("1234567890"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000010"), 1, 5, 10);
    notas_entrada::nota(banco, QStringLiteral("00000002"), QStringLiteral("1234567890"), QStringLiteral("01"),
                        QStringLiteral("F00001"), QStringLiteral("100"), QStringLiteral("55"),
                        QStringLiteral("2024-04-20"));
    notas_entrada::item(banco, QStringLiteral("00000002"), QStringLiteral("000010"), 1, 5, 10);
    // Moves the entry date to May while the issue date stays at 20 April, so that the two kinds of
    // period give different answers.
    banco.executar("UPDATE NFENTRC SET DT_ENTRADA = '2024-05-02' WHERE NUMERONF = '00000002'");

    // The series match is not symmetric: "1" finds the invoices stored as "1" and as "01", but
    // "01" finds just the one stored that way. The last row differs in its tenth digit, the last
    // one compared.
    struct Caso {
        const char* numero;
        const char* serie;
        QStringList achadas;
    } casos[] = {
        {"1234567890XYZ", "1", {"00000001", "00000002"}},  // cut to 10 characters; "1" also finds "01"
        {"1234567890", "01", {"00000002"}},
        {"1234567891", "1", {}},
    };
    for (const Caso& c : casos) {
        auto f = filtro();
        f->SetDocumento(c.numero);
        f->SetSeriePdv(c.serie);
        EXPECT_EQ(oferecidas(*f), c.achadas) << c.numero << "/" << c.serie;
    }

    auto emissao = filtro();
    // With no date type set the period applies to the issue date: 20 April falls inside, 10 March
    // does not.
    emissao->SetDataIni(QDate(2024, 4, 1));
    emissao->SetDataFim(QDate(2024, 4, 30));
    EXPECT_EQ(oferecidas(*emissao), (QStringList{"00000002"}));
    auto entrada = filtro();
    entrada->SetDataIni(emissao->GetDataIni());
    entrada->SetDataFim(emissao->GetDataFim());
    // Type 1 applies the period to the entry date. Invoice 00000002 entered on 2 May, so the same
    // April period misses it until the end moves to 31 May.
    entrada->SetTipoData(1);
    EXPECT_TRUE(oferecidas(*entrada).isEmpty());
    entrada->SetDataFim(QDate(2024, 5, 31));
    EXPECT_EQ(oferecidas(*entrada), (QStringList{"00000002"}));
}

TEST_F(PesquisasNotasEntrada, DocumentosPorLoteESerie)
{
    // The last two arguments continue the column and value lists of the product's INSERT, hence
    // their leading commas.
    notas_entrada::produto(banco, QStringLiteral("000030"), QStringLiteral(", CONTROLELOTE"), QStringLiteral(", 'S'"));
    notas_entrada::produto(banco, QStringLiteral("000040"), QStringLiteral(", CONTROLESERIE"), QStringLiteral(", 'S'"));
    notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000030"), 1, 10, 7.5);
    notas_entrada::item(banco, QStringLiteral("00000001"), QStringLiteral("000040"), 2, 2, 99);
    // Lot L1 came entirely on the invoice: 10, 2 written off, 3 returned.
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, "
                   "QTDEBAIXADA) VALUES ('01', '01', 'F00001', '00000001', '000030', 'L1', 10, 2)");
    banco.executar("INSERT INTO NFENTRILOTES (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, CODLOTE, "
                   "NUMDOCORIG, QUANTIDADE) VALUES ('01', '00000001', 'F00001', '000030', '0000', 1, 'L1', '1', 10)");
    notas_entrada::devolvido(banco, QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("000030"), 3, 1,
                             QStringLiteral("L1"));
    for (const char* serie : {"S-1", "S-2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE) VALUES ('%1', '000040', '01', '01', '00000001', 'F00001')")
                           .arg(QLatin1String(serie)));
    notas_entrada::devolvido(banco, QStringLiteral("00000001"), QStringLiteral("1"), QStringLiteral("000040"), 1, 2,
                             QStringLiteral("S-2"), 2);

    TNfentrcDao dao(cn.get());
    // The lot is passed with blanks around it and must still match L1. The empty last argument
    // sets no product.
    auto lotes = dao.RetornaDocumentosSerieLote(QStringLiteral("00000001"), QStringLiteral("01"), true,
                                                {QStringLiteral("00000001")}, {QStringLiteral(" L1 ")},
                                                QStringLiteral("L"), {});
    ASSERT_EQ(lotes->Count(), 1);
    EXPECT_EQ(lotes->GetItem(0)->GetCodpedido(), QStringLiteral("00000001"));
    ASSERT_EQ(lotes->GetItem(0)->GetItens()->Count(), 1);
    const auto* lote = lotes->GetItem(0)->GetItens()->GetItem(0);
    EXPECT_EQ(lote->GetTipoEstoque(), QStringLiteral("L"));
    EXPECT_EQ(lote->GetCodEstoque(), QStringLiteral("L1"));
    // What is left of the lot: 10 received - 2 written off - 3 returned = 5. GetQuantidadeOrigem
    // keeps the 10 received.
    EXPECT_DOUBLE_EQ(lote->GetQuantidade(), 5);
    EXPECT_DOUBLE_EQ(lote->GetPrecounit(), 7.5);
    EXPECT_DOUBLE_EQ(lote->GetQuantidadeOrigem(), 10);

    auto series = dao.RetornaDocumentosSerieLote(QStringLiteral("00000001"), QStringLiteral("01"), false,
                                                 {QStringLiteral("00000001")},
                                                 {QStringLiteral("S-1"), QStringLiteral("S-2")}, QStringLiteral("S"),
                                                 QStringLiteral("000040"));
    ASSERT_EQ(series->Count(), 1);
    ASSERT_EQ(series->GetItem(0)->GetItens()->Count(), 1);  // S-2 went back already
    EXPECT_EQ(series->GetItem(0)->GetItens()->GetItem(0)->GetCodEstoque(), QStringLiteral("S-1"));
    // A serial number counts as one unit, although its invoice line has a quantity of 2.
    EXPECT_DOUBLE_EQ(series->GetItem(0)->GetItens()->GetItem(0)->GetQuantidade(), 1);

    // A miss still gives a list, as Count is called on the result without a check.
    EXPECT_EQ(dao.RetornaDocumentosSerieLote(QStringLiteral("00000002"), QStringLiteral("01"), false,
                                             {QStringLiteral("00000001")}, {QStringLiteral("L1")}, QStringLiteral("L"),
                                             {})
                  ->Count(),
              0);
}

}  // namespace

}  // namespace teste_model_fiscal_notas_entrada_nfentrc_pesquisas_test
