// The complementary data of the product register through the fake view, on
// a real database: the free fields and gas mix on entering a mode, the
// medicine list against the ANP code, the ANVISA exemption, the ANP code's
// check, the agrochemical codes' keys, the pharmacy programme, the delivery
// limits, the photo's write and its failure, and the label window's access.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "params/parametros_bo.h"
#include "registers/products/complementos_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "porta_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_prod_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_complementos_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Stands in for the neighbouring routines the complements call. Each method except the two text
// cleaners logs its name in chamadas, and each validator answers true, so a refusal seen in these
// tests comes from TComplementosCadProd itself. The text cleaners stay unlogged, which lets the
// tests compare the whole call list exactly.
class RotinasComplementosFalsas : public IRotinasComplementosCadProd {
public:
    void PHabilitaCamposANP() override { chamadas << u"PHabilitaCamposANP"_s; }
    // Dropping only '#' is enough to see that the cleaning was applied: "SEM  #REGISTRO" loses the
    // mark here and its double space in FTiraEspacosDuplos.
    QString FLimpaCaracteresDescricao(const QString& Texto) override { return QString(Texto).remove(u'#'); }
    QString FTiraEspacosDuplos(const QString& Texto) override { return Texto.simplified(); }
    // The comma operator logs the call first and then yields true as the result; the validators
    // below work the same way.
    bool FValidaRegistroANVISA() override { return chamadas << u"FValidaRegistroANVISA"_s, true; }
    bool FValidaCodigoMAPA() override { return chamadas << u"FValidaCodigoMAPA"_s, true; }
    bool FValidaCodigoEmbalagem() override { return chamadas << u"FValidaCodigoEmbalagem"_s, true; }
    bool FValidaCatalogoDigital(bool) override { return chamadas << u"FValidaCatalogoDigital"_s, true; }
    void PAbreDadosEcommerce(bool) override { chamadas << u"PAbreDadosEcommerce"_s; }
    // Code and flag go into the log entry, so a deactivation of 000010 reads
    // "MensagemAlteracaoAtivo:000010:N".
    QString MensagemAlteracaoAtivo(const QString& CodProd, bool Ativo) override
    {
        chamadas << u"MensagemAlteracaoAtivo:%1:%2"_s.arg(CodProd, Ativo ? u"S"_s : u"N"_s);
        return avisoEcommerce;
    }

    // Handed back by MensagemAlteracaoAtivo; empty unless a test sets it.
    QString avisoEcommerce;

    QStringList chamadas;
};

// Runs the real TComplementosCadProd against a fake view, a fake port, fake routines and a real
// database. The tests play the user: they write control texts or the last key pressed, call the
// event handler, and then read the view, the dialogs or the tables.
class ComplementosCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The parameters live in a singleton that outlasts a single test, so it is dropped before
        // and after each one to keep values from leaking between databases.
        TParametrosBO::destruirInstancia();
        // Two fuels with opposite behaviour: 210203001 opens the gas mix fields and 820101001
        // closes them. Sorted by description they sit at index 1 (GLP) and index 0 (DIESEL).
        banco.executar(u"INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP) VALUES ('210203001', 'GLP')"_s);
        banco.executar(u"INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP) VALUES ('820101001', 'DIESEL')"_s);
        estado.Opcao = u"A"_s;
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // Runs a whole UPDATE statement and then drops the parameter singleton; without the drop,
    // values already loaded would hide the change from the code under test.
    void parametro(const QString& Atribuicao)
    {
        banco.executar(Atribuicao);
        TParametrosBO::destruirInstancia();
    }
    // The fake view keeps check boxes and radio buttons as the texts "S" and "N". Setting one does
    // not fire its click handler, so the tests call that themselves.
    void marcar(const QString& Controle, bool Sim = true) { v.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s); }
    // Gives one entry per mix field, in a fixed order, joining enabled state and text: "on:50" is
    // an enabled field holding 50. One comparison thus covers both whether the field is open and
    // whether its value survived.
    QStringList mistura() const
    {
        QStringList r;
        for (const QString& c : {u"edtPercGLPDerivado"_s, u"edtPercGasNatural"_s, u"edtPercGasNaturalInternacional"_s})
            r << (v.Habilitado(c) ? u"on:"_s : u"off:"_s) + v.Texto(c);
        return r;
    }
    // The three shares add up to 100 and differ from each other, so a swapped field would show up.
    void preencherMistura()
    {
        v.DefinirTexto(u"edtPercGLPDerivado"_s, u"50"_s);
        v.DefinirTexto(u"edtPercGasNatural"_s, u"30"_s);
        v.DefinirTexto(u"edtPercGasNaturalInternacional"_s, u"20"_s);
    }
    // The photo is read back as text to compare it with the short literals the tests write; the
    // cast leaves room for 20 characters.
    QVariant foto(const QString& CodProd) const
    {
        return banco.valor(u"SELECT CAST(FOTO AS VARCHAR(20)) FROM PRODIMG WHERE CODPROD = '%1'"_s.arg(CodProd));
    }

    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa v;
    TEstadoCadProd estado;
    PortaComplementosCadProdFalsa porta;
    RotinasComplementosFalsas rotinas;
    // Members are built in declaration order, so the view and the state must stay above the
    // context, and the context, port and routines above complementos.
    TContextoCadProd contexto{v, estado, TConexao::getInstancia()->GetConexao()};
    TComplementosCadProd complementos{contexto, porta, rotinas};
};

// On entering a mode the ANP code only opens or closes the mix fields; their values stay, even for
// a code that closes them. Free fields follow their captions in PARACAD, and one with an empty
// caption is hidden.
TEST_F(ComplementosCadProd, CamposLivresPelasLegendasEMisturaPeloCodigoAoEntrarNoModo)
{
    parametro(u"UPDATE PARACAD SET CAMPOLIVREPROD1 = 'COR', CAMPOLIVREPROD2 = 'ARO', CAMPOLIVREPROD3 = '', "
              u"CAMPOLIVREPROD4 = 'MEDIDA'"_s);
    // A leftover caption is planted so that the emptiness checked below proves a clearing and not
    // just an untouched control.
    v.DefinirTexto(u"CampoLivre3"_s, u"Antiga"_s);
    struct Caso {
        QString codigoAnp;
        QStringList mistura;
    };
    // The closing code comes second, so the fields are seen going from enabled to disabled within
    // the same form.
    for (const Caso& c : {Caso{u"210203001"_s, {u"on:50"_s, u"on:30"_s, u"on:20"_s}},
                          Caso{u"820101001"_s, {u"off:50"_s, u"off:30"_s, u"off:20"_s}}}) {
        v.DefinirTexto(u"EdCodAnp"_s, c.codigoAnp);
        preencherMistura();
        complementos.PEnabledCamposPessoais();
        EXPECT_EQ(mistura(), c.mistura) << c.codigoAnp.toStdString();
    }

    for (int n : {1, 2, 4}) {
        EXPECT_TRUE(v.Visivel(u"CampoLivre%1"_s.arg(n))) << n;
        EXPECT_TRUE(v.Visivel(u"EdCampoLivre%1"_s.arg(n))) << n;
    }
    EXPECT_FALSE(v.Visivel(u"CampoLivre3"_s));
    EXPECT_FALSE(v.Visivel(u"EdCampoLivre3"_s));
    EXPECT_TRUE(v.Texto(u"CampoLivre3"_s).isEmpty());
    // One entry per pass of the loop: each call to PEnabledCamposPessoais refreshes the ANP fields
    // exactly once.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"PHabilitaCamposANP"_s, u"PHabilitaCamposANP"_s));
}

// Unlike entering a mode, leaving the code field with a fuel that takes no mix also zeroes the
// three shares. The steps build on each other: the GLP code and its mix first, then the change to
// DIESEL, an empty code, and an unknown one.
TEST_F(ComplementosCadProd, SairDoCodigoAnpDeOutroCombustivelZeraAMistura)
{
    v.DefinirTexto(u"EdCodAnp"_s, u"210203001"_s);
    complementos.EdCodAnpChange();
    preencherMistura();
    complementos.EdCodAnpExit();
    EXPECT_THAT(mistura(), ElementsAre(u"on:50"_s, u"on:30"_s, u"on:20"_s));
    EXPECT_EQ(v.Indice(u"DBLProdutoANP"_s), 1);  // ordered by description: DIESEL, GLP

    v.DefinirTexto(u"EdCodAnp"_s, u"820101001"_s);
    complementos.EdCodAnpExit();
    EXPECT_THAT(mistura(), ElementsAre(u"off:0"_s, u"off:0"_s, u"off:0"_s));

    // With Return as the last key and no code typed, entering the product list opens it, and the
    // index moves from 0 to 1.
    estado.TeclaPressionada = Qt::Key_Return;
    v.DefinirTexto(u"EdCodAnp"_s, QString());
    v.DefinirIndice(u"DBLProdutoANP"_s, 0);
    complementos.DBLProdutoANPEnter();
    EXPECT_THAT(porta.listasAbertas, ElementsAre(u"DBLProdutoANP"_s));
    EXPECT_EQ(v.Indice(u"DBLProdutoANP"_s), 1);

    // No row of PRODUTOANP has this code, so the exit warns, empties the field and puts the focus
    // back on it.
    v.DefinirTexto(u"EdCodAnp"_s, u"999"_s);
    complementos.EdCodAnpExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código de produto ANP inválido!"_s));
    EXPECT_TRUE(v.Texto(u"EdCodAnp"_s).isEmpty());
    EXPECT_EQ(v.Focado(), u"EdCodAnp"_s);
}

// A product is either on a medicine list or has an ANP code. Choosing a list clears and locks the
// ANP fields and opens the ANVISA ones; going back to index 0 reverses the locks.
TEST_F(ComplementosCadProd, ListaDeMedicamentosExcluiOCodigoAnp)
{
    v.DefinirTexto(u"EdCodAnp"_s, u"820101001"_s);
    v.DefinirTexto(u"edtpBio"_s, u"12"_s);
    v.DefinirTexto(u"RegistroANVISA"_s, u"1234567890123"_s);
    marcar(u"chkIsentoANVISA"_s);

    v.DefinirIndice(u"rgTipoLista"_s, 1);  // Positiva
    complementos.rgTipoListaClick();
    EXPECT_TRUE(v.Texto(u"EdCodAnp"_s).isEmpty());
    EXPECT_TRUE(v.Texto(u"edtpBio"_s).isEmpty());
    for (const QString& c : {u"EdCodAnp"_s, u"DBLProdutoANP"_s, u"edtpBio"_s})
        EXPECT_FALSE(v.Habilitado(c)) << c.toStdString();
    for (const QString& c : {u"RegistroANVISA"_s, u"chkIsentoANVISA"_s, u"MotivoIsencaoANVISA"_s})
        EXPECT_TRUE(v.Habilitado(c)) << c.toStdString();

    v.DefinirIndice(u"rgTipoLista"_s, 0);  // Não utiliza
    complementos.rgTipoListaClick();
    // The registration typed earlier is replaced by "0", not by an empty text.
    EXPECT_EQ(v.Texto(u"RegistroANVISA"_s), u"0"_s);
    for (const QString& c : {u"RegistroANVISA"_s, u"chkIsentoANVISA"_s, u"MotivoIsencaoANVISA"_s})
        EXPECT_FALSE(v.Habilitado(c)) << c.toStdString();
    for (const QString& c : {u"EdCodAnp"_s, u"DBLProdutoANP"_s, u"edtpBio"_s})
        EXPECT_TRUE(v.Habilitado(c)) << c.toStdString();
}

// The group box caption doubles as a counter: ten characters typed give "(10/255)". Leaving the
// field cleans the text through both routines, and unticking the exemption empties the reason,
// locks it and returns the counter to 0.
TEST_F(ComplementosCadProd, MotivoDeIsencaoContaOsCaracteresEDesmarcarLimpa)
{
    marcar(u"chkIsentoANVISA"_s);
    complementos.chkIsentoANVISAClick();
    v.DefinirTexto(u"MotivoIsencaoANVISA"_s, u"0123456789"_s);
    complementos.MotivoIsencaoANVISAChange();
    EXPECT_EQ(v.Texto(u"GbMotivoIsencaoANVISA"_s), u"Motivo de isenção da ANVISA (10/255)"_s);

    v.DefinirTexto(u"MotivoIsencaoANVISA"_s, u"SEM  #REGISTRO"_s);
    complementos.MotivoIsencaoANVISAExit();
    EXPECT_EQ(v.Texto(u"MotivoIsencaoANVISA"_s), u"SEM REGISTRO"_s);

    marcar(u"chkIsentoANVISA"_s, false);
    complementos.chkIsentoANVISAClick();
    EXPECT_TRUE(v.Texto(u"MotivoIsencaoANVISA"_s).isEmpty());
    EXPECT_FALSE(v.Habilitado(u"MotivoIsencaoANVISA"_s));
    EXPECT_EQ(v.Texto(u"GbMotivoIsencaoANVISA"_s), u"Motivo de isenção da ANVISA (0/255)"_s);
}

// Besides the key filter, this covers the packaging rule, which binds only while the agrochemical
// box is ticked.
TEST_F(ComplementosCadProd, CodigosDoAgrotoxicoSoAceitamDigitos)
{
    complementos.PreparaCriacao();
    EXPECT_EQ(v.Itens(u"cbxTipoMatEmbalagem"_s).size(), 5);
    EXPECT_EQ(v.Texto(u"rdbRetirada"_s), u"S"_s);

    EXPECT_TRUE(complementos.AceitaDigitoCodigo(u'7'));
    EXPECT_FALSE(complementos.AceitaDigitoCodigo(u'A'));
    // Backspace arrives as character 8, which is no digit, yet it has to pass or the user could
    // not correct a code.
    estado.TeclaPressionada = Qt::Key_Backspace;
    EXPECT_TRUE(complementos.AceitaDigitoCodigo(QChar(8)));

    marcar(u"ckAgrotoxico"_s);
    complementos.ckAgrotoxicoClick();
    EXPECT_TRUE(v.Habilitado(u"CodigoMAPA"_s));
    // No packaging has been chosen yet, so the check refuses, warns and brings the complements tab
    // to the front.
    estado.TeclaPressionada = Qt::Key_Return;
    EXPECT_FALSE(complementos.FValidaEmbalagemAgrotoxico());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Tipo e material da embalagem é obrigatório para agrotóxico"_s));
    EXPECT_EQ(v.AbaAtual(u"PageProdutos"_s), u"TabComplementos"_s);

    // Unticking clears the MAPA code and locks the packaging list; the same check then passes
    // although no packaging was ever chosen.
    v.DefinirTexto(u"CodigoMAPA"_s, u"123"_s);
    marcar(u"ckAgrotoxico"_s, false);
    complementos.ckAgrotoxicoClick();
    EXPECT_TRUE(v.Texto(u"CodigoMAPA"_s).isEmpty());
    EXPECT_FALSE(v.Habilitado(u"cbxTipoMatEmbalagem"_s));
    EXPECT_TRUE(complementos.FValidaEmbalagemAgrotoxico());
}

// A missing bar code produces an information message but does not undo the tick; the bar code
// field is shown and focused so that it can be filled in.
TEST_F(ComplementosCadProd, FarmaciaPopularPedeOCodigoDeBarras)
{
    parametro(u"UPDATE PARACAD SET CONTROLAFARMACIAPOPULAR = 'S'"_s);
    // Hidden beforehand, so its visibility after the click is the handler's doing.
    v.Mostrar(u"Referencia"_s, false);
    marcar(u"UsaFarmaciaPopular"_s);
    complementos.UsaFarmaciaPopularClick();

    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(
                    TipoMensagem::Informacao,
                    u"O Código de Barras do produto não foi informado.\rPara o produto utilizar \"Farmácia Popular\" "
                    u"deverá ter o Código de Barras cadastrado."_s)));
    EXPECT_EQ(v.Texto(u"UsaFarmaciaPopular"_s), u"S"_s);
    EXPECT_TRUE(v.Visivel(u"Referencia"_s));
    EXPECT_EQ(v.Focado(), u"Referencia"_s);

    v.DefinirTexto(u"Referencia"_s, u"7891234567895"_s);
    EXPECT_TRUE(complementos.FValidaFarmaciaPopular());
    // The bar code is missing again, but with the parameter at 'N' the check passes, so the rule
    // depends on the parameter as well as on the tick.
    v.DefinirTexto(u"Referencia"_s, QString());
    parametro(u"UPDATE PARACAD SET CONTROLAFARMACIAPOPULAR = 'N'"_s);
    EXPECT_TRUE(complementos.FValidaFarmaciaPopular());
}

// The start may not exceed the end, and only while delivery control is 'S'. Equal limits pass.
TEST_F(ComplementosCadProd, LimitesDoLoteDeEntrega)
{
    struct Caso {
        const char* controle;
        QString inicio, fim;
        bool passa;
    };
    // The last case needs numeric reading with a decimal comma: 5,5 is below 10, whereas compared
    // as text "5,5" would sort after "10" and be refused.
    const Caso casos[] = {{"S", u"10"_s, u"5"_s, false}, {"N", u"10"_s, u"5"_s, true}, {"S", u"5"_s, u"5"_s, true},
                          {"S", u"5,5"_s, u"10"_s, true}};
    for (const Caso& c : casos) {
        parametro(u"UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = '%1'"_s.arg(QLatin1String(c.controle)));
        // Cleared on each round, otherwise the first case's warning would still be there when the
        // passing cases expect silence.
        dialogos.limpar();
        v.DefinirTexto(u"LimIniLoteEntrega"_s, c.inicio);
        v.DefinirTexto(u"LimFimLoteEntrega"_s, c.fim);
        EXPECT_EQ(complementos.FValidaLimiteLoteEntrega(), c.passa) << c.controle << c.inicio.toStdString();
        EXPECT_EQ(dialogos.textos().isEmpty(), c.passa);
    }
    // Only the first case fails, so the focus it set on the end limit is still there after the
    // loop.
    EXPECT_EQ(v.Focado(), u"LimFimLoteEntrega"_s);
}

// The stored letter and the radio buttons convert both ways: "B" sets automatic write-off, and
// ticking delivery reads back as "E". Until TipoEntregaClick runs both buttons hold "S"; the
// handler turns the others off.
TEST_F(ComplementosCadProd, TipoDeEntregaUmSoBotaoELetraGravada)
{
    complementos.MostraTipoEntrega(u"B"_s);
    EXPECT_EQ(complementos.TipoEntrega(), u"B"_s);
    marcar(u"rdbEntrega"_s);
    complementos.TipoEntregaClick(u"rdbEntrega"_s);
    EXPECT_EQ(v.Texto(u"rdbBaixaAutomatica"_s), u"N"_s);
    EXPECT_EQ(complementos.TipoEntrega(), u"E"_s);
}

// A second write for the same product must replace the photo, leaving one row in PRODIMG, and a
// refused write must leave the previous photo readable.
TEST_F(ComplementosCadProd, FotoSubstituidaEFalhaAvisadaSemPerderAAnterior)
{
    TSQLConnection* cn = contexto.Conexao;
    porta.fotoEscolhida = "PRIMEIRA";
    complementos.BtIncluirFotoClick();
    complementos.PGravaFoto(cn, u"000010"_s, complementos.Foto());
    complementos.PGravaFoto(cn, u"000010"_s, "SEGUNDA");
    EXPECT_EQ(foto(u"000010"_s).toString(), u"SEGUNDA"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRODIMG WHERE CODPROD = '000010'"_s).toInt(), 1);

    // The existing row already breaks this constraint, yet it stays; only the next write for
    // product 000010 is refused.
    banco.executar(u"ALTER TABLE PRODIMG ADD CONSTRAINT CK_PRODIMG_TESTE CHECK (CODPROD <> '000010')"_s);
    try {
        complementos.PGravaFoto(cn, u"000010"_s, "TERCEIRA");
        // Reached only if PGravaFoto returns normally, which would mean the failure was swallowed.
        ADD_FAILURE() << "a failed write must be told";
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Falha ao gravar a foto do produto!\r"));
    }
    EXPECT_EQ(foto(u"000010"_s).toString(), u"SEGUNDA"_s);
}

// Colour codes have eight digits, so a typed "123" is completed to "00000123" before it is looked
// up. A ShotColor also belongs to one product at a time, and the products below set that up.
TEST_F(ComplementosCadProd, CoresConferidasComZerosAEsquerda)
{
    banco.executar(u"INSERT INTO PRODUTOSELFCOLOR (CODPROD, DESCRICAO) VALUES ('00000123', 'BRANCO GELO')"_s);
    for (const char* c : {"('00000001', 'AZUL')", "('00000002', 'VERDE')", "('00000003', 'CINZA')"})
        banco.executar(u"INSERT INTO PRODUTOSHOTCOLOR (CODPROD, DESCRICAO) VALUES "_s + QLatin1String(c));
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODSHOTCOLOR) VALUES ('000010', 'TINTA', '00000001')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODSHOTCOLOR) VALUES ('000020', 'OUTRA', '00000002')"_s);
    v.DefinirTexto(u"CodProd"_s, u"000010"_s);
    estado.TeclaPressionada = Qt::Key_Return;

    v.DefinirTexto(u"edtCodSelfColor"_s, u"123"_s);
    complementos.edtCodSelfColorExit();
    EXPECT_EQ(v.Texto(u"edtCodSelfColor"_s), u"00000123"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    complementos.PCarregaListasCores();
    // VERDE is missing because product 000020 uses it; AZUL stays because it belongs to the
    // product on screen, and CINZA is free.
    EXPECT_EQ(v.Itens(u"cmbDescShotColor"_s), (QStringList{u"AZUL"_s, u"CINZA"_s}));
    // Colour 00000002 exists but is taken by product 000020, so it is refused, and the field is
    // emptied and focused.
    v.DefinirTexto(u"edtCodShotColor"_s, u"2"_s);
    EXPECT_FALSE(complementos.FValidaShotColor());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código de produto ShotColor inválido!"_s));
    EXPECT_TRUE(v.Texto(u"edtCodShotColor"_s).isEmpty());
    EXPECT_EQ(v.Focado(), u"edtCodShotColor"_s);

    // Index 1 of the filtered list is CINZA, so the click must bring its code 00000003; counting
    // over the unfiltered table would give VERDE.
    v.DefinirIndice(u"cmbDescShotColor"_s, 1);
    complementos.cmbDescShotColorClick();
    EXPECT_EQ(v.Texto(u"edtCodShotColor"_s), u"00000003"_s);
}

// The store is consulted only when AcessoECommerce is set; before that the same call logs nothing.
// The form is in "A" from SetUp, and the routine's text reaches the user unchanged as an
// information message.
TEST_F(ComplementosCadProd, AvisoDoEcommerceAoDesativarSoNaAlteracaoComAcesso)
{
    v.DefinirTexto(u"CodProd"_s, u"000010"_s);
    marcar(u"Desativado"_s);
    rotinas.avisoEcommerce = u"Produto pai com filhos"_s;
    complementos.PAvisaDesativacaoEcommerce();
    EXPECT_THAT(rotinas.chamadas, IsEmpty());

    estado.AcessoECommerce = true;
    complementos.PAvisaDesativacaoEcommerce();
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"MensagemAlteracaoAtivo:000010:N"_s));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao), ElementsAre(u"Produto pai com filhos"_s));
}

// Level "0" gives the warning and opens nothing; level "1" opens the window. Access is looked up
// as "FEtqPro", while the opened window is logged as "TFEtqPro".
TEST_F(ComplementosCadProd, EtiquetasSoComAcesso)
{
    porta.niveis[u"FEtqPro"_s] = u"0"_s;
    complementos.BtEtiquetaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Usuário sem acesso a rotina de etiqueta de produtos."_s));
    EXPECT_THAT(porta.abertas, IsEmpty());

    porta.niveis[u"FEtqPro"_s] = u"1"_s;
    complementos.BtEtiquetaClick();
    EXPECT_THAT(porta.abertas, ElementsAre(u"TFEtqPro"_s));
}

// Tab leaves the notes for the applications search when that tab is visible, and otherwise for the
// medicine list on the complements tab, which must then be brought to the front. The hint label
// shows only while the notes have the focus.
TEST_F(ComplementosCadProd, TabNaObservacaoVaiParaAsAplicacoesOuOsComplementos)
{
    estado.TeclaPressionada = Qt::Key_Tab;
    v.Mostrar(u"TabAplic"_s, true);
    complementos.ObservacaoEnter();
    EXPECT_TRUE(v.Visivel(u"DicaLabel"_s));
    complementos.ObservacaoExit();
    EXPECT_FALSE(v.Visivel(u"DicaLabel"_s));
    EXPECT_EQ(v.Focado(), u"edtBuscaAplic"_s);

    v.Mostrar(u"TabAplic"_s, false);
    v.Mostrar(u"TabComplementos"_s, true);
    complementos.ObservacaoExit();
    EXPECT_EQ(v.Focado(), u"rgTipoLista"_s);
    EXPECT_EQ(v.AbaAtual(u"PageProdutos"_s), u"TabComplementos"_s);
}

}  // namespace

}  // namespace teste_registers_products_complementos_cad_prod_test
