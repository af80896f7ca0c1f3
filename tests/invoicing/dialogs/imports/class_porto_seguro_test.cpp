// The numbering and checks of an insurer's order import on a real database:
// client codes from the numbering row (created when missing), pre-sale
// numbers stepping over taken ones, the client lookup and the NCM check.
#include "core/funcoes/excecao.h"
#include "invoicing/dialogs/imports/class_porto_seguro.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_imports_class_porto_seguro_test {

namespace {

// Each test seeds rows through banco, calls the import class on the same database and reads the
// tables back with SQL, so the checks are on what was stored. Settings come through a
// TParametrosBO instance that outlives a single call, so it is destroyed before and after each
// test, and again when a settings row changes midway. classe() builds a new object every time, so
// numbering has to continue from the database and not from memory. A derived fixture adds
// products, a client and a ready order for the pre-sale tests, while ordemDeServico() supplies the
// fuller order used to test the registrations.
class ClassPortoSeguro : public TesteComConexao {
protected:
    // The base SetUp goes first because the later lines need banco. GENPDV01 is created only when
    // Firebird's catalog does not list it, since CREATE SEQUENCE fails on a name that exists.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GENPDV01'"))
                .toInt()
            == 0)
            banco.executar(QStringLiteral("CREATE SEQUENCE GENPDV01"));
    }
    // Drops the settings this test loaded, so that the next one reads its own rows.
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    // cn.get() lends a plain pointer, and the fixture keeps the connection. The fixed date is the
    // one the order test later finds in DATAPEDIDO as 19/12.
    TClassPortoSeguro classe()
    { return TClassPortoSeguro(cn.get(), QStringLiteral("01"), QStringLiteral("19/12/2026")); }
    // Faturado is pasted into the SQL as it stands, so callers pass a quoted literal such as 'S'
    // or the bare word NULL. Codigo gets its quotes here.
    void preVenda(const QString& Codigo, const QString& Faturado)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                      "VALUES ('01', '55', '%1', '00000001', %2)")
                           .arg(Codigo, Faturado));
    }
};

// Starting at 41, the sequence gives 42 (taken, 'S'), 43 (taken, FATURADO is NULL) and then 44,
// which has no row and is returned. The second call draws 45, whose only row is marked 'X', and
// accepts it.
TEST_F(ClassPortoSeguro, PreSaleNumberStepsOverTakenOnes)
{
    banco.executar(QStringLiteral("SET GENERATOR GENPDV01 TO 41"));
    preVenda(QStringLiteral("00000042"), QStringLiteral("'S'"));
    preVenda(QStringLiteral("00000043"), QStringLiteral("NULL"));
    preVenda(QStringLiteral("00000045"), QStringLiteral("'X'"));
    EXPECT_EQ(classe().FProximoCodigoPedido(), 44);
    // GEN_ID with a step of 0 reads the sequence without moving it. Finding 44 shows that the
    // taken numbers were consumed from the sequence itself, so a later call does not try them
    // again.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT GEN_ID(GENPDV01, 0) FROM RDB$DATABASE")).toInt(), 44);
    EXPECT_EQ(classe().FProximoCodigoPedido(), 45) << "a voided pre-sale's number is free";
}

// CODCLIENTEEMP decides which row counts and how the code is built. With 'S' the row of company 01
// is used and its code leads the number: 01 plus 000001. With 'N' the row '00' is used and the
// number fills all eight digits: 41 becomes 00000042.
TEST_F(ClassPortoSeguro, ClientCodesComeFromTheNumberingRowCreatedWhenMissing)
{
    // An empty table forces the first call to create the row before it can number anything.
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    banco.executar(QStringLiteral("UPDATE PARACAD SET CODCLIENTEEMP = 'S'"));
    EXPECT_EQ(classe().PGeraCodigoCliente(), QStringLiteral("01000001"));
    EXPECT_EQ(classe().PGeraCodigoCliente(), QStringLiteral("01000002"));
    // The row holds the last number handed out, not the next one: two codes were given, so it says
    // 2.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '01'")).toInt(), 2);

    banco.executar(QStringLiteral("UPDATE PARACAD SET CODCLIENTEEMP = 'N'"));
    banco.executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 41)"));
    // Without this the instance loaded under 'S' would still be in use and the code would again
    // start with 01.
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(classe().PGeraCodigoCliente(), QStringLiteral("00000042"));
}

// The lookup goes from the document number to the client. When no client has it, CLIENTEAV
// answers, and when that is NULL too the result is eight zeros.
TEST_F(ClassPortoSeguro, ClientLookupFallsBackOnTheWalkInClient)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEAV = NULL"));
    // One object is kept through the whole test. It returns 00000009 once the settings are
    // reloaded, so the walk-in client is read at each lookup and not stored at construction.
    auto c = classe();
    EXPECT_EQ(c.FRetornaCodigoCliente(QStringLiteral("99999999999")), QStringLiteral("00000000"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEAV = '00000009'"));
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(c.FRetornaCodigoCliente(QStringLiteral("99999999999")), QStringLiteral("00000009"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000777', 'Maria', "
                                  "'12345678909')"));
    EXPECT_EQ(c.FRetornaCodigoCliente(QStringLiteral("12345678909")), QStringLiteral("00000777"));
    EXPECT_TRUE(c.FExisteCodigoCliente(QStringLiteral("00000777")));
    EXPECT_FALSE(c.FExisteCodigoCliente(QStringLiteral("ZZ999999")));
}

// Builds an order line with the fields the tests vary and fixed tax data for the rest. Desconto is
// the discount of the whole line, not of one unit: the order test passes 2 for 4 units and finds
// 0.50 stored.
PortoCAPS::produto linha(const QString& Ref, const QString& Clas, double Qtde, double Preco, double Desconto,
                         qint8 Status = 0)
{
    PortoCAPS::produto p;
    p.cProd = Ref;
    p.clas = Clas;
    p.qCom = Qtde;
    p.vUnVen = Preco;
    p.vDesc = Desconto;
    p.xStatus = Status;
    p.pICMS = 18;
    p.CFOP = QStringLiteral("5102");
    p.uVen = QStringLiteral("UN");
    return p;
}

// Adds what a pre-sale needs: two goods, one service, a client with the order's CPF, and an order
// with its payment totals. The tests only choose the lines and whether services are left out.
class PreVendaPortoSeguro : public ClassPortoSeguro {
protected:
    void SetUp() override
    {
        ClassPortoSeguro::SetUp();
        // Restarts the numbering so that the first order generated is 00000001.
        banco.executar(QStringLiteral("SET GENERATOR GENPDV01 TO 0"));
        // Each text is a ready-quoted run of three values: product code, reference and type. The
        // reference is what the order lines carry in cProd, so it links a line to its product.
        for (const char* p : {"'900001', 'PS-P1', 'R'", "'900002', 'PS-P2', 'R'", "'900003', 'PS-S1', 'S'"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, REFERENCIA, TIPOPROD, DESCRICAO) VALUES (%1, "
                                          "'Item')")
                               .arg(QLatin1String(p)));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000777', 'Maria', "
                                      "'12345678909')"));
        dav.DAV = QStringLiteral("1234");
        // cliente and formpag are optional members. They need a value before the arrows below may
        // write through them.
        dav.cliente = PortoCAPS::cliente{};
        dav.cliente->CPF = QStringLiteral("12345678909");
        dav.formpag = PortoCAPS::formPag{};
        dav.formpag->vDesc = 1.5;
        dav.formpag->totalPed = 98.5;
    }
    // Works whether or not company 01 already has a row, because MATCHING turns the insert into an
    // update. 'S' leaves service items out of the invoice, 'N' keeps them.
    void servicosFora(const QString& Valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, DESCONSIDERARITEMSERVICONF) "
                                      "VALUES ('01', '%1') MATCHING (CODEMPRESA)")
                           .arg(Valor));
    }
    PortoCAPS::buscarDAV dav;
};

// Of the three lines, the second has status 2 and is dropped. The remaining two are numbered 1 and
// 2 without a gap, and the service stays because servicosFora was given 'N'.
TEST_F(PreVendaPortoSeguro, OrderIsWrittenWithItsLinesAndObservation)
{
    servicosFora(QStringLiteral("N"));
    dav.produto = QList<PortoCAPS::produto>{linha(QStringLiteral("PS-P1"), QStringLiteral("P"), 4, 10, 2),
                                            linha(QStringLiteral("PS-P2"), QStringLiteral("P"), 1, 5, 0, 2),
                                            linha(QStringLiteral("PS-S1"), QStringLiteral("S"), 1, 50, 0)};
    QString codigo;
    EXPECT_TRUE(classe().FGerarPedido(dav, codigo));
    EXPECT_EQ(codigo, QStringLiteral("00000001"));
    // One concatenated value covers the client found by CPF, the billed flag, the observation with
    // the DAV number padded to eight digits, and the order date.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODCLIENTE || '|' || FATURADO || '|' || CAST(OBSERVACAO AS "
                                         "VARCHAR(50)) || '|' || EXTRACT(DAY FROM DATAPEDIDO) || '/' || EXTRACT(MONTH FROM DATAPEDIDO) FROM PEDIDOC WHERE CODEMPRESA = '01' AND "
                                         "TIPOPEDIDO = '55' AND CODPEDIDO = '00000001'"))
                  .toString(),
              QStringLiteral("00000777|S|DAV:00001234|19/12"));
    // The inner query sorts by ID_ITEM so that LIST joins the items in that order. The first item
    // shows the division of the discount: 2 over 4 units gives 0.50.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD || ':' || ID_ITEM || ':' || CAST(DESCONTOVLR AS "
                                         "NUMERIC(9,2)), ',') FROM (SELECT * FROM PEDIDOI WHERE CODPEDIDO = '00000001' "
                                         "AND TIPOPEDIDO = '55' ORDER BY ID_ITEM)"))
                  .toString(),
              QStringLiteral("900001:1:0.50,900003:2:0.00"))
        << "status 2 left out; discount per unit";
}

// With services left out, an order made only of services would have no item to invoice, so it
// raises an exception instead of returning false.
TEST_F(PreVendaPortoSeguro, ServicesOnlyOrderIsRefusedWhenServicesAreLeftOut)
{
    servicosFora(QStringLiteral("S"));
    dav.produto = QList<PortoCAPS::produto>{linha(QStringLiteral("PS-S1"), QStringLiteral("S"), 1, 50, 0)};
    QString codigo;
    try {
        classe().FGerarPedido(dav, codigo);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A ordem de serviço possui somente itens de serviço, o parâmetro da "
                                              "NFS-e, aba integração, \"Na emissão da nota fiscal desconsiderar item "
                                              "de serviço\", está habilitado."));
    }
    // codigo is passed by reference, so the count uses whatever value the refused call left in it.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '%1'").arg(codigo)).toInt(), 0);
}

// Only goods need an NCM. The service line has none and passes alone, and adding a part without
// one makes the same order fail.
TEST_F(ClassPortoSeguro, GoodsLineWithoutNcmIsRefused)
{
    PortoCAPS::buscarDAV d;
    PortoCAPS::produto servico;
    servico.clas = QStringLiteral("S");
    PortoCAPS::produto peca;
    peca.clas = QStringLiteral("P");
    peca.cProd = QStringLiteral("P1");
    peca.xProd = QStringLiteral("Filtro");
    d.produto = QList<PortoCAPS::produto>{servico};
    EXPECT_TRUE(classe().FValidaNCMProdutos(d));
    // The part goes after the service, so the check has to read past a line that is exempt.
    d.produto->append(peca);
    try {
        classe().FValidaNCMProdutos(d);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ao importar a O.S. da Porto Seguro foi identificado que o produto\rP1-"
                                              "Filtro não possui o código de NCM cadastrado.\rFavor realizar a "
                                              "correção do cadastro no CapsWeb e em seguida importar novamente a O.S. "
                                              "para Emissão da NF-e."));
    }
}

}  // namespace

namespace {

// Builds an order whose texts need tidying before they are stored: a CEP with a hyphen, an IE of
// blanks only, a double space in a description and a CSOSN of three digits. The registration test
// compares the stored form of each.
PortoCAPS::buscarDAV ordemDeServico()
{
    PortoCAPS::buscarDAV d;
    PortoCAPS::cliente c;
    c.CPF = QStringLiteral("12345678909");
    c.xNome = QStringLiteral("MARIA DA SILVA");
    c.xLgr = QStringLiteral("RUA A");
    c.nro = QStringLiteral("10");
    c.xBairro = QStringLiteral("CENTRO");
    c.cMun = 3550308;
    c.xMun = QStringLiteral("SAO PAULO");
    c.UF = QStringLiteral("SP");
    c.CEP = QStringLiteral("01001-000");
    c.IE = QStringLiteral("  ");
    d.cliente = c;
    PortoCAPS::produto peca;
    peca.cProd = QStringLiteral("PC-1");
    peca.xProd = QStringLiteral("Parachoque  dianteiro");
    peca.clas = QStringLiteral("P");
    peca.NCM = QStringLiteral("87081000");
    peca.CSOSN = QStringLiteral("102");
    peca.vUnVen = 250;
    PortoCAPS::produto servico;
    servico.cProd = QStringLiteral("SV-1");
    servico.xProd = QStringLiteral("Mão de obra");
    servico.clas = QStringLiteral("S");
    servico.codServico = QStringLiteral("1401");
    servico.descServico = QStringLiteral("Lubrificação, limpeza");
    servico.codSubItemServico = QStringLiteral("14.01");
    servico.ISS = 5;
    d.produto = QList<PortoCAPS::produto>{peca, servico};
    PortoCAPS::formPag f;
    PortoCAPS::cartao cartao;
    cartao.valor = 100;
    cartao.xAdmin = QStringLiteral("CIELO");
    cartao.parc = 0;
    cartao.tipo = QStringLiteral("V");
    f.cartoes = {cartao};
    d.formpag = f;
    return d;
}

// The client number starts from 41, meets the taken 42 and 43 and settles on 44. The rest follows
// the order's data into each table it feeds, and a second import then checks that nothing is
// duplicated.
TEST_F(ClassPortoSeguro, CadastrosDaOrdemSaoCriadosUmaVezEAtualizadosDepois)
{
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    banco.executar(QStringLiteral("UPDATE PARACAD SET CODCLIENTEEMP = 'N'"));
    // The numbering row says 41, but 42 and 43 are taken.
    banco.executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 41)"));
    for (const char* c : {"00000042", "00000043"})
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('%1', 'X')").arg(QLatin1String(c)));
    const PortoCAPS::buscarDAV d = ordemDeServico();
    classe().PImportaCadastrosPortoSeguro(d);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODCLIENTE FROM CLIENTE WHERE CGCCPF = '12345678909'")).toString(),
              QStringLiteral("00000044"));
    // The expected text reads F, 0, 01001000: an individual, not an ICMS contributor given the
    // blank IE, and the CEP without its hyphen.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT PESSOA_FJ || CONTRIBUINTEICMS || CEP FROM CLIENTE WHERE CODCLIENTE = "
                                         "'00000044'"))
                  .toString(),
              QStringLiteral("F001001000"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ENDERECONFE FROM COMPCLIE WHERE CODCLIENTE = '00000044'")).toString(),
              QStringLiteral("RUA A"));
    const QString cidade =
        banco.valor(QStringLiteral("SELECT CODCIDADE FROM CIDADES WHERE CODMUNICIPIO = '3550308'")).toString();
    EXPECT_FALSE(cidade.isEmpty());
    // The product code is generated, so it is looked up by the insurer's reference and used in the
    // queries that follow.
    const QString peca = banco.valor(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE REFERENCIA = 'PC-1'")).toString();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DESCRICAO || '|' || TIPOPROD || '|' || CODTRIBUT00 FROM PRODUTO "
                                         "WHERE CODPROD = '%1'")
                              .arg(peca))
                  .toString(),
              QStringLiteral("Parachoque dianteiro|R|000"));
    // The product holds a key into CLASFISC, not the NCM itself, so the join is needed to see the
    // code the order brought.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT C.CODIGONCM FROM PRODUTO P JOIN CLASFISC C ON C.CODCLASFIS = "
                                         "P.CODCLASFIS WHERE P.CODPROD = '%1'")
                              .arg(peca))
                  .toString(),
              QStringLiteral("87081000"));
    // CSOSN 102 is stored with four digits, as 0102.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODCSOSN FROM PRODUTODETALHE WHERE CODPROD = '%1'").arg(peca)).toString(),
              QStringLiteral("0102"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LISTASERVICOSNFSE WHERE CODIGOATIVIDADE = '1401' AND "
                                         "CODIGOLISTASERVICO = '14.01'"))
                  .toInt(),
              1);
    // A card of type V with zero instalments is stored with CARTAODEBITO 'S' and BANDEIRA '1'.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NOME || CARTAODEBITO || BANDEIRA FROM CARTCON")).toString(),
              QStringLiteral("CIELOS1"));

    // A second import of the same order finds everything and adds nothing.
    const auto contagem = [&] {
        QStringList n;
        // Counting every table the import may add to shows a duplicate wherever it appears, even
        // in tables with no check of their own above.
        for (const char* t : {"CLIENTE", "COMPCLIE", "CIDADES", "PRODUTO", "CLASFISC", "PRODUTODETALHE",
                              "LISTASERVICOSNFSE", "CARTCON", "TIPOSERVICOPRODUTO"})
            n << banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toString();
        return n;
    };
    const QStringList antes = contagem();
    // A new object runs the second import, so it can recognise the records only by what the first
    // one stored.
    classe().PImportaCadastrosPortoSeguro(d);
    EXPECT_EQ(contagem(), antes);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_class_porto_seguro_test
