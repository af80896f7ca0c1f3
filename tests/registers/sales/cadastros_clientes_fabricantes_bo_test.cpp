// The customer statuses, market segments and manufacturers registers
// without their windows: the checks of a typed code and of a CNPJ, the code
// proposed for a new row, and the writes, each whole or not at all with its
// integration row.
#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/sales/cadastro_fabricantes_bo.h"
#include "registers/sales/cadastro_segmentos_bo.h"
#include "registers/sales/cadastro_status_clientes_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_cadastros_clientes_fabricantes_bo_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Runs three registers, of customer statuses, segments and manufacturers, through the same kinds
// of test: typed codes, proposed codes, writes, failures and a second station. The business
// objects share the application's own connection, taken from TConexao in SetUp, while banco seeds
// the rows and reads the results. Statuses and segments are saved under the code the caller sets;
// manufacturers receive theirs inside the save. ValoresSistema and ValoresLogin are global, so
// TearDown resets both after each test.
class CadastrosClientes : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = TConexao::getInstancia()->GetConexao();
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
    }
    void TearDown() override
    {
        ValoresSistema() = TValoresSistema{};
        ValoresLogin() = TValoresLogin{};
    }
    // The integration rows written ("TABELA CHAVE ACAO"), in the order written.
    QStringList integracoes() const
    {
        // Reads on a connection of its own, so rows of a transaction still open on conexao do not
        // appear.
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        // ORDER BY 1 sorts by the joined text, so expected lists run by table, then key, then
        // action letter.
        q.SQL() << QStringLiteral("SELECT TRIM(TABELA) || ' ' || TRIM(CHAVE) || ' ' || TRIM(ACAO) AS L FROM MVINTEG "
                                  "ORDER BY 1");
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("L")).AsString();
        return r;
    }
    int contar(const QString& Sql) const { return banco.valor(Sql).toInt(); }
    // Every insert into MVINTEG fails from now on.
    void falhaNaIntegracao() const
    {
        // Exception and trigger stay in the database after the call, so rows that a test needs
        // must be saved before it.
        banco.executar(QStringLiteral("CREATE EXCEPTION FALHA_TESTE 'integração fora do ar'"));
        banco.executar(QStringLiteral("CREATE TRIGGER MVINTEG_FALHA FOR MVINTEG BEFORE INSERT AS BEGIN "
                                      "EXCEPTION FALHA_TESTE; END"));
    }
    // Serves alterations as well as inclusions, since both take a complete row with its code.
    static TClascli novoStatus(const char* Codigo, const char* Descricao)
    {
        TClascli s;
        s.SetCodclascli(QLatin1String(Codigo));
        s.SetDescricao(QString::fromUtf8(Descricao));
        return s;
    }
    // Flag turns the bool into the stored letter; true is stored as S.
    static TCadsegm segmento(const char* Codigo, const char* Descricao, bool Retem)
    {
        TCadsegm s;
        s.SetCodsegmento(QLatin1String(Codigo));
        s.SetDescricao(QString::fromUtf8(Descricao));
        s.SetRetempiscofins(TCadastroSegmentosBO::Flag(Retem));
        return s;
    }
    // No code is set, because Inclui assigns it. For an alteration the test has to add the code
    // itself.
    static TCadfabr fabricante(const char* Descricao, const char* Cnpj = "")
    {
        TCadfabr f;
        f.SetDescricao(QString::fromUtf8(Descricao));
        f.SetCgccpf(QLatin1String(Cnpj));
        return f;
    }

    // Belongs to TConexao; the fixture only borrows the pointer and does not delete it.
    TCustomConnection* conexao = nullptr;
};

struct CasoCodigo {
    const char* digitado;
    bool inclusao;
    const char* recusa;  // empty: accepted
};

// Takes the check as a function, so one table of cases can serve registers whose classes have no
// common base here. The trace shows the typed text and the mode of the case that failed.
void confere(const std::function<TCodigoCadastro(const QString&, bool)>& Confere,
             std::initializer_list<CasoCodigo> Casos)
{
    for (const CasoCodigo& c : Casos) {
        const TCodigoCadastro r = Confere(QString::fromUtf8(c.digitado), c.inclusao);
        EXPECT_EQ(r.Recusa, QString::fromUtf8(c.recusa)) << c.digitado << " " << c.inclusao;
    }
}

}  // namespace

// Goes from empty tables to a single code 007 and then to the highest codes possible, since each
// proposal depends on what is stored at that moment.
TEST_F(CadastrosClientes, CodigosDigitadosEPropostos)
{
    TCadastroStatusClientesBO statusBO(conexao);
    TCadastroSegmentosBO segmentos(conexao);
    TCadastroFabricantesBO fabricantes(conexao);
    // An empty table proposes the first code.
    EXPECT_EQ(statusBO.ProximoCodigo().Codigo, QStringLiteral("001"));
    EXPECT_EQ(segmentos.ProximoCodigo().Codigo, QStringLiteral("001"));
    EXPECT_EQ(fabricantes.ProximoCodigo().Codigo, QStringLiteral("00001"));

    // Segments get the same code 007 as the statuses, so that both tables of cases below can use 7
    // as the known code and 8 as the unknown one.
    statusBO.Inclui(novoStatus("007", "ATIVO"));
    segmentos.Inclui(segmento("007", "VAREJO", false));
    // The mode decides which answer is a refusal: 7 is stored, so it is refused in an inclusion
    // and accepted otherwise, and with 8 it is the other way round.
    confere([&](const QString& d, bool i) { return statusBO.ConfereCodigo(d, i); },
            {{"", true, "Código não pode ficar em branco !"},
             {"7A", false, "Código inválido !"},
             {"7", true, "Código já Cadastrado !"},
             {"7", false, ""},
             {"8", false, "Código não cadastrado !"},
             {"8", true, ""}});
    // A single blank counts as no code. "1007" is longer than the column's three characters and is
    // cut to 007, which exists, so it is accepted.
    confere([&](const QString& d, bool i) { return segmentos.ConfereCodigo(d, i); },
            {{" ", false, "O campo do código não pode ficar em branco!"},
             {"7A", false, "Código inválido!"},
             {"7", true, "Código já cadastrado!"},
             {"8", false, "Código não cadastrado!"},
             {"1007", false, ""}});  // the last three characters
    // Codes are filled with zeros on the left to the register's own width, three digits for
    // statuses and five for manufacturers.
    EXPECT_EQ(TCadastroStatusClientesBO::CodigoCompleto(QStringLiteral("7")), QStringLiteral("007"));
    EXPECT_EQ(TCadastroFabricantesBO::CodigoCompleto(QStringLiteral("12")), QStringLiteral("00012"));

    // Past the widest code the proposal keeps the last digits; a highest
    // code that is no number warns, naming it, instead of a conversion error.
    banco.executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('999', 'ULTIMO')"));
    banco.executar(QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('99999', 'ULTIMO')"));
    // As text A1 sorts after 007, so it becomes the highest code of the segments.
    banco.executar(QStringLiteral("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('A1', 'LETRAS')"));
    // 999 plus 1 is 1000, of which the last three digits are 000; in the same way 99999 leads to
    // 00000 for manufacturers.
    EXPECT_EQ(statusBO.ProximoCodigo().Codigo, QStringLiteral("000"));
    EXPECT_EQ(fabricantes.ProximoCodigo().Codigo, QStringLiteral("00000"));
    const TProximoCodigo letras = segmentos.ProximoCodigo();
    EXPECT_FALSE(letras.Proposto());
    EXPECT_THAT(letras.Aviso.toStdString(), HasSubstr("A1"));
}

TEST_F(CadastrosClientes, CnpjDoFabricante)
{
    TCadastroFabricantesBO bo(conexao);
    // Gives the number an owner, which receives the code 00001 and serves both the duplicate case
    // and the search at the end.
    bo.Inclui(fabricante("ACME", "11.222.333/0001-81"));
    struct Caso {
        const char* cnpj;
        bool inclusao;
        const char* recusa;
        bool limpa;
    };
    // The checks run on the digits alone, so "../-" counts as empty. Limpa is set when a complete
    // number is refused, for its check digits or as a duplicate; an incomplete one is refused with
    // Limpa false.
    const Caso casos[] = {
        {"../-", true, "", false},                                     // empty passes
        {"11.222.333/0001-8", true, "CNPJ incompleto!", false},        // 13 digits
        {"11.222.333/0001-82", true, "CNPJ inválido!", true},          // wrong check digits
        {"11.222.333/0001-81", true, "CNPJ já cadastrado!", true},     // another manufacturer has it
        {"11.222.333/0001-81", false, "", false},                      // an alteration keeps its own
        {"11.444.777/0001-61", true, "", false},
    };
    for (const Caso& c : casos) {
        const TCodigoCadastro r = bo.ConfereCnpj(QLatin1String(c.cnpj), c.inclusao);
        EXPECT_EQ(r.Recusa, QString::fromUtf8(c.recusa)) << c.cnpj;
        EXPECT_EQ(r.Limpa, c.limpa) << c.cnpj;
    }
    // The search by number returns the owner's code, or an empty text when no manufacturer has it.
    EXPECT_EQ(bo.CodigoDoCnpj(QStringLiteral("11.222.333/0001-81")), QStringLiteral("00001"));
    EXPECT_TRUE(bo.CodigoDoCnpj(QStringLiteral("11.444.777/0001-61")).isEmpty());
}

TEST_F(CadastrosClientes, IntegracaoLigadaUmaLinhaPorAcaoDesligadaNenhuma)
{
    // Both passes make the same calls with the same codes, so the switch is the only difference.
    // This works because each pass deletes everything it has included.
    for (const bool integra : {false, true}) {
        SCOPED_TRACE(integra);
        banco.executar(QStringLiteral("DELETE FROM MVINTEG"));
        ValoresSistema().UsaIntegracao = integra;
        TCadastroStatusClientesBO statusBO(conexao);
        TCadastroSegmentosBO segmentos(conexao);
        TCadastroFabricantesBO fabricantes(conexao);
        // For a status the returned code is the proposal for the next row: after 001 is saved it
        // is 002.
        EXPECT_EQ(statusBO.Inclui(novoStatus("001", "ATIVO")).Codigo, QStringLiteral("002"));
        statusBO.Altera(novoStatus("001", "INATIVO"));
        statusBO.Exclui(QStringLiteral("001"));
        segmentos.Inclui(segmento("001", "VAREJO", true));
        segmentos.Altera(segmento("001", "ATACADO", false));
        segmentos.Exclui(QStringLiteral("001"));
        // A manufacturer's inclusion returns two codes, the one given to the saved row and the one
        // proposed for the next.
        const auto incluido = fabricantes.Inclui(fabricante("ACME"));
        EXPECT_EQ(incluido.Codigo, QStringLiteral("00001"));
        EXPECT_EQ(incluido.Proximo.Codigo, QStringLiteral("00002"));
        TCadfabr f = fabricante("ACME LTDA", "11.222.333/0001-81");
        // The alteration finds its row by this code, which the helper leaves unset.
        f.SetCodfabric(QStringLiteral("00001"));
        fabricantes.Altera(f);
        fabricantes.Exclui(QStringLiteral("00001"));
        if (integra)
            EXPECT_THAT(integracoes(),
                        ElementsAre("CADFABR 00001 A", "CADFABR 00001 E", "CADFABR 00001 I", "CADSEGM 001 A",
                                    "CADSEGM 001 E", "CADSEGM 001 I", "CLASCLI 001 A", "CLASCLI 001 E",
                                    "CLASCLI 001 I"));
        else
            EXPECT_THAT(integracoes(), IsEmpty());
        // Adds the three tables together, so one row left in any of them is noticed before the
        // next pass, which expects 00001 again.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CLASCLI")) + contar("SELECT COUNT(*) FROM CADSEGM")
                      + contar("SELECT COUNT(*) FROM CADFABR"),
                  0);
    }
}

TEST_F(CadastrosClientes, FalhaDepoisDaLinhaNaoDeixaNemALinhaNemAIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    TCadastroStatusClientesBO statusBO(conexao);
    TCadastroSegmentosBO segmentos(conexao);
    TCadastroFabricantesBO fabricantes(conexao);
    statusBO.Inclui(novoStatus("001", "ATIVO"));
    segmentos.Inclui(segmento("001", "VAREJO", true));
    fabricantes.Inclui(fabricante("ACME"));
    // The three inclusions have written integration rows. They are removed here so that the count
    // of 0 at the end covers the failed calls only.
    banco.executar(QStringLiteral("DELETE FROM MVINTEG"));
    falhaNaIntegracao();

    // In each of these calls the trigger fails the integration insert. The exception must reach
    // the caller, and the change to the register's own table must be undone with it.
    EXPECT_THROW(statusBO.Inclui(novoStatus("002", "NOVO")), std::exception);
    EXPECT_THROW(statusBO.Altera(novoStatus("001", "MUDADO")), std::exception);
    EXPECT_THROW(statusBO.Exclui(QStringLiteral("001")), std::exception);
    EXPECT_THROW(segmentos.Inclui(segmento("002", "NOVO", false)), std::exception);
    EXPECT_THROW(segmentos.Altera(segmento("001", "MUDADO", false)), std::exception);
    EXPECT_THROW(fabricantes.Inclui(fabricante("NOVO")), std::exception);
    EXPECT_THROW(fabricantes.Exclui(QStringLiteral("00001")), std::exception);
    // Also after seven failures in a row no transaction may stay active on the shared connection,
    // or the next save would join it.
    EXPECT_EQ(conexao->TransacaoAtiva(), nullptr);

    // One entry shows three results at once: 002 was not added, the name was not changed and 001
    // was not deleted.
    EXPECT_EQ(banco.valor("SELECT LIST(TRIM(CODCLASCLI) || '=' || TRIM(DESCRICAO)) FROM CLASCLI").toString(),
              QStringLiteral("001=ATIVO"));
    // The flag follows the name directly: "VAREJOS" is VAREJO plus S, so the alteration to false
    // was undone as well.
    EXPECT_EQ(banco.valor("SELECT LIST(TRIM(CODSEGMENTO) || '=' || TRIM(DESCRICAO) || RETEMPISCOFINS) FROM CADSEGM")
                  .toString(),
              QStringLiteral("001=VAREJOS"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CADFABR"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MVINTEG"), 0);
}

TEST_F(CadastrosClientes, DuasEstacoesComOMesmoCodigoUmaGravaAOutraFalhaInteira)
{
    ValoresSistema().UsaIntegracao = true;
    // Shortens the wait for a lock, which would otherwise hold up the blocked save further down.
    // It is written before the second connection is created.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
    auto outra = banco.novaConexao();
    TCadastroStatusClientesBO aqui(conexao);
    TCadastroStatusClientesBO ali(outra.get());
    aqui.Inclui(novoStatus("001", "ATIVO"));
    // Both stations see 001 as the highest code and are offered the same 002; a proposal reserves
    // nothing.
    ASSERT_EQ(aqui.ProximoCodigo().Codigo, QStringLiteral("002"));
    ASSERT_EQ(ali.ProximoCodigo().Codigo, QStringLiteral("002"));
    aqui.Inclui(novoStatus("002", "DAQUI"));
    try {
        // The first save of 002 is already complete, so this one fails at the table's key. A
        // status keeps the code it was given and does not move on to a free one.
        ali.Inclui(novoStatus("002", "DALI"));
        ADD_FAILURE() << "the second save of one code went through";
    } catch (const std::exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(), HasSubstr("PRIMARY or UNIQUE KEY"));
    }
    EXPECT_EQ(banco.valor("SELECT TRIM(DESCRICAO) FROM CLASCLI WHERE CODCLASCLI = '002'").toString(),
              QStringLiteral("DAQUI"));
    // The losing save has left no integration row either: there is one row for each status that
    // was stored.
    EXPECT_THAT(integracoes(), ElementsAre("CLASCLI 001 I", "CLASCLI 002 I"));

    // Manufacturers get their code in the save, the highest row locked: a
    // station saving while another's save is under way fails whole; one
    // saving after it gets the next code.
    TCadastroFabricantesBO fabricaAqui(conexao);
    TCadastroFabricantesBO fabricaAli(outra.get());
    fabricaAqui.Inclui(fabricante("PRIMEIRO"));
    // The outer transaction stays open after the inner save, and with it the lock on the highest
    // row. The second station therefore tries in the middle of the first one's save, although both
    // run in one thread.
    conexao->ExecutarEmTransacao([&] {
        fabricaAqui.Inclui(fabricante("DAQUI"));
        try {
            fabricaAli.Inclui(fabricante("DALI"));
            ADD_FAILURE() << "the second station saved beside the first";
        } catch (const std::exception& e) {
            // Caught inside the block on purpose: an exception leaving it would end the first
            // station's transaction as failed and take DAQUI with it.
            EXPECT_THAT(MensagemDe(e).toStdString(), HasSubstr("lock"));
        }
    });
    // By now DAQUI is committed as 00002 and the lock is gone, so the same object that has just
    // failed gets 00003.
    EXPECT_EQ(fabricaAli.Inclui(fabricante("DEPOIS")).Codigo, QStringLiteral("00003"));
    EXPECT_EQ(banco.valor("SELECT LIST(TRIM(CODFABRIC) || '=' || TRIM(DESCRICAO)) FROM CADFABR").toString(),
              QStringLiteral("00001=PRIMEIRO,00002=DAQUI,00003=DEPOIS"));
    // Three manufacturers were stored and three rows written; the attempt with DALI left none.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'CADFABR'"), 3);
}

}  // namespace teste_registers_sales_cadastros_clientes_fabricantes_bo_test
