// The complement of an order and the environment rows of a document item,
// written and read back on a real database.
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/ambiente.h"
#include "model/pedidos/itens/ambiente_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/comppedidoc.h"
#include "model/pedidos/pedido/comppedidoc_dao.h"
#include "model/pedidos/parceiros/vendedores/profissional.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_complemento_ambiente_test {

namespace {

// Fixture for the order complement. Two customers and one professional are stored first because a
// complement read back is checked for names (ANA, PROF) that only those tables hold. The second
// customer exists so that an update can move the row to it.
class Complemento : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The DAO under test runs on this connection, while the fixture rows and the checks go
        // through banco.
        cn = banco.novaConexao();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE, ESTADO) VALUES ('00000001', 'ANA', '00001', 'SP')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE, ESTADO) VALUES ('00000002', 'BIA', '00001', 'SP')");
        banco.executar("INSERT INTO PROFISSIONAL (CODPROF, CODEMPRESA, NOME, PESSOA_FJ, CGCCPF, COMISSAO) "
                       "VALUES ('00009', '01', 'PROF', 'F', '1', 2.5)");
    }

    // Builds a complement for order 00000010 with a distinct value in each field, so a swapped
    // column shows up on reading. No professional code is set; the tests that need one add it
    // afterwards.
    std::unique_ptr<TComppedidoc> complemento(const char* Codcliente)
    {
        auto c = std::make_unique<TComppedidoc>();
        c->GetFilial()->SetCodempresa(QStringLiteral("01"));
        c->SetTipopedido(QStringLiteral("55"));
        c->SetCodpedido(QStringLiteral("00000010"));
        c->GetCliente()->SetCodcliente(QString::fromLatin1(Codcliente));
        c->SetDatavalidade(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        c->SetPontobonus(7);
        c->SetFlag(QStringLiteral("S"));
        c->SetValorbonus(3.25);
        c->SetParamEfetuarReserva(2);
        return c;
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Complemento, SemProfissionalGravaComissaoZeroEFilialNulaELeDeVolta)
{
    TComppedidocDaoImpl dao(cn.get());
    // A key with no row answers an empty pointer, not an exception.
    EXPECT_FALSE(dao.RetornaComplemento("01", "55", "00000010", "00000001"));
    auto c = complemento("00000001");
    c->SetComissaoprof(9);              // the complement's own field is not what is written
    c->SetFilialProfissional(nullptr);  // no professional branch: NULL
    ASSERT_TRUE(dao.InsereComplemento(*c));
    // Joins the three columns into one text so a single comparison covers them. The expected
    // "|0|NULO" reads: no professional code, commission 0 rather than the 9 set above, and a
    // branch that is really NULL, which COALESCE makes visible.
    EXPECT_EQ(banco.valor("SELECT COALESCE(CODPROF, '') || '|' || CAST(COMISSAOPROF AS INTEGER) || '|' || "
                          "COALESCE(CODEMPRESAPROF, 'NULO') FROM COMPPEDIDOC").toString(),
              QStringLiteral("|0|NULO"));

    auto lido = dao.RetornaComplemento("01", "55", "00000010", "00000001");
    ASSERT_TRUE(lido);
    // Just the day is compared, although the complement was built with a time of 10:30.
    EXPECT_EQ(lido->GetDatavalidade().date(), QDate(2024, 3, 15));
    EXPECT_EQ(lido->GetFilial()->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(lido->GetCliente()->GetNome(), QStringLiteral("ANA"));
    EXPECT_EQ(lido->GetPontobonus(), 7);
    EXPECT_EQ(lido->GetFlag(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(lido->GetValorbonus(), 3.25);
    EXPECT_EQ(lido->GetParamEfetuarReserva(), 2);
    ASSERT_TRUE(lido->GetProfissional());
    EXPECT_TRUE(lido->GetProfissional()->GetCodprof().isEmpty());  // the constructor's empty professional

    // No validity date is stored as NULL, and a complement read without one
    // and written back keeps it NULL (not the "no date" it reads as).
    lido->SetDatavalidade({});
    ASSERT_TRUE(dao.AtualizaComplemento(lido.get()));
    auto semData = dao.RetornaComplemento("01", "55", "00000010", "00000001");
    ASSERT_TRUE(semData);
    // This second write is the one that matters: semData came from the database without a date, so
    // the check below covers a full read and write cycle.
    ASSERT_TRUE(dao.AtualizaComplemento(semData.get()));
    EXPECT_TRUE(banco.valor("SELECT DATAVALIDADE FROM COMPPEDIDOC").isNull());
}

TEST_F(Complemento, ProfissionalDaComissaoEFilialEAtualizacaoTrocaOCliente)
{
    TComppedidocDaoImpl dao(cn.get());
    auto c = complemento("00000001");
    c->GetProfissional()->SetCodprof(QStringLiteral("00009"));
    // The commission goes on the professional, since that is what the DAO writes. After reading,
    // the same 2.5 is available through the complement's own GetComissaoprof.
    c->GetProfissional()->SetComissao(2.5);
    c->GetFilialProfissional()->SetCodempresa(QStringLiteral("01"));
    ASSERT_TRUE(dao.InsereComplemento(*c));
    auto lido = dao.RetornaComplemento("01", "55", "00000010", "00000001");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetProfissional()->GetNome(), QStringLiteral("PROF"));
    EXPECT_DOUBLE_EQ(lido->GetComissaoprof(), 2.5);
    // Compares the pointers, not the codes: after a read, the complement's professional branch and
    // the professional's branch are one object, so a change through either is seen through both.
    EXPECT_EQ(lido->GetFilialProfissional(), lido->GetProfissional()->GetFilial());
    EXPECT_EQ(lido->GetFilialProfissional()->GetCodempresa(), QStringLiteral("01"));

    // A professional with a blank code writes no commission; another
    // customer moves the row.
    c->GetProfissional()->SetCodprof(QStringLiteral("   "));
    c->GetCliente()->SetCodcliente(QStringLiteral("00000002"));
    // The stored row still carries customer 00000001 at this point, so the update must find it
    // without relying on the customer code now in the complement.
    EXPECT_TRUE(dao.AtualizaComplemento(c.get()));
    // The professional object still holds 2.5; the blank code alone brings the stored commission
    // to 0.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT COMISSAOPROF FROM COMPPEDIDOC").toDouble(), 0);
    EXPECT_FALSE(dao.RetornaComplemento("01", "55", "00000010", "00000001"));
    EXPECT_TRUE(dao.RetornaComplemento("01", "55", "00000010", "00000002"));

    // A null complement and an order number that matches no row both answer false instead of
    // throwing.
    EXPECT_FALSE(dao.AtualizaComplemento(nullptr));
    c->SetCodpedido(QStringLiteral("99999999"));
    EXPECT_FALSE(dao.AtualizaComplemento(c.get()));
}

TEST_F(Complemento, ClienteVazioMantemOObjetoDoConstrutorEFalhaTemOPrefixo)
{
    // Written with plain SQL to get a row whose customer code is blank and whose other columns are
    // left unset.
    banco.executar("INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                   "VALUES ('01', '55', '00000011', '')");
    TComppedidocDaoImpl dao(cn.get());
    auto lido = dao.RetornaComplemento("01", "55", "00000011", "");
    ASSERT_TRUE(lido);
    // With no customer to load, the read leaves an empty customer object in place, so callers can
    // use GetCliente without a null check on this path.
    ASSERT_TRUE(lido->GetCliente());
    EXPECT_TRUE(lido->GetCliente()->GetCodcliente().isEmpty());

    auto c = complemento("00000001");
    ASSERT_TRUE(dao.InsereComplemento(*c));
    try {
        // The same key a second time is refused, and the DAO reports it as an exception rather
        // than by returning false.
        dao.InsereComplemento(*c);
        FAIL();
    } catch (const std::exception& e) {
        // Compares the beginning alone, because the text after "Motivo: " is the reason of the
        // particular failure. The separator before it is a bare carriage return.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TComppedidocDaoImpl.\rMotivo: ")));
    }
}

namespace {

// Fixture for the environment rows of a document. It starts with no rows of its own, so each test
// knows the exact counts to expect.
class DocumentosAmbiente : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }

    // Makes a row of order 00000010 for one fixed product and grade; callers vary the row number,
    // item, environment and quantity. Codambiente 0 with a text in Avulso stands for an
    // environment typed freely instead of taken from the register.
    static std::unique_ptr<TDocumentoambiente> linha(int Id, int Item, int Codambiente, double Quantidade,
                                                     const char* Avulso = "")
    {
        auto d = std::make_unique<TDocumentoambiente>();
        d->SetCoddocumentoambiente(Id);
        d->SetCodambiente(Codambiente);
        d->SetQuantidade(Quantidade);
        d->SetCodempresa(QStringLiteral("01"));
        d->SetCodorc(QStringLiteral("00000010"));
        d->SetCodprod(QStringLiteral("000123"));
        d->SetCodgrade(QStringLiteral("0001"));
        d->SetId_item(Item);
        d->SetOrcdav(1);
        d->SetDescambienteavulso(QString::fromLatin1(Avulso));
        return d;
    }

    int linhas() const { return banco.valor("SELECT COUNT(*) FROM DOCUMENTOAMBIENTE").toInt(); }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(DocumentosAmbiente, GravadosLidosComOAmbienteDoCadastroOuAvulso)
{
    banco.executar("INSERT INTO AMBIENTE (CODAMBIENTE, DESCRICAO) VALUES (3, 'COZINHA')");
    TCadAmbientesDao ambientes(cn.get());
    EXPECT_EQ(ambientes.RetornaAmbiente("3")->GetDescricao(), QStringLiteral("COZINHA"));
    EXPECT_FALSE(ambientes.RetornaAmbiente("4"));

    TDocumentoambienteDao dao(cn.get());
    // Going by the last check of this test, the third argument is the kind of document and the
    // fourth the item id. Both are plain integers and both are 1 here, so mind their order. No
    // match gives an empty pointer, not an empty list.
    EXPECT_FALSE(dao.RetornaDocumentos("01", "00000010", 1, 1, "0001", "000123"));
    TColDocumentoambiente lista;
    // Inserting an empty list counts as success.
    EXPECT_TRUE(dao.InsereDocumentos(lista));
    lista.Add(linha(1, 1, 3, 2));
    lista.Add(linha(2, 1, 0, 3, "VARANDA"));
    ASSERT_TRUE(dao.InsereDocumentos(lista));

    auto lidos = dao.RetornaDocumentos("01", "00000010", 1, 1, "0001", "000123");
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 2);
    // The order of the two rows is not assumed: the one with environment code 3 is taken as the
    // registered one, and the remaining one as the free one.
    const TDocumentoambiente* cozinha = lidos->GetItem(0)->GetCodambiente() == 3 ? lidos->GetItem(0) : lidos->GetItem(1);
    const TDocumentoambiente* avulso = cozinha == lidos->GetItem(0) ? lidos->GetItem(1) : lidos->GetItem(0);
    ASSERT_TRUE(cozinha->GetAmbiente());
    EXPECT_EQ(cozinha->GetAmbiente()->GetDescricao(), QStringLiteral("COZINHA"));
    EXPECT_DOUBLE_EQ(cozinha->GetQuantidade(), 2);
    // Code 0 has no register entry, so no environment object is attached and the typed description
    // is what identifies the row.
    EXPECT_FALSE(avulso->GetAmbiente());
    EXPECT_EQ(avulso->GetDescambienteavulso(), QStringLiteral("VARANDA"));
    EXPECT_FALSE(dao.RetornaDocumentos("01", "00000010", 2, 1, "0001", "000123"));  // another kind of document
}

TEST_F(DocumentosAmbiente, ExclusaoPorItemOuDoDocumentoInteiro)
{
    TDocumentoambienteDao dao(cn.get());
    TColDocumentoambiente lista;
    lista.Add(linha(1, 1, 0, 1, "A"));
    lista.Add(linha(2, 2, 0, 1, "B"));
    lista.Add(linha(3, 3, 0, 1, "C"));
    ASSERT_TRUE(dao.InsereDocumentos(lista));
    // A row of another order with item id 1, there to show that deletions stay within the order
    // they name. The table now holds four rows.
    banco.executar("INSERT INTO DOCUMENTOAMBIENTE (CODDOCUMENTOAMBIENTE, CODEMPRESA, CODORC, ID_ITEM) "
                   "VALUES (4, '01', '00000099', 1)");

    EXPECT_TRUE(dao.ExcluiDocumentos("01", "00000010", 2));
    EXPECT_EQ(linhas(), 3);
    EXPECT_TRUE(dao.ExcluiDocumentos("01", "00000010", 0));  // every item of the document
    // The survivor is the row of order 00000099.
    EXPECT_EQ(linhas(), 1);
    EXPECT_TRUE(dao.ExcluiDocumentos("01", "00000010", 0));  // nothing left still answers true
}

TEST_F(DocumentosAmbiente, ProximoIdVemDoGeradorEReservaBlocos)
{
    TDocumentoambienteDao dao(cn.get());
    EXPECT_EQ(dao.RetornaProximoId(), 1);  // an empty table starts at 1
    // A block request answers its first number and moves the generator past the whole block: 2 is
    // returned, 3 and 4 are reserved, and the next caller gets 5.
    EXPECT_EQ(dao.RetornaProximoId(3), 2);  // 2, 3 and 4 are this caller's
    // A second DAO object carries on from the first, so the count does not live in the DAO
    // instance.
    TDocumentoambienteDao outraEstacao(cn.get());
    EXPECT_EQ(outraEstacao.RetornaProximoId(), 5);

    TColDocumentoambiente lista;
    lista.Add(linha(6, 1, 0, 1, "A"));
    lista.Add(linha(6, 2, 0, 1, "B"));  // a duplicate number stops the list there
    try {
        dao.InsereDocumentos(lista);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TDocumentoambienteDao.\rMotivo: ")));
    }
    // Row A was written before B failed and it stays: a failing list is not undone as a whole.
    EXPECT_EQ(linhas(), 1);
}

}  // namespace teste_model_pedidos_itens_complemento_ambiente_test
