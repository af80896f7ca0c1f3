// The customer register's addresses without the window, on a real database:
// the states and cities of each block, the copies of the main address, the
// postal-code look-ups (a local fake of the web service, the CEP table) and
// the taxpayer look-up on a local fake service.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/consulta_cep.h"
#include "core/texto/rotinas_texto.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/consulta_cnpj_cliente.h"
#include "registers/customers/enderecos_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/consulta_cep_falsa.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace teste_registers_customers_enderecos_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Key code of Enter, placed in UltimaTecla so that an exit handler sees the field left with that
// key.
constexpr int kEnter = 13;
const QString kCobranca = u"Cobrança/Entrega/NF-e"_s;

// The form's side of the field checks: nothing to show or ask.
class PortaCadFalsa : public IPortaCadClie {
public:
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override {}
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void PExclui() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool) override {}
    // False reports no city without a municipal code, so the checks do not stop on this question.
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return true; }
};

// The addresses' side of the form, recorded.
class PortaEnderecosFalsa : public IPortaEnderecosCliente {
public:
    QString TextoStatus() const override { return status; }
    void DefinirStatus(const QString& Texto) override { status = Texto; }
    // Switching the wait cursor on and off leaves two different entries, so a test can check that
    // they come in pairs, also after a failure.
    void CursorEspera(bool Ligado) override { chamadas << (Ligado ? u"espera"_s : u"fim espera"_s); }
    void AbrirLista(const QString& Picker) override { chamadas << u"lista "_s + Picker; }
    void MostrarCadastroCidades() override { chamadas << u"cidades"_s; }
    void AbrirLocaisEntrega(const QString& CodCliente) override { chamadas << u"locais "_s + CodCliente; }
    void RevalidaTPOPadraoPrevenda() override { chamadas << u"tpo"_s; }
    void FocarAposEnderecoEntrega() override { chamadas << u"apos entrega"_s; }
    bool FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep) override
    {
        // Logged before the choice is examined, so a cancelled search is recorded as well.
        chamadas << u"filtro de cep"_s;
        // An empty filter plays the user who closes the search without choosing: the caller's
        // variables stay untouched.
        if (filtro.isEmpty())
            return false;
        // The order is street, district, city code, state and CEP. A shorter list gives empty
        // strings for the missing positions.
        Rua = filtro.value(0);
        Bairro = filtro.value(1);
        CodCidade = filtro.value(2);
        Estado = filtro.value(3);
        Cep = filtro.value(4);
        return true;
    }
    QStringList filtro;

    QString status;
    QStringList chamadas;
};

// The taxpayer-data service: fixed answers or a failure; the calls made.
class ConsultaCPFCNPJFalsa : public IConsultaCPFCNPJCliente {
public:
    TJSONConsultaCNPJ ConsultaCNPJ(const QString& Cnpj) override
    {
        // The request is recorded before the failure is thrown, so a test can check what was sent
        // even when the look-up fails.
        pedidos << u"CNPJ "_s + Cnpj;
        // A non-empty text turns the next answers into exceptions carrying that text; emptying it
        // brings the fixed answers back.
        if (!falha.isEmpty())
            throw Exception(falha);
        return cnpj;
    }
    TJSONConsultaCPF ConsultaCPF(const QString& Cpf, const QString& DataNascimento) override
    {
        pedidos << u"CPF "_s + Cpf + u' ' + DataNascimento;
        if (!falha.isEmpty())
            throw Exception(falha);
        return cpf;
    }
    TJSONConsultaCNPJ cnpj;
    TJSONConsultaCPF cpf;
    QString falha;
    QStringList pedidos;
};

// Starts each test in inclusion mode with the web look-up off, three states and three cities. The
// objects under test are optionals because they are built in SetUp, once the rows exist.
class Enderecos : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // Registered globally as a raw pointer to a member of this fixture, so TearDown has to
        // take it out again before the fixture dies.
        Registro<IConsultaCEP>::registrar(&cep);
        for (const char* uf : {"SP", "PR", "EX"})
            banco.executar(u"INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('%1', 12)"_s.arg(QLatin1String(uf)));
        // Two cities in SP and one in PR: enough to tell a city read in its own state from one
        // searched in the wrong state.
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                       "('00001', 'SAO PAULO', 'SP', '3550308')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                       "('00002', 'CAMPINAS', 'SP', '3509502')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                       "('00123', 'LONDRINA', 'PR', '4113700')");
        estado.Opcao = u"I"_s;
        webCep(false);
        // The addresses object takes the field checks and the address checks, so both are created
        // before it.
        campos.emplace(visao, estado, portaCad, cn.get());
        checagens.emplace(visao, estado, cn.get());
        enderecos.emplace(visao, estado, porta, *campos, *checagens, cn.get());
    }
    void TearDown() override
    {
        // Without this the registry would keep pointing at the fake after the test's fixture is
        // destroyed.
        Registro<IConsultaCEP>::registrar(nullptr);
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    void webCep(bool Ligado)
    {
        banco.executar(u"UPDATE PARACAD SET BUSCACEPBRASILAPI = %1"_s.arg(Ligado ? 1 : 0));
        // The parameter object is dropped after the update, so the next use has to build it again
        // and see the new setting. This is what lets a test switch the service halfway through.
        TParametrosBO::destruirInstancia();
    }
    void cepLocal(const char* Cep, const char* TipoLoc, const char* Rua, const char* Cidade, const char* Uf)
    {
        // A null TipoLoc is written as an unquoted NULL, while " " becomes a quoted blank, so both
        // forms of a missing street type can be stored. The district is CENTRO in every row.
        banco.executar(u"INSERT INTO CEP (CEP, TIPOLOC, RUA, BAIRRO1, CIDADE, UF) VALUES ('%1', %2, '%3', "
                       u"'CENTRO', '%4', '%5')"_s.arg(QLatin1String(Cep),
                                                      TipoLoc ? u"'%1'"_s.arg(QLatin1String(TipoLoc)) : u"NULL"_s,
                                                      QLatin1String(Rua), QLatin1String(Cidade), QLatin1String(Uf)));
    }
    // Writes to the fake's map directly, with no exit or change handler involved; tests call the
    // handlers themselves.
    void texto(const QString& Controle, const QString& Valor) { visao.textos[Controle] = Valor; }
    // A control that was not written reads as an empty string, so an expectation of empty also
    // holds for an untouched field.
    QString lido(const QString& Controle) const { return visao.textos.value(Controle); }
    // Fills the main block that the copy tests start from. The complement has 20 characters,
    // longer than the 15 that the billing block keeps, and city 00002 is CAMPINAS in the list
    // above.
    void principal()
    {
        texto(u"Endereco"_s, u"RUA UM"_s);
        texto(u"edtNumero"_s, u"10"_s);
        texto(u"edtComplemento"_s, u"BLOCO A APTO 1234567"_s);
        texto(u"Bairro"_s, u"CENTRO"_s);
        texto(u"Estado"_s, u"SP"_s);
        texto(u"CodCidade"_s, u"00002"_s);
        texto(u"Cep"_s, u"13010000"_s);
    }

    SessaoDeTeste sessao{u"01"_s};
    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    DialogosRoteirizados dialogos;
    PortaCadFalsa portaCad;
    PortaEnderecosFalsa porta;
    ConsultaCepFalsa cep;
    std::optional<TChecagensCamposCliente> campos;
    std::optional<TChecagensEnderecoCliente> checagens;
    // Declared after the two checks it refers to, so members are destroyed in the right order:
    // this one first.
    std::optional<TEnderecosCliente> enderecos;
};

}  // namespace

TEST_F(Enderecos, CepDaTabelaLocalPreencheOEnderecoPrincipal)
{
    // Type R gives the prefix "R. ", while the blank and the NULL type of the next two rows must
    // give the street's name alone.
    cepLocal("01001000", "R", "DAS FLORES", "SAO PAULO", "SP");
    cepLocal("01002000", " ", "DAS FLORES", "SAO PAULO", "SP");
    cepLocal("01003000", nullptr, "DAS FLORES", "SAO PAULO", "SP");
    // NENHUMA is not among the registered cities, so street and state are filled but the city code
    // stays empty and a message asks for it.
    cepLocal("01004000", "R", "SEM CIDADE", "NENHUMA", "SP");
    // Two rows: the state and the city of the second, that city read in
    // its own row's state.
    cepLocal("86000000", "AV", "DUAS", "SAO PAULO", "SP");
    cepLocal("86000000", "AV", "DUAS", "LONDRINA", "PR");
    struct Caso {
        const char* cep;
        QString rua, uf, cidade, mensagem;
    };
    // An empty expected text means that the field must stay blank, and an empty message that no
    // dialog may appear. 99999999 has no row in the table.
    const Caso casos[] = {
        {"01001000", u"R. DAS FLORES"_s, u"SP"_s, u"00001"_s, {}},
        {"01002000", u"DAS FLORES"_s, u"SP"_s, u"00001"_s, {}},
        {"01003000", u"DAS FLORES"_s, u"SP"_s, u"00001"_s, {}},
        {"01004000", u"R. SEM CIDADE"_s, u"SP"_s, {}, u"Cidade não pode ficar em branco."_s},
        {"86000000", u"AV. DUAS"_s, u"PR"_s, u"00123"_s, {}},
        {"99999999", {}, {}, {}, u"CEP não encontrado."_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cep);
        dialogos.limpar();
        // Emptied for each case, so a value left by the previous CEP cannot pass for a result.
        for (const QString& c : {u"Endereco"_s, u"Bairro"_s, u"Estado"_s, u"CodCidade"_s})
            texto(c, QString());
        // A number is typed beforehand to show that the look-up empties it, since it belonged to
        // the old address. This holds for the unknown CEP too.
        texto(u"edtNumero"_s, u"99"_s);
        texto(u"Cep"_s, QLatin1String(caso.cep));
        enderecos->OrganizaCep();
        EXPECT_EQ(lido(u"Endereco"_s), caso.rua);
        EXPECT_EQ(lido(u"Estado"_s), caso.uf);
        EXPECT_EQ(lido(u"CodCidade"_s), caso.cidade);
        EXPECT_EQ(lido(u"edtNumero"_s), QString());
        EXPECT_EQ(lido(u"Cep"_s), QLatin1String(caso.cep));
        // With a street found, the number is the next thing to type; with none, the user has to
        // start from the street.
        EXPECT_EQ(visao.foco, caso.rua.isEmpty() ? u"Endereco"_s : u"edtNumero"_s);
        if (caso.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(caso.mensagem));
    }
    // The web setting is off, so the service must not have been asked.
    EXPECT_THAT(cep.pedidos, IsEmpty());
}

// Leaving a CEP field compares it with the last one looked up for that block. Billing, delivery
// and NF-e have their own fields, and the test moves from one to the next.
TEST_F(Enderecos, CepDeCobrancaConsultadoUmaVezEnquantoNaoMuda)
{
    cepLocal("86000000", "R", "DAS FLORES", "LONDRINA", "PR");
    estado.UltimaTecla = kEnter;
    texto(u"CepCob"_s, u"86000000"_s);
    texto(u"edtNumeroCob"_s, u"5"_s);
    enderecos->CepCobExit();
    EXPECT_EQ(lido(u"EnderecoCob"_s), u"R. DAS FLORES"_s);
    EXPECT_EQ(lido(u"EstadoCob"_s), u"PR"_s);
    EXPECT_EQ(lido(u"CodCidadeCob"_s), u"00123"_s);
    EXPECT_EQ(lido(u"MostraCidadeCob"_s), u"LONDRINA"_s);
    EXPECT_EQ(lido(u"edtNumeroCob"_s), QString());
    EXPECT_EQ(visao.foco, u"edtNumeroCob"_s);
    // This remembered value is what stops the second look-up below.
    EXPECT_EQ(enderecos->UltimoCep(TEnderecosCliente::Grupo::Cobranca), u"86000000"_s);

    // Edited by hand, the unchanged CEP is not looked up again.
    texto(u"EnderecoCob"_s, u"OUTRA"_s);
    enderecos->CepCobEnter();
    enderecos->CepCobExit();
    EXPECT_EQ(lido(u"EnderecoCob"_s), u"OUTRA"_s);
    // With the web service on, every look-up asks it.
    webCep(true);
    // The service answers with a hyphen in the CEP and the city in mixed case. The field must end
    // up with 13010000, and "Campinas" must be matched to the registered CAMPINAS, code 00002.
    cep.resposta = TJSONConsultaCEP{u"13010-000"_s, u"SP"_s, u"Campinas"_s, u"CAMBUI"_s, u"RUA DO SERVICO"_s};
    // Both exits reach the service, although the first CEP is unchanged. The first asks for
    // 86000000 and the answer rewrites the field, so the second asks for 13010000.
    enderecos->CepCobExit();
    enderecos->CepCobExit();
    EXPECT_THAT(cep.pedidos, ElementsAre(u"86000000"_s, u"13010000"_s));
    EXPECT_EQ(lido(u"EnderecoCob"_s), u"RUA DO SERVICO"_s);
    EXPECT_EQ(lido(u"BairroCob"_s), u"CAMBUI"_s);
    EXPECT_EQ(lido(u"CepCob"_s), u"13010000"_s);
    EXPECT_EQ(lido(u"CodCidadeCob"_s), u"00002"_s);
    // One pair for each request, with the cursor restored before the next one starts.
    EXPECT_THAT(porta.chamadas, ElementsAre("espera", "fim espera", "espera", "fim espera"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A service failure falls back silently to the table; a blank CEP warns.
    cep.resposta.reset();
    texto(u"CepEnt"_s, u"86000000"_s);
    enderecos->CepEntExit();
    EXPECT_EQ(lido(u"EnderecoEnt"_s), u"R. DAS FLORES"_s);
    texto(u"CepEnt"_s, QString());
    enderecos->CepEntExit();
    // The list holds this single message, so the service failure just before left none.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CEP não encontrado."_s));
    EXPECT_EQ(visao.foco, u"CepEnt"_s);

    // The NF-e CEP may not be left blank; filled, it fills its block.
    dialogos.limpar();
    // This is how an empty masked CEP looks: five blanks, the hyphen and three blanks. It must
    // count as blank although the text is not empty.
    texto(u"edtCepNfe"_s, u"     -   "_s);
    EXPECT_FALSE(enderecos->edtCepNfeExit());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CEP não pode ficar em branco."_s));
    EXPECT_EQ(visao.foco, u"edtCepNfe"_s);
    texto(u"edtCepNfe"_s, u"86000000"_s);
    EXPECT_TRUE(enderecos->edtCepNfeExit());
    EXPECT_EQ(lido(u"EnderecoNfe"_s), u"R. DAS FLORES"_s);
    EXPECT_EQ(lido(u"edtCodCidadeNfe"_s), u"00123"_s);
    // As in the other blocks, a filled CEP sends the user on to the number.
    EXPECT_EQ(visao.foco, u"NumeroNfe"_s);
}

TEST_F(Enderecos, CopiaDoEnderecoPrincipal)
{
    principal();
    // A single filled field marks the delivery block as in use, which protects it from the copy
    // made next.
    texto(u"EnderecoEnt"_s, u"OUTRA RUA"_s);
    // Entering the billing and delivery tab is what triggers this copy.
    enderecos->CobEntEnter();
    EXPECT_EQ(lido(u"EnderecoCob"_s), u"RUA UM"_s);
    // The billing complement keeps its first 15 characters, trimmed.
    EXPECT_EQ(lido(u"edtComplementoCob"_s), u"BLOCO A APTO 12"_s);
    EXPECT_EQ(lido(u"CodCidadeCob"_s), u"00002"_s);
    EXPECT_EQ(lido(u"MostraCidadeCob"_s), u"CAMPINAS"_s);
    // The copied CEP also counts as already looked up, so with the web service off, leaving the
    // field unchanged does not fetch the address again.
    EXPECT_EQ(enderecos->UltimoCep(TEnderecosCliente::Grupo::Cobranca), u"13010000"_s);
    // A block with a field filled is left alone; without electronic
    // documents the NF-e block is not filled.
    EXPECT_EQ(lido(u"EnderecoEnt"_s), u"OUTRA RUA"_s);
    EXPECT_EQ(lido(u"edtComplementoEnt"_s), QString());
    EXPECT_EQ(lido(u"EnderecoNfe"_s), QString());

    // "Endereço único" copies into every block, the delivery complement whole.
    texto(u"chkEnderecoUnico"_s, u"S"_s);
    // A filled field protected the delivery block above; with the single address chosen it must
    // not protect this one, and the X is replaced.
    texto(u"edtComplementoCob"_s, u"X"_s);
    // The NF-e block takes part in the copy once electronic documents are switched on.
    enderecos->SetUtilizaNFeNFSe(true);
    enderecos->PCopiaEndereco();
    EXPECT_EQ(lido(u"EnderecoEnt"_s), u"RUA UM"_s);
    EXPECT_EQ(lido(u"edtComplementoEnt"_s), u"BLOCO A APTO 1234567"_s);
    EXPECT_EQ(lido(u"edtComplementoCob"_s), u"BLOCO A APTO 12"_s);
    EXPECT_EQ(lido(u"EnderecoNfe"_s), u"RUA UM"_s);
    EXPECT_EQ(lido(u"edtCodCidadeNfe"_s), u"00002"_s);
    EXPECT_EQ(lido(u"cmbMostraCidadeNfe"_s), u"CAMPINAS"_s);

    // The save's first step replaces the NF-e address by the main one.
    texto(u"EnderecoNfe"_s, u"RUA NFE"_s);
    texto(u"edtCepNfe"_s, u"99999999"_s);
    enderecos->PCopiaEnderecoUnicoNfe();
    EXPECT_EQ(lido(u"EnderecoNfe"_s), u"RUA UM"_s);
    EXPECT_EQ(lido(u"edtCepNfe"_s), u"13010000"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(Enderecos, NumeroPrincipalCopiaSoNaInclusaoEChecaSempre)
{
    // The addresses and the address checks keep separate settings, so both are switched on.
    enderecos->SetUtilizaNFeNFSe(true);
    checagens->SetUtilizaNFeNFSe(true);
    principal();
    // In change mode the exit still checks the number but copies nothing, since the other blocks
    // may hold addresses of their own.
    estado.Opcao = u"A"_s;
    EXPECT_TRUE(enderecos->edtNumeroExit());
    for (const QString& c : {u"EnderecoCob"_s, u"EnderecoEnt"_s, u"EnderecoNfe"_s, u"edtNumeroCob"_s})
        EXPECT_EQ(lido(c), QString()) << c.toStdString();
    // The slash makes it invalid: the rule takes digits or "SN".
    texto(u"edtNumero"_s, u"S/N"_s);
    EXPECT_FALSE(enderecos->edtNumeroExit());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O campo \"Número\" e \"Número da NF\" devem conter somente números "
                                               u"ou \"SN\" no caso de não possuir."_s));

    estado.Opcao = u"I"_s;
    texto(u"edtNumero"_s, u"10"_s);
    // One filled field is enough to keep the main street out of the delivery block. The delivery
    // number is copied all the same, so below it is "10" while the street stays empty.
    texto(u"EstadoEnt"_s, u"PR"_s);
    dialogos.limpar();
    EXPECT_TRUE(enderecos->edtNumeroExit());
    EXPECT_EQ(lido(u"EnderecoCob"_s), u"RUA UM"_s);
    // Cut to 15 characters here as well, so this copy follows the same limit as the one made on
    // entering the tab.
    EXPECT_EQ(lido(u"edtComplementoCob"_s), u"BLOCO A APTO 12"_s);
    EXPECT_EQ(lido(u"EnderecoNfe"_s), u"RUA UM"_s);
    EXPECT_EQ(lido(u"NumeroNfe"_s), u"10"_s);
    EXPECT_EQ(lido(u"edtNumeroEnt"_s), u"10"_s);
    EXPECT_EQ(lido(u"EnderecoEnt"_s), QString());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(Enderecos, F11TrazOEnderecoDoFiltroDeCep)
{
    estado.Opcao = u"I"_s;
    // Nothing chosen: the street, still empty, takes the focus.
    enderecos->PBuscaEndereco();
    EXPECT_EQ(lido(u"Endereco"_s), QString());
    EXPECT_EQ(visao.foco, u"Endereco"_s);
    // A street chosen: the main address takes it and the phone the focus.
    porta.filtro = {u"RUA DAS FLORES"_s, u"CENTRO"_s, u"00002"_s, u"SP"_s, u"13010-000"_s};
    enderecos->PBuscaEndereco();
    EXPECT_EQ(lido(u"Endereco"_s), u"RUA DAS FLORES"_s);
    EXPECT_EQ(lido(u"Bairro"_s), u"CENTRO"_s);
    EXPECT_EQ(lido(u"Estado"_s), u"SP"_s);
    EXPECT_EQ(lido(u"Cep"_s), u"13010000"_s);
    EXPECT_EQ(lido(u"CodCidade"_s), u"00002"_s);
    EXPECT_EQ(visao.foco, u"Fone"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(Enderecos, CepDeCobrancaEEntregaPedemSeuNumeroNoOk)
{
    struct Caso {
        const char* cep;
        const char* numero;
        bool ok;
    };
    // The number is required by the presence of a CEP: an empty block passes, a CEP with number 12
    // passes, and a CEP alone is refused.
    const Caso casos[] = {{"", "", true}, {"01310100", "12", true}, {"01310100", "", false}};
    // The same table runs for billing and for delivery, which differ in their fields and in the
    // message.
    for (const bool cobranca : {true, false}) {
        const QString cep = cobranca ? u"CepCob"_s : u"CepEnt"_s;
        const QString numero = cobranca ? u"edtNumeroCob"_s : u"edtNumeroEnt"_s;
        for (const Caso& c : casos) {
            SCOPED_TRACE(cep.toStdString() + " " + c.cep + "/" + c.numero);
            texto(cep, QLatin1String(c.cep));
            texto(numero, QLatin1String(c.numero));
            dialogos.limpar();
            // Cleared so that the focus left by an earlier refusal cannot satisfy this case.
            visao.foco.clear();
            EXPECT_EQ(cobranca ? enderecos->FValidaCepCob() : enderecos->FValidaCepEnt(), c.ok);
            if (!c.ok) {
                EXPECT_THAT(dialogos.textos(),
                            ElementsAre(cobranca ? u"Informe o número referente ao endereço de cobrança."_s
                                                 : u"Informe o número referente ao endereço de entrega."_s));
                EXPECT_EQ(visao.foco, numero);
                // The refusal must also open the tab that holds the number, as the save may be
                // started from another one.
                EXPECT_EQ(visao.aba, u"Cobrança/Entrega/NF-e"_s);
            } else {
                EXPECT_THAT(dialogos.textos(), IsEmpty());
            }
        }
    }
}

TEST_F(Enderecos, EstadosECidadesDosBlocos)
{
    // Leaving the main state in inclusion fills the empty states.
    texto(u"Estado"_s, u"SP"_s);
    // Already filled, so the main state SP must not replace it, while the empty billing and NF-e
    // states take SP.
    texto(u"EstadoEnt"_s, u"PR"_s);
    estado.UltimaTecla = kEnter;
    EXPECT_TRUE(enderecos->EstadoExit());
    EXPECT_EQ(lido(u"EstadoCob"_s), u"SP"_s);
    EXPECT_EQ(lido(u"EstadoEnt"_s), u"PR"_s);
    EXPECT_EQ(lido(u"edtEstadoNfe"_s), u"SP"_s);
    // The list follows the main state: SAO PAULO and CAMPINAS are in SP, and LONDRINA, in PR, is
    // left out.
    EXPECT_EQ(enderecos->Cidades(TEnderecosCliente::Grupo::Principal).size(), 2);

    // A billing city typed as "123" is padded and read in the billing state.
    struct Caso {
        const char* uf;
        const char* codigo;
        bool aceito;
        QString guardado;
    };
    // "123" becomes 00123, which is LONDRINA in PR. With the billing state at SP the same code is
    // refused and emptied, and an empty code is accepted.
    const Caso casos[] = {
        {"PR", "123", true, u"00123"_s},
        {"SP", "123", false, QString()},
        {"SP", "", true, QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.uf);
        dialogos.limpar();
        texto(u"EstadoCob"_s, QLatin1String(caso.uf));
        texto(u"CodCidadeCob"_s, QLatin1String(caso.codigo));
        visao.aba = kCobranca;
        EXPECT_EQ(enderecos->CodCidadeCobExit2(), caso.aceito);
        EXPECT_EQ(lido(u"CodCidadeCob"_s), caso.guardado);
        if (caso.aceito)
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cidade não cadastrada."_s));
    }
    EXPECT_EQ(visao.foco, u"CodCidadeCob"_s);

    // An unknown delivery state is emptied; a blank one takes the main state.
    texto(u"EstadoEnt"_s, u"XX"_s);
    // The two exits are a sequence: the first refuses XX and empties the field, and the second
    // finds it blank and fills it with the main state.
    EXPECT_FALSE(enderecos->EstadoEntExit());
    EXPECT_EQ(lido(u"EstadoEnt"_s), QString());
    EXPECT_EQ(visao.foco, u"EstadoEnt"_s);
    EXPECT_TRUE(enderecos->EstadoEntExit());
    EXPECT_EQ(lido(u"EstadoEnt"_s), u"SP"_s);
    // The revalidation ran once in the whole test, in spite of several exits.
    EXPECT_THAT(porta.chamadas, ElementsAre("tpo"));
}

// A foreign state brings two rules: a state registration is removed with a notice, and the country
// must not be Brazil. The second one decides whether the field may be left.
TEST_F(Enderecos, EstadoDoExterior)
{
    estado.UltimaTecla = kEnter;
    texto(u"Estado"_s, u"EX"_s);
    texto(u"InscEst"_s, u"123456"_s);
    // This is the code the check treats as Brazil, as its message shows.
    texto(u"CodPais"_s, u"1058"_s);
    EXPECT_FALSE(enderecos->EstadoExit());
    EXPECT_EQ(lido(u"InscEst"_s), QString());
    EXPECT_EQ(visao.foco, u"CodPais"_s);
    EXPECT_EQ(visao.aba, u"Dados Iniciais"_s);
    // The order matters: the registration's removal is announced before the country is refused.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O cliente indicado é do exterior e em seu cadastro foi encontrada uma inscrição "
                            u"estadual. \rEsta informação será retirada do cadastro do cliente."_s,
                            u"O cliente indicado é do exterior, portanto o \"País\" tem que ser diferente de "
                            u"\"Brasil\"."_s));
    // Just the country changes, so the exit that now succeeds shows that the country was what held
    // it back.
    texto(u"CodPais"_s, u"0249"_s);
    EXPECT_TRUE(enderecos->EstadoExit());
}

// --- The taxpayer look-up ----------------------------------------------------

class ConsultaCNPJ : public Enderecos {
protected:
    // Builds a complete company answer in which a test varies the phones and the city. Telefones
    // must be from 0 to 2, the size of the array below. The state stays SP whatever the city is.
    TJSONConsultaCNPJ empresa(int Telefones, const QString& Municipio = u"Campinas"_s)
    {
        TJSONConsultaCNPJ r;
        r.razaoSocial = u"EMPRESA LTDA"_s;
        r.nomeFantasia = u"EMPRESA"_s;
        r.email = u"contato@empresa.com.br"_s;
        r.situacao = u"ATIVA"_s;
        r.endereco = {u"RUA"_s, u"DAS PALMEIRAS"_s, u"100"_s, u"SALA 2"_s, u"13.010-000"_s, u"CAMBUI"_s, Municipio,
                      u"SP"_s};
        // One area code comes with parentheses and one without, so both forms have to be reduced
        // to 19.
        const TJSONTelefone fones[] = {{u"(19)"_s, u"3232-1000"_s}, {u"19"_s, u"99876-5432"_s}};
        for (int i = 0; i < Telefones; ++i)
            r.telefones.Adicionar(fones[i]);
        return r;
    }
    void SetUp() override
    {
        // The base setup comes first because it creates the field checks and the addresses that
        // the look-up is given here.
        Enderecos::SetUp();
        consulta.emplace(visao, porta, *campos, *enderecos, servico);
    }
    // Declared before the look-up object that is built on it, so it is destroyed after it.
    ConsultaCPFCNPJFalsa servico;
    std::optional<TConsultaCNPJCliente> consulta;
};

TEST_F(ConsultaCNPJ, EmpresaPelasRespostasDoServico)
{
    const QString inapta = u"A situação do CNPJ informado está 'Inativo'.\r(Suspenso, Inapto, Baixada ou Nula) e pode "
                           u"ter sua nfe rejeitada junto a SEFAZ.\r Certifique que o CNPJ digitado está correto."_s;
    struct Caso {
        const char* nome;
        int telefones;
        QString situacao, municipio, falha;
        QString fone, celular, cidade;
        QStringList mensagens;
    };
    // The first phone goes to Fone and the second to Celular. Londrina is registered in PR while
    // the answer says SP, so the city typed before, 00001, is kept. An irregular status gives a
    // warning but still fills the register, whereas a failure leaves the city as it was.
    const Caso casos[] = {
        {"um telefone", 1, u"ATIVA"_s, u"Campinas"_s, {}, u"193232-1000"_s, {}, u"00002"_s, {}},
        {"dois telefones", 2, u"ATIVA"_s, u"Campinas"_s, {}, u"193232-1000"_s, u"99876-5432"_s, u"00002"_s, {}},
        {"inapta", 0, u"INAPTA"_s, u"Campinas"_s, {}, {}, {}, u"00002"_s, {inapta}},
        {"cidade fora do estado", 0, u"ATIVA"_s, u"Londrina"_s, {}, {}, {}, u"00001"_s, {}},
        {"não encontrado", 0, {}, {}, u"CNPJ não encontrado."_s, {}, {}, u"00001"_s, {u"CNPJ não encontrado."_s}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // One view serves every case, so its fields are wiped before the new ones are typed.
        visao.textos.clear();
        dialogos.limpar();
        servico.pedidos.clear();
        texto(u"CodTipoPes"_s, u"J"_s);
        texto(u"CGCCPF"_s, u"11.222.333/0001-81"_s);
        // A known city to start from: if it changes to 00002, the answer was matched, and if it
        // stays, it was not.
        texto(u"CodCidade"_s, u"00001"_s);
        servico.cnpj = empresa(caso.telefones, caso.municipio);
        servico.cnpj.situacao = caso.situacao;
        servico.falha = caso.falha;
        consulta->btnRecuperaCPFCNPJClick();
        // The typed 11.222.333/0001-81 reaches the service as digits alone.
        EXPECT_THAT(servico.pedidos, ElementsAre(u"CNPJ 11222333000181"_s));
        EXPECT_EQ(dialogos.textos(), caso.mensagens);
        EXPECT_EQ(lido(u"CodCidade"_s), caso.cidade);
        // Area code and number end up joined without punctuation: "193232-1000" in the table
        // stands for 1932321000 in the field.
        EXPECT_EQ(lido(u"Fone"_s), FSomenteNumeros(caso.fone));
        EXPECT_EQ(lido(u"Celular"_s), caso.celular);
        // The mobile's area code has its own field, unlike the phone's.
        EXPECT_EQ(lido(u"PrefixCelular"_s), caso.celular.isEmpty() ? QString() : u"19"_s);
        // A failed look-up fills nothing, so the remaining fields are not compared.
        if (!caso.falha.isEmpty())
            continue;
        EXPECT_EQ(lido(u"Nome"_s), u"EMPRESA LTDA"_s);
        EXPECT_EQ(lido(u"NomeFantasia"_s), u"EMPRESA"_s);
        // The street type and the name come separately and are joined with a space.
        EXPECT_EQ(lido(u"Endereco"_s), u"RUA DAS PALMEIRAS"_s);
        EXPECT_EQ(lido(u"edtNumero"_s), u"100"_s);
        EXPECT_EQ(lido(u"Cep"_s), u"13010000"_s);
        EXPECT_EQ(lido(u"EMail"_s), u"contato@empresa.com.br"_s);
    }
    // The counts cover all the cases, the failed one included, so the wait cursor is switched off
    // after an exception too.
    EXPECT_EQ(porta.chamadas.count(u"espera"_s), porta.chamadas.count(u"fim espera"_s));
}

TEST_F(ConsultaCNPJ, EnderecoUnicoEsvaziaOsOutrosBlocos)
{
    texto(u"CodTipoPes"_s, u"J"_s);
    texto(u"CGCCPF"_s, u"11222333000181"_s);
    texto(u"chkEnderecoUnico"_s, u"S"_s);
    // Samples from the billing, delivery and NF-e blocks, filled so that the emptying can be seen.
    for (const QString& c : {u"EnderecoCob"_s, u"CepEnt"_s, u"EnderecoNfe"_s, u"cmbMostraCidadeNfe"_s})
        texto(c, u"VELHO"_s);
    // No phones are needed here, and the address is the one built by empresa.
    servico.cnpj = empresa(0);
    consulta->btnRecuperaCPFCNPJClick();
    for (const QString& c : {u"EnderecoCob"_s, u"CepEnt"_s, u"EnderecoNfe"_s, u"cmbMostraCidadeNfe"_s})
        EXPECT_EQ(lido(c), QString()) << c.toStdString();
    // The save's copy refills them from the main address.
    enderecos->SetUtilizaNFeNFSe(true);
    enderecos->PCopiaEndereco();
    EXPECT_EQ(lido(u"EnderecoNfe"_s), u"RUA DAS PALMEIRAS"_s);
    EXPECT_EQ(lido(u"EnderecoCob"_s), u"RUA DAS PALMEIRAS"_s);
}

TEST_F(ConsultaCNPJ, PessoaETipoNaoInformado)
{
    const QString avisoPessoa = u"Para usar essa funcionalidade para pessoa física, é \rnecessário informar um CPF e "
                                u"uma data de nascimento válidos."_s;
    struct Caso {
        const char* tipo;
        const char* documento;
        const char* nascimento;
        QString dataServico, falha;
        QStringList pedidos, mensagens;
        QString nome, data;
    };
    // An empty pedidos list means that the check stopped before the service was called. That
    // covers no person type, a birth date that is just an empty mask, and a missing document.
    // Valid requests send 15/03/1980 as 1980-03-15. When the service returns the date in another
    // format, the name is filled, the message appears and the typed date stays.
    const Caso casos[] = {
        {"", "111.444.777-35", "15/03/1980", {}, {}, {},
         {u"Informe primeiro se o cadastro é de uma pessoa Física ou Jurídica."_s}, {}, u"15/03/1980"_s},
        {"F", "111.444.777-35", "  /  /    ", {}, {}, {}, {avisoPessoa}, {}, u"  /  /    "_s},
        {"F", "", "15/03/1980", {}, {}, {}, {avisoPessoa}, {}, u"15/03/1980"_s},
        {"F", "111.444.777-35", "15/03/1980", u"1980-03-15"_s, {}, {u"CPF 11144477735 1980-03-15"_s}, {},
         u"FULANO DE TAL"_s, u"15/03/1980"_s},
        {"F", "111.444.777-35", "15/03/1980", u"15/03/1980"_s, {}, {u"CPF 11144477735 1980-03-15"_s},
         {u"'15/03/1980' não é uma data válida."_s}, u"FULANO DE TAL"_s, u"15/03/1980"_s},
        {"F", "111.444.777-35", "15/03/1980", {}, u"CPF não encontrado."_s, {u"CPF 11144477735 1980-03-15"_s},
         {u"CPF não encontrado."_s}, {}, u"15/03/1980"_s},
        {"J", "", "", {}, {}, {},
         {u"Para usar essa funcionalidade para pessoa jurídica, é \rnecessário informar um CNPJ válido."_s}, {}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.tipo) + " " + caso.documento + " " + caso.nascimento);
        visao.textos.clear();
        // Cleared so that the focus checked at the end belongs to this case.
        visao.foco.clear();
        dialogos.limpar();
        servico.pedidos.clear();
        texto(u"CodTipoPes"_s, QLatin1String(caso.tipo));
        texto(u"CGCCPF"_s, QLatin1String(caso.documento));
        texto(u"Dt_Nascimento"_s, QLatin1String(caso.nascimento));
        // The person's answer holds the document, the name, the birth date and the status; the
        // date is the part that varies between cases.
        servico.cpf = {u"11144477735"_s, u"FULANO DE TAL"_s, caso.dataServico, u"REGULAR"_s};
        servico.falha = caso.falha;
        consulta->btnRecuperaCPFCNPJClick();
        EXPECT_EQ(servico.pedidos, caso.pedidos);
        EXPECT_EQ(dialogos.textos(), caso.mensagens);
        EXPECT_EQ(lido(u"Nome"_s), caso.nome);
        EXPECT_EQ(lido(u"Dt_Nascimento"_s), caso.data);
        if (QLatin1String(caso.tipo).isEmpty()) {
            // With no type chosen, the focus goes to the field where the user has to pick one.
            EXPECT_EQ(visao.foco, u"MostraTipoPes"_s);
        }
    }
}

// Needs no fixture, since the conversion is static and uses neither view nor database.
TEST(ConverteDataISO, LeSoOPadraoAnoMesDia)
{
    EXPECT_EQ(TConsultaCNPJCliente::FConverteDataISO(u"1980-03-15"_s), u"15/03/1980"_s);
    // 2024 is a leap year, so this day exists; the same day in 2023, below, must be refused.
    EXPECT_EQ(TConsultaCNPJCliente::FConverteDataISO(u"2024-02-29"_s), u"29/02/2024"_s);
    // Three ways to fail: a day that does not exist, a real date in the screen's order, and an
    // empty text. Each one throws instead of returning an empty date.
    for (const QString& ruim : {u"2023-02-29"_s, u"15/03/1980"_s, QString()})
        EXPECT_THROW(TConsultaCNPJCliente::FConverteDataISO(ruim), Exception) << ruim.toStdString();
}

}  // namespace teste_registers_customers_enderecos_cliente_test
