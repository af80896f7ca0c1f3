// How an item gets its lots: the candidates and warnings of the automatic
// lots, the lot button opening the picker, the consignment box's balances
// and checks, and the lot write-offs of a billed item.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_escolha_lotes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The picker of a test: records how it was opened.
class LotesRoteirizados : public SenhasRoteirizadas {
public:
    // Notes the call and returns at once, so no lots are chosen; a test looks at what the picker
    // was given.
    void LancaLote(IDigitacaoNotaLotes& Nota, const TAberturaLancaLote& Abertura) override
    {
        // Keeps the address and not a copy, so that a test can check which object was passed.
        nota = &Nota;
        abertura = Abertura;
        ++aberturas;
    }
    IDigitacaoNotaLotes* nota = nullptr;
    TAberturaLancaLote abertura;
    int aberturas = 0;
};

// Fixture for a product under lot control on an item being included. Lot control is switched on in
// three places, the parameters, the product's row and the product loaded in the engine, so that
// the rules find it wherever they look.
class EscolhaLotes : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        banco.executar("INSERT INTO PARAFAT (CONTROLELOTE) SELECT 'S' FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        // Sets the starting point whatever row was there: automatic write-off of lots and the
        // warning mode 1. Tests that need another mode update the row and drop the parameter
        // instance.
        banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'S', BAIXARLOTENAVENDA = 'S', AVISANAOEXISTELOTE = 1, "
                       "CONFLOTESAIDA = 0");
        // Two decimals for quantities, which is where the mask 0.00 expected from the picker comes
        // from.
        paratlm(QStringLiteral("DECIMAISQTDEDIGNF = 2"));
        // The extra column's value is written as an SQL literal, hence the quotes inside the
        // string.
        produto(QStringLiteral("000010"), 10, 0, 0, 0, QStringLiteral("CONTROLELOTE"), QStringLiteral("'S'"));
        TPedidoc cab;
        cab.SetCodempresa(QStringLiteral("01"));
        cab.SetTipopedido(QStringLiteral("51"));
        cab.SetCodpedido(QStringLiteral("00000010"));
        motor->PedidoC() = cab;
        // "I" marks an inclusion; the automatic choice of lots does its checks in this mode and
        // leaves other modes alone.
        motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
        motor->Itens().DefinirIdItemAtual(1);
        motor->Itens().DefinirProduto({{QStringLiteral("CODPROD"), QStringLiteral("000010")},
                                       {QStringLiteral("CONTROLELOTE"), QStringLiteral("S")}});
        visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
        visao.textos[QStringLiteral("MostraProduto")] = QStringLiteral("PRODUTO 000010");
    }
    // What a lot still has to offer is quantidade less baixada, as nothing is reserved here: 2.5
    // with 0.5 written off offers 2.
    void lote(const QString& empresa, const QString& codigo, double quantidade, double baixada = 0,
              const QString& validade = QStringLiteral("2027-01-31"))
    {
        banco.executar(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE, QUANTIDADE, "
                                      "QTDEBAIXADA, QTDERESERVADA, DT_VALIDADE) VALUES ('%1', '01', '000010', '%2', "
                                      "%3, %4, 0, '%5')")
                           .arg(empresa, codigo)
                           .arg(quantidade)
                           .arg(baixada)
                           .arg(validade));
    }
    // Lists the candidates as "lot:quantity" in the order the dataset holds them, so a test can
    // check the sorting as well. The walk moves the dataset's cursor to the end.
    QStringList candidatos()
    {
        QStringList r;
        TClientDataSet& t = *motor->RegrasItem().EscolhaLotes().MvLotesTmpPesquisa();
        for (t.First(); !t.Eof(); t.Next())
            r << t.FieldByName(QStringLiteral("CODLOTE")).AsString() + QLatin1Char(':')
                     + QString::number(t.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        return r;
    }
    TEscolhaLotesDigEmNf& escolha() { return regras().EscolhaLotes(); }

    // Derives from the scripted password dialog, so replacing the dialogs keeps those answers. It
    // is declared before its registration and therefore outlives it.
    LotesRoteirizados picker;
    Registro<IDialogosDigEmNf>::Substituicao dialogosLote{&picker};
};

const QString kSemLotes = QStringLiteral("Atenção.\rO sistema está configurado para baixar os lotes automaticamente, "
                                         "\rmas não há estoque para os lotes deste produto.");
// Takes the quantity as the text shown, since the message uses a decimal comma and two places.
QString semEstoque(const QString& Quantidade)
{
    return QStringLiteral("Atenção.\rA quantidade lançada para o produto é superior a quantidade em estoque\rdos "
                          "lotes deste produto.\rQuantidade em lotes: ")
        + Quantidade + QStringLiteral(".");
}

// 10 wanted with 7 in lots of every branch: the warning names 7,00 and the
// picker still opens with the logged branch's lots, earliest expiry first.
TEST_F(EscolhaLotes, FaltaDeEstoqueAvisaEOfereceLotesDaFilial)
{
    // L2 is inserted before L1 although it expires later, so the expected order cannot come from
    // the order of insertion.
    lote(QStringLiteral("01"), QStringLiteral("L2"), 3, 0, QStringLiteral("2027-06-30"));
    lote(QStringLiteral("01"), QStringLiteral("L1"), 2.5, 0.5, QStringLiteral("2027-01-31"));
    lote(QStringLiteral("02"), QStringLiteral("L9"), 2);
    lote(QStringLiteral("01"), QStringLiteral("L0"), 1, 1);
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("10,00");
    escolha().btLoteClick();
    // 3 + (2.5 − 0.5) + 2 + (1 − 1) = 7, with the lot of branch 02 included.
    EXPECT_THAT(mensagens.textos(), ElementsAre(semEstoque(QStringLiteral("7,00"))));
    // L9 belongs to the other branch and L0 is used up, so neither is offered, although L9 counts
    // in the warning's total.
    EXPECT_THAT(candidatos(), ElementsAre(QStringLiteral("L1:2"), QStringLiteral("L2:3")));
    // A shortage warns but does not stop the button: the picker opens once, and the checks below
    // read what it was given.
    ASSERT_EQ(picker.aberturas, 1);
    // The lot chooser passes itself as the note, so the picker works back on this same object.
    EXPECT_EQ(picker.nota, &escolha());
    EXPECT_EQ(picker.abertura.Mascara, QStringLiteral("0.00"));
    EXPECT_EQ(picker.abertura.TotalLancar, QStringLiteral("10,00"));
    EXPECT_EQ(picker.abertura.Produto, QStringLiteral("000010 - PRODUTO 000010"));
    EXPECT_EQ(picker.abertura.Modo, QStringLiteral("I"));
    EXPECT_EQ(picker.abertura.IdItem, 1);
    // After the picker the focus moves on to the item's OK button.
    EXPECT_EQ(visao.foco, QStringLiteral("BtOkItem"));
}

// Without any lot: "1" shows both warnings (the second naming 0), "0" stops
// at the first with the quantity cleared, "2" is silent.
TEST_F(EscolhaLotes, ProdutoSemLotesPorAviso)
{
    // One row for each warning mode: segue is the expected return value, mensagens the exact texts
    // in order.
    struct Caso {
        int aviso;
        bool segue;
        QStringList mensagens;
    };
    const QList<Caso> casos = {
        {1, true, {kSemLotes, semEstoque(QStringLiteral("0,00"))}},
        {0, false, {kSemLotes}},
        {2, true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        banco.executar(QStringLiteral("UPDATE PARAFAT SET AVISANAOEXISTELOTE = %1").arg(c.aviso));
        // The parameters are kept in an instance, so without this the mode written just above
        // would not be read.
        TParametrosBO::destruirInstancia();
        mensagens.limpar();
        // Typed again for every mode, because a refusal clears the field.
        visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("1,00");
        EXPECT_EQ(escolha().FPreencheLoteAuto(QStringLiteral("000010")), c.segue);
        EXPECT_EQ(mensagens.textos(), c.mensagens);
        // The quantity must be empty exactly when the call refused, and untouched when it let the
        // item go on.
        EXPECT_EQ(visao.textos.value(QStringLiteral("Quantidade")).isEmpty(), !c.segue);
        EXPECT_THAT(candidatos(), IsEmpty());
    }
    // Outside an inclusion nothing is asked.
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    mensagens.limpar();
    EXPECT_TRUE(escolha().FPreencheLoteAuto(QStringLiteral("000010")));
    EXPECT_THAT(mensagens.textos(), IsEmpty());
}

// A quantity of 0 stops the button before the picker; an entry operation
// needs a client tied to a supplier.
TEST_F(EscolhaLotes, BotaoRecusaSemQuantidadeOuFornecedor)
{
    // There is stock in a lot, so the refusals below come from the quantity, the supplier or the
    // origin documents and not from missing lots.
    lote(QStringLiteral("01"), QStringLiteral("L1"), 5);
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("0");
    escolha().btLoteClick();
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Para cadastrar lotes com esta operação, você deve "
                                                               "informar a quantidade total de produtos.")));
    EXPECT_EQ(visao.foco, QStringLiteral("Quantidade"));
    mensagens.limpar();
    // The quantity is still 0 here, yet the supplier message is the one shown: for this operation
    // type that check comes before the quantity check.
    motor->CdOperc()->SetTpoperacao(QStringLiteral("A"));
    escolha().btLoteClick();
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Para cadastrar lotes com esta operação, o cliente do "
                                                               "pedido deve estar relacionado com um fornecedor.")));
    // A sale return by item needs the item's origin documents first.
    motor->CdOperc()->SetTpoperacao(QStringLiteral("2"));
    motor->CdOperc()->SetDevvenda(QStringLiteral("S"));
    // The origin documents are demanded when three things meet: the operation type, the return
    // flag and this parameter.
    banco.executar("UPDATE PARANF SET USADEVOLUCAOPORITEM = 1");
    TParametrosBO::destruirInstancia();
    // A quantity above zero gets past the earlier refusal, so that the missing origin documents
    // are what stops the button.
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("1");
    mensagens.limpar();
    escolha().btLoteClick();
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Para produtos com controle de lote, é necessário "
                                                               "informar os documentos de origem.")));
    // None of the three refusals may reach the picker.
    EXPECT_EQ(picker.aberturas, 0);
}

// Billing an item twice rewrites its write-offs, one row per lot whatever
// its origins; a consignment exit records the quantity sent.
TEST_F(EscolhaLotes, BaixaDeLotesDoItemFaturadoReescreve)
{
    lote(QStringLiteral("01"), QStringLiteral("L1"), 10);
    // Two rows of the same lot and item with different origin documents, 1.5 and 2, to be merged
    // into one write-off.
    banco.executar("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, DOCTOORIG, "
                   "ID_ITEM) VALUES ('01', '51', '00000010', '000010', 'L1', 1.5, '00000010', 1)");
    banco.executar("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, DOCTOORIG, "
                   "ID_ITEM) VALUES ('01', '51', '00000010', '000010', 'L1', 2, '00000009', 1)");
    const QDateTime dia(QDate(2026, 3, 10), QTime(15, 30));
    // Turns every write-off of the document into one text, lot:origin:quantity:sent:customer, so a
    // row left over from an earlier call would show up in the comparison.
    const auto baixas = [&] {
        return banco
            .valor("SELECT LIST(TRIM(CODLOTE) || ':' || TRIM(DOCTOORIG) || ':' || CAST(QUANTIDADE AS NUMERIC(9,2)) "
                   "|| ':' || CAST(QUANTENVIADACONS AS NUMERIC(9,2)) || ':' || CODCLIENTE, ' ') FROM (SELECT * FROM "
                   "LOTEMOVBAIXA WHERE DOCUMENTO = '00000010' ORDER BY DOCTOORIG)")
            .toString();
    };
    escolha().PGravaLoteMovBaixa(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000010"),
                                 QStringLiteral("000010"), QStringLiteral("00000001"), dia, QStringLiteral("N"), 1);
    // 1.5 + 2 = 3.50 in a single row that carries origin 00000009. With "N" as the consignment
    // flag the quantity sent stays at 0.
    EXPECT_EQ(baixas(), QStringLiteral("L1:00000009:3.50:0.00:00000001"));
    banco.executar("UPDATE MVLOTES SET QUANTIDADE = 3 WHERE DOCTOORIG = '00000010'");
    // The second call must replace the first row: 3 + 2 = 5.00, where adding to it would give
    // 8.50. With "S" the same 5.00 is also recorded as sent.
    escolha().PGravaLoteMovBaixa(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000010"),
                                 QStringLiteral("000010"), QStringLiteral("00000001"), dia, QStringLiteral("S"), 1);
    EXPECT_EQ(baixas(), QStringLiteral("L1:00000009:5.00:5.00:00000001"));
    // The write-off takes the day of the date passed in, not the day the test runs.
    EXPECT_EQ(banco.valor("SELECT CAST(DT_MOVIMENTO AS DATE) FROM LOTEMOVBAIXA ROWS 1").toDate(), dia.date());
}

// A DAV's reservation becomes the item's lot row: an expected quantity
// stands in for a released reservation.
TEST_F(EscolhaLotes, ReservasDoDavViramLotesDoItem)
{
    // This local name hides the fixture's produto() helper inside the test.
    auto produto = std::make_shared<TProduto>();
    produto->SetCodprod(QStringLiteral("000010"));
    produto->SetControlelote(QStringLiteral("S"));
    produto->AtualizarTipoEstoque();
    auto lista = std::make_shared<TColLotemovbaixa>();
    auto reserva = std::make_shared<TLotemovbaixa>();
    reserva->SetCodProd(QStringLiteral("000010"));
    reserva->SetDocumento(QStringLiteral("00000077"));
    // Nothing is reserved any more, but 3 are expected, so 3 is the quantity that must reach the
    // item's lot row.
    reserva->SetQuantreservada(0);
    reserva->SetQuantPrevista(3);
    auto entrada = std::make_shared<TLotes>();
    entrada->SetCodlote(QStringLiteral("L7"));
    entrada->SetDt_validade(QDateTime(QDate(2027, 5, 1), QTime(0, 0)));
    reserva->SetLote(entrada);
    lista->Adicionar(reserva);
    TVenda venda;
    // The collection is given the address of venda, so the sale has to stay in place while its
    // items are in use.
    venda.vItens = std::make_shared<TColItens>(&venda);
    auto item = std::make_shared<TItem>();
    item->SetProduto(produto);
    // Sequence and id differ on purpose: the expected text shows ID_ITEM 2, so the lot row is tied
    // to the sequence and not to the id 5.
    item->SetSequencial(2);
    item->SetIdItem(5);
    item->SetEstoqueVariacao(std::make_shared<TVariacaoLotes>(lista));
    venda.vItens->Adiciona(item);
    escolha().PImportaLotesDAV(venda);
    // The reservation's document 00000077 becomes the origin document, and the supplier code is
    // 000000, as none was given.
    EXPECT_EQ(banco.valor("SELECT TRIM(CODLOTE) || ':' || CAST(QUANTIDADE AS NUMERIC(9,2)) || ':' || ID_ITEM || ':' "
                          "|| TRIM(DOCTOORIG) || ':' || CODFORNEC FROM MVLOTES")
                  .toString(),
              QStringLiteral("L7:3.00:2:00000077:000000"));
}

// Adds to the lot fixture an operation that bills consigned goods and one consignment of the
// customer, still without movements; each test brings its own.
class LotesConsignacao : public EscolhaLotes {
protected:
    void SetUp() override
    {
        EscolhaLotes::SetUp();
        banco.executar("UPDATE CDOPERC SET FATURAMENTOCONSIGNACAO = 'S'");
        // Selected after the update so that the engine works with the changed operation.
        operacao(QStringLiteral("001"));
        // The combo text starts with grade 0000, the same grade the consignments are written with.
        visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0000 - GRADE PADRÃO");
        consignacao(1, QStringLiteral("C"), QStringLiteral("00000001"), QStringLiteral("00000050"));
    }
    // tipo is C for a customer and F for a supplier, and agente is the code within that kind; the
    // box looks for one or the other depending on the operation.
    void consignacao(int id, const QString& tipo, const QString& agente, const QString& documento)
    {
        banco.executar(QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, "
                                      "CODPROD, CODGRADE, DOCUMENTO) VALUES (%1, '01', '%2', '%3', '000010', "
                                      "'0000', '%4')")
                           .arg(id)
                           .arg(tipo, agente, documento));
    }
    // Two rows under one id, the movement and its lot, with the same quantity.
    void movimento(int idMov, int idConsig, const QString& tipo, const QString& codLote, double quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, "
                                      "QUANTIDADE) VALUES (%1, %2, '%3', %4)")
                           .arg(idMov)
                           .arg(idConsig)
                           .arg(tipo)
                           .arg(quantidade));
        banco.executar(QStringLiteral("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES "
                                      "(%1, '%2', %3)")
                           .arg(idMov)
                           .arg(codLote)
                           .arg(quantidade));
    }
    // Links a lot to the consignment with quantity 0, so the balances expected in the tests have
    // to come from the movements and not from this column.
    void loteConsignado(int idConsig, const QString& codLote)
    {
        banco.executar(QStringLiteral("INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAO, CODLOTE, QUANTIDADE) VALUES (%1, "
                                      "'%2', 0)")
                           .arg(idConsig)
                           .arg(codLote));
    }
};

// Movements 01:10, 05:2 and 02:4 leave 8 consigned; a lot with nothing left
// is not offered.
TEST_F(LotesConsignacao, SaldoConsignadoDosLotes)
{
    // Types 01 and 05 add and 02 takes away: 10 + 2 − 4 = 8 for L1, and 3 − 3 = 0 for L2.
    movimento(1, 1, QStringLiteral("01"), QStringLiteral("L1"), 10);
    movimento(2, 1, QStringLiteral("05"), QStringLiteral("L1"), 2);
    movimento(3, 1, QStringLiteral("02"), QStringLiteral("L1"), 4);
    movimento(4, 1, QStringLiteral("01"), QStringLiteral("L2"), 3);
    movimento(5, 1, QStringLiteral("02"), QStringLiteral("L2"), 3);
    loteConsignado(1, QStringLiteral("L1"));
    loteConsignado(1, QStringLiteral("L2"));
    lote(QStringLiteral("01"), QStringLiteral("L1"), 20);
    EXPECT_DOUBLE_EQ(escolha().FSaldoConsignadoLote(1, QStringLiteral("L1")), 8);
    ASSERT_TRUE(escolha().FLoteConsigActivate());
    // L2 is linked to the consignment too but has no balance, so one line remains. ASSERT guards
    // the access to index 0 below.
    ASSERT_EQ(escolha().LinhasConsignacao().size(), 1);
    EXPECT_EQ(escolha().LinhasConsignacao()[0].CodLote, QStringLiteral("L1"));
    EXPECT_EQ(escolha().LinhasConsignacao()[0].Documento, QStringLiteral("00000050"));
    EXPECT_DOUBLE_EQ(escolha().LinhasConsignacao()[0].Consignado, 8);

    // A return to the supplier offers no more than the lot has free.
    banco.executar("UPDATE CDOPERC SET FATURAMENTOCONSIGNACAO = 'N', DEVCONSIGNAOVEND = 'S'");
    operacao(QStringLiteral("001"));
    // The return looks for the supplier's consignments, so the code must match the agent of
    // consignment 2 created next.
    motor->Cabecalho().DefinirCodFornecCliente(QStringLiteral("000007"));
    consignacao(2, QStringLiteral("F"), QStringLiteral("000007"), QStringLiteral("00000060"));
    movimento(6, 2, QStringLiteral("01"), QStringLiteral("L1"), 8);
    loteConsignado(2, QStringLiteral("L1"));
    // L1 then has 20 − 15 = 5 free, less than the 8 consigned, and the smaller figure is offered.
    banco.executar("UPDATE LOTES SET QTDEBAIXADA = 15");
    ASSERT_TRUE(escolha().FLoteConsigActivate());
    EXPECT_DOUBLE_EQ(escolha().LinhasConsignacao()[0].Consignado, 5);

    // Nothing consigned to the agent closes the box.
    motor->Cabecalho().DefinirCodFornecCliente(QStringLiteral("000099"));
    mensagens.limpar();
    // Code 000099 has no consignment, so the call returns false with a message and gives the
    // caller nothing to show.
    EXPECT_FALSE(escolha().FLoteConsigActivate());
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("Não foram encontrados movimentos de consignação para "
                                                               "o cliente informado.")));
}

// The typed quantities are checked row by row and must make up the item's
// quantity exactly; then they become the item's lots.
TEST_F(LotesConsignacao, QuantidadesDigitadasEOk)
{
    movimento(1, 1, QStringLiteral("01"), QStringLiteral("L1"), 6);
    // The balance is far larger than the sale's 10, so that a big quantity passes the check of
    // what is available and meets the check against the sale.
    movimento(2, 1, QStringLiteral("01"), QStringLiteral("L2"), 5000);
    loteConsignado(1, QStringLiteral("L1"));
    loteConsignado(1, QStringLiteral("L2"));
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("10");
    ASSERT_TRUE(escolha().FLoteConsigActivate());
    ASSERT_EQ(escolha().LinhasConsignacao().size(), 2);
    struct Caso {
        int linha;
        QString texto;
        bool aceita;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {0, QStringLiteral("abc"), false, QStringLiteral("Valor inválido para a quantidade.")},
        {0, QStringLiteral("0"), false, QStringLiteral("A quantidade não pode ser menor ou igual a zero.")},
        {0, QStringLiteral("7"), false,
         QStringLiteral("A quantidade informada não pode ser maior que a quantidade disponível.")},
        {0, QStringLiteral("6"), true, {}},
        {1, QStringLiteral("1.234,5"), false,
         QStringLiteral("A quantidade de lotes não pode se superior à quantidade da venda.")},
        {1, QStringLiteral("3"), true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        mensagens.limpar();
        EXPECT_EQ(escolha().FValidaQuantidadeConsig(c.linha, c.texto), c.aceita);
        EXPECT_EQ(mensagens.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
    mensagens.limpar();
    // 6 + 3 = 9 is short of the 10 sold; the row checks allow that, so it is caught at OK.
    EXPECT_FALSE(escolha().btOkConsigClick());
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("A quantidade informada para os lotes não pode ser "
                                                               "menor que a quantidade total do produto.")));
    escolha().DefinirQuantidadeBaixar(1, 5);
    mensagens.limpar();
    EXPECT_FALSE(escolha().btOkConsigClick());
    EXPECT_THAT(mensagens.textos(), ElementsAre(QStringLiteral("A quantidade informada para os lotes não pode ser "
                                                               "maior que a quantidade total do produto.")));
    // 6 + 4 = 10 matches exactly, which is what OK requires.
    escolha().DefinirQuantidadeBaixar(1, 4);
    // Set after the box was filled for the customer; the code ends up as CODFORNEC in the item's
    // lot rows.
    motor->Cabecalho().DefinirCodFornecCliente(QStringLiteral("000007"));
    EXPECT_TRUE(escolha().btOkConsigClick());
    QStringList lotes;
    TClientDataSet& t = motor->MvLotesTmp();
    for (t.First(); !t.Eof(); t.Next())
        lotes << t.FieldByName(QStringLiteral("CODLOTE")).AsString() + QLatin1Char(':')
                     + QString::number(t.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()) + QLatin1Char(':')
                     + t.FieldByName(QStringLiteral("DOCTOORIG")).AsString() + QLatin1Char(':')
                     + t.FieldByName(QStringLiteral("CODFORNEC")).AsString();
    // Each line becomes a lot row with its typed quantity, and the consignment's document 00000050
    // becomes the origin document.
    EXPECT_THAT(lotes, ElementsAre(QStringLiteral("L1:6:00000050:000007"), QStringLiteral("L2:4:00000050:000007")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_escolha_lotes_test
