// The registration sheet's storage on a real database: the numbering, the
// customer a new sheet links or creates (with its counter, in the save's
// transaction), the customer an altered sheet writes back, the load into
// the controls and back, the import, the search and the deletion.
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/customers/armazenamento_ficha_cadastral.h"
#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/visao_ficha_cadastral_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_armazenamento_ficha_cadastral_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the registration sheet's storage against a real connection, with a fake screen in place
// of the form. The storage, visao and estado work on the same objects: a test types into
// visao.textos, sets estado.Opcao, calls PNovaFicha or EditarFicha and then Gravar, and reads the
// tables back. What a test changes in visao or estado after building the storage still counts in
// the save.
class ArmazenamentoFicha : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base comes first because it provides the database that the statements below write
        // to.
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // The branch matters only when codes are numbered per branch: it becomes the first two
        // digits of the customer code and the key of the counter row.
        ValoresLogin().FilialLogada = u"07"_s;
        banco.executar("DELETE FROM NCLIENTE");
        banco.executar("DELETE FROM CLIENTE");
        // 'N' is the starting point for every test that does not set its own numbering: new
        // customers count under prefix 00.
        banco.executar("UPDATE PARACAD SET CODCLIENTEEMP = 'N'");
    }
    // The parameters object outlives the test's database, so it is dropped here; otherwise the
    // next test could meet values read from this one.
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    TArmazenamentoFichaCadastral armazenamento() { return TArmazenamentoFichaCadastral(visao, estado, cn.get()); }
    // Trimming lets a blank-padded column compare equal to its bare value. In the joined SELECTs
    // below, one null column makes the whole || text null, which arrives here as an empty text and
    // fails the comparison.
    QString texto(const QString& Sql) { return banco.valor(Sql).toString().trimmed(); }
    int conta(const QString& Sql) { return banco.valor(Sql).toInt(); }

    // The boxes of a new sheet of Maria, her CPF given.
    void digitaFicha(const QString& CgcCpf)
    {
        // The whole map is replaced, not merged, so a customer code left on the screen by an
        // earlier sheet is gone. The issue date is the blank date mask, which the save must store
        // as null. Combo box positions are not touched.
        visao.textos = {
            {u"NomeCli"_s, u"MARIA SOUZA"_s},        {u"CGCCPFCLI"_s, CgcCpf},
            {u"Dt_Nascimento"_s, u"03/04/1985"_s},   {u"ENDERECORESCLI"_s, u"RUA DAS FLORES"_s},
            {u"edtNumeroResCli"_s, u"120"_s},        {u"BAIRRORESCLI"_s, u"CENTRO"_s},
            {u"UFRESCLI"_s, u"SP"_s},                {u"CODCIDADERESCLI"_s, u"50308"_s},
            {u"CEPRESCLI"_s, u"01310100"_s},         {u"TELEFONECLI"_s, u"(11)3333-4444"_s},
            {u"CELULARCLI"_s, u"(11)98765-4321"_s},  {u"EMAILCLI"_s, u"maria@exemplo.com"_s},
            {u"RENDACLI"_s, u"2.500,00"_s},          {u"DataAdmissao"_s, u"05/2015"_s},
            {u"DtExpDocCli"_s, u"  /  /    "_s},
        };
    }

    VisaoFichaCadastralFalsa visao;
    TEstadoFichaCadastral estado;
};

// A new sheet looks for its customer by CPF first and creates one only when none holds it. A
// created code is a two-digit prefix plus a six-digit number, one above the counter of that
// prefix.
TEST_F(ArmazenamentoFicha, NovaFichaLigaAoClienteDoCpfOuCriaOComOProximoCodigo)
{
    struct Caso {
        const char* nome;
        const char* codClienteEmp;
        const char* contador;  // NCLIENTE row ("prefix=number"), "" none
        const char* cliente;   // code of a customer holding the CPF, "" none
        const char* codigo;    // the sheet's customer
        const char* contadorDepois;
    };
    // With 00=41 and an unknown CPF, the next number is 42, so the code is 00000042 and the
    // counter row ends at 42. With 'S' the prefix is branch 07; having no counter row, it starts
    // at 1, giving 07000001 and a new row. 'M' numbers like 'N': 9 becomes 00000010.
    const Caso casos[] = {
        {"CPF conhecido: liga, nada escrito no cliente", "N", "00=41", "00000005", "00000005", "00=41"},
        {"CPF novo: prefixo 00", "N", "00=41", "", "00000042", "00=42"},
        {"CPF novo, código por filial sem contador", "S", "", "", "07000001", "07=1"},
        {"CPF novo, código digitado no cadastro: prefixo 00", "M", "00=9", "", "00000010", "00=10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // With no sheets left, the one saved in this case is again number 1, which the query after
        // the save relies on.
        banco.executar("DELETE FROM FICHACADASTRAL");
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM NCLIENTE");
        banco.executar(u"UPDATE PARACAD SET CODCLIENTEEMP = '%1'"_s.arg(QLatin1String(c.codClienteEmp)));
        // The parameters must be dropped after PARACAD changes and before the save; an instance
        // kept from the previous case would number the customer by the old setting.
        TParametrosBO::destruirInstancia();
        // "00=41" is cut at the equals sign into prefix 00 and number 41. An empty text inserts no
        // row, which is the case of a prefix never used before.
        if (const QString contador = QLatin1String(c.contador); !contador.isEmpty())
            banco.executar(u"INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('%1', %2)"_s.arg(
                contador.section(u'=', 0, 0), contador.section(u'=', 1)));
        // The stored CPF is bare digits while the screen's has punctuation, so the link is found
        // only if the typed value is stripped before the search.
        if (*c.cliente)
            banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ENDERECOCOB) "
                           u"VALUES ('%1', 'MARIA ANTIGA', '11144477735', 'RUA VELHA')"_s.arg(
                               QLatin1String(c.cliente)));
        estado = {};
        // "I" marks a new sheet and has to be in place before PNovaFicha and Gravar; the reset
        // above clears whatever the previous case left in the state.
        estado.Opcao = u"I"_s;
        digitaFicha(u"111.444.777-35"_s);
        DialogosRoteirizados dialogos;
        auto a = armazenamento();
        a.PNovaFicha();
        ASSERT_TRUE(a.Gravar());
        // Neither linking nor creating the customer asks or warns about anything.
        EXPECT_THAT(dialogos.textos(), IsEmpty());

        const QString codigo = QLatin1String(c.codigo);
        EXPECT_EQ(texto(u"SELECT CODCLIENTE FROM FICHACADASTRAL WHERE CODFICHA = 1"_s), codigo);
        EXPECT_EQ(visao.textos.value(u"CodCliente"_s), codigo);
        // One row is right for both outcomes: the customer that was already there, or exactly one
        // created.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), 1);
        const QString contador = QLatin1String(c.contadorDepois);
        EXPECT_EQ(texto(u"SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '%1'"_s.arg(
                      contador.section(u'=', 0, 0))),
                  contador.section(u'=', 1));
        // A linked customer keeps its own data: the name stays MARIA ANTIGA although the sheet
        // says MARIA SOUZA. The checks further down are about a created customer, so this case
        // stops here.
        if (*c.cliente) {
            EXPECT_EQ(texto(u"SELECT NOME FROM CLIENTE"_s), u"MARIA ANTIGA"_s);
            continue;
        }
        const QString onde = u" FROM CLIENTE WHERE CODCLIENTE = '%1'"_s.arg(codigo);
        // PESSOA_FJ is not typed anywhere; it follows from the document, an eleven-digit CPF
        // giving 'F'.
        EXPECT_EQ(texto(u"SELECT NOME || '|' || CGCCPF || '|' || PESSOA_FJ || '|' || EMAIL"_s + onde),
                  u"MARIA SOUZA|11144477735|F|maria@exemplo.com"_s);
        EXPECT_EQ(banco.valor(u"SELECT DT_NASCIMENTO"_s + onde).toDate(), QDate(1985, 4, 3));
        EXPECT_EQ(texto(u"SELECT ENDERECO || '|' || NUMERO || '|' || BAIRRO || '|' || CODCIDADE || '|' || "
                        u"ESTADO || '|' || CEP"_s + onde),
                  u"RUA DAS FLORES|120|CENTRO|50308|SP|01310100"_s);
        // The home phone goes to the customer with its mask, but the cell phone is split:
        // (11)98765-4321 becomes prefix 11 and number 987654321.
        EXPECT_EQ(texto(u"SELECT FONE || '|' || PREFIXCELULAR || '|' || CELULAR"_s + onde),
                  u"(11)3333-4444|11|987654321"_s);
        // The home address is the billing and the delivery address.
        EXPECT_EQ(texto(u"SELECT ENDERECOCOB || '|' || BAIRROCOB || '|' || CODCIDADECOB || '|' || ESTADOCOB || "
                        u"'|' || CEPCOB"_s + onde),
                  u"RUA DAS FLORES|CENTRO|50308|SP|01310100"_s);
        EXPECT_EQ(texto(u"SELECT ENDERECOENT || '|' || BAIRROENT || '|' || CODCIDADEENT || '|' || ESTADOENT || "
                        u"'|' || CEPENT"_s + onde),
                  u"RUA DAS FLORES|CENTRO|50308|SP|01310100"_s);
    }

    // The next sheet takes the next number, whoever its customer.
    estado = {};
    estado.Opcao = u"I"_s;
    digitaFicha(u"52998224725"_s);
    // The last case left sheet 1 and one customer. This CPF is unknown, so the save makes sheet 2
    // and a second customer.
    auto a = armazenamento();
    a.PNovaFicha();
    ASSERT_TRUE(a.Gravar());
    EXPECT_EQ(conta(u"SELECT MAX(CODFICHA) FROM FICHACADASTRAL"_s), 2);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), 2);
}

// The screen's texts are not stored as typed: documents and phones lose their punctuation, combo
// positions become codes, and a blank date becomes null.
TEST_F(ArmazenamentoFicha, FichaGravadaGuardaOsValoresDaTela)
{
    estado.Opcao = u"I"_s;
    digitaFicha(u"111.444.777-35"_s);
    // The punctuation is deliberately not that of a CPF: the save keeps just the digits, whatever
    // separates them, and stores 52998224725.
    visao.textos[u"CPFCON"_s] = u"529-982-247-25"_s;
    visao.textos[u"Observacao"_s] = u"linha 1\r\nlinha 2"_s;
    visao.textos[u"TempoContaCli"_s] = u"032010"_s;
    // Positions count from 0 and what is stored is the code of the option: position 0 here is
    // stored as '1', position 1 of the marital status as 'C' and position 1 of the phone type as
    // 'A'.
    visao.DefinirIndice(u"TIPODOCUMENTODEV"_s, 0);
    visao.DefinirIndice(u"EstadoCivilCli"_s, 1);
    visao.DefinirIndice(u"TIPOTELRESDEV"_s, 1);
    auto a = armazenamento();
    a.PNovaFicha();
    ASSERT_TRUE(a.Gravar());
    const QString onde = u" FROM FICHACADASTRAL WHERE CODFICHA = 1"_s;
    EXPECT_EQ(texto(u"SELECT CGCCPFCLI || '|' || CPFCON || '|' || TELEFONECLI || '|' || CELULARCLI"_s + onde),
              u"11144477735|52998224725|1133334444|11987654321"_s);
    // The admission month loses its slash, 05/2015 becoming 052015, while the account time was
    // typed without one and passes unchanged.
    EXPECT_EQ(texto(u"SELECT DATAADMISSAOCLI || '|' || TEMPOCONTACLI || '|' || NUMERORESCLI"_s + onde),
              u"052015|032010|120"_s);
    EXPECT_EQ(texto(u"SELECT TIPODOCUMENTODEV || '|' || ESTADOCIVILCLI || '|' || TIPOTELRESDEV"_s + onde),
              u"1|C|A"_s);
    EXPECT_EQ(banco.valor(u"SELECT RENDACLI"_s + onde).toDouble(), 2500.0);
    EXPECT_TRUE(banco.valor(u"SELECT DTEXPDOCCLI"_s + onde).isNull());
    // Nothing on the screen sets this column; a new sheet is stored as not blocked.
    EXPECT_EQ(texto(u"SELECT CLIBLOQUEADO"_s + onde), u"N"_s);
    EXPECT_EQ(texto(u"SELECT OBSERVACAO"_s + onde), u"linha 1\r\nlinha 2"_s);
}

// Customer, counter and sheet are written in one transaction, so a failure in the last of them
// must undo the other two.
TEST_F(ArmazenamentoFicha, FalhaDepoisDoClienteNaoDeixaClienteFichaNemContador)
{
    banco.executar("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 41)");
    estado.Opcao = u"I"_s;
    digitaFicha(u"11144477735"_s);
    // Too long for its column: the sheet's insert fails after the customer
    // and the counter were written.
    visao.textos[u"CPFCON"_s] = u"1234567890123456"_s;
    DialogosRoteirizados dialogos;
    auto a = armazenamento();
    a.PNovaFicha();
    EXPECT_FALSE(a.Gravar());
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), 0);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM FICHACADASTRAL"_s), 0);
    // The counter is back at 41, so the failed attempt used up no number.
    EXPECT_EQ(conta(u"SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '00'"_s), 41);

    // The sheet is still new: OK again, once mended, gives the same number.
    visao.textos[u"CPFCON"_s] = u"52998224725"_s;
    // Gravar is called again on the same object without PNovaFicha: a failed save must leave the
    // storage in its new-sheet state. Since the counter was restored, the customer gets 42, as the
    // first attempt would have given.
    ASSERT_TRUE(a.Gravar());
    EXPECT_EQ(texto(u"SELECT CODCLIENTE FROM FICHACADASTRAL"_s), u"00000042"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM FICHACADASTRAL"_s), 1);
}

// Starts from customer 00000003 and its sheet 4. The two disagree on purpose, for example RUA
// VELHA against RUA NOVA and an eight-digit cell phone against one with area code, so a test can
// tell which of them a value came from.
class ArmazenamentoFichaGravada : public ArmazenamentoFicha {
protected:
    void SetUp() override
    {
        // The base must run first, since it empties CLIENTE and would delete the customer inserted
        // below.
        ArmazenamentoFicha::SetUp();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ, ENDERECO, ENDERECOCOB, "
                       "ENDERECOENT, PREFIXCELULAR, CELULAR) VALUES ('00000003', 'MARIA', '11144477735', 'F', "
                       "'RUA VELHA', 'RUA COBRANCA', 'RUA ENTREGA', '21', '88887777')");
        banco.executar("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI, DATANASCIMENTOCLI, "
                       "DTEXPDOCCLI, DOCUMENTOCLI, ESTADOCIVILCLI, TIPODOCUMENTODEV, TIPOTELRESDEV, TIPOSERVICOCLI, "
                       "ENDERECORESCLI, NUMERORESCLI, DATAADMISSAOCLI, TEMPOCONTACLI, TELEFONECLI, CELULARCLI, "
                       "RENDACLI, UFRESDEV, CODCIDADEDEV, OBSERVACAO) VALUES ('00000003', 4, 'MARIA', "
                       "'11144477735', '1985-04-03', '2001-11-09', '2', 'C', '1', 'A', 'R', 'RUA NOVA', '7', "
                       "'052015', '032010', '1133334444', '21988887777', 1234.5, 'MG', '00001', 'obs')");
    }
};

// Each stored form must have a screen form that converts back to it: an alteration that changes
// nothing has to leave the compared columns as they were.
TEST_F(ArmazenamentoFichaGravada, CarregaNaTelaEGravaDeVoltaSemMudar)
{
    // The code may already be in the test database, so it is removed first to make sure it stands
    // for this city and state.
    banco.executar("DELETE FROM CIDADES WHERE CODCIDADE = '00001'");
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'UBERLANDIA', 'MG')");
    auto a = armazenamento();
    // The short code "3" must find 00000003, so the opening fills it with zeros to eight digits.
    ASSERT_TRUE(a.AbrirFichasCliente(u"3"_s));
    // Opening only positions on the customer's sheet; this call is what copies it to the controls.
    a.PAtribuiCampos();
    const auto& t = visao.textos;
    EXPECT_EQ(t.value(u"CodCliente"_s), u"00000003"_s);
    EXPECT_EQ(t.value(u"Dt_Nascimento"_s), u"03/04/1985"_s);
    EXPECT_EQ(t.value(u"DtExpDocCli"_s), u"09/11/2001"_s);
    EXPECT_EQ(t.value(u"DataNascDev"_s), QString());
    EXPECT_EQ(t.value(u"DataAdmissao"_s), u"05/2015"_s);
    EXPECT_EQ(t.value(u"TempoContaCli"_s), u"032010"_s);
    EXPECT_EQ(t.value(u"edtNumeroResCli"_s), u"7"_s);
    EXPECT_EQ(t.value(u"CGCCPFCLI"_s), u"11144477735"_s);
    // The box holds bare digits and the mask adds the punctuation on display. The eleven positions
    // fit a CPF.
    EXPECT_EQ(visao.Mascara(u"CGCCPFCLI"_s), u"!999\\.999\\.999\\-99;0"_s);
    EXPECT_EQ(t.value(u"EdTipoDoc"_s), u"I"_s);
    EXPECT_EQ(t.value(u"EdCivil"_s), u"C"_s);
    // The document kind is stored counting from 1 and shown counting from 0, so '2' is position 1.
    EXPECT_EQ(visao.Indice(u"DOCUMENTOCLI"_s), 1);
    EXPECT_EQ(visao.Indice(u"EstadoCivilCli"_s), 1);
    EXPECT_EQ(TArmazenamentoFichaCadastral::OpcoesDocumentoDev().value(visao.Indice(u"TIPODOCUMENTODEV"_s)),
              u"Cart. de identidade"_s);
    EXPECT_EQ(visao.Indice(u"TIPOTELRESDEV"_s), 1);
    EXPECT_EQ(visao.Indice(u"TIPOSERVICOCLI"_s), 1);
    EXPECT_EQ(visao.Indice(u"TipoResCli"_s), -1);  // null: left as it was
    // Ten digits are shown as 2, 4 and 4; the eleven of the cell phone below as 2, 5 and 4.
    EXPECT_EQ(t.value(u"TELEFONECLI"_s), u"(11)3333-4444"_s);
    EXPECT_EQ(t.value(u"CELULARCLI"_s), u"(21)98888-7777"_s);
    // A loaded sheet is for reading: at this point EditarFicha has not been called.
    EXPECT_FALSE(visao.Habilitado(u"CELULARCLI"_s));
    EXPECT_EQ(t.value(u"RENDACLI"_s), u"1.234,50"_s);
    EXPECT_EQ(t.value(u"UFRESDEV"_s), u"MG"_s);
    EXPECT_EQ(t.value(u"CODCIDADEDEV"_s), u"00001"_s);
    // The city look-up lists its state's cities, so the code shows by name.
    EXPECT_TRUE(visao.cidades.value(u"CODCIDADEDEV"_s).contains(qMakePair(u"00001"_s, u"UBERLANDIA"_s)));
    // This sheet has no home state, so there are no cities to list for it.
    EXPECT_TRUE(visao.cidades.value(u"CODCIDADERESCLI"_s).isEmpty());
    EXPECT_EQ(t.value(u"Observacao"_s), u"obs"_s);

    const QString colunas =
        u"SELECT NOMECLI || '|' || CGCCPFCLI || '|' || DATANASCIMENTOCLI || '|' || DTEXPDOCCLI || '|' || "
        u"DOCUMENTOCLI || '|' || ESTADOCIVILCLI || '|' || TIPODOCUMENTODEV || '|' || TIPOTELRESDEV || '|' || "
        u"TIPOSERVICOCLI || '|' || NUMERORESCLI || '|' || DATAADMISSAOCLI || '|' || TEMPOCONTACLI || '|' || "
        u"TELEFONECLI || '|' || CELULARCLI || '|' || RENDACLI || '|' || CODCIDADEDEV || '|' || OBSERVACAO "
        u"FROM FICHACADASTRAL"_s;
    // Every column joined here is filled by the fixture. Adding one that is null would turn both
    // readings into empty texts, and the comparison would then prove nothing.
    const QString antes = texto(colunas);
    estado.Opcao = u"A"_s;
    // An alteration needs Opcao "A" and EditarFicha before Gravar, which then updates the opened
    // sheet instead of inserting another.
    a.EditarFicha();
    DialogosRoteirizados dialogos;
    ASSERT_TRUE(a.Gravar());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(texto(colunas), antes);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM FICHACADASTRAL"_s), 1);
}

// The save of an altered sheet updates the customer only when the customer's CGCCPF equals the
// sheet's; otherwise just the person kind is written.
TEST_F(ArmazenamentoFichaGravada, AlteracaoEscreveNoClienteSoComOMesmoCpfENuncaCobrancaOuEntrega)
{
    struct Caso {
        const char* nome;
        const char* cgcCpfCliente;  // the customer's CGCCPF before the save
        const char* celular;        // typed
        const char* esperado;       // NOME|ENDERECO|PREFIXCELULAR|CELULAR|PESSOA_FJ after the save
    };
    // The count of typed digits decides the cell phone. Eleven, 31998765432, replace prefix and
    // number. Eight, 98765432, replace the number and leave prefix 21. Nine fit neither form, so
    // both columns keep their old values.
    const Caso casos[] = {
        {"11 dígitos: DDD e nove", "11144477735", "(31)99876-5432", "MARIA NOVA|RUA NOVA|31|998765432|F"},
        {"8 dígitos: só o número", "11144477735", "9876-5432", "MARIA NOVA|RUA NOVA|21|98765432|F"},
        {"9 dígitos: nenhum", "11144477735", "998765432", "MARIA NOVA|RUA NOVA|21|88887777|F"},
        {"cliente com outro CPF: só a pessoa", "99999999999", "(31)99876-5432", "MARIA|RUA VELHA|21|88887777|J"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case has changed this customer, so its columns are set back before each
        // one; otherwise an untouched value could not be told from a rewritten one.
        banco.executar(u"UPDATE CLIENTE SET NOME = 'MARIA', ENDERECO = 'RUA VELHA', PREFIXCELULAR = '21', "
                       u"CELULAR = '88887777', PESSOA_FJ = 'F', CGCCPF = '%1'"_s.arg(QLatin1String(c.cgcCpfCliente)));
        banco.executar("UPDATE FICHACADASTRAL SET CGCCPFCLI = '11144477735'");
        estado = {};
        auto a = armazenamento();
        ASSERT_TRUE(a.AbrirFichasCliente(u"00000003"_s));
        a.PAtribuiCampos();
        estado.Opcao = u"A"_s;
        a.EditarFicha();
        visao.textos[u"NomeCli"_s] = u"MARIA NOVA"_s;
        visao.textos[u"CELULARCLI"_s] = QLatin1String(c.celular);
        // Where the documents differ the sheet carries a CNPJ now: only the
        // person kind follows it.
        if (QLatin1String(c.cgcCpfCliente) != u"11144477735"_s)
            visao.textos[u"CGCCPFCLI"_s] = u"11.144.477/0001-35"_s;
        ASSERT_TRUE(a.Gravar());
        EXPECT_EQ(texto(u"SELECT NOME || '|' || ENDERECO || '|' || PREFIXCELULAR || '|' || CELULAR || '|' || "
                        u"PESSOA_FJ FROM CLIENTE"_s),
                  QLatin1String(c.esperado));
        // Creating a customer copies the home address to billing and delivery, but an alteration
        // must leave both alone, even when it changes the home address.
        EXPECT_EQ(texto(u"SELECT ENDERECOCOB || '|' || ENDERECOENT FROM CLIENTE"_s), u"RUA COBRANCA|RUA ENTREGA"_s);
        EXPECT_EQ(texto(u"SELECT NOMECLI FROM FICHACADASTRAL"_s), u"MARIA NOVA"_s);
    }
}

// A missing customer does not stop the save: the sheet is updated, Gravar answers true and an
// alert is shown. The customer is not created again.
TEST_F(ArmazenamentoFichaGravada, AlteracaoSemOClienteGravaAFichaEAvisa)
{
    banco.executar("DELETE FROM CLIENTE");
    auto a = armazenamento();
    ASSERT_TRUE(a.AbrirFichasCliente(u"00000003"_s));
    a.PAtribuiCampos();
    estado.Opcao = u"A"_s;
    a.EditarFicha();
    visao.textos[u"NomeCli"_s] = u"MARIA NOVA"_s;
    DialogosRoteirizados dialogos;
    EXPECT_TRUE(a.Gravar());
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre(u"Cliente não encontrado."_s));
    EXPECT_EQ(texto(u"SELECT NOMECLI FROM FICHACADASTRAL"_s), u"MARIA NOVA"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), 0);
}

TEST_F(ArmazenamentoFichaGravada, ImportaOClienteDoCpfPerguntandoSalvoDoCadastro)
{
    // The customer gets an address unlike the sheet's RUA NOVA, so the import shows its source.
    // The prefix is 021 with a leading zero, which must be dropped for the screen to show
    // (21)98888-7777.
    banco.executar("UPDATE CLIENTE SET ENDERECO = 'RUA DO CLIENTE', NUMERO = '55', EMAIL = 'm@x.com', "
                   "DT_NASCIMENTO = '1985-04-03', FONE = '1133334444', PREFIXCELULAR = '021', "
                   "CELULAR = '988887777'");
    struct Caso {
        const char* nome;
        bool chamadoCadastro;
        QList<bool> respostas;
        bool importado;
    };
    const Caso casos[] = {
        {"pergunta, Sim", false, {true}, true},
        {"pergunta, Não", false, {false}, false},
        {"do cadastro de clientes: sem perguntar", true, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        estado = {};
        estado.Opcao = u"I"_s;
        estado.ChamadoCadastroCliente = c.chamadoCadastro;
        // Only the CPF is on the screen, so a name appearing there can have come from nowhere but
        // the import.
        visao.textos = {{u"CGCCPFCLI"_s, u"111.444.777-35"_s}};
        DialogosRoteirizados dialogos;
        // Answers are queued before the import asks. The third case queues none, and the count of
        // dialogs further down proves that no question was put.
        for (bool r : c.respostas)
            dialogos.responder(r);
        auto a = armazenamento();
        a.PNovaFicha();
        a.ImportarCliente();
        EXPECT_EQ(dialogos.textos().size(), c.respostas.size());
        EXPECT_EQ(estado.ClienteImportado, c.importado);
        if (!c.importado) {
            EXPECT_EQ(visao.textos.value(u"NomeCli"_s), QString());
            continue;
        }
        EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"00000003"_s);
        EXPECT_EQ(visao.textos.value(u"NomeCli"_s), u"MARIA"_s);
        EXPECT_EQ(visao.textos.value(u"ENDERECORESCLI"_s), u"RUA DO CLIENTE"_s);
        EXPECT_EQ(visao.textos.value(u"edtNumeroResCli"_s), u"55"_s);
        EXPECT_EQ(visao.textos.value(u"Dt_Nascimento"_s), u"03/04/1985"_s);
        // The issue date comes from the customer's sheet.
        EXPECT_EQ(visao.textos.value(u"DtExpDocCli"_s), u"09/11/2001"_s);
        EXPECT_EQ(visao.textos.value(u"TELEFONECLI"_s), u"(11)3333-4444"_s);
        EXPECT_EQ(visao.textos.value(u"CELULARCLI"_s), u"(21)98888-7777"_s);

        // Saved, the new sheet is the customer's: no other customer.
        ASSERT_TRUE(a.Gravar());
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), 1);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM FICHACADASTRAL WHERE CODCLIENTE = '00000003'"_s), 2);
        // A sheet linked to an existing customer takes no number, so no counter row appears.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM NCLIENTE"_s), 0);
        // Sheet 4 has to stay: it supplies the issue date to the next import and is one of the two
        // sheets counted above.
        banco.executar("DELETE FROM FICHACADASTRAL WHERE CODFICHA <> 4");
    }
}

TEST_F(ArmazenamentoFichaGravada, FichaAbertaDoCadastroDeClientesFicaComOCliente)
{
    // A customer without a CPF: nothing to import, the code it came with
    // is the sheet's.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000008', 'JOSE')");
    estado.Opcao = u"I"_s;
    estado.ChamadoCadastroCliente = true;
    auto a = armazenamento();
    a.PNovaFicha();
    // The link follows PNovaFicha and shows the code on the screen. With it set, Gravar uses that
    // customer and creates none, although there is no CPF to search by.
    a.VincularCliente(u"00000008"_s);
    visao.textos[u"NomeCli"_s] = u"JOSE"_s;
    visao.textos[u"ENDERECORESCLI"_s] = u"RUA B"_s;
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"00000008"_s);
    ASSERT_TRUE(a.Gravar());
    // The highest sheet number was 4, so the new one is 5.
    EXPECT_EQ(texto(u"SELECT CODCLIENTE FROM FICHACADASTRAL WHERE CODFICHA = 5"_s), u"00000008"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), 2);

    // The register shows the sheets of the customer's CPF, or of its code.
    ASSERT_TRUE(a.AbrirFichasCgcCpf(u"11144477735"_s, u"00000008"_s));
    a.PAtribuiCampos();
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"00000003"_s);
    ASSERT_TRUE(a.AbrirFichasCgcCpf(QString(), u"00000008"_s));
    a.PAtribuiCampos();
    EXPECT_EQ(visao.textos.value(u"CodCliente"_s), u"00000008"_s);
    EXPECT_FALSE(a.AbrirFichasCgcCpf(u"99999999999"_s, u"00000099"_s));
}

// The search goes by the beginning of the sheet's name and lists in name order. It finds MARCOS
// and JOSE although their codes have no customer row, so it depends on the sheets alone.
TEST_F(ArmazenamentoFichaGravada, PesquisaPorInicioDoNome)
{
    banco.executar("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, RENDACLI) VALUES ('00000009', 5, "
                   "'MARCOS', 10)");
    banco.executar("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI) VALUES ('00000010', 6, 'JOSE')");
    struct Caso {
        const char* prefixo;
        QStringList nomes;
    };
    // An empty prefix lists all the sheets. The quotes in the third prefix are plain characters of
    // the name sought, and since no name begins that way the list is empty.
    const Caso casos[] = {
        {"MAR", {u"MARCOS"_s, u"MARIA"_s}},
        {"", {u"JOSE"_s, u"MARCOS"_s, u"MARIA"_s}},
        {"MARIA' OR ''='", {}},
        {"ZE", {}},
    };
    auto a = armazenamento();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prefixo);
        // The answer tells whether anything was found, so it must agree with the list being empty
        // or not.
        EXPECT_EQ(a.Pesquisar(QLatin1String(c.prefixo)), !c.nomes.isEmpty());
        QStringList nomes;
        for (const QStringList& l : a.LinhasPesquisa())
            nomes << l.value(2);
        EXPECT_EQ(nomes, c.nomes);
    }
    ASSERT_TRUE(a.Pesquisar(u"MARI"_s));
    const QStringList linha = a.LinhasPesquisa().value(0);
    ASSERT_EQ(linha.size(), 26);
    // The row holds texts ready for display: the date as day, month and year, the CPF as stored,
    // and the income further on with separators.
    EXPECT_EQ(linha.mid(0, 5), (QStringList{u"00000003"_s, u"4"_s, u"MARIA"_s, u"03/04/1985"_s, u"11144477735"_s}));
    EXPECT_EQ(linha.value(22), u"1.234,50"_s);

    // The row chosen is the sheet loaded.
    ASSERT_TRUE(a.Pesquisar(u"MAR"_s));
    // Rows count from 0 in the order listed: MARCOS is 0 and MARIA is 1. Choosing the row makes
    // its sheet the current one, and PAtribuiCampos then loads it.
    a.SelecionarLinhaPesquisa(1);
    a.PAtribuiCampos();
    EXPECT_EQ(visao.textos.value(u"NomeCli"_s), u"MARIA"_s);
}

TEST_F(ArmazenamentoFichaGravada, ExclusaoPerguntaEGuardaOCliente)
{
    auto a = armazenamento();
    {
        DialogosRoteirizados dialogos;
        // No sheet has been opened yet, so there is only the notice, without a question.
        a.PExcluiFicha();
        EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                    ElementsAre(u"Não há cliente selecionado para exclusão."_s));
    }
    // The refusal has to come first: it leaves the sheet in place, and the second round needs to
    // open it again.
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        ASSERT_TRUE(a.AbrirFichasCliente(u"00000003"_s));
        DialogosRoteirizados dialogos;
        dialogos.responder(sim);
        a.PExcluiFicha();
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão?"_s));
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM FICHACADASTRAL"_s), sim ? 0 : 1);
        // Deleting the sheet never takes the customer with it, whatever the answer.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), 1);
    }
}

}  // namespace
}  // namespace teste_registers_customers_armazenamento_ficha_cadastral_test
