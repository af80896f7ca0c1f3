// The supplier register's field checks without the window, on a real
// database: the CNPJ/CPF with its duplicate rule, the state registration,
// the size class, the characters refused for XML files, the postal code,
// the lookups, the order of OK's chain and the customer-link decision left
// for the save.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "params/parametros_bo.h"
#include "registers/partners/checagens_fornecedor.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_checagens_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QHash>

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_checagens_fornecedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Put in estado.UltimaTecla to play the Enter key. Several exit handlers run their check only when
// they find it there, so a test that leaves it out sees just their other effects.
constexpr int kEnter = 13;

// Digits only, the form in which the tables and the port know a number, while the tests type the
// same numbers with their punctuation. The check digits are right: ending in 82 instead of 81
// makes the CNPJ invalid.
const QString kCnpj = u"11222333000181"_s;
const QString kCpf = u"52998224725"_s;

// The rest of the register as the checks see it, recorded.
class PortaChecagensFalsa : public IPortaChecagensFornecedor {
public:
    // Answers from the map and not from the database, so a test that inserts a customer must also
    // enter its number in clientesDoNumero. An unlisted number gives an empty code, meaning no
    // customer.
    QString FVerificaCPFCNPJCliente(const QString& CgcCpf) override { return clientesDoNumero.value(CgcCpf); }
    bool FConsultaCliente(const QString& CodCliente, const QString& CgcCpf) override
    {
        return clientesDoNumero.value(CgcCpf) == CodCliente;
    }
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override
    {
        chamadas << u"PesquisarCliente"_s;
        // Both outputs are written even when nothing was chosen; the return value alone tells the
        // caller whether to use them.
        CodCliente = clienteEscolhido;
        Nome = u"ESCOLHIDO"_s;
        return !clienteEscolhido.isEmpty();
    }
    // The call and its argument go into the log as one string, so a single ElementsAre checks
    // which calls came, with what, and in which order.
    void PesquisarPorCgcCpf(const QString& Digitos) override { chamadas << u"PesquisarPorCgcCpf "_s + Digitos; }
    void PesquisarPorNomeFantasia(const QString& Nome) override { chamadas << u"PesquisarPorNomeFantasia "_s + Nome; }
    void PBuscaCep() override { chamadas << u"PBuscaCep"_s; }
    void RestaurarDicaEndereco() override { chamadas << u"RestaurarDicaEndereco"_s; }
    void ContaDaFilialLogada(const QString& Conta, const QString& Descricao) override
    {
        chamadas << u"ContaDaFilialLogada "_s + Conta + u' ' + Descricao;
    }
    bool FValidaContasFiliais() override
    {
        chamadas << u"FValidaContasFiliais"_s;
        return contasFiliaisOk;
    }
    bool FValidaContatos() override
    {
        chamadas << u"FValidaContatos"_s;
        return contatosOk;
    }
    void AbrirLista(const QString& Controle) override { chamadas << u"AbrirLista "_s + Controle; }
    void FocarProximo() override { chamadas << u"FocarProximo"_s; }

    QHash<QString, QString> clientesDoNumero;
    QString clienteEscolhido;
    // Both answers are true by default so that the chain of OK runs past them; a test sets one to
    // false to stop it there.
    bool contasFiliaisOk = true;
    bool contatosOk = true;
    QStringList chamadas;
};

class ChecagensFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The parameter object is shared, so it is destroyed before and after each test, which
        // keeps one test's instance from being met by the next.
        TParametrosBO::destruirInstancia();
        // A state may already be in the table, and UPDATE OR INSERT with MATCHING then rewrites it
        // instead of failing on a duplicate. The tests use XX and ZZ as states that are not
        // registered.
        for (const char* uf : {"SP", "MG", "PR"})
            banco.executar(u"UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('%1', 18, 0) "
                           u"MATCHING (ESTADO)"_s.arg(QLatin1String(uf)));
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00015', 'SAO PAULO', 'SP')");
        // The one city outside SP: typed with SP on screen, it is the case of a city from another
        // state.
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00016', 'LONDRINA', 'PR')");
        banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'INDUSTRIA')");
        banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('002', 'ATACADO')");
        // Of these three accounts only 101 can be used for a supplier. 102 is analytic but lies
        // under 1, and 103 lies under 3 but is synthetic ('S').
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (101, '2.1.01', 'FORNECEDORES', 'A')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (102, '1.1.01', 'CAIXA GERAL', 'A')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (103, '3.1', 'CUSTOS', 'S')");
        // The cash account must be a debit one, so COMPRAS is accepted and VENDAS, a credit
        // account, is there to be refused.
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101001', 'COMPRAS', 'D')");
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101002', 'VENDAS', 'C')");
        // Blocking starts switched off, so an invalid or missing number only warns. The tests that
        // want a refusal set 'S' themselves.
        parametros("UPDATE PARACAD SET BLOQCGCINVFOR = 'N', BLOQIEINVFOR = 'N'");
        parametros("UPDATE PARAFAT SET BLOQUEIACPFCGC = 0");
        // Inclusion is the starting mode. The checks are built last, on the same view, state and
        // port that the tests go on changing, so a change made after this point is seen by the
        // next check.
        estado.Opcao = u"I"_s;
        checagens_ = std::make_unique<TChecagensFornecedor>(visao, estado, porta, cn.get());
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    void parametros(const QString& Sql) { banco.executar(Sql); }
    void fornecedor(const char* Codigo, const QString& CgcCpf, const char* CodCliente = "")
    {
        // %1 is used twice, so supplier 000001 is named "F 000001". An empty CodCliente means a
        // supplier without a customer.
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, CODCLIENTE) VALUES ('%1', 'F %1', '%2', '%3')"_s
                           .arg(QLatin1String(Codigo), CgcCpf, QLatin1String(CodCliente)));
    }
    // The other half of the link: CLIENTE.CODFORNEC names the supplier while FORNECE.CODCLIENTE
    // names the customer. A test of an existing link has to fill both sides, because neither
    // helper writes the other's table.
    void cliente(const char* Codigo, const QString& CgcCpf, const char* CodFornec = "")
    {
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CODFORNEC) VALUES ('%1', 'CLIENTE %1', '%2', "
                       u"'%3')"_s.arg(QLatin1String(Codigo), CgcCpf, QLatin1String(CodFornec)));
    }
    // Writes straight into the map of the view, so no change or exit event runs. A test that
    // depends on one calls the handler itself.
    void texto(const char* Controle, const QString& Valor) { visao.textos[QLatin1String(Controle)] = Valor; }
    QString texto(const char* Controle) const { return visao.textos.value(QLatin1String(Controle)); }

    // A supplier every check accepts.
    void preencheValido()
    {
        // Codes are given short ("1", "15") and the formatted fields with their punctuation, so a
        // run through the checks also shows them being completed. CodCliente is not filled here: a
        // value left by an earlier step stays.
        texto("Nome", u"FORNECEDOR TESTE"_s);
        texto("CodTipo", u"1"_s);
        texto("Endereco", u"RUA A"_s);
        texto("Numero", u"10"_s);
        texto("Estado", u"SP"_s);
        texto("CodCidade", u"15"_s);
        texto("Cep", u"01001-000"_s);
        texto("CodTipoPes", u"J"_s);
        texto("CGCCPF", u"11.222.333/0001-81"_s);
        texto("InscEst", u"110.042.490.114"_s);
        texto("ContaRedu", u"101"_s);
        texto("ContaCx", u"11.01.001"_s);
        texto("TipoFornec", u"3"_s);
        texto("Bairro", u"CENTRO"_s);
        texto("EMail", u"compras@fornecedor.com.br"_s);
    }

    TChecagensFornecedor& checagens() { return *checagens_; }

    VisaoChecagensFornecedorFalsa visao;
    TEstadoCadForne estado;
    PortaChecagensFalsa porta;
    DialogosRoteirizados dialogos;

private:
    // Declared after the view, the state and the port it was built on, and therefore destroyed
    // before them.
    std::unique_ptr<TChecagensFornecedor> checagens_;
};

}  // namespace

// --- CNPJ/CPF ------------------------------------------------------------------

TEST_F(ChecagensFornecedor, CnpjDeOutroFornecedorSegueORegraDoParametro)
{
    // Each kind of number already has an owner: 000001 holds the CNPJ and 000002 the CPF. The
    // cases vary who is on screen, not who owns the number.
    fornecedor("000001", kCnpj);
    fornecedor("000002", kCpf);
    struct Caso {
        const char* regra;
        const char* tipo;
        const char* opcao;
        const char* codigo;  // the supplier on screen
        bool aceito;
        QString mensagem;
        QString caixa;
    };
    const QString cnpj = u"CNPJ já informado."_s;
    // Rule 0 and a NULL rule both refuse. Rule 1 shows the message but accepts, rule 2 refuses
    // under another caption, and rule 3 accepts without a word. In the case of rule 2 the supplier
    // on screen is 000009, so the owner 000001 is somebody else.
    const Caso casos[] = {
        {"0", "J", "I", "", false, cnpj, u"Informação"_s},
        {"NULL", "J", "I", "", false, cnpj, u"Informação"_s},
        {"0", "F", "I", "", false, u"CPF já informado."_s, u"Informação"_s},
        {"1", "J", "I", "", true, cnpj, u"Alerta"_s},
        {"2", "J", "A", "000009", false, cnpj, u"Alerta"_s},
        {"3", "J", "I", "", true, {}, {}},
        // The supplier's own number in an alteration is no duplicate.
        {"0", "J", "A", "000001", true, {}, {}},
        {"0", "F", "A", "000002", true, {}, {}},
        // Consultation does not look for duplicates.
        {"0", "J", "C", "", true, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(u"%1 %2 %3 %4"_s.arg(QLatin1String(c.regra), QLatin1String(c.tipo), QLatin1String(c.opcao),
                                          QLatin1String(c.codigo))
                         .toStdString());
        // The value goes into the SQL without quotes, which is what lets the text "NULL" become a
        // real NULL. The same checks object serves all cases and has to follow the new rule each
        // time.
        parametros(u"UPDATE PARAFAT SET BLOQUEIACPFCGC = %1"_s.arg(QLatin1String(c.regra)));
        dialogos.limpar();
        // A refusal leaves the focus on CGCCPF. Without this reset an earlier case could satisfy
        // the focus expectation of a later one.
        visao.foco.clear();
        estado.Opcao = QLatin1String(c.opcao);
        const bool fisica = QLatin1String(c.tipo) == "F"_L1;
        texto("CodFornec", QLatin1String(c.codigo));
        texto("CodTipoPes", QLatin1String(c.tipo));
        texto("CGCCPF", fisica ? u"529.982.247-25"_s : u"11.222.333/0001-81"_s);
        EXPECT_EQ(checagens().FValidaCGCCPF(), c.aceito);
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.mensagens(), IsEmpty());
        } else {
            // The message type is the same under all the rules; only the caption of the box tells
            // a refusal by rule 0 from one by rule 2.
            EXPECT_THAT(dialogos.mensagens(),
                        ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Informacao, c.mensagem, c.caixa)));
        }
        // A refusal empties the number, while a warning under rule 1 leaves it as typed.
        EXPECT_EQ(texto("CGCCPF").isEmpty(), !c.aceito);
        if (!c.aceito) {
            EXPECT_EQ(visao.foco, u"CGCCPF"_s);
        }
    }
}

TEST_F(ChecagensFornecedor, DigitosDoCnpjCpfDecidemOTipoDePessoa)
{
    // Ten digits of a physical person are an unfinished CPF.
    texto("CodTipoPes", u"F"_s);
    texto("CGCCPF", u"529.982.247-2"_s);
    EXPECT_FALSE(checagens().FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CNPJ/CPF incompleto."_s));
    EXPECT_EQ(visao.aba, u"Dados"_s);
    EXPECT_EQ(visao.foco, u"CGCCPF"_s);

    struct Caso {
        QString numero;
        const char* tipoAntes;
        const char* tipo;
        QString mascara;
    };
    // Eleven digits make a physical person and fourteen a company. The last case starts from "F"
    // and must end as "J": a complete number overrides the type already on screen, whereas the ten
    // digits above could not.
    const Caso casos[] = {
        {u"52998224725"_s, "", "F", u"999.999.999-99;1;_"_s},
        {u"11222333000181"_s, "", "J", u"99.999.999/9999-99;1;_"_s},
        {u"11222333000181"_s, "F", "J", u"99.999.999/9999-99;1;_"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero.toStdString());
        dialogos.limpar();
        texto("CodTipoPes", QLatin1String(c.tipoAntes));
        texto("CGCCPF", c.numero);
        EXPECT_TRUE(checagens().FValidaCGCCPF());
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_EQ(texto("CodTipoPes"), QLatin1String(c.tipo));
        // The list of person types has "F" at 0 and "J" at 1, and it must follow a type that was
        // worked out from the number just as it follows a typed one.
        EXPECT_EQ(visao.indices.value(u"MostraTipoPes"_s), QLatin1String(c.tipo) == "F"_L1 ? 0 : 1);
        EXPECT_EQ(visao.mascaras.value(u"CGCCPF"_s), c.mascara);
        // The last number checked is kept as bare digits. PDecideVinculoCliente later uses it to
        // find the customer whose link may have to go.
        EXPECT_EQ(estado.UltimoCgcCpf, c.numero);
    }
}

TEST_F(ChecagensFornecedor, CnpjCpfEmBrancoSoPassaPeloOkSemBloqueio)
{
    const QString aviso = u"Atenção: CNPJ/CPF não pode ficar em branco."_s;
    const QString branco = u"CNPJ/CPF não pode ficar em branco."_s;
    texto("CodTipoPes", u"J"_s);

    // Enter in the field: both warnings, refused.
    EXPECT_FALSE(checagens().FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso, branco));
    EXPECT_EQ(visao.foco, u"CGCCPF"_s);

    // From OK: the warning alone, accepted.
    dialogos.limpar();
    // The focus on BtOk is how the check knows it was called by OK and not by leaving the field.
    // The same empty number is refused in one case and let through in the other.
    visao.foco = u"BtOk"_s;
    EXPECT_TRUE(checagens().FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));

    // Blocked by the parameter, from OK too.
    parametros("UPDATE PARACAD SET BLOQCGCINVFOR = 'S'");
    dialogos.limpar();
    // With blocking on, the mild warning is skipped and the refusal comes alone, in place of the
    // two messages seen above for Enter.
    EXPECT_FALSE(checagens().FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(branco));
}

TEST_F(ChecagensFornecedor, CnpjInvalidoSoAvisaSemBloqueio)
{
    texto("CodTipoPes", u"J"_s);
    // The last check digit is 2 where 1 would be right. All fourteen digits are there, so this is
    // an invalid number and not an incomplete one.
    texto("CGCCPF", u"11.222.333/0001-82"_s);
    EXPECT_TRUE(checagens().FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CNPJ inválido."_s));
    EXPECT_EQ(texto("CGCCPF"), u"11.222.333/0001-82"_s);

    parametros("UPDATE PARACAD SET BLOQCGCINVFOR = 'S'");
    dialogos.limpar();
    EXPECT_FALSE(checagens().FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CNPJ inválido."_s));
    // Message and number are the same as before; the parameter decides whether the text is kept
    // and accepted or emptied and refused with the focus back on it.
    EXPECT_TRUE(texto("CGCCPF").isEmpty());
    EXPECT_EQ(visao.foco, u"CGCCPF"_s);
}

TEST_F(ChecagensFornecedor, PesquisaPorCnpjNaConsultaNaoPassaDoCampo)
{
    estado.Opcao = u"C"_s;
    estado.PesquisaPorCgc = true;
    texto("CodTipoPes", u"J"_s);
    // Entering the field shows the hint in status panel 1 and puts on the mask of the person type
    // already chosen.
    checagens().CGCCPFEnter();
    EXPECT_EQ(visao.status.value(1), u"Informe o CNPJ/CPF."_s);
    EXPECT_EQ(visao.mascaras.value(u"CGCCPF"_s), u"99.999.999/9999-99;1;_"_s);
    texto("CGCCPF", u"11.222.333/0001-81"_s);
    // The number is valid, yet the answer is false: in a search by number the check hands the
    // digits to the port and the flow stops at the field. The port gets them without punctuation.
    EXPECT_FALSE(checagens().FValidaCGCCPF());
    EXPECT_THAT(porta.chamadas, ElementsAre(u"PesquisarPorCgcCpf 11222333000181"_s));
}

TEST_F(ChecagensFornecedor, TipoDePessoaDaMascaraEOBotaoDoCnpj)
{
    struct Caso {
        const char* opcao;
        const char* tipo;
        QString mascara;
        int indice;
        bool botao;
    };
    // The button belongs to companies in inclusion or alteration only, so "C" with "J" and "I"
    // with "F" leave it off. The empty type comes after "F" on purpose: mask and index must go
    // back to nothing instead of keeping the previous ones.
    const Caso casos[] = {
        {"I", "J", u"99.999.999/9999-99;1;_"_s, 1, true},  {"A", "J", u"99.999.999/9999-99;1;_"_s, 1, true},
        {"C", "J", u"99.999.999/9999-99;1;_"_s, 1, false}, {"I", "F", u"999.999.999-99;1;_"_s, 0, false},
        {"I", "", QString(), -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcao) + c.tipo);
        estado.Opcao = QLatin1String(c.opcao);
        texto("CodTipoPes", QLatin1String(c.tipo));
        checagens().CodTipoPesChange();
        EXPECT_EQ(visao.mascaras.value(u"CGCCPF"_s), c.mascara);
        EXPECT_EQ(visao.indices.value(u"MostraTipoPes"_s, -1), c.indice);
        EXPECT_EQ(visao.Habilitado(u"btnRecuperaCNPJ"_s), c.botao);
    }
    dialogos.limpar();
    texto("CodTipoPes", u"X"_s);
    EXPECT_FALSE(checagens().FValidaTipoPessoa());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Tipo de pessoa inválido."_s));
    texto("CodTipoPes", QString());
    dialogos.limpar();
    EXPECT_FALSE(checagens().FValidaTipoPessoa());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Tipo de pessoa não pode ficar em branco."_s));
    // Leaving for its lookup is no refusal.
    visao.foco = u"MostraTipoPes"_s;
    // The type is still empty from the step above. Only the focus changed, and that alone turns
    // the refusal into an acceptance, so the user can pick the type from the list.
    EXPECT_TRUE(checagens().FValidaTipoPessoa());
}

// --- State registration ----------------------------------------------------

TEST_F(ChecagensFornecedor, InscricaoEstadualPorEstadoEParametro)
{
    const QString invalida = u"Inscrição estadual inválida para o estado."_s;
    struct Caso {
        const char* tipo;
        const char* estado;
        const char* inscricao;
        const char* bloqueia;
        bool aceito;
        QString mensagem;
        const char* inscricaoDepois;
        const char* estadoDepois;
    };
    // A text containing ISENTO passes, and so does a physical person with any number. 110042490115
    // differs from the valid one in its last digit: 'S' refuses and empties it, 'N' shows the same
    // message but keeps it. An unknown state is refused even with 'N' and takes the registration
    // with it.
    const Caso casos[] = {
        {"J", "SP", "ISENTO", "S", true, {}, "ISENTO", "SP"},
        {"J", "SP", "INSC. ISENTO", "S", true, {}, "INSC. ISENTO", "SP"},
        {"F", "SP", "123", "S", true, {}, "123", "SP"},
        {"J", "SP", "110.042.490.114", "S", true, {}, "110.042.490.114", "SP"},
        {"J", "SP", "110042490115", "S", false, invalida, "", "SP"},
        {"J", "SP", "110042490115", "N", true, invalida, "110042490115", "SP"},
        {"J", "MG", "062.307.904/0081", "S", true, {}, "062.307.904/0081", "MG"},
        {"J", "XX", "123", "N", false, u"Estado inválido favor verificar."_s, "", ""},
        {"J", "SP", "", "S", false, u"Inscrição estadual não pode ficar em branco."_s, "", "SP"},
        {"J", "SP", "", "N", true, u"Atenção: inscrição estadual está em branco."_s, "", "SP"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.estado) + " " + c.inscricao + " " + c.bloqueia);
        parametros(u"UPDATE PARACAD SET BLOQIEINVFOR = '%1'"_s.arg(QLatin1String(c.bloqueia)));
        dialogos.limpar();
        texto("CodTipoPes", QLatin1String(c.tipo));
        texto("Estado", QLatin1String(c.estado));
        // Filled again in each round because the case with state XX empties it; the check after
        // the loop needs a city that is there to be removed.
        texto("CodCidade", u"00015"_s);
        texto("InscEst", QLatin1String(c.inscricao));
        EXPECT_EQ(checagens().FValidaInscEst(), c.aceito);
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        }
        EXPECT_EQ(texto("InscEst"), QLatin1String(c.inscricaoDepois));
        EXPECT_EQ(texto("Estado"), QLatin1String(c.estadoDepois));
    }
    // The unknown state took the city with it and the focus went to the state.
    texto("Estado", u"XX"_s);
    // CodCidade still holds 00015 from the last round, so finding it empty below proves that the
    // check removed it.
    texto("InscEst", u"123"_s);
    checagens().FValidaInscEst();
    EXPECT_TRUE(texto("CodCidade").isEmpty());
    EXPECT_EQ(visao.foco, u"Estado"_s);
    EXPECT_EQ(visao.aba, u"Dados"_s);
}

TEST_F(ChecagensFornecedor, InscricaoDeMinasComOnzeCaracteresGanhaDoisZeros)
{
    texto("CodTipoPes", u"J"_s);
    texto("Estado", u"MG"_s);
    texto("InscEst", u"23079040081"_s);
    // Eleven characters get two zeros in front and become thirteen: 23079040081 turns into
    // 0023079040081. The padded text is written back to the screen and the number is accepted.
    EXPECT_TRUE(checagens().FValidaInscEst());
    EXPECT_EQ(texto("InscEst"), u"0023079040081"_s);
    // Twelve characters are left as typed.
    texto("InscEst", u"623079040081"_s);
    // The verdict is not looked at here, only the text. Blocking is off from SetUp, so even a
    // number judged invalid would keep what was typed.
    checagens().FValidaInscEst();
    EXPECT_EQ(texto("InscEst"), u"623079040081"_s);
    // Another state keeps its eleven characters.
    texto("Estado", u"SP"_s);
    texto("InscEst", u"23079040081"_s);
    checagens().FValidaInscEst();
    EXPECT_EQ(texto("InscEst"), u"23079040081"_s);
}

// --- Size class, characters, postal code, e-mail, regime -------------------

TEST_F(ChecagensFornecedor, ClasseDePorteDeUmASete)
{
    const QString fora = u"O \"tipo de fornecedor\" não pode ser maior que \"7\" e nem menor que \"0\". Favor verificar."_s;
    struct Caso {
        const char* valor;
        bool aceito;
        int indice;
    };
    // The list index is the class minus one: "1" gives 0, "3" gives 2 and "7" gives 6. The two
    // refused values stand first, while no index has been set yet, so -1 is what they must leave.
    const Caso casos[] = {{"8", false, -1}, {"0", false, -1}, {"1", true, 0}, {"3", true, 2}, {"7", true, 6}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        dialogos.limpar();
        texto("TipoFornec", QLatin1String(c.valor));
        EXPECT_EQ(checagens().FValidaTipoFornec(), c.aceito);
        EXPECT_EQ(visao.indices.value(u"MostraTipoFornec"_s, -1), c.indice);
        if (c.aceito) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(fora));
            EXPECT_TRUE(texto("TipoFornec").isEmpty());
            EXPECT_EQ(visao.foco, u"TipoFornec"_s);
        }
    }
    // Empty: OK accepts it; Enter drops the list down.
    texto("TipoFornec", QString());
    visao.foco = u"BtOk"_s;
    EXPECT_TRUE(checagens().FValidaTipoFornec());
    // With the focus on the field itself, an empty value is not accepted: the check returns false
    // and opens the list, without a message.
    visao.foco = u"TipoFornec"_s;
    EXPECT_FALSE(checagens().FValidaTipoFornec());
    EXPECT_THAT(porta.chamadas, ElementsAre(u"AbrirLista MostraTipoFornec"_s));
}

TEST_F(ChecagensFornecedor, NomeENomeFantasiaRecusamApostrofoEMenorQue)
{
    struct Caso {
        const char* controle;
        const char* valor;
        bool aceito;
        QString inicio;
    };
    // An ampersand is accepted while an apostrophe and "<" are not. The name must hold something
    // other than spaces; the trade name may be empty.
    const Caso casos[] = {
        {"Nome", "D'AVILA E FILHOS", false, u"No campo \"Nome\" o caractere \"'\""_s},
        {"Nome", "A<B", false, u"No campo \"Nome\" o caractere \"<\""_s},
        {"Nome", "  ", false, u"O nome do fornecedor não pode ficar em branco."_s},
        {"Nome", "DAVILA & FILHOS", true, {}},
        {"NomeFantasia", "D'AVILA", false, u"No campo \"Nome Fantasia\" o caractere \"'\""_s},
        {"NomeFantasia", "LOJA <1", false, u"No campo \"Nome Fantasia\" o caractere \"<\""_s},
        {"NomeFantasia", "", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controle) + " " + c.valor);
        dialogos.limpar();
        visao.foco.clear();
        texto(c.controle, QLatin1String(c.valor));
        const bool nome = QLatin1String(c.controle) == "Nome"_L1;
        // Each field has its own check, chosen here by the control's name. Both must return the
        // focus to their own control, so it is cleared at the start of each round.
        EXPECT_EQ(nome ? checagens().FValidaNome() : checagens().NomeFantasiaExit2(), c.aceito);
        if (c.aceito) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            ASSERT_EQ(dialogos.textos().size(), 1);
            // Only the start of the message is compared, enough to tell which field and which
            // character were refused.
            EXPECT_TRUE(dialogos.textos().first().startsWith(c.inicio)) << dialogos.textos().first().toStdString();
            EXPECT_EQ(visao.foco, QLatin1String(c.controle));
        }
    }
}

TEST_F(ChecagensFornecedor, CepComTodosOsDigitos)
{
    struct Caso {
        const char* cep;
        QString mensagem;
    };
    // An underscore marks a position of the mask not yet filled, so "01001-00_" counts as
    // incomplete, as does "0100100" with seven digits. Spaces around the hyphen count as blank and
    // get the other message.
    const Caso casos[] = {
        {"01001-000", {}},
        {"01001-00_", u"Preencha todos os dígitos do CEP."_s},
        {"0100100", u"Preencha todos os dígitos do CEP."_s},
        {"     -   ", u"O CEP não pode ficar em branco."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        dialogos.limpar();
        // Another tab is put in front first, so that finding "Dados" after a refusal shows the
        // check brought it forward.
        visao.aba = u"Histórico"_s;
        texto("Cep", QLatin1String(c.cep));
        EXPECT_EQ(checagens().FValidaCep(), c.mensagem.isEmpty());
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
            EXPECT_EQ(visao.aba, u"Dados"_s);
            EXPECT_EQ(visao.foco, u"Cep"_s);
        }
    }
    // Enter with no address asks the lookup by postal code first.
    estado.UltimaTecla = kEnter;
    texto("Cep", u"01001-000"_s);
    // Enter was recorded and no address field has been filled, so this exit asks for the lookup.
    // Once the state is there the second exit does not ask again, which is why the port holds a
    // single call.
    checagens().CepExit();
    texto("Estado", u"SP"_s);
    checagens().CepExit();
    EXPECT_THAT(porta.chamadas, ElementsAre(u"PBuscaCep"_s));
}

TEST_F(ChecagensFornecedor, FalhaAoLerOCepVoltaComOPrefixo)
{
    // A screen whose postal code cannot be read.
    class VisaoSemCep : public VisaoChecagensFornecedorFalsa {
    public:
        // Only the postal code fails; any other control is read as usual, so the exception can
        // come from no other field.
        QString Texto(const QString& Controle) const override
        {
            if (Controle == u"Cep"_s)
                throw Exception(u"campo indisponível"_s);
            return VisaoChecagensFornecedorFalsa::Texto(Controle);
        }
    } semCep;
    // A second checks object on the failing screen, sharing the fixture's state, port and
    // connection. The one made in SetUp stays on the ordinary view.
    TChecagensFornecedor c(semCep, estado, porta, cn.get());
    try {
        c.FValidaCep();
        // Without this line the test would pass silently if nothing were thrown, because the
        // expectation sits in the catch block.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // The new message has three parts joined by carriage returns: the prefix of the check, the
        // original text and the class name of the exception.
        EXPECT_EQ(e.Message(), u"Houve um problema ao validar o CEP.\rcampo indisponível\rException"_s);
    }
}

TEST_F(ChecagensFornecedor, EmailERegime)
{
    texto("EMail", u"compras@@fornecedor"_s);
    EXPECT_FALSE(checagens().FValidaEmail());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O e-mail informado não é válido ou possui caracteres especiais."_s));
    EXPECT_EQ(visao.foco, u"EMail"_s);
    // Spaces count as empty, and an empty e-mail is accepted: the field is optional but must be
    // well formed when filled.
    texto("EMail", u"  "_s);
    EXPECT_TRUE(checagens().FValidaEmail());

    visao.itens[u"cmbRegime"_s] = {u"SIMPLES NACIONAL"_s, u"SIMPLES NACIONAL COM EXCESSO SUBLIMITE DE RECEITA BRUTA"_s,
                                   u"REGIME NORMAL"_s};
    // The first detail is an empty entry, so index 0 means nothing chosen just as -1 does.
    visao.itens[u"cmbDetalhe"_s] = {QString(), u"LUCRO REAL"_s, u"LUCRO PRESUMIDO"_s};
    struct Caso {
        int regime;
        int detalhe;
        bool aceito;
    };
    // Only REGIME NORMAL, index 2, needs a detail, and it must be 1 or 2. With another regime, or
    // with none, the missing detail does not matter.
    const Caso casos[] = {{2, -1, false}, {2, 0, false}, {2, 1, true}, {2, 2, true}, {0, -1, true}, {-1, -1, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regime * 10 + c.detalhe);
        dialogos.limpar();
        visao.indices[u"cmbRegime"_s] = c.regime;
        visao.indices[u"cmbDetalhe"_s] = c.detalhe;
        EXPECT_EQ(checagens().FValidaRegime(), c.aceito);
        EXPECT_EQ(dialogos.textos().size(), c.aceito ? 0 : 1);
    }
    EXPECT_EQ(visao.foco, u"cmbDetalhe"_s);
}

// --- Lookups -----------------------------------------------------------------

TEST_F(ChecagensFornecedor, CodigosDosLookupsCompletadosEProcurados)
{
    // The lists have to be loaded before the codes are checked, because a check that succeeds also
    // selects the entry of its code in the list.
    checagens().PCarregaListas();
    EXPECT_EQ(visao.itens.value(u"MostraTipoFor"_s), QStringList({u"ATACADO"_s, u"INDUSTRIA"_s}));
    // Only the analytic accounts of 2 and 3; the debit cash accounts.
    EXPECT_EQ(visao.itens.value(u"MostraCtCtBred"_s), QStringList({u"FORNECEDORES"_s}));
    EXPECT_EQ(visao.itens.value(u"MostraCx"_s), QStringList({u"COMPRAS"_s}));

    texto("CodTipo", u"1"_s);
    EXPECT_TRUE(checagens().FValidaTipo());
    EXPECT_EQ(texto("CodTipo"), u"001"_s);
    // Code 001 is INDUSTRIA, which stands second because the list is sorted by description and not
    // by code.
    EXPECT_EQ(visao.indices.value(u"MostraTipoFor"_s), 1);
    texto("CodTipo", u"9"_s);
    EXPECT_FALSE(checagens().FValidaTipo());
    EXPECT_TRUE(texto("CodTipo").isEmpty());

    texto("Estado", u"SP"_s);
    texto("CodCidade", u"15"_s);
    EXPECT_TRUE(checagens().FValidaCidade());
    EXPECT_EQ(texto("CodCidade"), u"00015"_s);
    // The list of cities holds only those of the state on screen, so LONDRINA, in PR, is missing
    // from it.
    EXPECT_EQ(visao.itens.value(u"MostraCidade"_s), QStringList({u"SAO PAULO"_s}));
    EXPECT_EQ(visao.indices.value(u"MostraCidade"_s), 0);
    // A city of another state.
    texto("CodCidade", u"16"_s);
    // City 16 exists but belongs to PR while the screen says SP. Inclusion refuses and empties it;
    // in consultation, just below, the same pair is accepted and the code completed.
    EXPECT_FALSE(checagens().FValidaCidade());
    EXPECT_TRUE(texto("CodCidade").isEmpty());
    estado.Opcao = u"C"_s;
    texto("CodCidade", u"16"_s);
    EXPECT_TRUE(checagens().FValidaCidade());
    EXPECT_EQ(texto("CodCidade"), u"00016"_s);
    // Another state brings its own cities.
    texto("Estado", u"PR"_s);
    // The screen still holds city 00016. The change of state reloads the list with the cities of
    // PR and finds that code in it, so the index ends at 0.
    checagens().EstadoChange();
    EXPECT_EQ(visao.itens.value(u"MostraCidade"_s), QStringList({u"LONDRINA"_s}));
    EXPECT_EQ(visao.indices.value(u"MostraCidade"_s), 0);

    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Tipo de fornecedor inválido."_s, u"Código da cidade não cadastrado."_s));
}

TEST_F(ChecagensFornecedor, ContaContabilEContaCaixa)
{
    struct Caso {
        const char* conta;
        bool aceito;
        TipoMensagem tipo;
        QString mensagem;
    };
    // 102 and 103 do exist in the chart of accounts, but as they cannot be used they get the same
    // answer as an unknown one. "0101" finds account 101, so leading zeros do no harm. The type
    // given for the accepted case is not read.
    const Caso casos[] = {
        {"", false, TipoMensagem::Alerta, u"Conta contábil não pode ficar em branco."_s},
        {"1A", false, TipoMensagem::Informacao, u"Conta inválida (caracteres não numéricos)."_s},
        {"102", false, TipoMensagem::Alerta, u"Conta não cadastrada."_s},
        {"103", false, TipoMensagem::Alerta, u"Conta não cadastrada."_s},
        {"0101", true, TipoMensagem::Alerta, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conta);
        dialogos.limpar();
        visao.aba = u"Linhas"_s;
        texto("ContaRedu", QLatin1String(c.conta));
        EXPECT_EQ(checagens().FValidaContaRedu(), c.aceito);
        if (c.aceito) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(visao.indices.value(u"MostraCtCtBred"_s), 0);
        } else {
            ASSERT_EQ(dialogos.mensagens().size(), 1);
            EXPECT_EQ(dialogos.mensagens().first().tipo, c.tipo);
            EXPECT_EQ(dialogos.mensagens().first().texto, c.mensagem);
            EXPECT_TRUE(texto("ContaRedu").isEmpty());
            EXPECT_EQ(visao.aba, u"Dados"_s);
        }
    }
    // The refused accounts never reach the port. The accepted one arrives as 101, without the zero
    // typed in front, and with its description.
    EXPECT_THAT(porta.chamadas, ElementsAre(u"ContaDaFilialLogada 101 FORNECEDORES"_s));

    dialogos.limpar();
    // The dots are not part of the stored code: 11.01.002 is looked up as 1101002, the credit
    // account VENDAS.
    texto("ContaCx", u"11.01.002"_s);  // a credit account
    EXPECT_FALSE(checagens().FValidaContaCx());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Conta caixa inválida."_s));
    EXPECT_TRUE(texto("ContaCx").isEmpty());
    texto("ContaCx", u"11.01.001"_s);
    EXPECT_TRUE(checagens().FValidaContaCx());
    EXPECT_EQ(visao.indices.value(u"MostraCx"_s), 0);
    // After the check the middle part of the mask is 0, while entering the field sets it to 1; the
    // pattern stays the same.
    EXPECT_EQ(visao.mascaras.value(u"ContaCx"_s), u"99.99.999;0;_"_s);
}

TEST_F(ChecagensFornecedor, EntradasDosCamposMostramAsDicas)
{
    checagens().CodTipoEnter();
    EXPECT_EQ(visao.status.value(1), u"Clique no botão ao lado ou aperte F2 para incluir um Tipo de Fornecedor."_s);
    // The type is empty, yet leaving the field brings no message because no Enter was recorded; it
    // only clears the hint. The dialog list further down holds nothing but the refusal of the
    // state.
    checagens().CodTipoExit();
    EXPECT_TRUE(visao.status.value(1).isEmpty());
    checagens().ContaCxEnter();
    EXPECT_EQ(visao.status.value(1), u"Clique no botão ao lado para incluir uma Conta Caixa."_s);
    EXPECT_EQ(visao.mascaras.value(u"ContaCx"_s), u"99.99.999;1;_"_s);
    checagens().CepEnter();
    EXPECT_EQ(visao.mascaras.value(u"Cep"_s), u"99999-999;0;_"_s);

    // The city asks for a registered state first.
    texto("Estado", u"ZZ"_s);
    // The hint appears first and then the state is checked. ZZ is not registered, so it is emptied
    // and the focus goes back to it before a city can be chosen.
    checagens().CodCidadeEnter();
    EXPECT_EQ(visao.status.value(1), u"Clique no botão ao lado ou aperte F2 para incluir uma cidade."_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O estado não está cadastrado."_s));
    EXPECT_TRUE(texto("Estado").isEmpty());
    EXPECT_EQ(visao.foco, u"Estado"_s);

    // Enter on an empty code drops its lookup down; the check on leaving
    // runs only on Enter.
    estado.UltimaTecla = kEnter;
    checagens().MostraTipoForEnter();
    estado.UltimaTecla = 0;
    checagens().MostraCtCtBredEnter();
    // Closing a list moves on to the next field only if Enter was the last key. With the key at 0
    // neither this call nor the one above leaves a trace in the port, so four calls make two
    // entries.
    checagens().LookupCloseUp();
    estado.UltimaTecla = kEnter;
    checagens().LookupCloseUp();
    EXPECT_THAT(porta.chamadas, ElementsAre(u"AbrirLista MostraTipoFor"_s, u"FocarProximo"_s));
}

// --- The chain of OK -----------------------------------------------------------

TEST_F(ChecagensFornecedor, OkAceitaUmFornecedorCompleto)
{
    preencheValido();
    EXPECT_TRUE(checagens().FValidaCampos());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The order matters: the account goes to the logged branch first, then the accounts per branch
    // are checked, and the contacts come after all the field checks of "Dados".
    EXPECT_THAT(porta.chamadas, ElementsAre(u"ContaDaFilialLogada 101 FORNECEDORES"_s, u"FValidaContasFiliais"_s,
                                            u"FValidaContatos"_s));
    EXPECT_EQ(texto("CodTipo"), u"001"_s);
    EXPECT_EQ(texto("CodCidade"), u"00015"_s);
}

TEST_F(ChecagensFornecedor, OkParaNaPrimeiraFalhaComDadosNaFrente)
{
    // Each case breaks its field and the fields of every case after it, and
    // the district too: its field's refusal is the only one, the later
    // checks never run.
    struct Caso {
        const char* controle;
        const char* valor;
        QString mensagem;
    };
    // The rows stand in the order in which the chain runs its checks. A check that is moved in the
    // chain needs its row moved too, or the round of its neighbour reports the wrong message.
    const Caso casos[] = {
        {"Nome", "", u"O nome do fornecedor não pode ficar em branco."_s},
        {"CodTipo", "9", u"Tipo de fornecedor inválido."_s},
        {"Endereco", "", u"O endereço não pode ficar em branco."_s},
        {"Numero", "", u"O número não pode ficar em branco."_s},
        {"Estado", "ZZ", u"O estado não está cadastrado."_s},
        {"CodCidade", "16", u"Código da cidade não cadastrado."_s},
        {"Cep", "0100", u"Preencha todos os dígitos do CEP."_s},
        {"CodTipoPes", "X", u"Tipo de pessoa inválido."_s},
        {"CGCCPF", "11.222.333/0001", u"CNPJ/CPF incompleto."_s},
        {"ContaRedu", "999", u"Conta não cadastrada."_s},
        {"CodCliente", "77", u"Cliente não cadastrado."_s},
        {"ContaCx", "11.01.002", u"Conta caixa inválida."_s},
        {"TipoFornec", "8",
         u"O \"tipo de fornecedor\" não pode ser maior que \"7\" e nem menor que \"0\". Favor verificar."_s},
    };
    // Round i leaves the fields before it valid and breaks the rest. At i = 3, for example, name,
    // type and address pass, and the missing number must be the only message although ten more
    // fields are wrong after it.
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.controle);
        // The checks empty refused fields and complete short codes, so each round fills the screen
        // again. CodCliente is not among the fields filled: the round of ContaCx works because the
        // refusal in the round before emptied it.
        preencheValido();
        texto("Bairro", QString());
        for (std::size_t j = i; j < std::size(casos); ++j)
            texto(casos[j].controle, QLatin1String(casos[j].valor));
        dialogos.limpar();
        porta.chamadas.clear();
        // The focus on BtOk makes the checks behave as they do for OK, and the other tab in front
        // lets the test see "Dados" being brought back.
        visao.aba = u"Contatos"_s;
        visao.foco = u"BtOk"_s;
        EXPECT_FALSE(checagens().FValidaCampos());
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.foco, QLatin1String(c.controle));
        EXPECT_EQ(visao.aba, u"Dados"_s);
        EXPECT_FALSE(porta.chamadas.contains(u"FValidaContatos"_s));
    }

    // The district is the last of "Dados" before the per-branch accounts.
    preencheValido();
    // A single space counts as blank. The other fields are valid here, so the chain gets as far as
    // the district and stops just before the accounts per branch.
    texto("Bairro", u" "_s);
    dialogos.limpar();
    porta.chamadas.clear();
    EXPECT_FALSE(checagens().FValidaCampos());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O bairro é obrigatório."_s));
    EXPECT_FALSE(porta.chamadas.contains(u"FValidaContasFiliais"_s));

    // The contacts stop the chain before the e-mail; their own tab stays.
    preencheValido();
    texto("EMail", u"x@"_s);
    // The e-mail is broken as well, but the dialog list stays empty: the chain ended at the
    // contacts. The fake returns false without a message, as messages about contacts are not this
    // class's work.
    porta.contatosOk = false;
    dialogos.limpar();
    visao.aba = u"Contatos"_s;
    EXPECT_FALSE(checagens().FValidaCampos());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.aba, u"Contatos"_s);
    // A consultation leaves the contacts out.
    estado.Opcao = u"C"_s;
    // contatosOk is still false, so only skipping the contacts can bring the chain as far as the
    // e-mail, whose refusal now shows.
    EXPECT_FALSE(checagens().FValidaCampos());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O e-mail informado não é válido ou possui caracteres especiais."_s));
}

TEST_F(ChecagensFornecedor, SaidaDosCamposSoNoEnter)
{
    texto("Numero", QString());
    // Without Enter the number is not checked, but the address hint is restored all the same; that
    // call appears once for each of the two exits.
    checagens().NumeroExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    estado.UltimaTecla = kEnter;
    checagens().NumeroExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O número não pode ficar em branco."_s));
    EXPECT_THAT(porta.chamadas, ElementsAre(u"RestaurarDicaEndereco"_s, u"RestaurarDicaEndereco"_s));

    // The e-mail only in inclusion and alteration.
    dialogos.limpar();
    texto("EMail", u"x@"_s);
    estado.Opcao = u"C"_s;
    checagens().EMailExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    estado.Opcao = u"A"_s;
    checagens().EMailExit();
    EXPECT_EQ(dialogos.textos().size(), 1);

    // The trade name runs its search when that search key is on.
    porta.chamadas.clear();
    estado.PesquisaPorFantasia = true;
    texto("NomeFantasia", u"LOJA"_s);
    // The name is valid, so the exit goes on to the search and passes the text as typed.
    checagens().NomeFantasiaExit();
    EXPECT_THAT(porta.chamadas, ElementsAre(u"PesquisarPorNomeFantasia LOJA"_s));
}

// --- The customer link -----------------------------------------------------

TEST_F(ChecagensFornecedor, OfertaDoVinculoFicaParaOSalvamento)
{
    // Supplier 000003 and customer 00000010 already point to each other. The supplier's own number
    // is a different one, so the number typed below is no duplicate and the check goes on to the
    // offer.
    fornecedor("000003", u"99999999000191"_s, "00000010");
    cliente("00000010", kCnpj, "000003");
    porta.clientesDoNumero[kCnpj] = u"00000010"_s;
    texto("CodTipoPes", u"J"_s);
    texto("CGCCPF", u"11.222.333/0001-81"_s);

    dialogos.responder(true);
    EXPECT_TRUE(checagens().FValidaCGCCPF());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Existe um cliente com esse CPF/CNPJ. Deseja fazer a amarração entre o "
                                               u"fornecedor que está sendo cadastrado e o cliente?"_s));
    EXPECT_TRUE(estado.VinculoAceito);
    EXPECT_EQ(texto("CodCliente"), u"00000010"_s);
    EXPECT_EQ(texto("MostraCliente"), u"CLIENTE 00000010"_s);
    // The answer is only recorded. CodCliente is the customer to link, and FornecedorAnterior the
    // supplier that customer was linked to, read from its row, so that the save can undo the old
    // link.
    EXPECT_TRUE(estado.Vinculo.Pendente);
    EXPECT_EQ(estado.Vinculo.CodCliente, u"00000010"_s);
    EXPECT_EQ(estado.Vinculo.FornecedorAnterior, u"000003"_s);

    // Nothing is written before the save.
    EXPECT_EQ(banco.valor("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'").toString().trimmed(),
              u"000003"_s);
    EXPECT_EQ(banco.valor("SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = '000003'").toString().trimmed(),
              u"00000010"_s);

    // Declined: the mark goes and the customer field stays empty.
    texto("CodCliente", QString());
    // The customer field and the recorded link are emptied so the offer is made afresh.
    // VinculoAceito is left true from the first answer, which shows below that No really switches
    // it off.
    estado.Vinculo = {};
    dialogos.limpar();
    dialogos.responder(false);
    EXPECT_TRUE(checagens().FValidaCGCCPF());
    EXPECT_FALSE(estado.VinculoAceito);
    EXPECT_TRUE(texto("CodCliente").isEmpty());
    EXPECT_FALSE(estado.Vinculo.Pendente);
}

TEST_F(ChecagensFornecedor, ClienteDigitadoNoCampoDoCliente)
{
    // Customer 00000010 has the number of the supplier on screen and 00000020 another one. The
    // port's map must agree with these rows, since the comparison of numbers goes through it.
    cliente("00000010", kCnpj);
    cliente("00000020", kCpf);
    porta.clientesDoNumero[kCnpj] = u"00000010"_s;
    porta.clientesDoNumero[kCpf] = u"00000020"_s;
    estado.Opcao = u"A"_s;
    texto("CodFornec", u"000005"_s);
    texto("CGCCPF", u"11.222.333/0001-81"_s);

    texto("CodCliente", u"77"_s);
    EXPECT_FALSE(checagens().CodClienteExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente não cadastrado."_s));
    EXPECT_TRUE(texto("CodCliente").isEmpty());

    // Another number: asked, and No empties the field.
    dialogos.limpar();
    // "20" is completed to 00000020, whose number differs from the one on screen. That question
    // comes in place of the offer, and No refuses the field, leaving neither code, name nor
    // pending link.
    texto("CodCliente", u"20"_s);
    dialogos.responder(false);
    EXPECT_FALSE(checagens().CodClienteExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CNPJ/CPF do cliente difere do CNPJ/CPF do fornecedor.\rDeseja usá-lo "
                                               u"mesmo assim?"_s));
    EXPECT_TRUE(texto("CodCliente").isEmpty());
    EXPECT_TRUE(texto("MostraCliente").isEmpty());
    EXPECT_FALSE(estado.Vinculo.Pendente);

    // The same number: the link is offered and recorded.
    dialogos.limpar();
    texto("CodCliente", u"10"_s);
    dialogos.responder(true);
    EXPECT_TRUE(checagens().CodClienteExit2());
    EXPECT_EQ(texto("CodCliente"), u"00000010"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O cliente digitado tem o mesmo CPF/CNPJ do fornecedor que está sendo "
                                               u"alterado. Deseja fazer a amarração entre eles?"_s));
    EXPECT_TRUE(estado.VinculoAceito);
    EXPECT_TRUE(estado.Vinculo.Pendente);
    // The customer was inserted without a supplier and still has none after Yes, since the link
    // waits for the save.
    EXPECT_TRUE(banco.valor("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'").toString().trimmed()
                    .isEmpty());

    // Enter on the empty field opens the customer search.
    texto("CodCliente", QString());
    porta.clienteEscolhido = u"00000010"_s;
    estado.UltimaTecla = kEnter;
    dialogos.limpar();
    EXPECT_TRUE(checagens().CodClienteExit2());
    // The search uses up the Enter: a handler that runs next finds no key recorded and does not
    // act on it a second time.
    EXPECT_EQ(estado.UltimaTecla, 0);
    EXPECT_EQ(texto("CodCliente"), u"00000010"_s);
    EXPECT_EQ(texto("MostraCliente"), u"CLIENTE 00000010"_s);
    EXPECT_THAT(porta.chamadas, ElementsAre(u"PesquisarCliente"_s));
}

TEST_F(ChecagensFornecedor, DecisaoDoVinculoNoSalvamento)
{
    // Three customers for three outcomes: 00000010 is linked to supplier 000003, 00000020 to
    // 000005, the one on screen, and 00000030 to 000009.
    fornecedor("000003", u"99999999000191"_s, "00000010");
    fornecedor("000005", kCnpj);
    cliente("00000010", kCnpj, "000003");
    cliente("00000020", kCpf, "000005");
    cliente("00000030", u"11444777000161"_s, "000009");
    porta.clientesDoNumero[kCpf] = u"00000020"_s;
    porta.clientesDoNumero[u"11444777000161"_s] = u"00000030"_s;
    estado.Opcao = u"A"_s;
    texto("CodFornec", u"000005"_s);

    // The customer of the field moves to this supplier with the save.
    texto("CodCliente", u"00000010"_s);
    estado.VinculoAceito = true;
    estado.UltimoCgcCpf = kCnpj;
    // The link was accepted, so the customer of the field is recorded together with its present
    // supplier, 000003. Nobody is left to unlink in this case.
    checagens().PDecideVinculoCliente();
    EXPECT_TRUE(estado.Vinculo.Pendente);
    EXPECT_EQ(estado.Vinculo.CodCliente, u"00000010"_s);
    EXPECT_EQ(estado.Vinculo.FornecedorAnterior, u"000003"_s);
    EXPECT_TRUE(checagens().ClienteADesvincular().isEmpty());

    // Declined: the customer of the number checked loses its link to this
    // supplier, a link to another supplier stays.
    texto("CodCliente", QString());
    estado.VinculoAceito = false;
    estado.UltimoCgcCpf = kCpf;
    // The number checked last leads to customer 00000020, whose supplier is 000005, the one on
    // screen. That link contradicts the answer No, so it is marked for removal, with no customer
    // to link.
    checagens().PDecideVinculoCliente();
    // Only the unlinking is pending: the save writes it.
    EXPECT_TRUE(estado.Vinculo.Pendente);
    EXPECT_TRUE(estado.Vinculo.CodCliente.isEmpty());
    EXPECT_EQ(checagens().ClienteADesvincular(), u"00000020"_s);
    EXPECT_EQ(estado.Vinculo.ClienteADesvincular, u"00000020"_s);
    estado.UltimoCgcCpf = u"11444777000161"_s;
    // The number now leads to 00000030, linked to 000009 and therefore left alone. The mark for
    // 00000020 disappears as well: each call decides anew and does not add to the last decision.
    checagens().PDecideVinculoCliente();
    EXPECT_TRUE(checagens().ClienteADesvincular().isEmpty());
    EXPECT_FALSE(estado.Vinculo.Pendente);
    EXPECT_TRUE(estado.Vinculo.ClienteADesvincular.isEmpty());

    // The decision writes nothing.
    EXPECT_EQ(banco.valor("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000010'").toString().trimmed(),
              u"000003"_s);
    // Customer 00000020 was marked for unlinking a moment ago and its row still names 000005, so
    // the decision stayed in memory.
    EXPECT_EQ(banco.valor("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000020'").toString().trimmed(),
              u"000005"_s);
    EXPECT_EQ(banco.valor("SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = '000003'").toString().trimmed(),
              u"00000010"_s);
}

}  // namespace teste_registers_partners_checagens_fornecedor_test
