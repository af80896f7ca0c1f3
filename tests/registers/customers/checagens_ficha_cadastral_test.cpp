// The registration sheet's field checks and keyboard entry without the
// window, on a real database: OK's checks in their order, what blocks with
// and without the parameters, the numbers already on other customers'
// sheets, dates and months, states and their city lists, the one-letter
// boxes, the typed-character filters and the window's keys.
#include "core/funcoes/relogio.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_ficha_cadastral.h"
#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/visao_ficha_cadastral_falsa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QDateTime>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_customers_checagens_ficha_cadastral_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Valid numbers (check digits right).
const QString kCpf = u"52998224725"_s;
// A second number, so that one sheet can hold different CPFs for customer and joint debtor. Its
// first check digit: 111444777 weighted 10 down to 2 gives 162, and 1620 mod 11 is 3; with that 3
// added and weights 11 down to 2 the sum is 204, and 2040 mod 11 is 5, hence 35.
const QString kCpf2 = u"11144477735"_s;
// Fourteen digits, the length that tells a CNPJ from an eleven-digit CPF. Another test changes its
// last digit to get a full-length number with a wrong check digit.
const QString kCnpj = u"11222333000181"_s;

// The storage as the checks call it: the import is counted.
class ArmazenamentoFichaFalso : public IArmazenamentoFichaCadastral {
public:
    void PNovaFicha() override {}
    bool AbrirFichasCliente(const QString&) override { return false; }
    bool AbrirFichasCgcCpf(const QString&, const QString&) override { return false; }
    void VincularCliente(const QString&) override {}
    void PAtribuiCampos() override {}
    // Answers yes without any sheet being opened, so the checks under test never see "no sheet"
    // from the storage.
    bool TemFicha() const override { return true; }
    void EditarFicha() override {}
    void FecharFichas() override {}
    bool Pesquisar(const QString&) override { return false; }
    QList<QStringList> LinhasPesquisa() const override { return {}; }
    void SelecionarLinhaPesquisa(int) override {}
    // The single call with an effect, so a test can tell whether leaving the CPF/CNPJ box
    // triggered an import and how many times.
    void ImportarCliente() override { ++importacoes; }
    bool Gravar() override { return false; }
    void PExcluiFicha() override {}
    int importacoes = 0;
};

// One checks object serves the whole test and works on the fixture's view, state and storage.
// Tests change the flags in estado between calls and the next call follows them, so a flag set for
// one step stays on for the later ones.
class ChecagensFichaCadastral : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Today is fixed at 02/01/2027, and the date tests hang on it: 03/01/2027 is tomorrow,
        // 01/2027 the current month and 02/2027 the next one. Changing it means revising those
        // tables.
        relogio::fixar(QDateTime(QDate(2027, 1, 2), QTime(10, 0)));
        // The sheet's table, with the columns the checks read, when the
        // schema does not bring it.
        if (banco.valor(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FICHACADASTRAL'"_s).toInt()
            == 0)
            banco.executar(u"CREATE TABLE FICHACADASTRAL (CODCLIENTE CHAR(8) NOT NULL, CODFICHA INTEGER NOT NULL, "
                           "NOMECLI VARCHAR(60), CGCCPFCLI VARCHAR(18), CPFDEV VARCHAR(14), "
                           "PRIMARY KEY (CODCLIENTE, CODFICHA))"_s);
        banco.executar(u"INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"_s);
        banco.executar(u"INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('MG', 18)"_s);
        // Uberaba goes in before Araxá and with the lower code, so a list that comes out with
        // Araxá first can only have been sorted by name.
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00010', 'UBERABA', 'MG')"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00011', 'ARAXA', 'MG')"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00020', 'SANTOS', 'SP')"_s);
        estado.Opcao = u"I"_s;
        estado.CamposLiberados = true;
        // Created after the base SetUp because it takes the connection's pointer, and after the
        // rows above so that the tables are filled before any check runs.
        checagens = std::make_unique<TChecagensFichaCadastral>(visao, estado, cn.get(), armazenamento);
    }
    // The clock is set through a free function, outside the fixture, so the fixed date is
    // withdrawn here to keep it from reaching other tests.
    void TearDown() override { relogio::fixar({}); }

    // Adds a sheet with just its keys and the two numbers. Without a joint debtor's CPF the column
    // gets an unquoted NULL rather than an empty text. The last two values go in through one arg
    // call, which replaces both marks in a single pass.
    void ficha(const char* CodCliente, int CodFicha, const QString& CgcCpf, const QString& CpfDev = {})
    {
        banco.executar(u"INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, CGCCPFCLI, CPFDEV) VALUES ('%1', %2, '%3', %4)"_s
                           .arg(QLatin1String(CodCliente))
                           .arg(CodFicha)
                           .arg(CgcCpf, CpfDev.isEmpty() ? u"NULL"_s : u"'"_s + CpfDev + u"'"_s));
    }
    void texto(const QString& Controle, const QString& Valor) { visao.textos[Controle] = Valor; }
    // Reads with value(), so asking for a control that was never set gives an empty text and adds
    // no entry to the map.
    QString texto(const QString& Controle) const { return visao.textos.value(Controle); }
    // Leaves a field as the window does: with the key held (13 Enter, 0 Tab
    // or the mouse).
    void sair(const QString& Controle, int Tecla)
    {
        // Set before the call because CampoSaido takes the key from the state, not as an argument.
        // The value stays there afterwards and affects checks called directly later in a test.
        estado.UltimaTecla = Tecla;
        checagens->CampoSaido(Controle);
    }

    VisaoFichaCadastralFalsa visao;
    TEstadoFichaCadastral estado;
    ArmazenamentoFichaFalso armazenamento;
    DialogosRoteirizados dialogos;
    // Declared last so that it is destroyed first, before the view, the state and the storage it
    // works on.
    std::unique_ptr<TChecagensFichaCadastral> checagens;
};

}  // namespace

TEST_F(ChecagensFichaCadastral, AlteracaoSemFichaEscolhidaPedePesquisa)
{
    // In "A" an empty name is read as no customer chosen yet, so the search box is focused. In "I"
    // the same empty name brings the blank-name message, as the next test shows.
    estado.Opcao = u"A"_s;
    texto(u"NomeCli"_s, {});
    EXPECT_FALSE(checagens->FValidaDados());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Pesquise o cliente que deseja alterar."_s));
    EXPECT_EQ(visao.foco, u"PesqCliente"_s);
}

// Every field wrong at once: each OK stops at the first check that fails,
// shows its page and focuses its field; putting that field right lets the
// next one speak.
TEST_F(ChecagensFichaCadastral, OkChecaOsCamposNaOrdemEParaNoPrimeiroQueFalha)
{
    // OK's mode with blocking on, where a bad number refuses instead of just warning. Each value
    // below has one fault: a short number, tomorrow's date, month 13, next month or a day that
    // does not exist.
    estado.Gravando = true;
    estado.BloqCgcInvCli = true;
    texto(u"CGCCPFCLI"_s, u"123"_s);
    texto(u"Dt_Nascimento"_s, u"03/01/2027"_s);
    texto(u"MESRESCLI"_s, u"13"_s);
    texto(u"DataAdmissao"_s, u"132020"_s);
    texto(u"TempoContaCli"_s, u"022027"_s);
    texto(u"TempoContaDev"_s, u"139999"_s);
    texto(u"DtExpDocCli"_s, u"32/01/2020"_s);
    texto(u"DataNascimentoCon"_s, u"03/01/2027"_s);
    texto(u"DataNascDev"_s, u"31/02/2020"_s);
    texto(u"DtExpDocDev"_s, u"03/01/2027"_s);
    texto(u"DtExpRgCon"_s, u"03/01/2027"_s);
    texto(u"CNPJEMP"_s, u"123"_s);
    texto(u"CPFCON"_s, u"123"_s);
    texto(u"CNPJEMPCON"_s, u"123"_s);
    texto(u"CPFDEV"_s, u"123"_s);

    QStringList campos, mensagens;
    QList<QPair<int, int>> paginas;
    // The condition itself runs the checks, and the body reads what the refusal left behind. The
    // cap of 20 is above the 16 wrong fields and ends the loop if a field goes on failing after
    // being put right.
    for (int volta = 0; volta < 20 && !checagens->FValidaDados(); ++volta) {
        const QString campo = visao.foco;
        campos << campo;
        // value(0) gives an empty text when a refusal says nothing, so such a case shows up as a
        // difference in the list instead of an invalid access.
        mensagens << dialogos.textos().value(0);
        const QString pc = visao.pagina == 1 ? u"PcCliente"_s : u"PcDevedor"_s;
        // Pages 1 and 2 have inner tabs, read from PcCliente and PcDevedor; other pages are
        // recorded with -1. The pair (2, 1) is thus the second inner tab of the joint debtor's
        // page.
        paginas << qMakePair(visao.pagina, visao.pagina == 1 || visao.pagina == 2 ? visao.internas.value(pc) : -1);
        dialogos.limpar();
        // Emptying is enough to put most fields right: a blank date passes, and so does a blank
        // CPF or CNPJ whose name is blank too. The name and the customer's CPF/CNPJ are required
        // here, so these two get a real value.
        texto(campo, campo == u"NomeCli"_s ? u"ANA"_s : campo == u"CGCCPFCLI"_s ? kCpf : QString());
        // Without this, a check that refuses without moving the focus would be recorded under the
        // previous field's name.
        visao.foco.clear();
    }
    EXPECT_THAT(campos, ElementsAre(u"NomeCli"_s, u"CGCCPFCLI"_s, u"Dt_Nascimento"_s, u"MESRESCLI"_s,
                                    u"DataAdmissao"_s, u"TempoContaCli"_s, u"TempoContaDev"_s, u"DtExpDocCli"_s,
                                    u"DataNascimentoCon"_s, u"DataNascDev"_s, u"DtExpDocDev"_s, u"DtExpRgCon"_s,
                                    u"CNPJEMP"_s, u"CPFCON"_s, u"CNPJEMPCON"_s, u"CPFDEV"_s));
    EXPECT_THAT(mensagens,
                ElementsAre(u"O nome do cliente não pode ficar em branco."_s, u"CNPJ/CPF Incompleto."_s,
                            u"A data não pode ser maior que a data atual."_s, u"Número de meses inválido."_s,
                            u"Data inválida."_s, u"A Data não pode ser maior que a data atual."_s,
                            u"Data inválida."_s, u"Data Inválida!"_s, u"A data não pode ser maior que a data atual."_s,
                            u"Data Inválida!"_s, u"A data não pode ser maior que a data atual."_s,
                            u"A data não pode ser maior que a data atual."_s, u"CNPJ Incompleto!"_s,
                            u"CPF Incompleto!"_s, u"CNPJ Incompleto!"_s, u"CPF Incompleto!"_s));
    using P = QPair<int, int>;
    // The checks do not run page by page: after the joint debtor's account time they return to
    // page 0 for DtExpDocCli. Grouping them by page would change which message the user meets
    // first.
    EXPECT_THAT(paginas, ElementsAre(P(0, -1), P(0, -1), P(0, -1), P(0, -1), P(0, -1), P(1, 0), P(2, 1), P(0, -1),
                                     P(1, 1), P(2, 0), P(2, 0), P(1, 1), P(0, -1), P(1, 1), P(1, 1), P(2, 0)));
    // Also fails when the loop stopped at its cap with something still wrong.
    EXPECT_TRUE(checagens->FValidaDados());
}

// The customer's CPF/CNPJ under the parameter PARACAD.BloqCgcInvCli, at OK
// (Gravando) and when the box is left with Enter.
TEST_F(ChecagensFichaCadastral, CpfCnpjBrancoInvalidoEIncompletoConformeParametro)
{
    struct Caso {
        QString numero;
        bool bloqueia, gravando, esperado;
        QString mensagem;
        int importacoes;
    };
    // A blank or wrong number warns in every mode but refuses only with both the parameter and
    // Gravando on. A wrong length, 10 or 13 digits, refuses even with the parameter off.
    // 12345678900 has the right length but its check digits should be 09. A good number imports
    // only outside Gravando.
    const Caso casos[] = {
        {{}, false, true, true, u"O Campo CPF/CNPJ não pode ficar em branco !"_s, 0},
        {{}, true, true, false, u"O Campo CPF/CNPJ não pode ficar em branco !"_s, 0},
        {{}, true, false, true, u"O Campo CPF/CNPJ não pode ficar em branco !"_s, 0},
        {u"12345678900"_s, false, true, true, u"CNPJ/CPF inválido."_s, 0},
        {u"12345678900"_s, true, true, false, u"CNPJ/CPF inválido."_s, 0},
        {u"12345678900"_s, false, false, true, u"CNPJ/CPF inválido."_s, 0},
        {u"1234567890"_s, false, false, false, u"CNPJ/CPF Incompleto."_s, 0},
        {u"1234567890123"_s, false, true, false, u"CNPJ/CPF Incompleto."_s, 0},
        {kCpf, true, false, true, {}, 1},
        {kCpf, true, true, true, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString() + (c.bloqueia ? " bloqueia" : "") + (c.gravando ? " gravando" : ""));
        dialogos.limpar();
        armazenamento.importacoes = 0;
        estado.BloqCgcInvCli = c.bloqueia;
        estado.Gravando = c.gravando;
        // Set to true before every call so that the false expected below proves the check reset
        // it.
        estado.ClienteImportado = true;
        texto(u"CGCCPFCLI"_s, c.numero);
        EXPECT_EQ(checagens->CGCCPFCLIExit2(), c.esperado);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(armazenamento.importacoes, c.importacoes);
        EXPECT_FALSE(estado.ClienteImportado);
    }
    // The blank refusal is the "Atenção" box.
    estado.Gravando = false;
    // The loop's last row left blocking on, so with Gravando off this repeats the row that warns
    // and lets go.
    dialogos.limpar();
    texto(u"CGCCPFCLI"_s, {});
    checagens->CGCCPFCLIExit2();
    // An ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Atenção"_s);
}

TEST_F(ChecagensFichaCadastral, CpfCnpjBomRecebeAMascaraDoSeuTipo)
{
    estado.Gravando = true;
    // Eleven digits choose the CPF mask and the fourteen further down the CNPJ one. The second
    // number also shows that an earlier mask is replaced.
    texto(u"CGCCPFCLI"_s, kCpf);
    EXPECT_TRUE(checagens->CGCCPFCLIExit2());
    EXPECT_EQ(visao.mascaras.value(u"CGCCPFCLI"_s), u"!999\\.999\\.999\\-99;0"_s);
    texto(u"CGCCPFCLI"_s, kCnpj);
    EXPECT_TRUE(checagens->CGCCPFCLIExit2());
    EXPECT_EQ(visao.mascaras.value(u"CGCCPFCLI"_s), u"!99\\.999\\.999\\/9999\\-99;0"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// A number on another customer's sheet blocks only under
// PARAFAT.BloqueiaCpfCgc "0"; the customer's own sheet is no duplicate.
TEST_F(ChecagensFichaCadastral, CpfCnpjDeFichaDeOutroClienteBloqueiaConformeParametro)
{
    ficha("00000007", 1, kCpf);
    estado.Gravando = true;
    texto(u"CGCCPFCLI"_s, kCpf);
    // A new customer has no code yet, so there is no own sheet to leave out of the search.
    texto(u"CodCliente"_s, {});

    estado.BloqueiaCpfCgc = true;
    EXPECT_FALSE(checagens->CGCCPFCLIExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma ficha cadastral para este CPF/CNPJ"_s));
    EXPECT_EQ(visao.foco, u"CGCCPFCLI"_s);

    dialogos.limpar();
    // The warning is the same with the parameter off; only the result changes, and the number is
    // kept.
    estado.BloqueiaCpfCgc = false;
    EXPECT_TRUE(checagens->CGCCPFCLIExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma ficha cadastral para este CPF/CNPJ"_s));

    dialogos.limpar();
    estado.BloqueiaCpfCgc = true;
    estado.Opcao = u"A"_s;
    // The matching sheet now belongs to the customer being altered. With blocking on and no
    // message, this shows the sheet was left out of the search, not merely tolerated.
    texto(u"CodCliente"_s, u"00000007"_s);
    EXPECT_TRUE(checagens->CGCCPFCLIExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The joint debtor's CPF is looked for among the joint debtors of other
// customers' sheets, never the sheet being altered nor a customer's number.
TEST_F(ChecagensFichaCadastral, CpfDoDevedorSoConfereFichasDeOutrosClientes)
{
    // Sheet 7 holds the number as joint debtor and sheet 8 as customer. Both are needed: the first
    // gives the duplicate, the second must never count as one.
    ficha("00000007", 1, kCpf2, kCpf);
    ficha("00000008", 1, kCpf);
    estado.Gravando = true;
    estado.BloqueiaCpfCgc = true;
    texto(u"NOMEDEV"_s, u"JOSE"_s);
    texto(u"CPFDEV"_s, kCpf);

    // For customer 9, sheet 7 belongs to somebody else and its joint debtor has this CPF.
    texto(u"CodCliente"_s, u"00000009"_s);
    EXPECT_FALSE(checagens->CPFDEVExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma ficha cadastral para este CPF"_s));
    EXPECT_EQ(visao.pagina, 2);
    EXPECT_EQ(visao.foco, u"CPFDEV"_s);

    dialogos.limpar();
    estado.Opcao = u"A"_s;
    // Sheet 7 is now the customer's own and is left out. Sheet 8 still has the same number, but as
    // the customer's, so the search finds nothing.
    texto(u"CodCliente"_s, u"00000007"_s);
    EXPECT_TRUE(checagens->CPFDEVExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.mascaras.value(u"CPFDEV"_s), u"999\\-999\\-999\\-99;0;_"_s);

    // Without the parameter the warning lets the sheet go.
    estado.BloqueiaCpfCgc = false;
    // Still in "A", but under another customer's code, so sheet 7 counts again.
    texto(u"CodCliente"_s, u"00000009"_s);
    EXPECT_TRUE(checagens->CPFDEVExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma ficha cadastral para este CPF"_s));
}

TEST_F(ChecagensFichaCadastral, ConjugeSemNomeNemCpfPassaComNomeSemCpfAvisa)
{
    estado.Gravando = true;
    // With neither name nor CPF there is no spouse to check, so the blank number raises nothing.
    EXPECT_TRUE(checagens->CPFCONExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    texto(u"NOMECON"_s, u"MARIA"_s);
    // A name makes the CPF expected. With blocking off the blank warning does not stop the check,
    // which goes on to find the empty number invalid as well: two messages, yet the field passes.
    EXPECT_TRUE(checagens->CPFCONExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CPF não pode ser em branco!"_s, u"CPF inválido!"_s));

    dialogos.limpar();
    // With blocking on, the check returns at the first message, so the second is not shown.
    estado.BloqCgcInvCli = true;
    EXPECT_FALSE(checagens->CPFCONExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CPF não pode ser em branco!"_s));
    EXPECT_EQ(visao.pagina, 1);
    EXPECT_EQ(visao.internas.value(u"PcCliente"_s), 1);

    // A CNPJ of the wrong kind: an 11-digit CPF in the employer's box.
    dialogos.limpar();
    estado.BloqCgcInvCli = false;
    texto(u"NOMEEMP"_s, u"FIRMA"_s);
    texto(u"CNPJEMP"_s, kCnpj);
    EXPECT_TRUE(checagens->CNPJEMPExit2());
    // kCnpj with its last digit changed from 1 to 2: the length is right and just the check digit
    // is wrong, so with blocking off it warns and passes. The one message below also shows that
    // the good number before it raised none.
    texto(u"CNPJEMP"_s, u"11222333000182"_s);
    EXPECT_TRUE(checagens->CNPJEMPExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CNPJ inválido!"_s));
}

TEST_F(ChecagensFichaCadastral, DatasAteHojePassamFuturasEInvalidasSaoEsvaziadas)
{
    struct Caso {
        QString texto;
        bool esperado;
        QString mensagem, titulo, fica;
    };
    // Today is the last date accepted. A mask holding only its slashes counts as blank and is left
    // as it is, while a refused date is emptied. Only the impossible date, 30/02, comes with a
    // title on its box.
    const Caso casos[] = {
        {u"02/01/2027"_s, true, {}, {}, u"02/01/2027"_s},
        {u"03/01/2027"_s, false, u"A data não pode ser maior que a data atual."_s, {}, {}},
        {u"  /  /    "_s, true, {}, {}, u"  /  /    "_s},
        {{}, true, {}, {}, {}},
        {u"30/02/2020"_s, false, u"Data Inválida!"_s, u"Atenção"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        dialogos.limpar();
        // Every row uses this one box, setting its text afresh, so an emptied value from the row
        // before does not matter.
        texto(u"DtExpRgCon"_s, c.texto);
        EXPECT_EQ(checagens->DtExpRgConExit2(), c.esperado);
        EXPECT_EQ(texto(u"DtExpRgCon"_s), c.fica);
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            ASSERT_EQ(dialogos.mensagens().size(), 1);
            EXPECT_EQ(dialogos.mensagens()[0].texto, c.mensagem);
            EXPECT_EQ(dialogos.mensagens()[0].titulo, c.titulo);
            EXPECT_EQ(visao.foco, u"DtExpRgCon"_s);
        }
    }
}

TEST_F(ChecagensFichaCadastral, MesesDeAdmissaoContaEResidencia)
{
    struct Caso {
        QString controle, texto;
        bool esperado;
        QString mensagem, fica;
    };
    // An accepted month loses its slash, so "01/2027" stays as "012027", while a blank mask is
    // left untouched. The current month is the last one accepted, and both month 00 and month 13
    // are invalid. The months of residence run from 0 to 12.
    const Caso casos[] = {
        {u"DataAdmissao"_s, u"01/2027"_s, true, {}, u"012027"_s},
        {u"DataAdmissao"_s, u"122026"_s, true, {}, u"122026"_s},
        {u"DataAdmissao"_s, u"/"_s, true, {}, u"/"_s},
        {u"DataAdmissao"_s, u"13/2026"_s, false, u"Data inválida."_s, {}},
        {u"DataAdmissao"_s, u"02/2027"_s, false, u"A Data de admissão não pode ser maior que a data atual."_s, {}},
        {u"TempoContaCli"_s, u"__/____"_s, true, {}, u"__/____"_s},
        {u"TempoContaCli"_s, u"022027"_s, false, u"A Data não pode ser maior que a data atual."_s, {}},
        {u"TempoContaDev"_s, u"05/1999"_s, true, {}, u"051999"_s},
        {u"TempoContaDev"_s, u"00/1999"_s, false, u"Data inválida."_s, {}},
        {u"MESRESCLI"_s, u"12"_s, true, {}, u"12"_s},
        {u"MESRESCLI"_s, u"0"_s, true, {}, u"0"_s},
        {u"MESRESCLI"_s, u"13"_s, false, u"Número de meses inválido."_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.controle + u" "_s + c.texto).toStdString());
        dialogos.limpar();
        texto(c.controle, c.texto);
        // Picks the check that belongs to the row's control. Any name not listed falls to
        // MesResCliExit2, so a row for a new control needs its own branch here.
        const bool r = c.controle == u"DataAdmissao"_s    ? checagens->DataAdmissaoExit2()
                       : c.controle == u"TempoContaCli"_s ? checagens->TempoContaCliExit2()
                       : c.controle == u"TempoContaDev"_s ? checagens->TempoContaDevExit2()
                                                          : checagens->MesResCliExit2();
        EXPECT_EQ(r, c.esperado);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(texto(c.controle), c.fica);
    }
}

// A checked field left with Tab or the mouse waits for OK; with Enter its
// check runs (a read-only date box is skipped).
TEST_F(ChecagensFichaCadastral, CampoSoEChecadoAoSairComEnter)
{
    // Tomorrow's date, refused whenever the check runs, so silence means that it did not run.
    texto(u"Dt_Nascimento"_s, u"03/01/2027"_s);
    sair(u"Dt_Nascimento"_s, 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    visao.SomenteLeitura(u"Dt_Nascimento"_s, true);
    sair(u"Dt_Nascimento"_s, 13);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    visao.SomenteLeitura(u"Dt_Nascimento"_s, false);
    sair(u"Dt_Nascimento"_s, 13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A data não pode ser maior que a data atual."_s));

    // The import counter serves as the witness here, since a good number raises no message whether
    // or not it is checked.
    dialogos.limpar();
    texto(u"CGCCPFCLI"_s, kCpf);
    sair(u"CGCCPFCLI"_s, 0);
    EXPECT_EQ(armazenamento.importacoes, 0);
    sair(u"CGCCPFCLI"_s, 13);
    EXPECT_EQ(armazenamento.importacoes, 1);
}

TEST_F(ChecagensFichaCadastral, EstadosRecusadosEListasDeCidades)
{
    texto(u"UFRESCLI"_s, u"XX"_s);
    sair(u"UFRESCLI"_s, 13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Estado não cadastrado."_s));
    EXPECT_EQ(texto(u"UFRESCLI"_s), QString());
    EXPECT_EQ(visao.foco, u"UFRESCLI"_s);

    dialogos.limpar();
    // The refusal above emptied the box, so leaving it again meets the blank test instead of the
    // unknown-state one.
    sair(u"UFRESCLI"_s, 13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O estado não pode ficar em branco."_s));

    dialogos.limpar();
    texto(u"UFRESCLI"_s, u"MG"_s);
    // The city list is filled with any key but dropped open only with Enter. With 0 the two MG
    // cities are loaded and nothing opens; the exit with 13 further down opens it.
    estado.UltimaTecla = 0;
    EXPECT_TRUE(checagens->UFResCliExit2());
    // The look-up shows the names, by name, and keeps each one's code.
    const auto cidadesMg = visao.cidades.value(u"CODCIDADERESCLI"_s);
    ASSERT_EQ(cidadesMg.size(), 2);
    EXPECT_EQ(cidadesMg[0], qMakePair(u"00011"_s, u"ARAXA"_s));
    EXPECT_EQ(cidadesMg[1].second, u"UBERABA"_s);
    EXPECT_THAT(visao.listasAbertas, IsEmpty());
    sair(u"UFRESCLI"_s, 13);
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"CODCIDADERESCLI"_s));

    // The employer's state is checked only while its city is empty.
    visao.listasAbertas.clear();
    texto(u"UFEMP"_s, u"SP"_s);
    // A filled city is enough to skip the check, whatever state that city is in: 00010 is in MG
    // while the box says SP.
    texto(u"CODCIDADEEMP"_s, u"00010"_s);
    sair(u"UFEMP"_s, 13);
    EXPECT_THAT(visao.listasAbertas, IsEmpty());
    texto(u"CODCIDADEEMP"_s, {});
    // Called directly, yet the list opens, because the exit above left 13 in UltimaTecla.
    EXPECT_TRUE(checagens->UFEMPExit2());
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"CODCIDADEEMP"_s));
    ASSERT_EQ(visao.cidades.value(u"CODCIDADEEMP"_s).size(), 1);
    EXPECT_EQ(visao.cidades.value(u"CODCIDADEEMP"_s)[0].second, u"SANTOS"_s);

    // The joint debtor's list only in insert or edit with no city chosen.
    visao.listasAbertas.clear();
    texto(u"UFRESDEV"_s, u"SP"_s);
    texto(u"CODCIDADEDEV"_s, u"00020"_s);
    EXPECT_TRUE(checagens->UFRESDEVExit2());
    EXPECT_THAT(visao.listasAbertas, IsEmpty());
    texto(u"UFRESDEV"_s, {});
    // Leaving the state empty also clears the city chosen under it, so no city remains without its
    // state.
    sair(u"UFRESDEV"_s, 0);
    EXPECT_EQ(texto(u"CODCIDADEDEV"_s), QString());
    texto(u"UFRESDEV"_s, u"SP"_s);
    // UltimaTecla is 0 at this point and the list still opens: here it depends on the empty city
    // and not on Enter, unlike the customer's own state.
    EXPECT_TRUE(checagens->UFRESDEVExit2());
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"CODCIDADEDEV"_s));
}

TEST_F(ChecagensFichaCadastral, CaixasDeUmaLetraEscolhemOItemDaLista)
{
    // The letter in parentheses links an item to its one-letter box. The identity item has a space
    // after its letter, so the match must not depend on the closing parenthesis coming right after
    // it.
    visao.itens[u"DOCUMENTOCLI"_s] = {u"(H) CARTEIRA DE HABILITAÇÃO"_s, u"(I ) CARTEIRA DE IDENTIDADE"_s,
                                      u"(C) CARTEIRA PROFISSIONAL"_s,   u"(P) PASSAPORTE"_s,
                                      u"(R) REGISTRO CONSELHO CLASSE"_s, u"(E) REGISTRO DE ESTRANGEIRO"_s};
    visao.itens[u"EstadoCivilCli"_s] = {u"(S) SOLTEIRO"_s, u"(C) CASADO"_s, u"(V) VIÚVO"_s, u"(D) DISQUITADO"_s,
                                        u"(O) OUTROS"_s};
    // An earlier choice, Passaporte, so that the -1 below shows typing dropped it.
    visao.indices[u"DOCUMENTOCLI"_s] = 3;
    visao.Focar(u"EdTipoDoc"_s);
    // Typing only clears the old choice; the new item is picked when the box is left. The
    // lower-case h then finds "(H)", item 0, and the focus moves on to the issuing body.
    EXPECT_TRUE(checagens->CaractereDigitado(u"EdTipoDoc"_s, u"h"_s));
    EXPECT_EQ(visao.Indice(u"DOCUMENTOCLI"_s), -1);
    texto(u"EdTipoDoc"_s, u"h"_s);
    sair(u"EdTipoDoc"_s, 0);
    EXPECT_EQ(visao.Indice(u"DOCUMENTOCLI"_s), 0);
    EXPECT_EQ(visao.foco, u"ORGAOEMISSORCLI"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Backspace in one box and a letter outside the list in the other are both refused with a
    // message, while Enter is let through silently. That is why three keys give two messages.
    EXPECT_FALSE(checagens->CaractereDigitado(u"EdTipoDoc"_s, u"\b"_s));
    EXPECT_FALSE(checagens->CaractereDigitado(u"EdCivil"_s, u"x"_s));
    EXPECT_TRUE(checagens->CaractereDigitado(u"EdCivil"_s, u"\r"_s));
    // The trailing spaces that pad the lines belong to the expected text, and an editor that trims
    // them inside these literals breaks the comparison.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Tipo de documento inválido !      \r"
                            "                                  \r"
                            "Válidos:                          \r"
                            "[ H ] CARTEIRA DE HABILITAÇÃO     \r"
                            "[ I ] CARTEIRA DE IDENTIDADE      \r"
                            "[ C ] CARTEIRA PROFISSIONAL       \r"
                            "[ P ] PASSAPORTE                  \r"
                            "[ R ] REGISTRO CONSELHO CLASSE    \r"
                            "[ E ] REGISTRO DE ESTRANGEIRO     "_s,
                            u"Tipo de Estado civil inválido ! \r"
                            "                                \r"
                            "Válidos:                        \r"
                            "[ S ] SOLTEIRO                  \r"
                            "[ C ] CASADO                    \r"
                            "[ V ] VIÚVO                     \r"
                            "[ D ] DISQUITADO                \r"
                            "[ O ] OUTROS                    "_s));

    // An empty box left with Enter drops its list; a chosen item puts its
    // letter in the box; the lists themselves take Backspace alone.
    texto(u"EdCivil"_s, {});
    sair(u"EdCivil"_s, 13);
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"EstadoCivilCli"_s));
    // Item 2 is "(V) VIÚVO", so leaving the list writes V: the link between box and list works in
    // both directions.
    visao.indices[u"EstadoCivilCli"_s] = 2;
    sair(u"EstadoCivilCli"_s, 0);
    EXPECT_EQ(texto(u"EdCivil"_s), u"V"_s);
    EXPECT_FALSE(checagens->CaractereDigitado(u"EstadoCivilCli"_s, u"c"_s));
    EXPECT_TRUE(checagens->CaractereDigitado(u"EstadoCivilCli"_s, u"\b"_s));
}

TEST_F(ChecagensFichaCadastral, FiltrosDosCaracteresDigitados)
{
    struct Caso {
        QString controle, texto;
        bool aceito;
    };
    // Similar boxes differ on purpose in this table: "(" is taken by the customer's phone but not
    // by a reference's, and the account number takes a small x but not a capital one. Backspace
    // passes in the CPF box, where "-" does not, and the name takes even "%".
    const Caso casos[] = {
        {u"CEPRESCLI"_s, u"5"_s, true},       {u"CEPRESCLI"_s, u"a"_s, false},
        {u"CPFDEV"_s, u"-"_s, false},         {u"TELEFONEREF1"_s, u"("_s, false},
        {u"TELEFONECLI"_s, u"("_s, true},     {u"RENDACON"_s, u","_s, false},
        {u"UFRESCLI"_s, u"s"_s, true},        {u"UFRESCLI"_s, u"1"_s, false},
        {u"ORGAOEMISSORCLI"_s, u"["_s, true}, {u"ORGAOEMISSORCLI"_s, u" "_s, false},
        {u"CONTACLI"_s, u"x"_s, true},        {u"CONTACLI"_s, u"X"_s, false},
        {u"CONTACLI"_s, u"-"_s, true},        {u"CODAGENCIACLI"_s, u"/"_s, false},
        {u"CPFDEV"_s, u"\b"_s, true},         {u"NomeCli"_s, u"%"_s, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(checagens->CaractereDigitado(c.controle, c.texto), c.aceito)
            << c.controle.toStdString() << " " << c.texto.toStdString();
}

TEST_F(ChecagensFichaCadastral, TelefonesEmDigitosAoEntrarFormatadosAoSair)
{
    texto(u"CELULARCLI"_s, u"(11)98765-4321"_s);
    // Entering strips the punctuation so the number is edited as plain digits; leaving puts it
    // back, with eleven digits split as two, five and four.
    checagens->CampoEntrado(u"CELULARCLI"_s);
    EXPECT_EQ(texto(u"CELULARCLI"_s), u"11987654321"_s);
    sair(u"CELULARCLI"_s, 13);
    EXPECT_EQ(texto(u"CELULARCLI"_s), u"(11)98765-4321"_s);
}

TEST_F(ChecagensFichaCadastral, CpfCnpjSomenteLeituraNaAlteracaoAvisaNaBarra)
{
    estado.Opcao = u"A"_s;
    // A mask is set first so that the empty one expected after entering shows it was removed.
    visao.mascaras[u"CGCCPFCLI"_s] = u"!999\\.999\\.999\\-99;0"_s;
    visao.SomenteLeitura(u"CGCCPFCLI"_s, true);
    checagens->CampoEntrado(u"CGCCPFCLI"_s);
    EXPECT_TRUE(visao.statusAmarelo);
    EXPECT_EQ(visao.status[1],
              u"O CNPJ/CPF não pode ser alterado, pois exitem movimentações para este cliente."_s);
    EXPECT_EQ(visao.mascaras.value(u"CGCCPFCLI"_s), QString());
    // Leaving takes back both the colour and the text, so the notice does not stay on the bar for
    // the next field.
    sair(u"CGCCPFCLI"_s, 0);
    EXPECT_FALSE(visao.statusAmarelo);
    EXPECT_EQ(visao.status[1], QString());
}

TEST_F(ChecagensFichaCadastral, GruposDeOpcoesAlcancadosDoCampoAnterior)
{
    // Leaving the district with Enter goes to the residence group and marks Própria; the same exit
    // with 0 marks Alugada.
    sair(u"BAIRRORESCLI"_s, 13);
    EXPECT_EQ(visao.foco, u"TipoResCli"_s);
    EXPECT_EQ(texto(u"TipoResCli"_s), u"Própria"_s);
    sair(u"BAIRRORESCLI"_s, 0);
    EXPECT_EQ(texto(u"TipoResCli"_s), u"Alugada"_s);

    visao.foco.clear();
    // With Shift held the joint debtor's mother's name does not send the focus forward, which
    // would undo a step backwards. The employer's name still does, as the next exit shows.
    visao.teclasPressionadas.insert(Qt::Key_Shift);
    sair(u"NOMEMAEDEV"_s, 0);
    EXPECT_EQ(visao.foco, QString());
    sair(u"NOMEEMP"_s, 0);
    EXPECT_EQ(visao.foco, u"TIPOSERVICOCLI"_s);
    EXPECT_EQ(texto(u"TIPOSERVICOCLI"_s), u"Privada"_s);
    sair(u"TIPOSERVICOCLI"_s, 0);
    EXPECT_EQ(visao.foco, u"EMAILCLI"_s);
    // One accepted letter in this box is enough to move the focus on, without the box being left.
    checagens->CaractereDigitado(u"UFDEV"_s, u"A"_s);
    EXPECT_EQ(visao.foco, u"ORGAOEMISSORDEV"_s);

    // Released so that the exit below is tested without Shift.
    visao.teclasPressionadas.clear();
    texto(u"TELEFONERESDEV"_s, u"1133334444"_s);
    sair(u"TELEFONERESDEV"_s, 13);
    EXPECT_EQ(visao.foco, u"TIPOTELRESDEV"_s);
    EXPECT_EQ(texto(u"TIPOTELRESDEV"_s), u"Residencial"_s);
}

// The last field of a step runs the next step once, from its own step only.
TEST_F(ChecagensFichaCadastral, UltimoCampoDoPassoVaiAoProximo)
{
    // Gives the fake button the effect of the real step: page 1, first inner tab. Without it the
    // view would stay on page 0 and the second exit below would count as leaving the step again.
    visao.Cliques[u"ProxPasso"_s] = [this] { visao.MostrarPagina(1, 0); };
    sair(u"OUTRASRENDASCLI"_s, 0);
    EXPECT_THAT(visao.cliques, ElementsAre(u"ProxPasso"_s));
    EXPECT_EQ(visao.foco, u"NOMEREF1"_s);
    // The page has already changed, so this exit does not press the button a second time;
    // otherwise one Enter could skip a whole step.
    sair(u"OUTRASRENDASCLI"_s, 13);
    EXPECT_THAT(visao.cliques, ElementsAre(u"ProxPasso"_s));
    // The recorded clicks are still the single one from before, so leaving RefComercial3 with this
    // key on page 1 does not advance.
    estado.UltimaTecla = 38;
    checagens->CampoSaido(u"RefComercial3"_s);
    EXPECT_THAT(visao.cliques, ElementsAre(u"ProxPasso"_s));
}

TEST_F(ChecagensFichaCadastral, TeclasDaJanela)
{
    // Enter moves on, and from the other incomes to the next step when the
    // name and the CPF/CNPJ are typed.
    visao.Focar(u"NomeCli"_s);
    EXPECT_TRUE(checagens->TeclaJanela(Qt::Key_Return, false));
    EXPECT_EQ(estado.UltimaTecla, 13);
    EXPECT_THAT(visao.movimentos, ElementsAre(1));
    // The name and the number are still empty, so Enter is a plain move forward here. Once both
    // are filled in, the same field presses the next-step button instead of moving.
    visao.Focar(u"OUTRASRENDASCLI"_s);
    checagens->TeclaJanela(Qt::Key_Return, false);
    EXPECT_THAT(visao.movimentos, ElementsAre(1, 1));
    texto(u"NomeCli"_s, u"ANA"_s);
    texto(u"CGCCPFCLI"_s, kCpf);
    // The keypad's Enter is used here and the main one above; both must behave alike.
    checagens->TeclaJanela(Qt::Key_Enter, false);
    EXPECT_THAT(visao.cliques, ElementsAre(u"ProxPasso"_s));
    EXPECT_EQ(visao.foco, u"NOMEREF1"_s);

    // The up arrow goes back and is swallowed, except in the grid and the
    // joint debtor's phone type.
    EXPECT_TRUE(checagens->TeclaJanela(Qt::Key_Up, false));
    // The up arrow leaves its own value in UltimaTecla, different from Enter's 13, so a field left
    // this way does not run the checks that wait for Enter.
    EXPECT_EQ(estado.UltimaTecla, 12);
    visao.Focar(u"TIPOTELRESDEV"_s);
    // False hands the key back to the control, which needs it to change its own option. The list
    // of moves still has a single -1, from the press before.
    EXPECT_FALSE(checagens->TeclaJanela(Qt::Key_Up, false));
    EXPECT_THAT(visao.movimentos, ElementsAre(1, 1, -1));

    // Function keys click enabled buttons only.
    visao.cliques.clear();
    // F3 belongs to this button, so its press leaves no trace between those of F2 and F8.
    visao.Habilitar(u"BtAlt"_s, false);
    checagens->TeclaJanela(Qt::Key_F2, false);
    checagens->TeclaJanela(Qt::Key_F3, false);
    checagens->TeclaJanela(Qt::Key_F8, false);
    EXPECT_THAT(visao.cliques, ElementsAre(u"BtInc"_s, u"Pesquisar"_s));

    // Esc: Voltar in the search view, else Cancelar, else the window closes.
    visao.cliques.clear();
    // The same key is pressed three times with one condition removed each time: first the search
    // panel is visible, then it is hidden, then the cancel button is disabled too. The order
    // matters, as a cancel tested first would win inside the search view.
    checagens->TeclaJanela(Qt::Key_Escape, false);
    visao.Mostrar(u"PnPesq"_s, false);
    checagens->TeclaJanela(Qt::Key_Escape, false);
    visao.Habilitar(u"btCancel"_s, false);
    checagens->TeclaJanela(Qt::Key_Escape, false);
    EXPECT_THAT(visao.cliques, ElementsAre(u"Voltar"_s, u"btCancel"_s));
    EXPECT_TRUE(visao.fechada);
}

TEST_F(ChecagensFichaCadastral, ParametrosLidosAoCriarATela)
{
    // CarregarParametros takes no connection as argument, so this object is set up first and kept
    // alive until the reading is done.
    ConexaoDosParametros parametros;
    banco.executar(u"UPDATE PARACAD SET BLOQCGCINVCLI = 'S', MASCARATELEFONE = 'X'"_s);
    // The stored number has the opposite sense of the flag: 1 gives false, and 0 is the value that
    // blocks. BLOQCGCINVCLI is direct, with 'S' giving true.
    banco.executar(u"UPDATE PARAFAT SET BLOQUEIACPFCGC = 1"_s);
    // A fresh state, so the values checked come from the reading and not from what the fixture
    // set.
    TEstadoFichaCadastral e;
    TChecagensFichaCadastral::CarregarParametros(e);
    EXPECT_TRUE(e.BloqCgcInvCli);
    EXPECT_FALSE(e.BloqueiaCpfCgc);
    EXPECT_EQ(e.MascaraTelefone, u"X"_s);
}

TEST_F(ChecagensFichaCadastral, DataGuardadaComoOitoDigitos)
{
    // Day, month and year in that order, with zeros filling day and month: 5 March 2020 becomes
    // 05032020. A null value gives an empty text, not a row of zeros.
    EXPECT_EQ(TChecagensFichaCadastral::FretornaData(QDate(2020, 3, 5)), u"05032020"_s);
    EXPECT_EQ(TChecagensFichaCadastral::FretornaData(QVariant()), QString());
}

}  // namespace teste_registers_customers_checagens_ficha_cadastral_test
