// The sale documents against a real database: which class the factory
// gives each kind, their numbers, a pre-sale and a DAV saved and then
// saved again with an item cancelled (the rows, mirrors, reservations,
// payments, fiscal-device records and in-use columns they leave), a save
// that fails part-way leaving nothing and giving its numbers back, the
// on-line kinds written item by item, and the removal of an old-style
// quote.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pedidos/dav/dav.h"
#include "model/pedidos/dav/dav_on_line.h"
#include "model/pedidos/dav/dav_orcamento.h"
#include "model/pedidos/dav/dav_pre_venda.h"
#include "model/pedidos/dav/dav_pre_venda_on_line.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"
#include "model/pedidos/pedido/tipos/tp_pedido.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/documento_dav_teste.h"
#include "support/estoque_pedido_falso.h"
#include "support/falha.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>
#include <typeinfo>

namespace teste_model_pedidos_dav_documentos_dav_test {

namespace {

// Saves sale documents of several kinds through the factory's classes and compares the rows they
// leave. The documents write on their own connection cn, while contar and texto read through the
// test database's connection, so the checks see what was committed. Parameters are an object in
// memory that a test changes before it starts a sale. Stock is a double unless a test puts the
// real class in its place. The clock, session, providers and registered classes are process-wide,
// so TearDown resets them.
class DocumentosDav : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The 4 is the number of products set up, P00001 to P00004. Three go into the usual sale
        // and the fourth is free for items added later.
        documentoDav::gravarCadastros([this](const QString& Sql) { banco.executar(Sql); }, 4);
        cn = banco.novaConexao();
        documentoDav::entrarNaFilial();
        TItemBO::DefinirEstoque([](TSQLConnection*) { return std::make_shared<EstoquePedidoFalso>(); });
        TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
        // The factory finds its classes through this registration, so it has to come before the
        // first document is asked for; TearDown takes it away again.
        RegistrarDocumentosDav();
        relogio::fixar(QDateTime(QDate(2026, 3, 6), QTime(14, 5, 9)));
        parametros = std::make_shared<TParamdav>();
        parametros->SetCodempresa(QStringLiteral("01"));
    }
    void TearDown() override
    {
        relogio::fixar({});
        RemoverDocumentosDav();
        TItemBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        TItemBO::DefinirImpostos(nullptr);
        TImpostoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // A new sale of that kind with three items of 2 units, paid in cash.
    void novaVenda(uint8_t Tipo, const char* Letra)
    {
        documentoDav::iniciar(venda, cn.get(), Tipo, QLatin1String(Letra), parametros);
        for (int i = 1; i <= 3; ++i)
            itens.push_back(documentoDav::entrarItem(venda, i));
        venda.vPagamentos->SetDinheiro(60);
    }
    int contar(const QString& Tabela, const QString& Condicao = QStringLiteral("1 = 1"))
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(Tabela, Condicao)).toInt();
    }
    // DDL on the sale's own connection, so its next statements see it.
    void ddl(const QString& Sql)
    {
        TSQLQuery q(cn.get());
        q.SQL() << Sql;
        q.ExecSQL();
    }
    // Trimmed because Firebird pads CHAR columns with spaces up to their declared length.
    QString texto(const QString& Sql) { return banco.valor(Sql).toString().trimmed(); }
    QString codpedido() const { return venda.vCabecalho->GetCodpedido(); }

    ConexaoDosParametros conexaoParametros;
    // Declared before venda and itens on purpose of order: members are destroyed in reverse, so
    // the sale and its document, which hold the bare pointer from cn.get(), go before the
    // connection does.
    std::unique_ptr<TSQLConnection> cn;
    std::shared_ptr<TParamdav> parametros;
    TVenda venda;
    std::vector<std::shared_ptr<TItem>> itens;
};

// typeid compares the exact class of the object, so a derived class such as an on-line kind does
// not pass for its base. A null document gives false instead of being dereferenced.
template <typename T>
bool eh(const std::shared_ptr<IDav>& Documento)
{
    return Documento && typeid(*Documento) == typeid(T);
}

}  // namespace

TEST_F(DocumentosDav, AFabricaEscolheAClassePeloTipoEPelaReserva)
{
    // Each call makes its own parameters, so one choice cannot influence the next.
    auto escolha = [&](uint8_t Tipo, int Reserva, const QString& Filial = QStringLiteral("01")) {
        auto p = std::make_shared<TParamdav>();
        p->SetEfetuarreserva(Reserva);
        return TFactoryDAV::ObterTipoDeVenda(cn.get(), Tipo, p, Filial);
    };
    EXPECT_TRUE(eh<TDav>(escolha(0, 0)));
    EXPECT_TRUE(eh<TDavOnLine>(escolha(0, 1)));
    EXPECT_TRUE(eh<TDavPreVenda>(escolha(1, 0)));
    EXPECT_TRUE(eh<TDavPreVendaOnLine>(escolha(1, 1)));
    // The quote has no on-line class: it stays TDavOrcamento even with reservation switched on.
    EXPECT_TRUE(eh<TDavOrcamento>(escolha(2, 1)));
    EXPECT_TRUE(eh<TtpPedido>(escolha(6, 0)));
    // Without a branch the billed DAV is saved as a DAV.
    EXPECT_TRUE(eh<TDavOnLine>(escolha(10, 1, {})));
    // Types without a document class give a null pointer rather than an exception, so whoever
    // calls the factory has to test the result.
    for (uint8_t tipo : {3, 4, 5, 7, 8, 9, 11})
        EXPECT_EQ(escolha(tipo, 0), nullptr) << int(tipo);
}

TEST_F(DocumentosDav, NumerosPorClasseEODav01RecomecaDepoisDoUltimo)
{
    documentoDav::iniciar(venda, cn.get(), 0, QStringLiteral("D"), parametros);
    // Set two below the turn: the next value is 999999999, the largest that fits the 9 digits, and
    // the one after it must start again at 1 instead of growing to 10 digits.
    banco.executar("SET GENERATOR GEN_DAV01 TO 999999998");
    EXPECT_EQ(venda.vDocumentoDAV->GerarNumeroDAV(venda), QStringLiteral("2026999999999"));
    EXPECT_EQ(venda.vDocumentoDAV->GerarNumeroDAV(venda), QStringLiteral("2026000000001"));

    TVenda preVenda;
    documentoDav::iniciar(preVenda, cn.get(), 1, QStringLiteral("P"), parametros);
    // A pre-sale number has 10 digits and no year. It starts at 1 although the DAV generator has
    // just been pushed to its end, so the two do not share a counter.
    EXPECT_EQ(preVenda.vDocumentoDAV->GerarNumeroDAV(preVenda), QStringLiteral("0000000001"));
    // The order has its own generator, made with the branch.
    TVenda pedido;
    documentoDav::iniciar(pedido, cn.get(), 6, QStringLiteral("3"), parametros);
    EXPECT_EQ(pedido.vDocumentoDAV->GerarNumeroDAV(pedido), QStringLiteral("0000000001"));

    // With its generator gone, the DAV can draw no number. The database error must come back under
    // the document's own heading; the rest of the text is left unchecked.
    ddl("DROP SEQUENCE GEN_DAV01");
    EXPECT_TRUE(falha([&] { venda.vDocumentoDAV->GerarNumeroDAV(venda); })
                    .startsWith(QStringLiteral("Erro ao gerar número DAV.\r")));
}

TEST_F(DocumentosDav, PreVendaGravadaEDepoisComOSegundoItemCancelado)
{
    novaVenda(1, "P");
    EXPECT_EQ(venda.vItens->Count(), 3);
    EXPECT_EQ(contar("PEDIDOC"), 0);  // nothing written while the items are entered

    venda.vDocumentoDAV->Gravar(venda);

    EXPECT_TRUE(venda.vGravado);
    EXPECT_EQ(venda.vCabecalho->GetId_davpv(), QStringLiteral("0000000001"));
    // Built after the save because the order code does not exist before it. The same condition
    // serves the header, item and mirror tables, which share these key columns.
    const QString chave = QStringLiteral("CODEMPRESA = '01' AND TIPOPEDIDO = '55' AND CODPEDIDO = '%1'").arg(codpedido());
    // One string compares four columns at once: the number, the in-use mark, the user holding the
    // record and the application using it. The save leaves the record marked as in use.
    EXPECT_EQ(texto("SELECT ID_DAVPV || '|' || REGISTROEMUSO || '|' || USADOPOR || '|' || APLICATIVOUSANDOREGISTRO "
                    "FROM PEDIDOC WHERE " + chave),
              QStringLiteral("0000000001|S|MARIA|PREVENDA"));
    EXPECT_EQ(contar("PEDIDOI", chave + " AND CANCELADO = 'N'"), 3);
    EXPECT_EQ(contar("ESPELHOPEDIDOC", chave), 1);
    EXPECT_EQ(contar("ESPELHOPEDIDOI", chave), 3);
    EXPECT_EQ(contar("RESERVASI"), 3);
    EXPECT_EQ(texto("SELECT VALOR FROM DAVPV_DINHEIRO WHERE ID_DAVPV = '0000000001'").toDouble(), 60);
    // A pre-sale leaves no audit and no fiscal-device records.
    EXPECT_EQ(contar("MOVLOG"), 0);
    EXPECT_EQ(contar("ECF_REGISTROD2") + contar("ECF_REGISTROD3") + contar("ECF_REGISTROD4"), 0);
    for (const auto& item : itens) {
        EXPECT_FALSE(item->GetAlterado());
        EXPECT_TRUE(item->GetGravado());
        EXPECT_GT(item->GetIdItem(), 0);
    }

    // A new item changed before the save is still written.
    auto quarto = documentoDav::entrarItem(venda, 4);
    // The status says changed although the item has no row yet. The save must go by whether the
    // item was ever written, or this one would be updated in vain and never inserted.
    quarto->SetStatus(tsAlterado);
    documentoDav::cancelarItem(venda, itens[1]);
    venda.vDocumentoDAV->Gravar(venda);

    EXPECT_EQ(contar("PEDIDOI", chave + " AND CODPROD = 'P00004'"), 1);
    // Three rows from the first save plus the new one. A pre-sale keeps the cancelled item's row
    // and marks it, unlike the DAV in the next test.
    EXPECT_EQ(contar("PEDIDOI", chave), 4);
    EXPECT_EQ(texto(QStringLiteral("SELECT CANCELADO FROM PEDIDOI WHERE ID_ITEM = %1").arg(itens[1]->GetIdItem())),
              QStringLiteral("S"));
    // Mirrors and reservations follow the items still valid: 3 + 1 new - 1 cancelled = 3.
    EXPECT_EQ(contar("ESPELHOPEDIDOI", chave), 3);
    EXPECT_EQ(contar("RESERVASI"), 3);
    EXPECT_EQ(contar("PEDIDOC"), 1);
    EXPECT_EQ(texto("SELECT ID_DAVPV || '|' || REGISTROEMUSO FROM PEDIDOC WHERE " + chave),
              QStringLiteral("0000000001|S"));
    // The second save replaces the payment row instead of adding another, and the header above
    // keeps its number.
    EXPECT_EQ(contar("DAVPV_DINHEIRO"), 1);
}

// The DAV differs from the pre-sale in two ways checked here: it leaves audit and fiscal-device
// records, and it deletes a cancelled item's row instead of marking it.
TEST_F(DocumentosDav, DavGravadoEDepoisComOSegundoItemCancelado)
{
    novaVenda(0, "D");
    venda.vDocumentoDAV->Gravar(venda);

    const QString dav = venda.vCabecalho->GetId_davpv();
    EXPECT_EQ(dav, QStringLiteral("2026000000001"));
    const QString chave = QStringLiteral("CODEMPRESA = '01' AND TIPOPEDIDO = '55' AND CODPEDIDO = '%1'").arg(codpedido());
    EXPECT_EQ(contar("PEDIDOI", chave), 3);
    EXPECT_EQ(contar("ESPELHOPEDIDOI", chave), 3);
    EXPECT_EQ(contar("RESERVASI"), 3);
    EXPECT_EQ(contar("ECF_REGISTROD2"), 1);
    EXPECT_EQ(contar("ECF_REGISTROD3"), 3);
    EXPECT_EQ(contar("ECF_REGISTROD4"), 0);
    EXPECT_EQ(contar("DAVPV_DINHEIRO"), 1);
    EXPECT_EQ(texto("SELECT REGISTROEMUSO FROM PEDIDOC WHERE " + chave), QStringLiteral("S"));
    // Branch 01 followed by order type 55, with nothing after them.
    const QString logada = QStringLiteral("0155");
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO = 'Iniciando gravação do pedido.'"), 1);
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO STARTING WITH 'Inserção do item '"), 3);
    // The key is made when the save starts: a new DAV has no code yet.
    EXPECT_EQ(texto("SELECT CHAVE FROM MOVLOG WHERE OBSERVACAO STARTING WITH 'Finalizando operação.'"), logada);

    documentoDav::cancelarItem(venda, itens[1]);
    venda.vDocumentoDAV->Gravar(venda);

    // The cancelled item's row goes; the others are numbered again 1, 2.
    EXPECT_EQ(contar("PEDIDOI", chave), 2);
    EXPECT_EQ(contar("PEDIDOI", QStringLiteral("ID_ITEM = %1").arg(itens[1]->GetIdItem())), 0);
    // The cancelled item gets -1, which takes it out of the numbering, and the third item moves
    // from 3 to 2. The fiscal-device rows follow the same new order.
    EXPECT_EQ(itens[1]->GetSequencial(), -1);
    EXPECT_EQ(itens[2]->GetSequencial(), 2);
    EXPECT_EQ(contar("ECF_REGISTROD3"), 2);
    // The inner query sorts by item number before LIST joins the codes, so the text checks the
    // order of the rows as well as their content.
    EXPECT_EQ(texto("SELECT LIST(CODPROD, ',') FROM (SELECT CODPROD FROM ECF_REGISTROD3 ORDER BY NUMITEM)"),
              QStringLiteral("P00001,P00003"));
    // The first save left this table empty; the cancellation is recorded as one change.
    EXPECT_EQ(contar("ECF_REGISTROD4"), 1);
    EXPECT_EQ(contar("ESPELHOPEDIDOI", chave), 2);
    EXPECT_EQ(contar("RESERVASI"), 2);
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO STARTING WITH 'Exclusão do item '"), 1);
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO STARTING WITH 'Pedido já gravado anteriormente, atualizando-o.MARIA'"), 1);
    // Saving again keeps the number already drawn: only a sale without one gets a new number.
    EXPECT_EQ(venda.vCabecalho->GetId_davpv(), dav);
}

// The statements of a 50-item DAV save, counted on the save's connection:
// the rows every item shares (branch, state, city, customer, the products'
// detail and CSOSN rows, the reservation's header and items, the DAV's
// fiscal-device records and item mirrors) are read once for the save, and
// what is left per item are its writes and its stock lock (nine), so one
// read per item coming back shows as 50 more and passes the bound.
TEST_F(DocumentosDav, DavDeCinquentaItensNaoLeDeNovoPorItemOQueOsItensCompartilham)
{
    constexpr int kItens = 50;
    // Starts at 5 because SetUp has already inserted the first four products. The stock of 1000 is
    // far above what is sold, so no shortage interferes.
    for (int i = 5; i <= kItens; ++i) {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA, ALIQICMSREG00) "
                                      "VALUES ('%1', 'PRODUTO %2', 'R', 0, 'UN', 18)")
                           .arg(documentoDav::codigoProduto(i))
                           .arg(i));
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                                      "VALUES ('%1', '01', '0000', 1000, 0)")
                           .arg(documentoDav::codigoProduto(i)));
    }
    TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
        // The instance belongs to TEstoqueBO and TearDown destroys it there, so the shared_ptr
        // gets a deleter that does nothing. With the default one the object would be deleted
        // twice.
        return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
    });
    documentoDav::iniciar(venda, cn.get(), 0, QStringLiteral("D"), parametros);
    for (int i = 1; i <= kItens; ++i)
        documentoDav::entrarItem(venda, i);
    venda.vPagamentos->SetDinheiro(20.0 * kItens);

    // Taken after the items are entered, so the difference covers the statements of Gravar alone.
    const quint64 antes = cn->ComandosExecutados();
    venda.vDocumentoDAV->Gravar(venda);
    const quint64 comandos = cn->ComandosExecutados() - antes;

    EXPECT_EQ(contar("PEDIDOI"), kItens);
    EXPECT_EQ(contar("RESERVASI"), kItens);
    // The bound is 500. Nine statements for each of 50 items make 450, which leaves 50 for the
    // shared reads; a tenth per item would use up the whole bound before any of those.
    EXPECT_LE(comandos, 10u * kItens) << comandos << " comandos";
}

TEST_F(DocumentosDav, OEspelhoDoCabecalhoGuardaOResumoDoSeuLeiaute)
{
    novaVenda(0, "D");
    venda.vDocumentoDAV->Gravar(venda);

    // The summary shows the total with two decimals and a comma, so 60 becomes 60,00. The check
    // further down pins that value, so a wrong total is reported as such and not just as a
    // different hash.
    const QString total = QString::number(venda.vCabecalho->GetTotalpedido(), 'f', 2).replace('.', ',');
    // The hash covers these exact bytes, spaces and line ends included. The text is Latin-1, so
    // the accented letter is the single byte C9 and not the two bytes of UTF-8. The date is
    // 05/03/2026 while the clock stands at 06/03/2026, so it does not come from the clock.
    const QByteArray leiaute = "Numero COO:      0\r\n"
                               "Numero COODAV: 2026000000001\r\n"
                               "Numero ECF:   0\r\n"
                               "Cliente: JOS\xC9 DA SILVA\r\n"
                               "CNPJ Cliente: 12345678901\r\n"
                               "Numero DAV: 2026000000001\r\n"
                               "Data DAV: 05/03/2026\r\n"
                               "Valor DAV: "
                               + total.toLatin1() + "\r\n";
    EXPECT_EQ(total, QStringLiteral("60,00"));
    EXPECT_EQ(texto("SELECT MD5 FROM ESPELHOPEDIDOC"),
              QString::fromLatin1(QCryptographicHash::hash(leiaute, QCryptographicHash::Md5).toHex().toUpper()));
}

// A failure at any step of the first save leaves no row of the sale and
// gives its numbers back; once the cause is gone the next save draws new
// ones.
TEST_F(DocumentosDav, FalhaNoMeioDaGravacaoNaoDeixaNadaEDevolveOsNumeros)
{
    ddl("CREATE EXCEPTION E_FALHA_TESTE 'falha injetada'");
    // The tables cover different steps of the save, so the failure strikes with varying amounts of
    // work already done. One sale goes through all six attempts, which also shows that a failed
    // save leaves it fit for another.
    const char* tabelas[] = {"PEDIDOI", "ESPELHOPEDIDOI", "RESERVASI", "ECF_REGISTROD3", "DAVPV_DINHEIRO",
                             "ECF_REGISTROD2"};
    novaVenda(0, "D");
    QStringList numeros;
    for (const char* tabela : tabelas) {
        ddl(QStringLiteral("CREATE TRIGGER T_FALHA_TESTE FOR %1 BEFORE INSERT AS BEGIN "
                                      "EXCEPTION E_FALHA_TESTE; END")
                           .arg(QLatin1String(tabela)));
        EXPECT_TRUE(falha([&] { venda.vDocumentoDAV->Gravar(venda); }).contains(QStringLiteral("falha injetada")))
            << tabela;
        EXPECT_FALSE(venda.vGravado);
        EXPECT_TRUE(venda.vCabecalho->GetId_davpv().isEmpty()) << tabela;
        EXPECT_TRUE(venda.vCabecalho->GetCodpedido().isEmpty()) << tabela;
        for (const char* t : {"PEDIDOC", "PEDIDOI", "ESPELHOPEDIDOC", "ESPELHOPEDIDOI", "RESERVASC", "RESERVASI",
                              "ECF_REGISTROD2", "ECF_REGISTROD3", "DAVPV_DINHEIRO"})
            EXPECT_EQ(contar(QLatin1String(t)), 0) << tabela << " " << t;
        // One audit row is added per failure and none is undone. numeros grows at the end of each
        // pass, so its size is the count of earlier failures.
        EXPECT_EQ(contar("MOVLOG", "OBSERVACAO STARTING WITH 'Exceção na gravação/atualização do pedido'"),
                  numeros.size() + 1);
        // The transaction must be closed here, since the statements that follow run on this same
        // connection.
        EXPECT_FALSE(cn->InTransaction());
        // The trigger is dropped before the next pass because its name is used again for another
        // table.
        ddl("DROP TRIGGER T_FALHA_TESTE");
        // GEN_ID with a step of 0 reads the generator without moving it. Just the length of this
        // list is used later.
        numeros << banco.valor("SELECT GEN_ID(GEN_DAV01, 0) FROM RDB$DATABASE").toString();
    }
    venda.vDocumentoDAV->Gravar(venda);
    // Each failed attempt used up one number, so after six failures the successful save gets 7,
    // padded to 9 digits: 2026000000007.
    EXPECT_EQ(venda.vCabecalho->GetId_davpv(), QStringLiteral("2026%1").arg(numeros.size() + 1, 9, 10, QLatin1Char('0')));
    EXPECT_EQ(contar("PEDIDOI"), 3);
    EXPECT_EQ(contar("RESERVASI"), 3);
}

// A quote reserves nothing and has no mirrors, though it does write audit rows. Cancelling an item
// marks its row, as in the pre-sale, and is also logged as an exclusion.
TEST_F(DocumentosDav, OrcamentoNaoGravaEspelhoNemReservaECanceladoFicaMarcado)
{
    novaVenda(2, "O");
    venda.vDocumentoDAV->Gravar(venda);
    EXPECT_EQ(venda.vCabecalho->GetId_davpv(), QStringLiteral("2026000000001"));
    EXPECT_EQ(contar("PEDIDOI"), 3);
    EXPECT_EQ(contar("ESPELHOPEDIDOC") + contar("ESPELHOPEDIDOI") + contar("RESERVASI"), 0);
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO = 'Operação finalizada.'"), 1);

    documentoDav::cancelarItem(venda, itens[0]);
    venda.vDocumentoDAV->Gravar(venda);
    EXPECT_EQ(contar("PEDIDOI", "CANCELADO = 'S'"), 1);
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO STARTING WITH 'Exclusão do item ID: '"), 1);
}

TEST_F(DocumentosDav, OnLineGravaCadaItemAoEntrarEGravarSemItemERecusado)
{
    // Set before iniciar, because the choice of the on-line class depends on this parameter.
    parametros->SetEfetuarreserva(1);
    documentoDav::iniciar(venda, cn.get(), 0, QStringLiteral("D"), parametros);
    venda.vPagamentos->SetDinheiro(20);
    EXPECT_EQ(falha([&] { venda.vDocumentoDAV->Gravar(venda); }),
              QStringLiteral("Informe ao menos um item antes de gravar o documento."));
    // The cash is already set on the sale, so this proves that the refusal comes before the
    // payments and the fiscal-device header are written.
    EXPECT_EQ(contar("DAVPV_DINHEIRO") + contar("ECF_REGISTROD2"), 0);

    for (int i = 1; i <= 3; ++i)
        itens.push_back(documentoDav::entrarItem(venda, i));
    EXPECT_TRUE(venda.vGravado);
    EXPECT_EQ(contar("PEDIDOI"), 3);
    EXPECT_EQ(contar("RESERVASI"), 3);
    EXPECT_EQ(contar("ECF_REGISTROD3"), 3);

    // The row count drops without a call to Gravar: in an on-line document a cancellation is
    // written as soon as it is made.
    documentoDav::cancelarItem(venda, itens[0]);
    EXPECT_EQ(contar("PEDIDOI"), 2);
    EXPECT_EQ(texto("SELECT LIST(CODPROD, ',') FROM (SELECT CODPROD FROM ECF_REGISTROD3 ORDER BY NUMITEM)"),
              QStringLiteral("P00002,P00003"));

    // An item whose write fails leaves the sale and the database.
    ddl("CREATE EXCEPTION E_FALHA_TESTE 'falha injetada'");
    // The mirror of an item is made to fail, so the item's own row, part of the same unit of work,
    // must not remain either.
    ddl("CREATE TRIGGER T_FALHA_TESTE FOR ESPELHOPEDIDOI BEFORE INSERT AS BEGIN EXCEPTION E_FALHA_TESTE; END");
    EXPECT_TRUE(falha([&] { documentoDav::entrarItem(venda, 4); }).contains(QStringLiteral("falha injetada")));
    ddl("DROP TRIGGER T_FALHA_TESTE");
    // The three are the items entered before, the cancelled first one included, since this kind
    // keeps it in the list. The failed fourth is not among them, and the two rows of the valid
    // items are untouched.
    EXPECT_EQ(venda.vItens->Count(), 3);
    EXPECT_EQ(contar("PEDIDOI"), 2);
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO STARTING WITH 'Exceção no Item '"), 1);

    venda.vDocumentoDAV->Gravar(venda);
    EXPECT_EQ(contar("DAVPV_DINHEIRO"), 1);
    EXPECT_EQ(contar("PEDIDOC"), 1);
}

// Cancelling in an on-line pre-sale keeps the row marked and removes the reservation. In the
// order, changing an item is recorded as a change of type A whose quantity and values are zero.
TEST_F(DocumentosDav, PreVendaOnLineMantemOCanceladoEPedidoRegistraAAlteracaoSemValores)
{
    parametros->SetEfetuarreserva(1);
    documentoDav::iniciar(venda, cn.get(), 1, QStringLiteral("P"), parametros);
    auto item = documentoDav::entrarItem(venda, 1);
    documentoDav::cancelarItem(venda, item);
    EXPECT_EQ(contar("PEDIDOI", "CANCELADO = 'S'"), 1);
    EXPECT_EQ(contar("RESERVASI"), 0);

    TVenda pedido;
    documentoDav::iniciar(pedido, cn.get(), 6, QStringLiteral("3"), parametros);
    auto itemPedido = documentoDav::entrarItem(pedido, 2);
    // The order already has its number after the first item, before any Gravar, because it too is
    // written item by item.
    EXPECT_EQ(pedido.vCabecalho->GetId_davpv(), QStringLiteral("0000000001"));
    itemPedido->SetQuantidade(5);
    itemPedido->SetStatus(tsAlterado);
    // Both the status and the flag are set by hand here, and ProcessarItem then writes the new
    // quantity over the old one.
    itemPedido->SetAlterado(true);
    pedido.vDocumentoDAV->ProcessarItem(pedido, itemPedido);
    EXPECT_EQ(texto("SELECT QUANTIDADE FROM PEDIDOI WHERE CODPROD = 'P00002'").toDouble(), 5);
    EXPECT_EQ(texto("SELECT TIPOALTERACAO FROM ECF_REGISTROD4"), QStringLiteral("A"));
    EXPECT_EQ(texto("SELECT QUANTIDADE + VLRUNIT + TOTALLIQUIDO FROM ECF_REGISTROD4").toDouble(), 0);
    pedido.vDocumentoDAV->Gravar(pedido);
}

TEST_F(DocumentosDav, OrcamentoAntigoApagadoPelaPreVendaQueOSubstitui)
{
    // The old quote has rows in six tables. Its items are P00001, which the new sale also
    // contains, and P00004, which the sale of P00001 to P00003 does not.
    for (const char* sql :
         {"INSERT INTO ORCCABE (CODEMPRESA, CODORC) VALUES ('01', '00000007')",
          "INSERT INTO ORCCONVENIO (CODEMPRESA, CODORC, CODCONVENIO) VALUES ('01', '00000007', '0001')",
          "INSERT INTO ORCERRO (CODEMPRESA, CODORC) VALUES ('01', '00000007')",
          "INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE) VALUES ('01', '00000007', 'P00001', '0000')",
          "INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE) VALUES ('01', '00000007', 'P00004', '0000')",
          "INSERT INTO ORCITEMPROMOCAO (CODEMPRESA, CODORC, CODPROD) VALUES ('01', '00000007', 'P00001')",
          "INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD) VALUES ('01', '00000007', 'K00001', 'P00001')"})
        banco.executar(QLatin1String(sql));
    novaVenda(1, "P");
    venda.vCabecalho->SetCodOrcamentoAntigo(QStringLiteral("00000007"));
    venda.vDocumentoDAV->Gravar(venda);
    // Runs after the save, when the pre-sale already has its code and number. The checks below
    // look at the result of both calls together.
    TVendaBO(cn.get()).DefineDadosDAV(venda, QStringLiteral("PEDIDOC"), QStringLiteral("chave"));

    EXPECT_EQ(contar("ORCCABE") + contar("ORCCONVENIO") + contar("ORCERRO") + contar("ORCITEMPROMOCAO")
                  + contar("ORCITENSKIT"),
              0);
    // Only the items of the sale go.
    EXPECT_EQ(texto("SELECT LIST(CODPROD) FROM ORCITEM"), QStringLiteral("P00004"));
    EXPECT_EQ(contar("MOVLOG", "OBSERVACAO = 'Pré-venda incluída através do antigo Orçamento 00000007'"), 1);

    // Removing the table forces a database error, to check that the data class wraps it in its own
    // message with the cause after it.
    ddl("DROP TABLE ORCITENSKIT");
    EXPECT_TRUE(falha([&] { TOrcitemDaoImpl(cn.get()).ExcluirOrcitenskit(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("P00001")); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TOrcitemDaoImpl.\rMotivo: ")));
}

// An item of no quantity, or sold below nothing, is no sale: every kind of
// document refuses it before writing anything or drawing a number.
TEST_F(DocumentosDav, ItemSemQuantidadeOuComPrecoNegativoNaoSeGrava)
{
    // The limits differ: a quantity of 0 is refused just as -5 is, while a price is refused only
    // when it is below 0.
    const struct {
        double quantidade;
        double preco;
        const char* mensagem;
    } itensRuins[] = {
        {-5, 10, "Item 2, produto P00002: a quantidade deve ser maior que zero."},
        {0, 10, "Item 2, produto P00002: a quantidade deve ser maior que zero."},
        {2, -10, "Item 2, produto P00002: o preço não pode ser negativo."},
    };
    const struct {
        uint8_t tipo;
        const char* letra;
    } tipos[] = {{0, "D"}, {1, "P"}, {2, "O"}};
    for (const auto& t : tipos)
        for (const auto& ruim : itensRuins) {
            SCOPED_TRACE(std::string(t.letra) + " " + ruim.mensagem);
            // A new sale for each of the nine combinations, so nothing from one refusal carries
            // over into the next.
            TVenda v;
            documentoDav::iniciar(v, cn.get(), t.tipo, QLatin1String(t.letra), parametros);
            // A good item comes first, so the message has to name item 2 and the whole document
            // must be refused, not just the bad line.
            documentoDav::entrarItem(v, 1);
            const auto item = documentoDav::entrarItem(v, 2);
            // The values are spoiled after the item has been entered, which leaves it to Gravar to
            // find them.
            item->SetQuantidade(ruim.quantidade);
            item->SetPrecoVenda(ruim.preco);
            EXPECT_EQ(falha([&] { v.vDocumentoDAV->Gravar(v); }), QString::fromUtf8(ruim.mensagem));
            EXPECT_FALSE(v.vGravado);
            // Not even an audit row appears, unlike a save that fails part-way: the check runs
            // before the save begins its log.
            EXPECT_EQ(contar("PEDIDOC") + contar("PEDIDOI") + contar("MOVLOG"), 0);
        }
    // The generator is still at 0 after nine refused saves, so none of them drew a DAV number.
    EXPECT_EQ(banco.valor("SELECT GEN_ID(GEN_DAV01, 0) FROM RDB$DATABASE").toInt(), 0);

    // The on-line kind writes each item as it is entered: the bad one is refused there.
    parametros->SetEfetuarreserva(1);
    documentoDav::iniciar(venda, cn.get(), 0, QStringLiteral("D"), parametros);
    EXPECT_EQ(falha([&] { documentoDav::entrarItem(venda, 1, -5); }),
              QStringLiteral("Item 1, produto P00001: a quantidade deve ser maior que zero."));
    // The refused item must not stay in the list, or a later Gravar would meet it again.
    EXPECT_EQ(venda.vItens->Count(), 0);
    EXPECT_EQ(contar("PEDIDOC") + contar("PEDIDOI"), 0);

    // A free item (price zero) is a sale.
    documentoDav::iniciar(venda, cn.get(), 2, QStringLiteral("O"), parametros);
    documentoDav::entrarItem(venda, 1)->SetPrecoVenda(0);
    venda.vDocumentoDAV->Gravar(venda);
    EXPECT_EQ(contar("PEDIDOI"), 1);
}

}  // namespace teste_model_pedidos_dav_documentos_dav_test
