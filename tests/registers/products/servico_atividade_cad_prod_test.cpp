// The NFS-e activity links of a service through the whole engine on a real
// database, its window's working sets standing in the fake port: the
// confirmation writes them under the new product's code in its own
// transaction, the deactivation removes them in its own, and a failure in
// either keeps nothing of the run.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/exclusao_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/porta_cad_prod_falsa.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_servico_atividade_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;

namespace {

// Drives one engine, built per test over a fake view and a fake port, through its confirmation and
// its exclusion. Each test seeds the tables, then every round fills the port's working sets, sets
// or clears a hook that throws, sets the option and the screen fields, and calls the engine.
// Results are read back from the database by SQL, and from the texts of the dialogs and the
// requests the port logged. The rounds share one database, so the failing round runs first and has
// to leave the seeded rows as they were for the next.
TServAtividade atividade(const QString& CodProd, const QString& Municipio, const QString& Codigo)
{
    TServAtividade a;
    a.CodProd = CodProd;
    a.CodCidade = Municipio;
    a.CodAtividade = Codigo;
    a.CodListaServico = u"07.02"_s;
    return a;
}

class ServicoAtividadeCadProd : public TesteComBanco {
protected:
    // The parameters singleton goes first, so that it is built again from this test's database.
    // The connection has to be fetched before the engine, which takes it in its constructor.
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().EstadoFilial = u"SP"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
        conexao = TConexao::getInstancia()->GetConexao();
        // The registered source captures this fixture, so TearDown has to replace it with an empty
        // one before the fixture is destroyed.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return conexao; });
        motor = std::make_unique<TMotorCadProd>(visao, porta, conexao);
        visao.Mostrar(u"btDadosECommerce"_s, false);
    }
    // The engine is released before the parameters and the session go, so it never outlives them.
    // The login values are reset because they are global and would reach the next test.
    void TearDown() override
    {
        motor.reset();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
    }
    // A value that does not convert to a number comes back as 0, so a count expected to be 0 says
    // less than one expected to be 1.
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // The product's links as "municipality:activity", in municipality order.
    QString linhas(const QString& CodProd) const
    {
        return banco
            .valor(u"SELECT LIST(L, ' ') FROM (SELECT CODMUNICIPIO || ':' || CODIGOATIVIDADE AS L FROM "
                   u"SERVICO_CODATIVIDADE WHERE CODPROD = '%1' ORDER BY 1)"_s.arg(CodProd))
            .toString();
    }

    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    PortaCadProdFalsa porta;
    TSQLConnection* conexao = nullptr;
    // Held by pointer because it can only be built in SetUp, once the connection is known.
    std::unique_ptr<TMotorCadProd> motor;
};

}  // namespace

// A service being included holds its links under the placeholder in the
// activity window, under the placeholder too when they came from a product
// copied (whose own links stay): the confirmation writes them for the code
// drawn; a failure after them in the save leaves neither product nor link.
TEST_F(ServicoAtividadeCadProd, InclusaoGravaAsAtividadesNoCodigoNovoOuNada)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD) VALUES ('000090', 'MANUTENCAO', 'S', "
                   u"'S')"_s);
    // Activity 0999 is used by no link in the working sets, so a link taken from the source
    // product, or written over it, would show in the checks.
    banco.executar(u"INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                   u"VALUES ('000090', '3550308', '0999', '07.02')"_s);
    struct Caso {
        const char16_t* descricao;
        const char16_t* servico;
        bool falha;
    };
    // The failing round comes first because its counts cover whole tables and expect just the
    // seeded rows. The second round can reuse its description, since nothing of the first was
    // kept.
    for (const Caso& c : {Caso{u"INSTALACAO", u"000000", true}, Caso{u"INSTALACAO", u"000000", false},
                          Caso{u"INSTALACAO COPIADA", u"000090", false}}) {
        const QString descricao = QString::fromUtf16(c.descricao);
        dialogos.limpar();
        // Only the code in the service row changes for the copied product; the two links below
        // stay under 000000 in every round.
        porta.atividades.cdsServicos = {{u"*"_s, QString::fromUtf16(c.servico), descricao, {}, {}, {}, {}}};
        porta.atividades.cdsServAtividade = {atividade(u"000000"_s, u"3550308"_s, u"0107"_s),
                                             atividade(u"000000"_s, u"3304557"_s, u"0110"_s)};
        // Both branches are spelled as std::function because a lambda and an empty function have
        // no common type here. The empty one also removes the hook left by the round before.
        porta.aposGravarAtividades = c.falha ? std::function<void()>([] { throw Exception(u"queda"_s); })
                                             : std::function<void()>();
        motor->Estado().Opcao = u"I"_s;
        // The code on screen is emptied in each round, so the product has to get its code during
        // the confirmation.
        visao.DefinirTexto(u"CodProd"_s, QString());
        visao.DefinirTexto(u"TipoProd"_s, u"S"_s);
        visao.DefinirTexto(u"Descricao"_s, descricao);

        EXPECT_EQ(motor->Confirmacao().Confirma(), !c.falha) << dialogos.textos().join(u" | "_s).toStdString();
        EXPECT_EQ(linhas(u"000090"_s), u"3550308:0999"_s);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM SERVICO_CODATIVIDADE WHERE CODPROD = '000000'"_s), 0);
        if (c.falha) {
            // The one product and the one link are the rows seeded above: the new product was
            // rolled back along with its links.
            EXPECT_EQ(conta(u"SELECT COUNT(*) FROM PRODUTO"_s), 1);
            EXPECT_EQ(conta(u"SELECT COUNT(*) FROM SERVICO_CODATIVIDADE"_s), 1);
            EXPECT_THAT(dialogos.textos(),
                        Contains(u"Ocorreu um erro durante a inclusão no cadastro de produtos:\rqueda"_s));
            continue;
        }
        // The code is not known beforehand, so the description, different in the two successful
        // rounds, finds the product. It is trimmed before being used in the later comparisons.
        const QString codigo =
            banco.valor(u"SELECT CODPROD FROM PRODUTO WHERE DESCRICAO = '%1'"_s.arg(descricao)).toString().trimmed();
        ASSERT_FALSE(codigo.isEmpty()) << descricao.toStdString();
        // The working set lists 3550308 first, but the helper sorts, so 3304557 is expected in
        // front.
        EXPECT_EQ(linhas(codigo), u"3304557:0110 3550308:0107"_s) << descricao.toStdString();
        // The request log is not emptied between rounds; the code at the end of the text is what
        // ties the request to this product.
        EXPECT_THAT(porta.pedidos, Contains(u"GravarServicoAtividade "_s + codigo));
    }
}

// A service with movements is deactivated: its links go in the same
// transaction, another product's stay; a failure removing them leaves the
// product active with its links.
TEST_F(ServicoAtividadeCadProd, DesativacaoRemoveAsAtividadesDoServicoNaMesmaTransacao)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD) VALUES ('000010', 'INSTALACAO', 'S', "
                   u"'S')"_s);
    // This order item is the movement that keeps the product row in place, so that ATIVO can still
    // be read after the exclusion.
    banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, "
                   u"CONTRATO, ID_ITEM, IDSEQKIT) VALUES ('01', 'PE', '00000001', '000010', '0000', 1, ' ', ' ', 1, "
                   u"0)"_s);
    // Each string holds the first three column values and the statement adds the service list
    // code. Product 000011 has links but no product row; it is there to show that the removal is
    // limited to one code.
    for (const char* valores : {"'000010', '3550308', '0107'", "'000010', '3304557', '0110'",
                                "'000011', '3550308', '0107'"})
        banco.executar(u"INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, "
                       u"CODIGOLISTASERVICO) VALUES (%1, '07.02')"_s.arg(QString::fromLatin1(valores)));

    // Failure first: a successful round leaves the product inactive and without links, and nothing
    // seeds them again.
    for (const bool falha : {true, false}) {
        dialogos.limpar();
        // Emptied so that the mode request checked below can only come from this round. The mode
        // starts as A for the same reason: the change to E must be asked for by the exclusion.
        porta.pedidos.clear();
        porta.atividades.Modo = u"A"_s;
        porta.atividades.cdsServicos = {{u"*"_s, u"000010"_s, u"INSTALACAO"_s, {}, {}, {}, {}}};
        porta.atividades.cdsServAtividade = {atividade(u"000010"_s, u"3550308"_s, u"0107"_s),
                                             atividade(u"000010"_s, u"3304557"_s, u"0110"_s)};
        // The hook used for writing the links also fires on their removal, which is how the
        // failure gets inside the deactivation's transaction.
        porta.aposGravarAtividades = falha ? std::function<void()>([] { throw Exception(u"queda"_s); })
                                           : std::function<void()>();
        motor->Estado().Opcao = u"E"_s;
        visao.DefinirTexto(u"CodProd"_s, u"000010"_s);
        visao.DefinirTexto(u"TipoProd"_s, u"S"_s);
        // The answers are queued before the call because the dialogs open inside it.
        dialogos.responder(true).responder(true);

        motor->Exclusao().PExclui(true);

        EXPECT_THAT(porta.pedidos, Contains(u"DefinirModoServicoAtividade E"_s));
        EXPECT_EQ(linhas(u"000011"_s), u"3550308:0107"_s);
        EXPECT_EQ(banco.valor(u"SELECT ATIVO FROM PRODUTO WHERE CODPROD = '000010'"_s).toString(),
                  falha ? u"S"_s : u"N"_s);
        // After a failure both links are back; after success the helper's empty text equals
        // QString(), as Qt treats null and empty strings as equal.
        EXPECT_EQ(linhas(u"000010"_s), falha ? u"3304557:0110 3550308:0107"_s : QString());
    }
}

}  // namespace teste_registers_products_servico_atividade_cad_prod_test
