// The referenced processes register without its window, on a real database:
// the IDs the generator draws, the number refused under its own kind only,
// the documents and registers that keep a process, the checks in their
// order and the period query.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "registers/taxes/cadastro_processo_referenciado_bo.h"
#include "registers/taxes/processoreferenciado_dao.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_cadastro_processo_referenciado_bo_test {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using Campo = TCadastroProcessoReferenciadoBO::Campo;

namespace {

// The tests reach the table in three ways: through the DAO, through a BO tied to one NUM_REG, and
// through plain SQL on banco, which confirms what was really stored.
class Processos : public TesteComConexao {
protected:
    // Fills each column the tests compare but leaves the ID alone, because the insertion draws it
    // from the generator. A test that updates a row must set the ID itself.
    static TProcessoreferenciado novo(const char* NumReg, const char* Numero, QDate Data = QDate(2024, 3, 10))
    {
        TProcessoreferenciado p;
        p.SetNum_reg(QLatin1String(NumReg));
        p.SetNum_proc(QLatin1String(Numero));
        p.SetSec_jud(QStringLiteral("SECAO SP"));
        p.SetVara(QStringLiteral("03"));
        p.SetInd_nat_acao(QStringLiteral("12"));
        p.SetDesc_dec_jud(QStringLiteral("EXCLUSAO DO ICMS"));
        p.SetData(Data);
        return p;
    }
    // "ID NUM_REG NUM_PROC" of every row, by ID.
    QString linhas() const
    {
        // The order is by ID alone, and the same ID can exist under two kinds. Such rows would
        // come in no fixed order, so compare this text only when the IDs differ.
        return banco
            .valor("SELECT LIST(L, ' | ') FROM (SELECT ID || ' ' || NUM_REG || ' ' || NUM_PROC AS L "
                   "FROM PROCESSOREFERENCIADO ORDER BY ID)")
            .toString();
    }
    // The BO is built in place from the raw connection pointer and must not outlive the fixture
    // that owns it. The register code is given once here, and the duplicate check, the use check
    // and the period query then work within that kind.
    TCadastroProcessoReferenciadoBO bo(const QString& NumReg) { return {cn.get(), NumReg}; }
};

TEST_F(Processos, NovoProcessoRecebeOIdDoGeradorEVoltaComTodasAsColunas)
{
    TProcessoreferenciadoDAO dao(cn.get());
    // An empty result is a null pointer and not an empty collection, so callers must test it
    // before use.
    EXPECT_EQ(dao.RetornarLista(), nullptr);
    dao.Inserir(novo("1010", "0001234-55.2019"));
    dao.Inserir(novo("1020", "RFB-77"));
    EXPECT_EQ(linhas(), QStringLiteral("1 1010 0001234-55.2019 | 2 1020 RFB-77"));
    // GEN_ID with a step of 0 reads the generator without moving it. The value 2 after two
    // insertions shows one draw for each, from a generator that both kinds share.
    EXPECT_EQ(banco.valor("SELECT GEN_ID(GEN_PROCESSOREFERENCIADO_ID, 0) FROM RDB$DATABASE").toInt(), 2);

    // The value goes in as the bound parameter :R. Only the 1010 row may return, although the 1020
    // row is in the table too.
    const auto lista = dao.RetornarLista(TCondicaoSQL(QStringLiteral("WHERE NUM_REG = :R"), {{"R", "1010"}}));
    // ASSERT stops the test here, since the lines below dereference the list and read its first
    // item.
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 1);
    const TProcessoreferenciado& p = (*lista)[0];
    EXPECT_EQ(p.GetId(), 1);
    EXPECT_EQ(p.GetSec_jud(), QStringLiteral("SECAO SP"));
    EXPECT_EQ(p.GetVara(), QStringLiteral("03"));
    EXPECT_EQ(p.GetInd_nat_acao(), QStringLiteral("12"));
    EXPECT_EQ(p.GetDesc_dec_jud(), QStringLiteral("EXCLUSAO DO ICMS"));
    EXPECT_EQ(p.GetData(), QDate(2024, 3, 10));
}

TEST_F(Processos, NumeroRepetidoSoERecusadoNoMesmoRegistro)
{
    auto judicial = bo(QStringLiteral("1010"));
    // An empty text means the process was written; a refusal comes back as the message to show.
    ASSERT_EQ(judicial.Inclui(novo("1010", "Abc-1")), QString());
    // Letter case and surrounding blanks do not make a new number.
    EXPECT_EQ(judicial.Inclui(novo("1010", " ABC-1 ")),
              QStringLiteral("Processo  ABC-1  já está cadastrado!\rInforme um novo número de processo ou altere o "
                             "cadastro."));
    // The same number is free under 1020. It gets ID 2, so the refused attempt before it drew
    // nothing from the generator. The first row also keeps the letter case it was typed in.
    EXPECT_EQ(bo(QStringLiteral("1020")).Inclui(novo("1020", "ABC-1")), QString());
    EXPECT_EQ(linhas(), QStringLiteral("1 1010 Abc-1 | 2 1020 ABC-1"));
}

TEST_F(Processos, AlteraEExcluiPeloRegistroEPeloId)
{
    TProcessoreferenciadoDAO dao(cn.get());
    dao.Inserir(novo("1010", "A-1"));
    dao.Inserir(novo("1020", "B-1"));
    // Same ID under the other kind: untouched.
    banco.executar("INSERT INTO PROCESSOREFERENCIADO (NUM_REG, ID, NUM_PROC) VALUES ('1020', 1, 'C-1')");
    // The update is addressed by NUM_REG and ID together. With ID 1 present under both kinds, an
    // update by ID alone would also have changed C-1.
    TProcessoreferenciado p = novo("1010", "A-2", QDate(2023, 1, 5));
    p.SetId(1);
    p.SetVara(QStringLiteral("07"));
    dao.Atualizar(p);
    // Joining a DATE to text makes Firebird write it as day, English month abbreviation and year,
    // hence 05-JAN-2023.
    EXPECT_EQ(banco.valor("SELECT NUM_PROC || ' ' || VARA || ' ' || DATA FROM PROCESSOREFERENCIADO "
                          "WHERE NUM_REG = '1010' AND ID = 1")
                  .toString(),
              QStringLiteral("A-2 07 05-JAN-2023"));
    // Removes C-1, the 1020 row with ID 1. A-2 has the same ID under 1010 and must stay.
    dao.Excluir(QStringLiteral("1020"), 1);
    EXPECT_EQ(linhas(), QStringLiteral("1 1010 A-2 | 2 1020 B-1"));
}

TEST_F(Processos, FalhaDoBancoVemComAOperacaoEODao)
{
    TProcessoreferenciadoDAO dao(cn.get());
    TProcessoreferenciado longo = novo("1010", "A-1");
    // Thirty digits do not fit the number's column, so the failure comes from the database and has
    // to pass through the DAO's own error handling.
    longo.SetNum_proc(QString(30, QLatin1Char('9')));
    // Runs a step and returns the text of what it threw, or an empty text if nothing was thrown. A
    // write that wrongly succeeds therefore fails the StartsWith check instead of passing
    // unnoticed.
    const auto mensagem = [](auto&& Passo) {
        try {
            Passo();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return QString();
    };
    // Only the beginning is compared, because what follows "Motivo: " is the database's own
    // wording.
    EXPECT_THAT(mensagem([&] { dao.Inserir(longo); }).toStdString(),
                StartsWith("Ocorreu um erro ao tentar inserir os dados da TProcessoreferenciadoDAO.\rMotivo: "));
    dao.Inserir(novo("1010", "A-1"));
    longo.SetId(1);
    EXPECT_THAT(mensagem([&] { dao.Atualizar(longo); }).toStdString(),
                StartsWith("Ocorreu um erro ao tentar atualizar os dados da TProcessoreferenciadoDAO.\rMotivo: "));
}

// The statements in sql run in order before the question is asked. The text in caso becomes part
// of the test's name, where GoogleTest accepts only letters, digits and underscores.
struct UsoProcesso {
    const char* caso;
    std::vector<const char*> sql;
    bool emUso;
};

// Joins the database fixture to the parameter, so each case runs as a test of its own with its own
// set-up.
class ProcessoEmUso : public Processos, public ::testing::WithParamInterface<UsoProcesso> {};

TEST_P(ProcessoEmUso, SoSaiQuandoNadaOReferencia)
{
    // This process receives ID 1, the value that the statements of the cases refer to.
    TProcessoreferenciadoDAO(cn.get()).Inserir(novo("1010", "A-1"));
    for (const char* sql : GetParam().sql)
        banco.executar(QLatin1String(sql));
    auto judicial = bo(QStringLiteral("1010"));
    EXPECT_EQ(judicial.EmUso(1), GetParam().emUso);
}

// Branches and operations name the process in a text column, where '1' matches ID 1 and free text
// must simply not match. An invoice counts only with its exclusion flag at 1. A closing in ENCERRA
// counts only with its order: CODPEDIDO 02000077 is the last two digits of PDV 0002 followed by
// CUPOM 000077, and without that order the process is free.
INSTANTIATE_TEST_SUITE_P(
    Casos, ProcessoEmUso,
    ::testing::Values(
        UsoProcesso{"nada", {}, false},
        UsoProcesso{"filial", {"INSERT INTO FILIAIS (CODEMPRESA, IDENTIFICACAOPROCESSOC111) VALUES ('02', '1')"}, true},
        UsoProcesso{"filialOutroProcesso",
                    {"INSERT INTO FILIAIS (CODEMPRESA, IDENTIFICACAOPROCESSOC111) VALUES ('02', 'TEXTO LIVRE')"},
                    false},
        UsoProcesso{"operacao", {"INSERT INTO CDOPERC (CODOPER, IDENTIFICACAOPROCESSOC111) VALUES ('510', '1')"}, true},
        UsoProcesso{"notaComExclusao",
                    {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, FLAGEXCLUIUICMSPISCOFINS, "
                     "IDPROCESSOREFERENCIADO) VALUES ('01', '000010', '1', '510', 1, 1)"},
                    true},
        UsoProcesso{"notaSemExclusao",
                    {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, FLAGEXCLUIUICMSPISCOFINS, "
                     "IDPROCESSOREFERENCIADO) VALUES ('01', '000010', '1', '510', 0, 1)"},
                    false},
        UsoProcesso{"cupomComExclusao",
                    {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV) VALUES ('01', '56', "
                     "'02000077', 1)",
                     "INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, FLAGEXCLUIUICMSPISCOFINS, IDPROCESSOREFERENCIADO) "
                     "VALUES ('01', '0002', '000077', 1, 1)"},
                    true},
        UsoProcesso{"cupomSemPedido",
                    {"INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, FLAGEXCLUIUICMSPISCOFINS, IDPROCESSOREFERENCIADO) "
                     "VALUES ('01', '0002', '000077', 1, 1)"},
                    false}),
    [](const auto& Info) { return std::string(Info.param.caso); });

// numReg decides which fields are required. campo and texto describe the first refusal, with
// Campo::Nenhum and an empty text when the fields are accepted.
struct CasoConferencia {
    const char* caso;
    const char* numReg;
    TCadastroProcessoReferenciadoBO::TCampos campos;
    Campo campo;
    const char* texto;
};

class Conferencia : public ::testing::TestWithParam<CasoConferencia> {};

TEST_P(Conferencia, PrimeiraRecusaNaOrdemDoRegistro)
{
    // The connection is null, so these checks must work from the typed fields alone, without
    // reading the database.
    TCadastroProcessoReferenciadoBO bo(nullptr, QLatin1String(GetParam().numReg));
    // Confere may change what it is given, and the parameter is const, so it works on a copy that
    // can be inspected afterwards.
    auto campos = GetParam().campos;
    const auto recusa = bo.Confere(campos);
    EXPECT_EQ(recusa.campo, GetParam().campo);
    EXPECT_EQ(recusa.Texto, QString::fromUtf8(GetParam().texto));
    if (recusa.campo == Campo::Data) {
        EXPECT_EQ(campos.Data, QString());  // a refused date is emptied
    }
}

using TCampos = TCadastroProcessoReferenciadoBO::TCampos;
// A complete set that the 1010 register accepts; the cases for that kind start from it and spoil
// one or two fields. Natureza is a position in the list, so 0 is a real choice.
const TCampos kJudicial{"0001", "SECAO", "03", 0, "10/03/2024", "EFEITOS"};
// Takes the set by value, so kJudicial never changes and calls can be nested to spoil two fields.
// Membro is a pointer to a QString member, which is why the integer Natureza needs semNatureza.
TCampos com(TCampos c, QString TCampos::*Membro, const char* Valor)
{
    c.*Membro = QString::fromUtf8(Valor);
    return c;
}
// -1 stands for nothing chosen in the list, unlike 0, which is its first entry.
TCampos semNatureza(TCampos c)
{
    c.Natureza = -1;
    return c;
}

// Where two fields are wrong, the earlier check speaks: an empty number is reported before an
// empty vara, and an unchosen nature before a blank date. Blanks alone count as empty. Under 1020
// the section, vara and description may be empty, while the nature and the date are still
// required.
INSTANTIATE_TEST_SUITE_P(
    Casos, Conferencia,
    ::testing::Values(
        CasoConferencia{"judicialAceito", "1010", kJudicial, Campo::Nenhum, ""},
        CasoConferencia{"semNumero", "1010", com(kJudicial, &TCampos::NumProc, "  "), Campo::NumProc,
                        "Informe a identificação do número do processo da ação judicial."},
        CasoConferencia{"semSecao", "1010", com(kJudicial, &TCampos::SecJud, ""), Campo::SecJud,
                        "Informe a identificação da seção judiciária da ação judicial."},
        CasoConferencia{"semVara", "1010", com(kJudicial, &TCampos::Vara, ""), Campo::Vara,
                        "Informe a identificação da vara da ação judicial."},
        CasoConferencia{"semNatureza", "1010", semNatureza(kJudicial), Campo::Natureza,
                        "Informe o indicador da natureza da ação judicial."},
        CasoConferencia{"dataEmBranco", "1010", com(kJudicial, &TCampos::Data, "  /  /    "), Campo::Data,
                        "Data de operação não pode ficar em branco."},
        CasoConferencia{"dataImpossivel", "1010", com(kJudicial, &TCampos::Data, "31/02/2024"), Campo::Data,
                        "Data de operação inválida."},
        CasoConferencia{"semDescricao", "1010", com(kJudicial, &TCampos::Descricao, " "), Campo::Descricao,
                        "Informe a descrição resumida dos efeitos tributários para a ação judicial."},
        CasoConferencia{"numeroAntesDaVara", "1010", com(com(kJudicial, &TCampos::Vara, ""), &TCampos::NumProc, ""),
                        Campo::NumProc, "Informe a identificação do número do processo da ação judicial."},
        CasoConferencia{"administrativoSoNumeroNaturezaEData", "1020", TCampos{"RFB-1", "", "", 2, "10/03/2024", ""},
                        Campo::Nenhum, ""},
        CasoConferencia{"administrativoSemNatureza", "1020", TCampos{"RFB-1", "", "", -1, "", ""}, Campo::Natureza,
                        "Informe o indicador da natureza da ação judicial."},
        CasoConferencia{"administrativoSemData", "1020", TCampos{"RFB-1", "", "", 0, "", ""}, Campo::Data,
                        "Data de operação não pode ficar em branco."}),
    [](const auto& Info) { return std::string(Info.param.caso); });

TEST(NaturezasProcesso, CodigoListaEConsulta)
{
    using B = TCadastroProcessoReferenciadoBO;
    EXPECT_EQ(B::Naturezas(QStringLiteral("1010")).size(), 17);
    EXPECT_EQ(B::Naturezas(QStringLiteral("1020")).size(), 7);
    // The position found for code "12" must lead to the entry that starts with "12 - ", which ties
    // the two functions to the same list.
    const QString doze = B::Naturezas(QStringLiteral("1010")).at(B::IndiceNatureza(QStringLiteral("1010"), "12"));
    EXPECT_TRUE(doze.startsWith(QStringLiteral("12 - ")) && doze.endsWith(QStringLiteral("contribuição.")));
    // The text for the query equals the list entry without its final period for code 12, whereas
    // code 99 keeps its period. Both forms are compared exactly.
    EXPECT_EQ(B::NaturezaConsulta(QStringLiteral("1010"), "12"), doze.chopped(1));
    EXPECT_EQ(B::NaturezaConsulta(QStringLiteral("1010"), "99"), QStringLiteral("99 - Outros."));
    EXPECT_EQ(B::IndiceNatureza(QStringLiteral("1020"), "77"), 0);  // unknown code: the first entry
    // The code is read back from the front of a list entry, before the separator.
    EXPECT_EQ(B::CodigoNatureza(QStringLiteral("06 - Auto de Infração")), QStringLiteral("06"));
}

TEST_F(Processos, PeriodoComAsDuasPontasOuTodosDoRegistro)
{
    TProcessoreferenciadoDAO dao(cn.get());
    // The dates sit right at the edges of the period asked for below, and the 1020 row falls
    // inside it, so only its kind can keep it out.
    dao.Inserir(novo("1010", "JAN", QDate(2024, 1, 31)));
    dao.Inserir(novo("1010", "FEV", QDate(2024, 2, 1)));
    dao.Inserir(novo("1010", "MAR", QDate(2024, 3, 1)));
    dao.Inserir(novo("1020", "OUTRO", QDate(2024, 2, 1)));
    auto judicial = bo(QStringLiteral("1010"));
    // Treats a null list as no rows, so a query that finds nothing shows up as a plain mismatch
    // and not as a crash.
    const auto numeros = [](const std::unique_ptr<TColProcessoreferenciado>& l) {
        QStringList r;
        for (int i = 0; l && i < l->Count(); ++i)
            r << (*l)[i].GetNum_proc();
        return r;
    };
    // Both ends are included: 31 January and 1 February are returned, 1 March is not.
    EXPECT_THAT(numeros(judicial.Filtra(QDate(2024, 1, 31), QDate(2024, 2, 1))), ElementsAre("JAN", "FEV"));
    // Two empty dates drop the period but keep the restriction to the register's own kind.
    EXPECT_THAT(numeros(judicial.Filtra({}, {})), ElementsAre("JAN", "FEV", "MAR"));
    EXPECT_EQ(judicial.Filtra(QDate(2025, 1, 1), QDate(2025, 1, 31)), nullptr);
}

}  // namespace

}  // namespace teste_registers_taxes_cadastro_processo_referenciado_bo_test
