// The parties of an order read from their registers: customers with their
// complement, cities and states, sellers with their branch, sale types and
// carriers.
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"
#include "model/pedidos/parceiros/transportadoras/veiculos_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_parceiros_partes_test {

namespace {

// Checks what the party DAOs make of rows written by hand. SetUp stores one state and one city
// that names it, then opens the connection cn; each test adds its own customer, seller, sale type,
// carrier or vehicle through banco and reads it back through a DAO built on cn. Codes that match
// nothing are asked for as well, to pin down the empty answer of each DAO. The updates go the
// other way: the DAO writes and banco reads the column straight from the table.
class Partes : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18)");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')");
        // The fixture owns this connection and the DAOs get only the raw pointer, so it has to
        // outlive each DAO built in a test.
        cn = banco.novaConexao();
    }
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

// The row gives one city and one state. The read must fill the delivery and billing ones with
// equal values, while the complement, which has no row in COMPCLIE, stays null.
TEST_F(Partes, ClienteSemEnderecosDeEntregaECobrancaTomaCopiasDoPrincipal)
{
    // CONTRIBUINTEICMS is named with an explicit NULL, so a column default cannot step in and the
    // 0 expected below comes from reading NULL.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE, ESTADO, CONTRIBUINTEICMS) "
                   "VALUES ('00000001', 'ANA', '00001', 'SP', NULL)");
    TClienteDao dao(cn.get());
    const auto cliente = dao.RetornaCliente(QStringLiteral("00000001"));
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->GetNome(), QStringLiteral("ANA"));
    EXPECT_EQ(cliente->GetContribuinteICMS(), 0);  // read, not made: no defaults
    EXPECT_EQ(cliente->GetRegimeTributario(), 0);
    EXPECT_FALSE(cliente->GetCompclie());
    ASSERT_TRUE(cliente->CidadeCliente && cliente->CidadeEntrega && cliente->CidadeCobranca);
    ASSERT_TRUE(cliente->EstadoCliente && cliente->EstadoEntrega && cliente->EstadoCobranca);
    EXPECT_EQ(cliente->CidadeEntrega->GetCidade(), QStringLiteral("CAMPINAS"));
    // Same city name but another object: changing the delivery city of this customer must not
    // change the main one.
    EXPECT_NE(cliente->CidadeEntrega.get(), cliente->CidadeCliente.get());
    EXPECT_EQ(cliente->EstadoCobranca->GetEstado(), QStringLiteral("SP"));
    EXPECT_NE(cliente->EstadoCobranca.get(), cliente->EstadoCliente.get());

    // The contrast to the customer read above: one made in memory starts with 1 and 99 where the
    // read gave 0, and it already owns a complement, cities and states.
    const TCliente novo;
    EXPECT_EQ(novo.GetContribuinteICMS(), 1);
    EXPECT_EQ(novo.GetCaracteristica_Tributaria(), 99);
    EXPECT_EQ(novo.GetRegimeTributario(), 99);
    EXPECT_EQ(novo.GetDetalhe_Regime(), 99);
    EXPECT_TRUE(novo.GetCompclie() && novo.CidadeCliente && novo.EstadoCobranca);

    // Without a complement only CLIENTE is written.
    cliente->SetNome(QStringLiteral("ANA MARIA"));
    // The customer came back with a null complement, so the update must neither fail on it nor
    // create a COMPCLIE row; the count below stays 0.
    EXPECT_TRUE(dao.AtualizaCliente(*cliente));
    EXPECT_EQ(banco.valor("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = '00000001'").toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPCLIE").toInt(), 0);
    EXPECT_FALSE(dao.PossuiCreditos(QStringLiteral("00000001")));
    EXPECT_FALSE(dao.RetornaCliente(QStringLiteral("99999999")));
}

// City '77777' is not in CIDADES and the row names no state, so the city and state pointers stay
// null, and callers must test them before use. The complement does not depend on them: its own
// CODCIDADENFE '00001' is looked up separately and finds CAMPINAS.
TEST_F(Partes, ClienteDeCidadeNaoCadastradaFicaSemCidadesEComComplemento)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('00000002', 'BETO', '77777')");
    banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, REFCOMERCIAIS, CODCIDADENFE) VALUES ('00000002', 'LOJA X', '00001')");
    TClienteDao dao(cn.get());
    const auto cliente = dao.RetornaCliente(QStringLiteral("00000002"));
    ASSERT_TRUE(cliente);
    EXPECT_FALSE(cliente->CidadeCliente || cliente->CidadeEntrega || cliente->CidadeCobranca);
    EXPECT_FALSE(cliente->EstadoCliente || cliente->EstadoEntrega);
    ASSERT_TRUE(cliente->GetCompclie());
    EXPECT_EQ(cliente->GetCompclie()->GetRefcomerciais(), QStringLiteral("LOJA X"));
    ASSERT_TRUE(cliente->GetCompclie()->Cidadenfe);
    EXPECT_EQ(cliente->GetCompclie()->Cidadenfe->GetCidade(), QStringLiteral("CAMPINAS"));

    cliente->GetCompclie()->SetRefbancarias(QStringLiteral("BANCO Y"));
    // With a complement present the same update also reaches COMPCLIE, the other half of the case
    // without one.
    dao.AtualizaCliente(*cliente);
    EXPECT_EQ(banco.valor("SELECT REFBANCARIAS FROM COMPCLIE WHERE CODCLIENTE = '00000002'").toString(),
              QStringLiteral("BANCO Y"));
}

TEST_F(Partes, VendedorPorCodigoOuCrachaTrazSuaFilial)
{
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODEMPRESA, CODBARRASVEND) VALUES ('0003', 'CARLA', '01', '789123')");
    TVendedorDaoImpl dao(cn.get());
    // The flag chooses the column that is searched: false matches CODVENDEDOR '0003', true matches
    // CODBARRASVEND '789123'. Both ways must lead to the same seller with the branch attached.
    for (const auto& [codigo, porCracha] : {std::pair{"0003", false}, std::pair{"789123", true}}) {
        const auto vendedor = dao.RetornaVendedor(QString::fromLatin1(codigo), porCracha);
        ASSERT_TRUE(vendedor) << codigo;
        EXPECT_EQ(vendedor->GetNome(), QStringLiteral("CARLA"));
        ASSERT_TRUE(vendedor->GetFilial()) << codigo;
        EXPECT_EQ(vendedor->GetFilial()->GetCodempresa(), QStringLiteral("01"));
    }
    // A seller code asked for as a badge finds nothing; the search does not fall back to the other
    // column.
    EXPECT_FALSE(dao.RetornaVendedor(QStringLiteral("0003"), true));
    // The condition carries its value as the named parameter N, apart from the SQL text. The
    // condition without a match further down writes the value into the text and gets a null list,
    // not an empty one.
    const auto lista = dao.RetornaVendedores(TCondicaoSQL(QStringLiteral("NOME = :N"), {{QStringLiteral("N"), QStringLiteral("CARLA")}}));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 1);
    EXPECT_FALSE(dao.RetornaVendedores(TCondicaoSQL(QStringLiteral("NOME = 'NINGUEM'"))));
}

// The stored sale type has ATIVO = 0. Asked with true it is hidden as if it did not exist; asked
// with false it comes back with its 0 intact.
TEST_F(Partes, TipoDeVendaInativoSoQuandoNaoSeExigeAtivo)
{
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO, USADESCONTOPROGRESSIVO) VALUES ('0002', 'PRAZO', 0, 1)");
    TTipovendaDao dao(cn.get());
    EXPECT_FALSE(dao.RetornaTipovenda(QStringLiteral("0002"), true));
    const auto tipo = dao.RetornaTipovenda(QStringLiteral("0002"), false);
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->GetAtivo(), 0);
    EXPECT_TRUE(tipo->GetUsaDescontoProgressivo());

    banco.executar("INSERT INTO TRANSPT (CODTRANSPT, NOME, IDTRANSPTECOM) VALUES ('0001', 'RAPIDO', 7)");
    const auto transportadora = TTransptDao(cn.get()).RetornaTransportadora(QStringLiteral("0001"));
    ASSERT_TRUE(transportadora);
    EXPECT_EQ(transportadora->GetNome(), QStringLiteral("RAPIDO"));
    EXPECT_EQ(transportadora->GetIdtransptecom(), 7);
    // Only carrier '0001' was stored, so the neighbouring code gives null.
    EXPECT_FALSE(TTransptDao(cn.get()).RetornaTransportadora(QStringLiteral("0002")));
}

TEST_F(Partes, TransportadorComoODanfeOMostraERntcDoVeiculo)
{
    banco.executar("INSERT INTO TRANSPT (CODTRANSPT, NOME, CGCCPF, PESSOA_FJ, ENDERECO, BAIRRO, CODCIDADE, ESTADO, "
                   "INSCEST) VALUES ('001', 'TRANSPORTES', '11222333000181', 'J', 'RUA A', 'CENTRO', '00001', 'SP', "
                   "'ISENTO')");
    banco.executar("INSERT INTO VEICULOS (PLACA, RNTC) VALUES ('ABC1D23', '123-456/7')");
    const QMap<QString, QString> t = TTransptDao(cn.get()).RetornaDadosDanfe(QStringLiteral("001"));
    // QMap keeps its keys sorted, so the expected list is alphabetical whatever order the columns
    // are read in. Comparing the whole list also fails when a column is added or dropped.
    EXPECT_EQ(t.keys(), (QStringList{QStringLiteral("BAIRRO"), QStringLiteral("CGCCPF"), QStringLiteral("CODCIDADE"),
                                     QStringLiteral("ENDERECO"), QStringLiteral("ESTADO"), QStringLiteral("INSCEST"),
                                     QStringLiteral("NOME"), QStringLiteral("PESSOA_FJ")}));
    // Trimmed, so that padding to a fixed column width does not decide the result.
    EXPECT_EQ(t.value(QStringLiteral("NOME")).trimmed(), QStringLiteral("TRANSPORTES"));
    EXPECT_EQ(t.value(QStringLiteral("CODCIDADE")).trimmed(), QStringLiteral("00001"));
    EXPECT_TRUE(TTransptDao(cn.get()).RetornaDadosDanfe(QStringLiteral("002")).isEmpty());

    TVeiculosDao veiculos(cn.get());
    EXPECT_EQ(veiculos.RetornaRNTC(QStringLiteral("ABC1D23")).trimmed(), QStringLiteral("123-456/7"));
    // An unknown plate gives an empty string. QString compares null and empty as equal, so this
    // does not tell the two apart.
    EXPECT_EQ(veiculos.RetornaRNTC(QStringLiteral("XYZ9999")), QString());
}

}  // namespace teste_model_pedidos_parceiros_partes_test
