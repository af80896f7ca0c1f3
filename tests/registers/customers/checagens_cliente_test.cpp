// The customer register's general and field checks without the window, on a
// real database: credit limit, phone and the search by phone, country,
// foreign document, the keys the fields take, the code, the CNPJ/CPF with
// its duplicates rule, the dates, the state registration and the mobile.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_gerais_cliente.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_checagens_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Code of the Enter key as the checks read it from estado.UltimaTecla. Tests store it there to
// play a user leaving a field with Enter; 0 stands for a check with no key behind it, as in the
// save's chain.
constexpr int kEnter = 13;

// The form's side of the checks, recorded.
class PortaFalsa : public IPortaCadClie {
public:
    // The code is written into the record after a space, so one comparison such as "PMostraDados
    // 00000002" proves both the call and its argument. The calls share one list, which also lets a
    // test check their order.
    void PMostraDados(const QString& CodCliente) override { chamadas << u"PMostraDados "_s + CodCliente; }
    void PTestaPermissao() override { chamadas << u"PTestaPermissao"_s; }
    void PCamposEnabled() override { chamadas << u"PCamposEnabled"_s; }
    void PCamposNaoEnabled() override { chamadas << u"PCamposNaoEnabled"_s; }
    void PExclui() override { chamadas << u"PExclui"_s; }
    void PExecutaOpcao() override { chamadas << u"PExecutaOpcao"_s; }
    void Voltacons() override { chamadas << u"Voltacons"_s; }
    // The filter and the text are joined into one entry, so a search by number reads
    // "AbrirPesquisa CNPJ/CPF 52998224725" and shows that the bare digits were passed, not the
    // masked text.
    void AbrirPesquisa(const QString& Filtro, const QString& Texto) override
    {
        chamadas << u"AbrirPesquisa "_s + Filtro + u' ' + Texto;
    }
    // Plays a supplier register with one supplier, 000010, whose number is fornecedorCpf. The
    // comparison is on bare digits, so a test must set the number without dots or dash. The query
    // is not recorded, so exact comparisons of chamadas need not list it.
    QString FVerificaCPFCNPJFornecedor(const QString& Digitos) override
    {
        return Digitos == fornecedorCpf ? u"000010"_s : QString();
    }
    void CodFornecExit() override { chamadas << u"CodFornecExit"_s; }
    // Keeps just the last mask asked for, true for CNPJ, and stays out of chamadas so that tests
    // comparing the whole call list are not disturbed by it.
    void DefinirMascaraDocumento(bool Cnpj) override { cnpj = Cnpj; }
    bool FVerificaCidadeSemCodMunicipio(const QString& Codigo, int Tipo) override
    {
        return semMunicipio.contains(Codigo);
    }
    // Answers like a search closed without a choice: it returns false and leaves both output
    // references untouched, so a blank supplier code stays blank after it.
    bool PesquisarFornecedor(QString& CodFornec, QString& Nome) override
    {
        chamadas << u"PesquisarFornecedor"_s;
        return false;
    }
    // Stores the question and the customers offered, then gives the answer prepared in
    // respostaLista. A test can therefore check the wording, the list and the effect of a yes or a
    // no without a window.
    bool ConfirmarListaClientes(const QString& Texto, const QList<QPair<QString, QString>>& Clientes) override
    {
        pergunta = Texto;
        listados = Clientes;
        return respostaLista;
    }

    // Calls in the order they arrived. A test that reuses the port for a second step clears this
    // list first, otherwise the earlier entries would break its exact comparison.
    QStringList chamadas;
    QString fornecedorCpf;
    bool cnpj = false;
    QString pergunta;
    QList<QPair<QString, QString>> listados;
    bool respostaLista = true;
    QStringList semMunicipio;
};

// Base for the tests of the checks. The view, the state and the port are members, so googletest
// gives each test new ones, while the checkers are built inside the tests around them. The
// database helper and the connection come from the parent fixture.
class Checagens : public TesteComConexao {
protected:
    // The parent runs first because it prepares the database. The parameters instance is then
    // dropped, so that values read in an earlier test cannot answer for this one. The two texts
    // make the default customer a natural person from SP; tests of companies or foreign customers
    // overwrite them.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        visao.textos[u"Estado"_s] = u"SP"_s;
        visao.textos[u"CodTipoPes"_s] = u"F"_s;
    }
    // Reverse order of the set-up: the parameters instance goes before the parent takes its part
    // down, so it does not outlive the test that filled it.
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    // Marks a field of the customer routine as required. MATCHING on routine and field updates an
    // existing row instead of adding a second one, so a test may call this whatever the database
    // already holds. Tests call it after building a checker and expect the next check to obey it.
    // The name is the setting's, which can differ from the form's: TELEFONE governs Fone, STATUS
    // governs CodClasCli.
    void obrigatorio(const char* Campo)
    {
        banco.executar(u"UPDATE OR INSERT INTO CAMPOSOBRIGATORIOS (ROTINA, CAMPO, OBRIGATORIO) "
                       u"VALUES ('CLIENTE', '%1', 1) MATCHING (ROTINA, CAMPO)"_s
                           .arg(QLatin1String(Campo)));
    }
    // Changes a parameter row and drops the shared instance, so the next reader builds a new one
    // from the changed row. Running the SQL alone could leave a checker working with the values
    // read before.
    void parametros(const QString& Sql)
    {
        banco.executar(Sql);
        TParametrosBO::destruirInstancia();
    }
    // Adds a customer whose name follows from the code, so 00000001 is called "CLIENTE 00000001",
    // which the duplicates test relies on. Number and phone are given as digits without a mask. By
    // default the customer is active and has an empty phone.
    void cliente(const char* Codigo, const char* Cpf, const char* Ativo = "S", const char* Fone = "")
    {
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ATIVO, FONE) VALUES ('%1', 'CLIENTE %1', "
                       u"'%2', '%3', '%4')"_s.arg(QLatin1String(Codigo), QLatin1String(Cpf), QLatin1String(Ativo),
                                                  QLatin1String(Fone)));
    }

    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    PortaFalsa porta;
    // Find-by-phone switch handed to the general checks. They work on this very variable: a test
    // can turn it on after the checker is built, and a successful search turns it off here.
    bool buscaPorFone = false;
};

// --- General checks ----------------------------------------------------------

TEST_F(Checagens, LimiteDeCreditoZeroNegativoETextoQueNaoConverte)
{
    // One round of the credit limit check: whether the field is required, the text typed, the
    // expected result, the message or null when no dialog may appear, and the text the field must
    // hold afterwards.
    struct Caso {
        bool obrigatorio;
        const char* texto;
        bool aceito;
        const char* mensagem;
        const char* textoFinal;
    };
    // A text that does not convert counts as zero. So "abc" becomes "0" and passes while the field
    // is optional, but is refused when it is required, because zero is not greater than zero. One
    // cent below zero is refused and reset to "0"; one cent above satisfies the required field.
    // Accepted amounts keep the format they were typed in.
    const Caso casos[] = {
        {false, "0", true, nullptr, "0"},
        {false, "1.500,00", true, nullptr, "1.500,00"},
        {false, "-0,01", false, "Limite de crédito não pode ser menor que zero.", "0"},
        {false, "abc", true, nullptr, "0"},
        {true, "0", false, "O limite de crédito deve ser maior que zero.", "0"},
        {true, "abc", false, "O limite de crédito deve ser maior que zero.", "0"},
        {true, "0,01", true, nullptr, "0,01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The rounds share one database, so a required flag set by an earlier round must be
        // cleared before this one decides whether to set it again.
        banco.executar("UPDATE CAMPOSOBRIGATORIOS SET OBRIGATORIO = 0");
        if (c.obrigatorio)
            obrigatorio("LIMITECREDITO");
        // Created anew in each round, so the texts compared below belong to this round's check
        // alone.
        DialogosRoteirizados dialogos;
        TChecagensGeraisCliente checagens(visao, estado, porta, cn.get(), buscaPorFone);
        visao.textos[u"LimiteCredito"_s] = QString::fromUtf8(c.texto);
        // Set again in each round, since a refusal leaves 0 here. Without it the later assertion
        // that the refusal cleared the key could pass on a leftover value.
        estado.UltimaTecla = kEnter;
        EXPECT_EQ(checagens.FValidaLimiteCredito(), c.aceito);
        EXPECT_EQ(visao.textos.value(u"LimiteCredito"_s), QString::fromUtf8(c.textoFinal));
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.foco, u"LimiteCredito"_s);
            EXPECT_EQ(estado.UltimaTecla, 0);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
}

TEST_F(Checagens, TelefoneCurtoEmBrancoEObrigatorio)
{
    DialogosRoteirizados dialogos;
    TChecagensGeraisCliente checagens(visao, estado, porta, cn.get(), buscaPorFone);
    // Seven digits, one short of the minimum of eight.
    visao.textos[u"Fone"_s] = u"1234567"_s;
    EXPECT_FALSE(checagens.FValidaTelefone());
    EXPECT_EQ(visao.foco, u"Fone"_s);
    // A blank phone passes until the setting asks for it. The same blank text is checked on both
    // sides of the change, so the setting alone explains the different result.
    visao.textos[u"Fone"_s] = QString();
    EXPECT_TRUE(checagens.FValidaTelefone());
    obrigatorio("TELEFONE");
    EXPECT_FALSE(checagens.FValidaTelefone());
    visao.textos[u"Fone"_s] = u"1133334444"_s;
    EXPECT_TRUE(checagens.FValidaTelefone());
    // An accepted phone is also rewritten with its mask: 1133334444 becomes (11)3333-4444. The
    // field's text after the check is therefore not always the text typed.
    EXPECT_EQ(visao.textos.value(u"Fone"_s), u"(11)3333-4444"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Telefone precisa ter no mínimo 8 dígitos.", "Telefone não pode ficar em branco."));
}

TEST_F(Checagens, BuscaPorTelefoneSoAchaONumeroIgual)
{
    // This stored phone contains the number searched for, 1133334444, but has 55 in front. A
    // search by part of the number would find this customer; the test demands equality.
    cliente("00000001", "", "S", "551133334444");
    DialogosRoteirizados dialogos;
    TChecagensGeraisCliente checagens(visao, estado, porta, cn.get(), buscaPorFone);
    estado.Opcao = u"C"_s;
    buscaPorFone = true;
    visao.textos[u"Fone"_s] = u"1133334444"_s;
    // In search mode the check returns false whether or not a customer is found. Here the false
    // comes with a message and an emptied field; further down it comes with the customer shown and
    // no message.
    EXPECT_FALSE(checagens.FValidaTelefone());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Cliente não cadastrado com este telefone."));
    EXPECT_EQ(dialogos.mensagens().first().titulo, u"Alerta"_s);
    EXPECT_EQ(visao.textos.value(u"Fone"_s), QString());
    EXPECT_THAT(porta.chamadas, IsEmpty());

    cliente("00000002", "", "S", "1133334444");
    // The failed search emptied the field, so the number is typed again. The switch is not
    // touched: the failed search must have left it on for the next call to search at all.
    visao.textos[u"Fone"_s] = u"1133334444"_s;
    EXPECT_FALSE(checagens.FValidaTelefone());
    EXPECT_THAT(porta.chamadas, ElementsAre("PMostraDados 00000002", "PTestaPermissao"));
    EXPECT_FALSE(buscaPorFone);
    for (const char* c : {"Fone", "Dt_Cadastro", "LimiteCredito", "Dt_ValCad"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;

    // Without the option, or in consultation after F7, the number is only checked.
    porta.chamadas.clear();
    // The switch is on again, but with key 118 (F7) as the last key the check must not search. The
    // empty call list proves that the true result came from plain validation.
    buscaPorFone = true;
    estado.UltimaTecla = 118;
    EXPECT_TRUE(checagens.FValidaTelefone());
    EXPECT_THAT(porta.chamadas, IsEmpty());
}

TEST_F(Checagens, NomeFantasiaPaisEDocumentoEstrangeiro)
{
    // Country codes have four digits in the register, so "76" has to be padded to "0076" before
    // the lookup can find it. "77" has no row and is emptied.
    banco.executar("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('0076', 'ANTIGUA')");
    DialogosRoteirizados dialogos;
    TChecagensGeraisCliente checagens(visao, estado, porta, cn.get(), buscaPorFone);
    EXPECT_TRUE(checagens.FValidaNomeFantasiaObrigatorio());
    obrigatorio("NOMEFANTASIA");
    // Starts from the other tab, so that the return to "Dados Iniciais" shows the failed check
    // bringing its field into view.
    visao.aba = u"Complementares"_s;
    EXPECT_FALSE(checagens.FValidaNomeFantasiaObrigatorio());
    EXPECT_EQ(visao.aba, u"Dados Iniciais"_s);

    EXPECT_TRUE(checagens.FValidaPais());
    visao.textos[u"CodPais"_s] = u"76"_s;
    EXPECT_TRUE(checagens.FValidaPais());
    EXPECT_EQ(visao.textos.value(u"CodPais"_s), u"0076"_s);
    EXPECT_EQ(visao.textos.value(u"MostraPais"_s), u"ANTIGUA"_s);
    visao.textos[u"CodPais"_s] = u"77"_s;
    EXPECT_FALSE(checagens.FValidaPais());
    EXPECT_EQ(visao.textos.value(u"CodPais"_s), QString());

    // Walks the limit of the rule: blank is accepted, five characters are refused and six are
    // accepted. The order matters, because the valid "AB1234" of the last round is what lets the
    // exit below move on to the next tab.
    for (const auto& [doc, aceito] : {std::pair{"", true}, {"AB123", false}, {"AB1234", true}}) {
        visao.textos[u"DocEstrangeiro"_s] = QString::fromLatin1(doc);
        EXPECT_EQ(checagens.FValidaDocEstrangeiro(), aceito) << doc;
    }
    estado.UltimaTecla = kEnter;
    checagens.DocEstrangeiroExit();
    EXPECT_EQ(visao.aba, u"Complementares"_s);
    EXPECT_EQ(visao.foco, u"CodClasCli"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre("O campo Nome Fantasia não pode ficar em branco.",
                                               "Código não cadastrado.",
                                               "Número do documento estrangeiro deve possuir mais de 5 caracteres."));
}

TEST_F(Checagens, CaracteresDeArquivoEFiltrosDeTecla)
{
    DialogosRoteirizados dialogos;
    TChecagensGeraisCliente checagens(visao, estado, porta, cn.get(), buscaPorFone);
    visao.textos[u"Contato"_s] = u"JOSE <GERENTE>"_s;
    visao.aba = u"Complementares"_s;
    EXPECT_FALSE(checagens.FValidaContato());
    EXPECT_EQ(visao.aba, u"Dados Iniciais"_s);
    EXPECT_EQ(visao.foco, u"Contato"_s);
    // The trade name was never filled in, so this passes without a dialog. The count below then
    // shows that the contact's refusal opened exactly one.
    EXPECT_TRUE(checagens.FValidaNomeFantasia());
    ASSERT_EQ(dialogos.textos().size(), 1);
    dialogos.limpar();

    using T = TChecagensGeraisCliente;
    // The filter returns the character to be typed, or a null QChar to swallow the key. It is
    // called on the class, without a checker object, and still shows the invalid character message
    // for '<'.
    EXPECT_EQ(T::FFiltraTecla(u"Nome"_s, u'<'), QChar());
    EXPECT_THAT(dialogos.textos(), ElementsAre(T::FCaractereInvalidoXML()));
    EXPECT_EQ(T::FFiltraTecla(u"Nome"_s, u'A'), QChar(u'A'));
    // The person type is raised to upper case on the way in: 'j' comes back as 'J', while 'x',
    // which is not one of the types, is swallowed.
    EXPECT_EQ(T::FFiltraTecla(u"CodTipoPes"_s, u'j'), QChar(u'J'));
    EXPECT_EQ(T::FFiltraTecla(u"CodTipoPes"_s, u'x'), QChar());
    EXPECT_EQ(T::FFiltraTecla(u"CodCliente"_s, u'a'), QChar());
    // Enter is treated differently by field: the city code lets character 13 through, the customer
    // code swallows it. Letters in the customer code and digits in the state are swallowed too.
    EXPECT_EQ(T::FFiltraTecla(u"CodCidade"_s, QChar(13)), QChar(13));
    EXPECT_EQ(T::FFiltraTecla(u"CodCliente"_s, QChar(13)), QChar());
    EXPECT_EQ(T::FFiltraTecla(u"Estado"_s, u'5'), QChar());
    EXPECT_EQ(T::FFiltraTecla(u"edtSUFRAMA"_s, QChar(22), true), QChar(22));

    // Pasting is checked as a whole text: "12A" is not taken and the focus moves from Contato to
    // the code, while "123" is written in full.
    checagens.CodClienteColar(u"12A"_s);
    EXPECT_EQ(visao.foco, u"CodCliente"_s);
    checagens.CodClienteColar(u"123"_s);
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"123"_s);
}

// --- Field checks ------------------------------------------------------------

TEST_F(Checagens, CodigoPreenchidoComZerosEPorModo)
{
    cliente("00000012", "");
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    estado.Opcao = u"I"_s;
    // Codes are padded with zeros to eight digits, so 7 becomes 00000007. Customer 12 exists, and
    // with the starting parameters an inclusion still accepts that code; the refusal begins once
    // CODCLIENTEEMP is 'M'.
    visao.textos[u"CodCliente"_s] = u"7"_s;
    EXPECT_TRUE(campos.CodClieExit2());
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"00000007"_s);
    visao.textos[u"CodCliente"_s] = u"12"_s;
    EXPECT_TRUE(campos.CodClieExit2());
    parametros("UPDATE PARACAD SET CODCLIENTEEMP = 'M'");
    EXPECT_FALSE(campos.CodClieExit2());
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), QString());

    estado.Opcao = u"A"_s;
    visao.textos[u"CodCliente"_s] = u"12"_s;
    // In alteration an existing code loads the customer and still returns false. The dialog list
    // at the end has no entry for this call, so callers must not read false as proof that a
    // message was shown.
    EXPECT_FALSE(campos.CodClieExit2());
    EXPECT_THAT(porta.chamadas, ElementsAre("PMostraDados 00000012", "PCamposEnabled"));
    EXPECT_FALSE(visao.Habilitado(u"CodCliente"_s));
    EXPECT_EQ(visao.foco, u"CliBloqueado"_s);

    // Loading the customer disabled the code field; it is opened again here to play a new entry.
    visao.Habilitar(u"CodCliente"_s, true);
    visao.textos[u"CodCliente"_s] = u"13"_s;
    EXPECT_FALSE(campos.CodClieExit2());
    visao.textos[u"CodCliente"_s] = QString();
    EXPECT_FALSE(campos.CodClieExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Cliente já cadastrado.", "Código não cadastrado.", "Código não pode ficar em branco."));
}

TEST_F(Checagens, CpfInvalidoEEstrangeiro)
{
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    estado.Opcao = u"I"_s;
    // Eleven equal digits satisfy the check digit arithmetic of a CPF: the weighted sums 54 and
    // 65, times ten, both leave 1 when divided by 11. Refusing this number takes a separate rule
    // for repeated digits. With the starting parameters the message is just a warning, and the
    // check returns true.
    visao.textos[u"CGCCPF"_s] = u"111.111.111-11"_s;
    EXPECT_TRUE(campos.CGCCPFExit2());
    EXPECT_EQ(campos.CGCCPFSemMascara, u"11111111111"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre("CPF inválido."));

    // With this parameter the same number is no longer a mere warning: the check returns false,
    // empties the field and takes the focus back to it. The checker built earlier is used on
    // purpose, to show that it follows the new value.
    parametros("UPDATE PARACAD SET BLOQCGCINVCLI = 'S'");
    dialogos.limpar();
    EXPECT_FALSE(campos.CGCCPFExit2());
    EXPECT_EQ(visao.textos.value(u"CGCCPF"_s), QString());
    EXPECT_EQ(visao.foco, u"CGCCPF"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre("CPF inválido."));

    // A number of fourteen digits makes the person legal whatever its letter.
    visao.textos[u"CGCCPF"_s] = u"11.222.333/0001-81"_s;
    visao.textos[u"CodTipoPes"_s] = u"F"_s;
    EXPECT_TRUE(campos.CGCCPFExit2());
    EXPECT_EQ(visao.textos.value(u"CodTipoPes"_s), u"J"_s);
    EXPECT_EQ(visao.textos.value(u"MostraTipoPes"_s), u"JURÍDICA"_s);
    EXPECT_TRUE(porta.cnpj);

    // A foreign customer skips completeness and check digits, not the duplicates.
    cliente("00000001", "12345");
    dialogos.limpar();
    visao.textos[u"Estado"_s] = u"EX"_s;
    visao.textos[u"CodTipoPes"_s] = u"F"_s;
    visao.textos[u"CGCCPF"_s] = u"1234"_s;
    EXPECT_TRUE(campos.CGCCPFExit2());
    visao.textos[u"CGCCPF"_s] = u"12345"_s;
    EXPECT_FALSE(campos.CGCCPFExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("CPF já informado."));
    visao.textos[u"Estado"_s] = u"SP"_s;
    visao.textos[u"CGCCPF"_s] = u"1234"_s;
    EXPECT_FALSE(campos.CGCCPFExit2());
    EXPECT_EQ(dialogos.textos().last(), u"CNPJ/CPF incompleto."_s);
}

TEST_F(Checagens, CpfJaUsadoPorOutroClienteConformeBloqueiaCpfCgc)
{
    const QString cpf = u"52998224725"_s;
    // One round: the value of BLOQUEIACPFCGC, the form's mode, whether the other customer is
    // active, the prepared answer to the list, the expected result, whether the list question must
    // appear, and whether the number must be emptied.
    struct Caso {
        int regra;
        const char* opcao;
        bool outroAtivo;
        bool resposta;
        bool aceito;
        bool pergunta;
        bool esvaziado;
    };
    // Rule 0 refuses a repeated number in inclusion, but in alteration asks whether to deactivate
    // the other holders; a no refuses the number yet leaves it in the field, and an inactive
    // holder raises no question. Rule 1 shows the message and accepts. Rule 2 refuses and empties
    // the field in both modes.
    const Caso casos[] = {
        {0, "I", true, false, false, false, true},  {0, "A", true, true, true, true, false},
        {0, "A", true, false, false, true, false},  {0, "A", false, false, true, false, false},
        {1, "I", true, false, true, false, false},  {1, "A", true, false, true, false, false},
        {2, "I", true, false, false, false, true},  {2, "A", true, false, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(u"%1 %2 %3"_s.arg(c.regra).arg(QLatin1String(c.opcao)).arg(c.outroAtivo).toStdString());
        banco.executar("DELETE FROM CLIENTE");
        cliente("00000001", "52998224725", c.outroAtivo ? "S" : "N");
        // This is the customer under alteration and it has the same number. It must not count as
        // its own duplicate: the list offered to the user is expected to hold customer 00000001
        // alone.
        cliente("00000002", "52998224725");
        parametros(u"UPDATE PARAFAT SET BLOQUEIACPFCGC = %1"_s.arg(c.regra));
        DialogosRoteirizados dialogos;
        // Hides the fixture's port for this round, so a question or list left by an earlier round
        // cannot be taken for this one's. The view and the state are shared by the rounds, which
        // is why mode, code and number are written again below.
        PortaFalsa porta;
        porta.respostaLista = c.resposta;
        TChecagensCamposCliente campos(visao, estado, porta, cn.get());
        estado.Opcao = QLatin1String(c.opcao);
        // The comparison goes through string_view because comparing two char pointers would
        // compare addresses, not text. In inclusion the code stays blank, as there is no customer
        // yet.
        visao.textos[u"CodCliente"_s] = c.opcao == std::string_view("A") ? u"00000002"_s : QString();
        visao.textos[u"CGCCPF"_s] = u"529.982.247-25"_s;
        EXPECT_EQ(campos.CGCCPFExit2(), c.aceito);
        EXPECT_EQ(!porta.pergunta.isEmpty(), c.pergunta);
        EXPECT_EQ(visao.textos.value(u"CGCCPF"_s).isEmpty(), c.esvaziado);
        if (c.pergunta) {
            EXPECT_TRUE(dialogos.textos().isEmpty());
            EXPECT_EQ(porta.pergunta,
                      u"O CPF 529.982.247-25 já foi informado para outros clientes e só poderá ser salvo se os demais "
                      u"clientes que utilizam este CPF forem desativados.\rClique em Sim para desativar os clientes "
                      u"listados e prosseguir ou Não para voltar e alterar o CPF."_s);
            EXPECT_EQ(porta.listados, (QList<QPair<QString, QString>>{{u"00000001"_s, u"CLIENTE 00000001"_s}}));
        } else if (c.outroAtivo) {
            EXPECT_THAT(dialogos.textos(), ElementsAre("CPF já informado."));
        }
        // The deactivation waits for the save; nothing is written now.
        EXPECT_EQ(campos.ClientesADesativar, c.resposta ? QStringList{u"00000001"_s} : QStringList());
        EXPECT_EQ(db::TextoDaLinha(db::PrimeiraLinha(cn.get(), u"SELECT ATIVO FROM CLIENTE WHERE CODCLIENTE = "
                                                               u"'00000001'"_s),
                                   u"ATIVO"_s),
                  QLatin1String(c.outroAtivo ? "S" : "N"));
    }
}

TEST_F(Checagens, BuscaPorNumeroESugestaoDoFornecedor)
{
    cliente("00000005", "52998224725");
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    estado.Opcao = u"C"_s;
    campos.BuscaPorCNPJCPF = true;
    // With one holder of the number the check fills in the code, marks the customer as selected,
    // shows it and turns the switch off. It returns false, as the search by phone does.
    visao.textos[u"CGCCPF"_s] = u"529.982.247-25"_s;
    EXPECT_FALSE(campos.CGCCPFExit2());
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"00000005"_s);
    EXPECT_TRUE(campos.ClienteSelecionado);
    EXPECT_FALSE(campos.BuscaPorCNPJCPF);
    EXPECT_EQ(porta.chamadas.first(), u"PMostraDados 00000005"_s);

    // A second holder makes the number ambiguous. The check no longer picks a customer by itself;
    // it opens the search window filtered by the number's digits.
    cliente("00000006", "52998224725");
    porta.chamadas.clear();
    visao.textos[u"CodCliente"_s] = QString();
    campos.BuscaPorCNPJCPF = true;
    EXPECT_FALSE(campos.CGCCPFExit2());
    EXPECT_THAT(porta.chamadas, ElementsAre("AbrirPesquisa CNPJ/CPF 52998224725"));

    estado.Opcao = u"I"_s;
    campos.BuscaPorCNPJCPF = false;
    // Customers 5 and 6 already hold this number. Rule 1 lets the inclusion go on after the
    // warning, so that the check can reach the supplier's suggestion.
    parametros("UPDATE PARAFAT SET BLOQUEIACPFCGC = 1");
    porta.fornecedorCpf = u"52998224725"_s;
    porta.chamadas.clear();
    dialogos.limpar();
    // The yes prepared here confirms tying the customer to the supplier with the same number. The
    // check then fills in 000010 and runs the supplier field's exit through the port.
    dialogos.responder(true);
    EXPECT_TRUE(campos.CGCCPFExit2());
    EXPECT_TRUE(campos.AmarracaoConfirmada);
    EXPECT_EQ(visao.textos.value(u"CodFornec"_s), u"000010"_s);
    EXPECT_THAT(porta.chamadas, ElementsAre("CodFornecExit"));
}

TEST_F(Checagens, DatasDeCadastroRenovacaoENascimento)
{
    // The movement date of the login is what a blank registration date is replaced with. The first
    // check refuses the empty mask but leaves 15/03/2026 in the field, so the second call passes
    // without new typing.
    ValoresLogin().DataMovimento = u"15/03/2026"_s;
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    visao.textos[u"Dt_Cadastro"_s] = u"  /  /    "_s;
    EXPECT_FALSE(campos.Dt_CadastroExit2());
    EXPECT_EQ(visao.textos.value(u"Dt_Cadastro"_s), u"15/03/2026"_s);
    EXPECT_TRUE(campos.Dt_CadastroExit2());

    // The limit is the registration date of 15/03/2026 itself: the day before is refused, the same
    // day and the next are accepted. 31/02/2026 fits the mask but is not a real date, and gets its
    // own message.
    for (const auto& [renovar, aceito] :
         {std::pair{"14/03/2026", false}, {"15/03/2026", true}, {"16/03/2026", true}, {"31/02/2026", false}}) {
        visao.textos[u"Dt_ValCad"_s] = QString::fromLatin1(renovar);
        EXPECT_EQ(campos.Dt_ValCadExit2(), aceito) << renovar;
    }
    visao.textos[u"Dt_ValCad"_s] = QString();
    EXPECT_TRUE(campos.Dt_ValCadExit2());
    obrigatorio("RENOVARCADASTRO");
    EXPECT_FALSE(campos.Dt_ValCadExit2());

    visao.textos[u"Dt_Nascimento"_s] = QString();
    EXPECT_TRUE(campos.Dt_NascimentoExit2());
    obrigatorio("DATANASCIMENTO");
    EXPECT_FALSE(campos.Dt_NascimentoExit2());
    // The birth date is still blank and still marked as required. Changing the person to legal is
    // enough to make it pass, since the requirement concerns natural persons.
    visao.textos[u"CodTipoPes"_s] = u"J"_s;
    EXPECT_TRUE(campos.Dt_NascimentoExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Esta data não pode ficar em branco.", "Validade do cadastro menor que a data do cadastro.",
                            "Data inválida.", "A data do campo \"Renovar em\" não pode ficar em branco.",
                            "Data de nascimento é de preenchimento obrigatório para pessoa física."));
}

TEST_F(Checagens, NomeInscricaoEstadualECelular)
{
    banco.executar("INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO, PREFIXO, PREFIXOFIM) "
                   "VALUES ('7', 'OPERA', 'x.com', '11', '19')");
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    EXPECT_FALSE(campos.NomeExit2());
    visao.textos[u"Nome"_s] = u"JOSE <SILVA>"_s;
    EXPECT_FALSE(campos.NomeExit2());
    EXPECT_EQ(visao.foco, u"Nome"_s);
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().first(), u"O nome não pode ficar em branco."_s);
    dialogos.limpar();

    // A company that pays ICMS must give a state registration or the word ISENTO; leaving it blank
    // is refused.
    visao.textos[u"CodTipoPes"_s] = u"J"_s;
    visao.textos[u"Estado"_s] = u"MG"_s;
    visao.textos[u"ContribuinteICMS"_s] = u"S"_s;
    EXPECT_FALSE(campos.InscEstExit2());
    visao.textos[u"InscEst"_s] = u"ISENTO"_s;
    EXPECT_TRUE(campos.InscEstExit2());
    // For MG the eleven digits are padded with two zeros to thirteen. The registration is invalid,
    // yet the check warns and returns true until BLOQIEINVCLI is 'S'. After that the same text is
    // refused and emptied.
    visao.textos[u"InscEst"_s] = u"12345678901"_s;
    EXPECT_TRUE(campos.InscEstExit2());
    EXPECT_EQ(visao.textos.value(u"InscEst"_s), u"0012345678901"_s);
    parametros("UPDATE PARACAD SET BLOQIEINVCLI = 'S'");
    visao.textos[u"InscEst"_s] = u"12345678901"_s;
    EXPECT_FALSE(campos.InscEstExit2());
    EXPECT_EQ(visao.textos.value(u"InscEst"_s), QString());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O cliente está configurado como \"Contribuinte de ICMS\", mas não foi informado sua "
                            "inscrição estadual.",
                            "Inscrição estadual inválida para o estado.",
                            "Inscrição estadual inválida para o estado."));
    dialogos.limpar();

    estado.UltimaTecla = kEnter;
    // The mask is applied before the area code is asked for: the field ends as 9876-5432 even
    // though the check fails and sends the focus to the area code.
    visao.textos[u"Celular"_s] = u"98765432"_s;
    EXPECT_FALSE(campos.CelularExit());
    EXPECT_EQ(visao.textos.value(u"Celular"_s), u"9876-5432"_s);
    EXPECT_EQ(visao.foco, u"PrefixCelular"_s);
    // With area code 11 and this number the check also finds the operator by itself. Its prefix
    // range of 11 to 19 takes in 11, and its code, stored as 7, reaches the field padded to 007.
    visao.textos[u"PrefixCelular"_s] = u"11"_s;
    visao.textos[u"Celular"_s] = u"11987654321"_s;
    EXPECT_TRUE(campos.CelularExit());
    EXPECT_EQ(visao.textos.value(u"CodOpCel"_s), u"007"_s);
    visao.textos[u"Celular"_s] = u"123"_s;
    EXPECT_FALSE(campos.CelularExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Se informar o celular deverá também informar seu código DDD.",
                                               "Número de celular inválido."));
}

TEST_F(Checagens, TipoEmailEstadoCidadeEEndereco)
{
    // The test adds EX and PR and leaves out SP. That is why the fixture's usual state is refused
    // as not registered further down.
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('EX', 0)");
    banco.executar("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('PR', 12)");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00015', 'LONDRINA', "
                   "'PR', '4113700')");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00016', 'SEM CODIGO', "
                   "'PR', NULL)");
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    estado.Opcao = u"I"_s;
    EXPECT_TRUE(campos.FValidaTipoCliente());
    // The same blank customer type passes before this flag is set and is refused after it.
    campos.NFeEmUso = true;
    EXPECT_FALSE(campos.FValidaTipoCliente());

    visao.textos[u"EMail"_s] = u"joao@"_s;
    EXPECT_FALSE(campos.FValidaEmailCliente());
    // With this flag the address below still brings up a message, but the check returns true;
    // without it, "joao@" was refused.
    campos.EmailClienteSomenteAviso = true;
    visao.textos[u"EMail"_s] = u"Joao@x.com"_s;
    EXPECT_TRUE(campos.FValidaEmailCliente());

    // A foreign customer: no state registration, and any country but Brazil.
    visao.textos[u"Estado"_s] = u"EX"_s;
    visao.textos[u"InscEst"_s] = u"123"_s;
    // 1058 is the country code the check takes for Brazil. One call therefore shows two dialogs:
    // first the state registration is announced and removed, then the country is refused and
    // receives the focus.
    visao.textos[u"CodPais"_s] = u"1058"_s;
    EXPECT_FALSE(campos.EstadoExit2());
    EXPECT_EQ(visao.textos.value(u"InscEst"_s), QString());
    EXPECT_EQ(visao.foco, u"CodPais"_s);
    visao.textos[u"Estado"_s] = u"SP"_s;
    EXPECT_FALSE(campos.EstadoExit2());
    EXPECT_EQ(visao.textos.value(u"Estado"_s), QString());

    visao.textos[u"Estado"_s] = u"PR"_s;
    estado.UltimaTecla = kEnter;
    // City codes are padded to five digits. City 15 passes in PR, city 16 is refused because its
    // row has no municipality code, and city 15 is refused again once the state is EX, so the
    // lookup depends on the state as well as on the code.
    visao.textos[u"CodCidade"_s] = u"15"_s;
    EXPECT_TRUE(campos.CodCidadeExit2());
    EXPECT_EQ(visao.textos.value(u"CodCidade"_s), u"00015"_s);
    visao.textos[u"CodCidade"_s] = u"16"_s;
    EXPECT_FALSE(campos.CodCidadeExit2());
    visao.textos[u"Estado"_s] = u"EX"_s;
    visao.textos[u"CodCidade"_s] = u"15"_s;
    EXPECT_FALSE(campos.CodCidadeExit2());

    EXPECT_FALSE(campos.EnderecoExit2());
    campos.UtilizaNFeNFSe = true;
    EXPECT_TRUE(campos.EnderecoExit2());
    visao.textos[u"Endereco"_s] = u"r. das flores"_s;
    EXPECT_TRUE(campos.EnderecoExit2());
    // The text may be rewritten by the check, so the test asks just that it is not lost and does
    // not fix its final form.
    EXPECT_FALSE(visao.textos.value(u"Endereco"_s).isEmpty());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Tipo de cliente não pode ficar em branco.",
                            "O e-mail informado não é válido ou possui caracteres especiais.",
                            "O e-mail informado não é válido.",
                            "O cliente indicado é do exterior e em seu cadastro foi encontrada uma inscrição "
                            "estadual. \rEsta informação será retirada do cadastro do cliente.",
                            "O cliente indicado é do exterior, portanto o \"País\" tem que ser diferente de "
                            "\"Brasil\".",
                            "O estado não está cadastrado.",
                            "Não é possível associar ao cliente uma cidade que não possua código do município "
                            "informado em seu cadastro.\rInforme outra cidade ou acesse o cadastro da cidade que "
                            "está sendo utilizada e informe o código do município.",
                            "Código da cidade não cadastrada.", "Endereço não pode ficar em branco."));
}

TEST_F(Checagens, NaOrdemDaGravacaoSoAPrimeiraFalhaEDita)
{
    parametros("UPDATE PARACAD SET BLOQCGCINVCLI = 'S'");
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    // The general checks receive the switch that belongs to the field checks, not a copy from the
    // fixture, so both objects see the same find-by-phone state.
    TChecagensGeraisCliente gerais(visao, estado, porta, cn.get(), campos.BuscaPorFone);
    estado.Opcao = u"I"_s;
    visao.textos[u"CodCliente"_s] = u"1"_s;
    visao.textos[u"CGCCPF"_s] = u"111.111.111-11"_s;
    visao.textos[u"LimiteCredito"_s] = u"-1"_s;
    visao.textos[u"Fone"_s] = u"1234567"_s;
    // The && chain stops at the first false. Code and person type pass and the CPF is refused, so
    // the limit of -1 and the seven-digit phone, both invalid, are never checked. Calling the
    // checks one by one before combining their results would show a message for each failure and
    // move the focus away from the CPF.
    const bool passou = campos.CodClieExit2() && campos.CodTipoPesExit2() && campos.CGCCPFExit2() &&
                        gerais.FValidaLimiteCredito() && gerais.FValidaTelefone();
    EXPECT_FALSE(passou);
    EXPECT_THAT(dialogos.textos(), ElementsAre("CPF inválido."));
    EXPECT_EQ(visao.foco, u"CGCCPF"_s);

    // The find-by-phone switch is the one the code's check clears.
    campos.BuscaPorFone = true;
    campos.CodClieExit2();
    EXPECT_FALSE(campos.BuscaPorFone);
}

TEST_F(Checagens, TipoDePessoaMudaONumeroEOsCamposDoTipo)
{
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    // The description already on the form matches type F, so the first change event must keep the
    // number. The change to J is a real one: it empties the number, switches the mask to CNPJ and
    // enables the reseller box.
    visao.textos[u"MostraTipoPes"_s] = u"FÍSICA"_s;
    visao.textos[u"CGCCPF"_s] = u"529.982.247-25"_s;
    visao.textos[u"CodTipoPes"_s] = u"F"_s;
    campos.CodTipoPesChange();
    EXPECT_EQ(visao.textos.value(u"CGCCPF"_s), u"529.982.247-25"_s);
    EXPECT_FALSE(visao.Habilitado(u"ckRevendedor"_s));
    visao.textos[u"CodTipoPes"_s] = u"J"_s;
    campos.CodTipoPesChange();
    EXPECT_EQ(visao.textos.value(u"CGCCPF"_s), QString());
    EXPECT_EQ(visao.textos.value(u"MostraTipoPes"_s), u"JURÍDICA"_s);
    EXPECT_TRUE(visao.Habilitado(u"ckRevendedor"_s));
    EXPECT_FALSE(visao.Habilitado(u"gbEndProdutor"_s));
    EXPECT_TRUE(porta.cnpj);

    DialogosRoteirizados dialogos;
    visao.textos[u"CodTipoPes"_s] = u"X"_s;
    EXPECT_FALSE(campos.CodTipoPesExit2());
    EXPECT_EQ(visao.textos.value(u"MostraTipoPes"_s), QString());
    visao.textos[u"CodTipoPes"_s] = QString();
    EXPECT_FALSE(campos.CodTipoPesExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Tipo de pessoa inválido.", "Tipo de pessoa não pode ficar em branco."));
}

TEST_F(Checagens, NomeFantasiaAchaOClienteDesseNome)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA) VALUES ('00000003', 'A', 'LOJA X')");
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    TChecagensGeraisCliente gerais(visao, estado, porta, cn.get(), campos.BuscaPorFone);
    estado.Opcao = u"C"_s;
    campos.BuscaPorNomeFantasia = true;
    // Part of the name is not enough: "LOJA" does not find "LOJA X" and is emptied. The switch
    // stays on, which lets the second, complete name search without setting it again.
    visao.textos[u"NomeFantasia"_s] = u"LOJA"_s;
    campos.NomeFantasiaExit(gerais);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Cliente não cadastrado com este nome fantasia."));
    EXPECT_EQ(visao.textos.value(u"NomeFantasia"_s), QString());
    visao.textos[u"NomeFantasia"_s] = u"LOJA X"_s;
    campos.NomeFantasiaExit(gerais);
    EXPECT_THAT(porta.chamadas, ElementsAre("PMostraDados 00000003", "Voltacons"));
    EXPECT_TRUE(campos.ClienteSelecionado);
    EXPECT_FALSE(campos.BuscaPorNomeFantasia);
}

TEST_F(Checagens, QuemPodeDesativarCliente)
{
    // The users separate the ways to gain the right. TOTAL passes as manager with this ALFA value
    // and no access rows, while VENDEDOR has the same value but is not a manager and fails. MODULO
    // passes through module access 1. With module access 2 the level on the CLIENTE option
    // decides: 3 passes, 2 does not.
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, GERENTE, ALFA) VALUES ('TOTAL', 'T', 'S', '48296')");
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, GERENTE, ALFA) VALUES ('MODULO', 'M', 'S', '1')");
    banco.executar("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES ('MODULO', 'KWF', 1)");
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, GERENTE, ALFA) VALUES ('NIVEL3', 'N', 'S', '1')");
    banco.executar("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES ('NIVEL3', 'KWF', 2)");
    banco.executar("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES ('NIVEL3', 'KWF', "
                   "'CLIENTE', '3')");
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, GERENTE, ALFA) VALUES ('NIVEL2', 'N', 'S', '1')");
    banco.executar("INSERT INTO ACESSOMODULO (USUARIO, SISTEMAC, TIPOACESSO) VALUES ('NIVEL2', 'KWF', 2)");
    banco.executar("INSERT INTO ACESSOS (USUARIO, SISTEMAC, OPCAOMENU, NIVELACESS) VALUES ('NIVEL2', 'KWF', "
                   "'CLIENTE', '2')");
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, GERENTE, ALFA) VALUES ('VENDEDOR', 'V', 'N', '48296')");
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    // The login values are shared and outlast the fixture, so the logged user is kept here and put
    // back after the loop. EXPECT does not leave the test on a failure, so a wrong result in the
    // loop still reaches that step.
    const QString antes = ValoresLogin().UsuarioLogado;
    // MESTRE and ADMIN get no rows from this test and pass by name. O'BRIEN has none either and
    // must simply be refused: the apostrophe in the name may not upset the lookup.
    for (const auto& [usuario, pode] : {std::pair{"MESTRE", true}, {"ADMIN", true}, {"TOTAL", true},
                                        {"MODULO", true}, {"NIVEL3", true}, {"NIVEL2", false},
                                        {"VENDEDOR", false}, {"O'BRIEN", false}}) {
        ValoresLogin().UsuarioLogado = QString::fromLatin1(usuario);
        EXPECT_EQ(campos.FPodeDesativarCliente(), pode) << usuario;
    }
    ValoresLogin().UsuarioLogado = antes;
}

TEST_F(Checagens, TipoDeClienteCartoesEPrazoDeProtesto)
{
    DialogosRoteirizados dialogos;
    TChecagensCamposCliente campos(visao, estado, porta, cn.get());
    visao.textos[u"TipoCliente"_s] = u"7"_s;
    campos.TipoClienteChange();
    EXPECT_EQ(visao.textos.value(u"MostraTipoCliente"_s), u"7 - Iss Retido"_s);
    visao.textos[u"TipoCliente"_s] = u"9"_s;
    campos.TipoClienteChange();
    EXPECT_EQ(visao.textos.value(u"TipoCliente"_s), QString());

    visao.textos[u"CartaoCredito1"_s] = u"12a"_s;
    campos.CartaoCredito1Exit();
    EXPECT_EQ(visao.textos.value(u"CartaoCredito1"_s), QString());
    // Valid days run from 1 to 31 with both ends included, and a single digit gains a zero, so 5
    // becomes 05. Days 00 and 32 and the letter are emptied, each with a message.
    for (const auto& [dia, resultado] : {std::pair{"31", "31"}, {"5", "05"}, {"00", ""}, {"32", ""}, {"x", ""}}) {
        visao.textos[u"VencCartao2"_s] = QString::fromLatin1(dia);
        campos.VencCartao2Exit();
        EXPECT_EQ(visao.textos.value(u"VencCartao2"_s), QString::fromLatin1(resultado)) << dia;
    }
    // With the focus on the cancel button the exit check lets go: the impossible day 99 stays as
    // typed and adds no message to the list.
    visao.Focar(u"BtCancelar"_s);
    visao.textos[u"VencCartao1"_s] = u"99"_s;
    campos.VencCartao1Exit();
    EXPECT_EQ(visao.textos.value(u"VencCartao1"_s), u"99"_s);

    // A negative number of days is turned into 0 without a dialog.
    visao.textos[u"PrazoProtesto"_s] = u"-3"_s;
    campos.PrazoProtestoExit();
    EXPECT_EQ(visao.textos.value(u"PrazoProtesto"_s), u"0"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Tipo de cliente não existente.", "O cartão só pode conter números.",
                            "O vencimento tem que ser menor que 31 e maior que zero.",
                            "O vencimento tem que ser menor que 31 e maior que zero.",
                            "O vencimento só pode conter números."));
}

// --- Codes of other registers ------------------------------------------------

class Relacionados : public Checagens {
protected:
    // Adds one or two rows to each register used below, with codes at the full width of their
    // columns, such as 007 for a status and 00012 for a route. The tests type them without zeros
    // to prove the padding.
    void SetUp() override
    {
        Checagens::SetUp();
        banco.executar("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'BOM')");
        banco.executar("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('003', 'VAREJO')");
        banco.executar("INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00012', 'CENTRO')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('005', 'VELHO', 'S')");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('006', 'A VISTA', 'N')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (110, '1.1.0', 'CLIENTES')");
    }
    // Passed to the related checks, which set it when the user agrees to tie the supplier to the
    // customer.
    bool amarracao = false;
};

TEST_F(Relacionados, CodigosPreenchidosComZerosAteALarguraDoCadastro)
{
    DialogosRoteirizados dialogos;
    TChecagensRelacionadosCliente r(visao, estado, porta, cn.get(), amarracao);
    visao.textos[u"CodClasCli"_s] = u"7"_s;
    EXPECT_TRUE(r.CodClasCliExit2());
    EXPECT_EQ(visao.textos.value(u"CodClasCli"_s), u"007"_s);
    EXPECT_EQ(visao.foco, u"CodSegmento"_s);
    EXPECT_EQ(visao.aba, u"Complementares"_s);
    visao.textos[u"CodRota"_s] = u"12"_s;
    EXPECT_TRUE(r.CodRotaExit2());
    EXPECT_EQ(visao.textos.value(u"CodRota"_s), u"00012"_s);
    visao.textos[u"CodSegmento"_s] = u"3"_s;
    EXPECT_TRUE(r.CodSegmentoExit2());
    visao.textos[u"CtCtBred"_s] = u"110"_s;
    EXPECT_TRUE(r.CtCtBredExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Pairs each field with its check through a pointer to member, because an unknown code must
    // end the same way in these six: refused, emptied, focused and with its tab in front. A new
    // code check that behaves so can be added as one more row.
    const std::pair<const char*, bool (TChecagensRelacionadosCliente::*)()> recusados[] = {
        {"CodClasCli", &TChecagensRelacionadosCliente::CodClasCliExit2},
        {"CodRota", &TChecagensRelacionadosCliente::CodRotaExit2},
        {"CodVendend1", &TChecagensRelacionadosCliente::CodVendend1Exit2},
        {"CodTranspt", &TChecagensRelacionadosCliente::CodTransptExit2},
        {"CodTVenda", &TChecagensRelacionadosCliente::CodTVendaExit2},
        {"CtCtBred", &TChecagensRelacionadosCliente::CtCtBredExit2},
    };
    for (const auto& [campo, checagem] : recusados) {
        visao.textos[QString::fromLatin1(campo)] = u"99"_s;
        // Put back in each round, since the round before left the other tab in front and would
        // hide a check that does not change it.
        visao.aba = u"Dados Iniciais"_s;
        EXPECT_FALSE((r.*checagem)()) << campo;
        EXPECT_EQ(visao.textos.value(QString::fromLatin1(campo)), QString()) << campo;
        EXPECT_EQ(visao.foco, QString::fromLatin1(campo));
        EXPECT_EQ(visao.aba, u"Complementares"_s);
    }
    // Text that is not a number gets a different message from an account that does not exist, so
    // the two refusals can be told apart.
    visao.textos[u"CtCtBred"_s] = u"1A"_s;
    EXPECT_FALSE(r.CtCtBredExit2());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Status inválido.", "Rota não cadastrada.", "Vendedor inválido.",
                            "Transportadora inválida.",
                            "Tipo de venda não cadastrado ou desativado.", "Conta contábil não cadastrada.",
                            "Conta contábil inválida."));

    // Blank codes: refused only where the register's setting asks for them.
    dialogos.limpar();
    // The refused codes above were emptied by their checks, so the fields are already blank here.
    // Status passes blank first and fails once its setting is on.
    EXPECT_TRUE(r.CodClasCliExit2());
    obrigatorio("STATUS");
    obrigatorio("ROTA");
    EXPECT_FALSE(r.CodClasCliExit2());
    EXPECT_FALSE(r.CodRotaExit2());
    // The route is still required and still blank, but a hidden field is not demanded, since the
    // user could not fill it in.
    visao.Mostrar(u"CodRota"_s, false);
    EXPECT_TRUE(r.CodRotaExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Status não pode ficar em branco.", "Rota não pode ficar em branco."));
}

TEST_F(Relacionados, PrazoDesativadoSoServeForaDaInclusaoEAlteracao)
{
    for (const auto& [opcao, aceito] : {std::pair{"I", false}, {"A", false}, {"C", true}}) {
        DialogosRoteirizados dialogos;
        TChecagensRelacionadosCliente r(visao, estado, porta, cn.get(), amarracao);
        estado.Opcao = QLatin1String(opcao);
        // 5 is padded to 005, a term marked as deactivated. Inclusion and alteration refuse it and
        // consultation accepts it, so old customers that use it can still be shown. The active 006
        // passes in the three modes.
        visao.textos[u"CodPrazo"_s] = u"5"_s;
        EXPECT_EQ(r.CodPrazoExit2(), aceito) << opcao;
        visao.textos[u"CodPrazo"_s] = u"6"_s;
        EXPECT_TRUE(r.CodPrazoExit2()) << opcao;
        EXPECT_EQ(visao.textos.value(u"CodPrazo"_s), u"006"_s);
    }
}

TEST_F(Relacionados, OperadoraEFaixaDePrefixos)
{
    banco.executar("INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO, PREFIXO, PREFIXOFIM) "
                   "VALUES ('001', 'OPERA', 'x.com', '91', '94')");
    DialogosRoteirizados dialogos;
    TChecagensRelacionadosCliente r(visao, estado, porta, cn.get(), amarracao);
    visao.textos[u"CodOpCel"_s] = u"1"_s;
    // The first two digits are set against the operator's range of 91 to 94: 9276-5432 gives 92
    // and passes, 8876-5432 gives 88 and is refused.
    visao.textos[u"Celular"_s] = u"9276-5432"_s;
    EXPECT_TRUE(r.CodOpCelExit2());
    EXPECT_EQ(visao.textos.value(u"CodOpCel"_s), u"001"_s);
    visao.textos[u"Celular"_s] = u"8876-5432"_s;
    EXPECT_FALSE(r.CodOpCelExit2());
    visao.textos[u"CodOpCel"_s] = u"2"_s;
    EXPECT_FALSE(r.CodOpCelExit2());
    visao.textos[u"CodOpCel"_s] = u"X"_s;
    EXPECT_FALSE(r.CodOpCelExit2());
    EXPECT_EQ(visao.aba, u"Dados Iniciais"_s);
    // From the save's chain, a mobile without area code.
    estado.UltimaTecla = 0;
    // No operator is given and the mobile from above is still in the field without an area code.
    // The check then refuses and empties the mobile itself, not the operator.
    visao.textos[u"CodOpCel"_s] = QString();
    EXPECT_FALSE(r.CodOpCelExit2());
    EXPECT_EQ(visao.textos.value(u"Celular"_s), QString());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Número de celular fora da faixa de prefixos da operadora.",
                            "Operadora de celular não cadastrada.", "Código de operadora de celular inválido.",
                            "Se informar o celular deverá também informar seu código DDD."));
}

TEST_F(Relacionados, FornecedorPreenchidoESuaAmarracaoEsperaAGravacao)
{
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000015', 'FORNECEDOR A', '52998224725')");
    DialogosRoteirizados dialogos;
    TChecagensRelacionadosCliente r(visao, estado, porta, cn.get(), amarracao);
    estado.Opcao = u"A"_s;
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    // The same number as the supplier's, here with its mask; the check must compare digits for the
    // two to match and for the question about tying them to appear.
    visao.textos[u"CGCCPF"_s] = u"529.982.247-25"_s;
    visao.textos[u"CodFornec"_s] = u"15"_s;
    dialogos.responder(true);
    EXPECT_TRUE(r.CodFornecExit2(false));
    EXPECT_EQ(visao.textos.value(u"CodFornec"_s), u"000015"_s);
    EXPECT_EQ(visao.textos.value(u"MostraFornecedor"_s), u"FORNECEDOR A"_s);
    EXPECT_TRUE(amarracao);
    // Agreeing just records the intention: the flag and the supplier's code are held for the save.
    // The query at the end of the test confirms that no supplier row has a customer yet.
    EXPECT_TRUE(r.AmarracaoPendente);
    EXPECT_EQ(r.FornecedorAmarrado, u"000015"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre("O fornecedor digitado tem o mesmo CPF/CNPJ do cliente que está sendo "
                                               "alterado. Deseja fazer a amarração entre eles?"));

    // Another number: used only when the user says so.
    dialogos.limpar();
    visao.textos[u"CGCCPF"_s] = u"111.444.777-35"_s;
    // Now the numbers differ and the user declines. The supplier's code is emptied and the check
    // fails, although that supplier exists.
    dialogos.responder(false);
    EXPECT_FALSE(r.CodFornecExit2(false));
    EXPECT_EQ(visao.textos.value(u"CodFornec"_s), QString());
    visao.textos[u"CodFornec"_s] = u"16"_s;
    EXPECT_FALSE(r.CodFornecExit2(false));
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().last(), u"Fornecedor inválido."_s);

    // A blank code left with Enter opens the search; from the chain it passes.
    estado.UltimaTecla = kEnter;
    // The true argument stands for leaving the field by hand: blank plus Enter opens the supplier
    // search. The port returns no choice, and the check still passes because the code may stay
    // blank.
    EXPECT_TRUE(r.CodFornecExit2(true));
    EXPECT_THAT(porta.chamadas, ElementsAre("PesquisarFornecedor"));
    EXPECT_TRUE(r.CodFornecExit2(false));
    // Nothing was tied yet.
    EXPECT_TRUE(
        db::PrimeiraLinha(cn.get(), u"SELECT 1 FROM FORNECE WHERE COALESCE(CODCLIENTE, '') <> ''"_s).isEmpty());
}

}  // namespace
}  // namespace teste_registers_customers_checagens_cliente_test
