// The carrier register's field checks and look-ups without the window, on a
// real database: the XML-breaking characters, the state and city, the
// person type that follows the number typed, the state registration, the
// e-mail rules, the postal code and the company data from its CNPJ.
#include "core/texto/rotinas_texto.h"
#include "registers/partners/cad_trans_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_cad_trans_checagens_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

using CadTransChecagens = CadTransTeste;

// FiltroTecla takes a field's name and the key typed and returns the character to put in it, a
// null QChar meaning the key is swallowed. It is called statically, so these checks need no engine
// and no database.
TEST(CadTransCaracteres, ApostrofoNaoEntraPelaDigitacao)
{
    for (const char* campo : {"Nome", "Endereco", "Bairro", "Contato", "LocalAtuacao"}) {
        // A fresh dialogue recorder for each field keeps the count below to that field: the
        // apostrophe brings one message, and the plain "A" that follows brings none.
        DialogosRoteirizados dialogos;
        EXPECT_TRUE(TChecagensCadTrans::FiltroTecla(QString::fromLatin1(campo), u'\'').isNull()) << campo;
        EXPECT_EQ(TChecagensCadTrans::FiltroTecla(QString::fromLatin1(campo), u'A'), u'A') << campo;
        EXPECT_EQ(dialogos.textos().size(), 1) << campo;
    }
    // The state takes letters and raises them to upper case ("s" becomes "S") and drops digits.
    // The state registration refuses "X" but lets "i" through in the case typed, so the
    // upper-casing belongs to the field and not to the filter as a whole.
    EXPECT_EQ(TChecagensCadTrans::FiltroTecla(u"Estado"_s, u's'), u'S');
    EXPECT_TRUE(TChecagensCadTrans::FiltroTecla(u"Estado"_s, u'1').isNull());
    EXPECT_TRUE(TChecagensCadTrans::FiltroTecla(u"InscEst"_s, u'X').isNull());
    EXPECT_EQ(TChecagensCadTrans::FiltroTecla(u"InscEst"_s, u'i'), u'i');
}

// Text set straight on the view skips FiltroTecla, as pasted text does, so OK has to look for the
// forbidden characters again before anything is written.
TEST_F(CadTransChecagens, CaracteresColadosNoBairroImpedemOOk)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    preencher();
    visao.DefinirTexto(u"Bairro"_s, u"D'OESTE"_s);
    m.BtOkClick();
    // The wording is compared whole, carriage return included. With one bad character the message
    // is in the singular and has no space before the return; the plural one further down has a
    // space there, so the two texts can't share that piece.
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(u"No campo \"Bairro\" o caractere \"'\" é considerado inválido para a geração de "
                            "arquivos\rXML, como a NF-e e a integração OFF-Line, por isso deve ser removido. "_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 0);
    // The recorder keeps adding messages, so the singular alert must go before the plural one can
    // be matched alone.
    dialogos.limpar();
    // The four bad characters here are "<", "'", "'" and ">". The message names three, in the
    // order they first appear, because a repeated character is listed once.
    visao.DefinirTexto(u"Bairro"_s, u"<D'OESTE'>"_s);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(u"No campo \"Bairro\" os caracteres \"<\", \"'\", \">\" são considerados inválidos para a "
                            "geração de arquivos \rXML, como a NF-e e a integração OFF-Line, por isso devem ser "
                            "removidos."_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 0);
}

// In consultation the first OK brings up carrier 0001, and the fields are then off. A further OK
// must not run the required-field checks of a save, even with the district blanked on the view.
TEST_F(CadTransChecagens, OkEmConsultaComCamposDesligadosNaoReclamaDoBairro)
{
    transportadora(u"0001"_s, u"UM"_s);
    TMotorCadTrans& m = abrir();
    m.BtConsClick();
    visao.DefinirTexto(u"CodTranspt"_s, u"1"_s);
    m.BtOkClick();
    visao.DefinirTexto(u"Bairro"_s, QString());
    m.BtOkClick();
    // Other messages are tolerated here. The test excludes just the complaint about the blank
    // district, and the next line confirms that the row was left as it was.
    EXPECT_THAT(dialogos.textos(), Not(Contains(u"O Bairro não pode ficar em branco."_s)));
    EXPECT_EQ(valor(u"SELECT NOME FROM TRANSPT"_s).toString(), u"UM"_s);
}

TEST_F(CadTransChecagens, EstadoECidade)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    TChecagensCadTrans& c = m.Checagens();
    // An unknown state makes the exit check return false and empties the field, so a bad value
    // can't stay behind for the city look-up.
    visao.DefinirTexto(u"Estado"_s, u"XX"_s);
    EXPECT_FALSE(c.EstadoExit2());
    EXPECT_TRUE(visao.Texto(u"Estado"_s).isEmpty());
    // The state has to be accepted before the city is tried, since the city's code is looked up
    // among that state's cities.
    visao.DefinirTexto(u"Estado"_s, u"SP"_s);
    EXPECT_TRUE(c.EstadoExit2());
    // The code is filled with zeros on the left to five digits, "123" becoming "00123", and the
    // same check selects the matching name in the city list.
    visao.DefinirTexto(u"CodCidade"_s, u"123"_s);
    EXPECT_TRUE(c.CodCidadeExit2());
    EXPECT_EQ(visao.Texto(u"CodCidade"_s), u"00123"_s);
    EXPECT_EQ(visao.itens.value(u"MostraCidade"_s).value(visao.Indice(u"MostraCidade"_s)), u"CAMPINAS"_s);
    // A city of another state is not among the state's.
    visao.DefinirTexto(u"CodCidade"_s, u"4557"_s);
    // 04557 is registered under RJ while the state on screen is SP, so the code is refused and
    // cleared although the city exists.
    EXPECT_FALSE(c.CodCidadeExit2());
    // These are all the messages since the test began, in order. The accepted state and city added
    // none.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O estado não está cadastrado."_s, u"Código da cidade não cadastrada."_s));
    EXPECT_TRUE(visao.Texto(u"CodCidade"_s).isEmpty());
    // Entering the list with Enter and no code drops it down, with the hint.
    m.Estado().UltimaTecla = 13;
    c.CodCidadeEnter(true);
    EXPECT_THAT(visao.listasAbertas, ElementsAre(u"MostraCidade"_s));
    EXPECT_EQ(visao.status[1], u"Clique no botão ao lado ou aperte F2 para incluir uma cidade."_s);
}

// The number of digits decides the person type: 11 digits give "F" and the CPF mask, 14 give "J".
// The button that fetches company data follows the type, since that search serves a CNPJ.
TEST_F(CadTransChecagens, TipoDePessoaSegueOsDigitosDoDocumento)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    TChecagensCadTrans& c = m.Checagens();
    // Starting from "J" proves that the exit check itself changes the type to "F" when it finds a
    // CPF.
    visao.DefinirTexto(u"TipoPessoa"_s, u"J"_s);
    visao.DefinirTexto(u"CGCCPF"_s, u"111.444.777-35"_s);
    EXPECT_TRUE(c.CGCCPFExit2());
    EXPECT_EQ(visao.Texto(u"TipoPessoa"_s), u"F"_s);
    EXPECT_EQ(visao.mascaras.value(u"CGCCPF"_s), u"999.999.999-99;1;_"_s);
    EXPECT_FALSE(visao.Habilitado(u"btnRecuperaCPFCNPJ"_s));
    visao.DefinirTexto(u"CGCCPF"_s, u"33.000.167/0001-01"_s);
    EXPECT_TRUE(c.CGCCPFExit2());
    EXPECT_EQ(visao.Texto(u"TipoPessoa"_s), u"J"_s);
    EXPECT_TRUE(visao.Habilitado(u"btnRecuperaCPFCNPJ"_s));
}

TEST_F(CadTransChecagens, CpfInvalidoSoAvisaSemOBloqueio)
{
    struct Caso {
        const char* bloqueio;
        bool aceito;
    };
    // The same wrong CPF is tried under both settings. The warning appears in both; the setting
    // decides whether the value is also refused and cleared.
    for (const Caso caso : {Caso{"N", true}, Caso{"S", false}}) {
        banco.executar(u"UPDATE PARACAD SET BLOQCGCINVTRN = '%1'"_s.arg(QLatin1String(caso.bloqueio)));
        // The parameters live in a shared instance. It is destroyed after the UPDATE and before
        // the engine opens, otherwise the second turn could still work with the "N" read in the
        // first.
        TParametrosBO::destruirInstancia();
        dialogos.limpar();
        TMotorCadTrans& m = abrir();
        m.BtIncClick();
        // For 111.444.777 the right check digits are 35: the first weighted sum is 162, remainder
        // 8 by 11, so 11 - 8 = 3; the second is 204, remainder 6, so 11 - 6 = 5. Ending in 00, the
        // number has the right length and fails on those digits alone.
        visao.DefinirTexto(u"CGCCPF"_s, u"111.444.777-00"_s);
        EXPECT_EQ(m.Checagens().CGCCPFExit2(), caso.aceito) << caso.bloqueio;
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"CPF inválido."_s)) << caso.bloqueio;
        EXPECT_EQ(visao.Texto(u"CGCCPF"_s).isEmpty(), !caso.aceito) << caso.bloqueio;
    }
}

TEST_F(CadTransChecagens, InscricaoEstadual)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    TChecagensCadTrans& c = m.Checagens();
    // The state is set first because the registration is judged by the rules of the state on
    // screen.
    visao.DefinirTexto(u"Estado"_s, u"SP"_s);
    visao.DefinirTexto(u"TipoPessoa"_s, u"J"_s);
    // "ISENTO" is accepted for a company, and an empty registration for a person. Both must pass
    // in silence, which is confirmed before the invalid number is tried.
    visao.DefinirTexto(u"InscEst"_s, u"ISENTO"_s);
    EXPECT_TRUE(c.InscEstExit2());
    visao.DefinirTexto(u"TipoPessoa"_s, u"F"_s);
    visao.DefinirTexto(u"InscEst"_s, QString());
    EXPECT_TRUE(c.InscEstExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    visao.DefinirTexto(u"TipoPessoa"_s, u"J"_s);
    visao.DefinirTexto(u"InscEst"_s, u"123"_s);
    // The check returns true even for a bad registration: it warns, but the user can leave the
    // field and the text is not refused.
    EXPECT_TRUE(c.InscEstExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Inscrição estadual inválida para o estado."_s));
}

TEST(CadTransEmail, Regras)
{
    // An empty address is valid, as the field is optional. The other cases fix the rules: one "@"
    // with something before it, a dot in the domain, no dot right after the "@", doubled or at the
    // end, and no dot, underscore or hyphen as the first character, though underscore and hyphen
    // are fine further in. Spaces, "#" and accented letters are refused.
    const QPair<const char*, bool> casos[] = {
        {"", true},
        {"frete@boaviagem.com.br", true},
        {"frete_sul-2@boa.viagem.com", true},
        {"frete@.com.br", false},
        {"frete@boa..com", false},
        {"fréte@boa.com", false},
        {"frete@boa@viagem.com", false},
        {"frete@boa.com.", false},
        {".frete@boa.com", false},
        {"_frete@boa.com", false},
        {"-frete@boa.com", false},
        {"frete boa@viagem.com", false},
        {"frete#1@boa.com", false},
        {"freteboa.com", false},
        {"frete@boacom", false},
        {"@boa.com", false},
    };
    // The text is decoded as UTF-8 so that the "é" in one case reaches the rule as a single
    // accented letter. Read as Latin-1 it would become two other characters.
    for (const auto& [email, valido] : casos)
        EXPECT_EQ(TChecagensCadTrans::FEmailValido(QString::fromUtf8(email)), valido) << email;
}

TEST_F(CadTransChecagens, PlacaSoComBrancosPassaEAInvalidaEsvazia)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    // Blanks count as no plate at all, so the check passes and leaves optional plates alone.
    visao.DefinirTexto(u"PlacaIni"_s, u"   "_s);
    EXPECT_TRUE(m.Checagens().FValidaPlaca());
    // Seven characters, but the last is a letter where both the old Brazilian format and the
    // Mercosul one end in a digit. The field is emptied and takes the focus back for retyping.
    visao.DefinirTexto(u"PlacaIni"_s, u"ABC1D2E"_s);
    EXPECT_FALSE(m.Checagens().FValidaPlaca());
    EXPECT_TRUE(visao.Texto(u"PlacaIni"_s).isEmpty());
    EXPECT_EQ(visao.foco, u"PlacaIni"_s);
}

// The rows are inserted by direct SQL to set the supplier link columns. The first names supplier
// 000099, which does not exist, the second names 000007, which does.
TEST_F(CadTransChecagens, FornecedorInexistenteMostraNomeVazio)
{
    banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, CADFORNECEDOR, CODEMFORNECE) VALUES "
                   "('0001', 'LIGADA', 'S', '000099')"_s);
    banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, CADFORNECEDOR, CODEMFORNECE) VALUES "
                   "('0002', 'LIGADA A SETE', 'S', '000007')"_s);
    TMotorCadTrans& m = abrir();
    m.PMostraDados();
    // The broken link keeps its code on screen and just shows no name. Moving to the next carrier
    // then shows a name, so the look-up works and the blank comes from the missing supplier.
    EXPECT_EQ(visao.Texto(u"CodEmFornece"_s), u"000099"_s);
    EXPECT_TRUE(visao.Texto(u"MostraFornec"_s).isEmpty());
    m.BtProximoClick();
    EXPECT_EQ(visao.Texto(u"MostraFornec"_s), u"FORNECEDOR SETE LTDA"_s);
}

using CadTransBuscas = CadTransTeste;

TEST_F(CadTransBuscas, CepDeSeteDigitosEInvalido)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    // Seven digits is one short of a postal code. The exit check warns, empties the field and sets
    // the mask again for a new entry.
    visao.DefinirTexto(u"Cep"_s, u"1234567"_s);
    m.Estado().UltimaTecla = 13;
    visao.DefinirTexto(u"Endereco"_s, u"RUA UM"_s);
    m.Buscas().CepExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CEP inválido."_s));
    EXPECT_TRUE(visao.Texto(u"Cep"_s).isEmpty());
    EXPECT_EQ(visao.mascaras.value(u"Cep"_s), u"99999-999;0;_"_s);
}

TEST_F(CadTransBuscas, CepVazioComTabBuscaNadaEFocaORua)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    // Key 9 is Tab. Leaving an empty postal code this way asks nothing, warns of nothing and goes
    // to the street. The validation accepts the empty value as well, so the code is not required
    // at this point.
    m.Estado().UltimaTecla = 9;
    m.Buscas().CepExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.foco, u"Endereco"_s);
    m.Estado().UltimaTecla = 13;
    m.Buscas().CepExit();
    EXPECT_TRUE(m.Buscas().FValidaCep());
}

// Two rows share one postal code but differ in city and state, which pins down which row supplies
// each field.
TEST_F(CadTransBuscas, CepComDuasLinhasUsaOEstadoEACidadeDaSegunda)
{
    banco.executar(u"INSERT INTO CEP (CEP, CIDADE, UF, RUA, BAIRRO1, TIPOLOC) VALUES "
                   "('13010000', 'CAMPINAS', 'SP', 'DAS PALMEIRAS', 'CENTRO', 'RUA')"_s);
    banco.executar(u"INSERT INTO CEP (CEP, CIDADE, UF, RUA, BAIRRO1, TIPOLOC) VALUES "
                   "('13010000', 'RIO DE JANEIRO', 'RJ', 'OUTRA', 'LAPA', NULL)"_s);
    // This turns the web look-up off, so the button has to answer from the CEP table.
    banco.executar(u"UPDATE PARACAD SET BUSCACEPBRASILAPI = 0"_s);
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"Cep"_s, u"13010000"_s);
    // Validation alone sets the state and the city's code from the table, here RJ and 04557 of the
    // second row, and leaves the street empty. Filling the street is the button's work.
    EXPECT_TRUE(m.Buscas().FValidaCep());
    EXPECT_EQ(visao.Texto(u"Estado"_s), u"RJ"_s);
    EXPECT_EQ(visao.Texto(u"CodCidade"_s), u"04557"_s);
    EXPECT_TRUE(visao.Texto(u"Endereco"_s).isEmpty());
    // The button's look-up (the web off) takes the street of the first row.
    visao.DefinirTexto(u"Estado"_s, QString());
    m.Buscas().btnCepClick();
    // The service double records each postal code asked of it, so an empty list proves the web was
    // not consulted.
    EXPECT_THAT(servicos.ceps, IsEmpty());
    // The street is built from the row's TIPOLOC and RUA joined by ". ", so "RUA" and "DAS
    // PALMEIRAS" give "RUA. DAS PALMEIRAS".
    EXPECT_EQ(visao.Texto(u"Endereco"_s), u"RUA. DAS PALMEIRAS"_s);
    EXPECT_EQ(visao.Texto(u"Estado"_s), u"RJ"_s);
    EXPECT_EQ(visao.Texto(u"CodCidade"_s), u"04557"_s);
}

TEST_F(CadTransBuscas, ComAWebLigadaORespostaDelaPreencheOEndereco)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    // The canned reply holds the code, state, city, district and street, in that order. Its city
    // is in mixed case, yet it must still match the registered CAMPINAS to give 00123.
    servicos.cep = TJSONConsultaCEP{u"13010-000"_s, u"SP"_s, u"Campinas"_s, u"CAMBUI"_s, u"RUA DOS BOBOS"_s};
    visao.DefinirTexto(u"Cep"_s, u"13010000"_s);
    m.Buscas().btnCepClick();
    EXPECT_THAT(servicos.ceps, ElementsAre(u"13010000"_s));
    // The web's street is taken as it comes, with no type put before it, unlike the one built from
    // the table. The focus then goes to the house number, which is left to type.
    EXPECT_EQ(visao.Texto(u"Endereco"_s), u"RUA DOS BOBOS"_s);
    EXPECT_EQ(visao.Texto(u"CodCidade"_s), u"00123"_s);
    EXPECT_EQ(visao.foco, u"edtNumero"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(CadTransBuscas, CepNaoCadastradoSoERecusadoComOBloqueio)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"Cep"_s, u"99999999"_s);
    // With the blocking setting off, an unregistered code passes without a message, which is why
    // the list at the end holds one text for two calls.
    EXPECT_TRUE(m.Buscas().FValidaCep());
    // The setting changes while the engine is open and the next call obeys it, so the validation
    // can't rely on a value kept from the opening or from the call before.
    banco.executar(u"UPDATE PARATLM SET BLOQUEIACEPNAOCADASTRADO = 'S'"_s);
    EXPECT_FALSE(m.Buscas().FValidaCep());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"CEP não cadastrado.\rPara cadastrá-lo, acesse: Cadastros > Cidades/Estados/CEP."_s));
}

TEST_F(CadTransBuscas, PesquisaDaReceitaSoParaCnpj)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"TipoPessoa"_s, u"F"_s);
    // The person type is tested before the service is asked: a person gets the message and no
    // request goes out.
    m.Buscas().btnRecuperaCPFCNPJClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Esta pesquisa funciona somente para CNPJ"_s));
    EXPECT_THAT(servicos.cnpjs, IsEmpty());
}

TEST_F(CadTransBuscas, CnpjInvalidoComBloqueioNaoPerguntaAoServico)
{
    banco.executar(u"UPDATE PARACAD SET BLOQCGCINVTRN = 'S'"_s);
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"TipoPessoa"_s, u"J"_s);
    // The valid check digits for this base are 81, not 00. With the block on, the number is
    // refused locally and the service sees no request.
    visao.DefinirTexto(u"CGCCPF"_s, u"11222333000100"_s);
    m.Buscas().btnRecuperaCPFCNPJClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"CNPJ inválido."_s));
    EXPECT_THAT(servicos.cnpjs, IsEmpty());
}

TEST_F(CadTransBuscas, EmpresaInaptaEPreenchidaDepoisDoAviso)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"TipoPessoa"_s, u"J"_s);
    visao.DefinirTexto(u"CGCCPF"_s, u"33000167000101"_s);
    // The double's reply is filled field by field in the service's own formats, with a dotted
    // postal code, a mixed-case city and the phone in two parts, so the expectations below also
    // cover the conversions.
    servicos.cnpj.razaoSocial = u"EMPRESA INAPTA SA"_s;
    servicos.cnpj.situacao = u"INAPTA"_s;
    servicos.cnpj.email = u"contato@inapta.com.br"_s;
    servicos.cnpj.endereco.tipoLogradouro = u"AV"_s;
    servicos.cnpj.endereco.logradouro = u"BRASIL"_s;
    servicos.cnpj.endereco.numero = u"100"_s;
    servicos.cnpj.endereco.bairro = u"CENTRO"_s;
    servicos.cnpj.endereco.uf = u"SP"_s;
    servicos.cnpj.endereco.cep = u"13.010-000"_s;
    servicos.cnpj.endereco.municipio = u"Campinas"_s;
    servicos.cnpj.telefones.Adicionar({u"19"_s, u"3333-4444"_s});
    m.Buscas().btnRecuperaCPFCNPJClick();
    // This must stop the test when it fails, since first() on an empty list is not allowed.
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The service's "INAPTA" is reported to the user as 'Inativo'. It is a warning, not a refusal,
    // and the fields are filled afterwards.
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"A situação do CNPJ informado está 'Inativo'."_s));
    EXPECT_THAT(servicos.cnpjs, ElementsAre(u"33000167000101"_s));
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"EMPRESA INAPTA SA"_s);
    // Here type and street are joined by a plain space, giving "AV BRASIL", while the table
    // look-up puts a dot after the type.
    EXPECT_EQ(visao.Texto(u"Endereco"_s), u"AV BRASIL"_s);
    // The postal code loses its punctuation, "13.010-000" becoming "13010000". The phone is joined
    // the same way, "19" and "3333-4444" giving the ten digits passed to the formatter below.
    EXPECT_EQ(visao.Texto(u"Cep"_s), u"13010000"_s);
    EXPECT_EQ(visao.Texto(u"CodCidade"_s), u"00123"_s);
    EXPECT_EQ(visao.Texto(u"Fone"_s), FFormataTelefone(u"1933334444"_s));
    EXPECT_EQ(visao.foco, u"PlacaIni"_s);
}

TEST_F(CadTransBuscas, ErroDoServicoEMostradoENadaPreenche)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"TipoPessoa"_s, u"J"_s);
    visao.DefinirTexto(u"CGCCPF"_s, u"33000167000101"_s);
    // The service's error text reaches the user unchanged, and the fill is skipped, so what was on
    // the form stays.
    servicos.erroCnpj = u"Erro ao obter os dados do CNPJ:\rfora do ar"_s;
    m.Buscas().btnRecuperaCPFCNPJClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Erro ao obter os dados do CNPJ:\rfora do ar"_s));
    EXPECT_TRUE(visao.Texto(u"Nome"_s).isEmpty());
}

}  // namespace teste_registers_partners_cad_trans_checagens_test
