// The field rules of the billing parameters on a real database: the codes
// padded and looked up when left with Enter (and nothing checked when left
// by Tab), the document types, the cash account, the bank and carteira of
// the bank slip, the switches that rows in use keep on, the search order,
// the volume-label files, the e-mail port, the versions folder, the keys and
// the downgrade release; and what they give the save and the load.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "printing/impressora_sistema.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/controles_cd_pa_fa.h"
#include "registers/settings/controles_cd_pa_fa_campos.h"
#include "registers/settings/parametros_faturamento.h"
#include "registers/settings/regras_campos_faturamento.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "visao_parametros_faturamento_falsa.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_settings_regras_campos_faturamento_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Key codes as the form's key events deliver them. Tests pass them to say how a field was left,
// since many rules act on Enter and let Tab through.
constexpr int kEnter = 13;
constexpr int kTab = 9;
constexpr int kEsc = 27;

// The screen with the names of the catalogue and of the lists and buttons;
// no tab shown before a rule shows one.
class VisaoRegrasFalsa : public VisaoParametrosFaturamentoFalsa {
public:
    VisaoRegrasFalsa() : VisaoParametrosFaturamentoFalsa(ComCampos{}) { aba = -1; }
};

// The releases of the access room, answered by the test.
class LiberacaoFalsa : public ILiberacaoParametro, public ILiberacaoAdministrador {
public:
    // One override answers for both interfaces, so the same fake can be registered as either. A
    // request made with Registrar gets a "+" after its description, so "DOWNGRADE+" in the list
    // means that the release was also to be recorded.
    bool SolicitaLiberacao(const QString& Descricao, bool Registrar) override
    {
        pedidos << Descricao + (Registrar ? u"+"_s : QString());
        return libera;
    }
    QStringList pedidos;
    // Grants by default; a test lowers it to act out a refused release.
    bool libera = true;
};

class ImpressorasFalsas : public IImpressoraSistema {
public:
    QString NomePadrao() override { return u"Laser"_s; }
    bool ImprimirPaginas(const QString&, const QString&, const TOpcoesPaginas&) override { return false; }
    // "Boletos" is the printer stored by the load test, and it is second on purpose: finding it
    // chosen cannot be the result of simply taking the first entry.
    QStringList Impressoras() override { return {u"Laser"_s, u"Boletos"_s}; }
};

// The tables get rows that are accepted beside rows that exist but must be refused, so a rule that
// merely looks a code up would fail these tests.
class RegrasCamposFaturamento : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        // The logged-in branch matches the branch of the parameter row that the load test inserts,
        // and the user is not ADMIN, for whom the e-mail port has a different rule.
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"JOAO"_s;
        ValoresLogin().EstadoFilial = u"PR"_s;
        // Later UPDATEs have no WHERE and need a row to act on. Only an empty table gets one, so a
        // row already there is not doubled.
        for (const char* t : {"PARAFAT", "PARACAD", "PARANF", "PARATLM", "PARAPDV"})
            if (banco.valor(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(t))).toInt() == 0)
                banco.executar(u"INSERT INTO %1 DEFAULT VALUES"_s.arg(QLatin1String(t)));
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('NF', 'NOTA FISCAL')");
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('PD', 'PEDIDO')");
        // FT is a registered type, yet the invoice and order lists must not offer it and the
        // fields must refuse it.
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('FT', 'FATURA')");
        // One account for each outcome: 1101001 is accepted, 1101002 is refused as a debit
        // account, and 110100 is left out as a synthetic one with fewer digits.
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101001', 'CAIXA', 'C')");
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101002', 'DESPESAS', 'D')");
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('110100', 'SINTETICA', 'C')");
        banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO DO BRASIL')");
        banco.executar("INSERT INTO CARTEIR (CODCART, DESCRICAO) VALUES ('009', 'SIMPLES')");
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('0007', 'VAREJO', 1)");
        // The inactive type exists so that its refusal differs from that of a missing code.
        // Operation 009 below plays the same part: it is registered, but its type "9" is not
        // accepted.
        banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('0008', 'ANTIGO', 0)");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('005', 'VENDA', '1')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('009', 'CUSTO', '9')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'BALCAO')");
        // Two agencies of bank 0001 in three accounts, and another bank's.
        banco.executar("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA) VALUES ('01', '0001', '1234', '111')");
        banco.executar("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA) VALUES ('01', '0001', '1234', '222')");
        banco.executar("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA) VALUES ('02', '0001', '5678', '333')");
        banco.executar("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA) VALUES ('01', '0237', '9999', '444')");
        // Comes last because it fills the lists from the rows inserted above.
        abrir();
    }
    // The rules were built on the connection and the screen, so they are released before the
    // session and the connection. Resetting the login values keeps a user set by one test, such as
    // ADMIN, from reaching the next.
    void TearDown() override
    {
        regras.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
        parametros.reset();
        ValoresLogin() = TValoresLogin();
    }

    // Starts the screen over in the middle of a test: new view, new rules, lists read again. Tests
    // that alter the tables after SetUp call it so that the lists and parameters reflect the
    // change.
    void abrir()
    {
        // The parameters object is a single shared instance. Dropping it makes the next use build
        // a new one, which reads the current rows.
        TParametrosBO::destruirInstancia();
        visao = std::make_unique<VisaoRegrasFalsa>();
        regras = std::make_unique<TRegrasCamposFaturamento>(*visao, cn.get());
        regras->CarregarListas();
    }
    // The field left with that key; the rules see the key still down.
    void sair(const QString& Campo, int Tecla = kEnter, const QString& Destino = u"BtSair"_s)
    {
        // The order matters. The key is down and the focus has already moved when the exit rule
        // runs, because the rule looks at both: the key decides whether the code is checked, and
        // the destination can excuse a blank field. The key up ends the effect for later calls.
        regras->FormKeyDown(Tecla);
        visao->Focar(Destino);
        regras->CampoExit(Campo);
        regras->FormKeyUp();
    }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<VisaoRegrasFalsa> visao;
    // Declared after the view it refers to, so that it is destroyed first.
    std::unique_ptr<TRegrasCamposFaturamento> regras;
};

// Each code is padded to its width and looked up when left with Enter; an
// unknown one is refused and emptied; leaving by Tab checks nothing.
TEST_F(RegrasCamposFaturamento, CodigosPreenchidosComZerosEProcurados)
{
    // Fica is the text expected after leaving the field, and a null Mensagem means that the code
    // is accepted in silence. Widths differ by field: "1" becomes "0001" for a bank, "9" becomes
    // "009" for a carteira, and "123" becomes "00000123" for a customer. An unknown customer is
    // the exception to emptying, as the padded "00000124" stays.
    const struct {
        const char* Campo;
        const char* Digitado;
        int Tecla;
        const char* Fica;
        const char* Mensagem;
    } casos[] = {
        {"CodBanco", "1", kEnter, "0001", nullptr},
        {"CodBanco", "2", kEnter, "", "Banco inválido."},
        {"CodBanco", "2", kTab, "2", nullptr},
        {"Carteira", "9", kEnter, "009", nullptr},
        {"Carteira", "8", kEnter, "", "Carteira inválida."},
        {"CodTpVendaInterior", "7", kEnter, "0007", nullptr},
        {"CodTpVendaInterior", "8", kEnter, "", "Tipo de venda não cadastrado ou desativado."},
        {"CodTVenda", "9", kEnter, "", "Tipo de venda não cadastrado."},
        {"edtOperacaoPadrao", "5", kEnter, "005", nullptr},
        {"edtOperacaoPadrao", "9", kEnter, "", "Operação não cadastrada ou inválida."},
        {"ClienteAv", "123", kEnter, "00000123", nullptr},
        {"ClienteAv", "124", kEnter, "00000124", "Cliente não cadastrado."},
        {"ClienteAv", "124", kTab, "124", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " " + c.Digitado);
        // A new screen for each case, so that a field filled or a list loaded by the case before
        // cannot influence this one.
        abrir();
        dialogos.limpar();
        const QString campo = QString::fromLatin1(c.Campo);
        // The carteira alone would want its bank.
        visao->DefinirTexto(u"CodBanco"_s, u"0001"_s);
        // Index 1 is "Não", no slip after the invoice. This and the bank set above keep the
        // carteira rule to the one code being tested.
        visao->DefinirIndice(u"ImpBoletaAposFaturar"_s, 1);
        visao->DefinirTexto(campo, QString::fromLatin1(c.Digitado));
        // Runs the change rule that typing would run, as setting the text on the fake does not
        // call it.
        regras->CodigoChange(campo);
        sair(campo, c.Tecla);
        EXPECT_EQ(visao->Texto(campo), QString::fromUtf8(c.Fica));
        if (c.Mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.Mensagem)));
            // sair had moved the focus to BtSair, so finding it on the field shows that the rule
            // brought it back.
            EXPECT_EQ(visao->foco, campo);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
}

// A code found takes its list along: the sale type moves on to the next
// type, the operation's list shows its description, the bank lists its
// agencies of every branch, each once.
TEST_F(RegrasCamposFaturamento, CodigoAchadoLevaSuaLista)
{
    visao->DefinirTexto(u"CodTpVendaInterior"_s, u"7"_s);
    sair(u"CodTpVendaInterior"_s);
    EXPECT_EQ(visao->Texto(u"MostraTpVendaInterior"_s), u"0007"_s);
    // The focus was on BtSair when the rule ran; the rule itself sends it to the next sale type.
    EXPECT_EQ(visao->foco, u"CodTpVendaOutras"_s);
    // The inactive 0008 is not offered, which agrees with the field refusing it.
    EXPECT_EQ(visao->codigosDaLista(u"MostraTVenda"_s), QStringList{u"0007"_s});

    visao->DefinirTexto(u"edtOperacaoPadrao"_s, u"5"_s);
    sair(u"edtOperacaoPadrao"_s);
    // This list is keyed by the description and not by the code. Choosing "VENDA" therefore has to
    // be translated back to 005, which the ListaClick below checks after the code is emptied.
    EXPECT_EQ(visao->Texto(u"cmbOperacaoPadrao"_s), u"VENDA"_s);
    EXPECT_EQ(visao->codigosDaLista(u"cmbOperacaoPadrao"_s), QStringList{u"VENDA"_s});
    // Choosing in the list copies the code back.
    visao->DefinirTexto(u"edtOperacaoPadrao"_s, {});
    regras->ListaClick(u"cmbOperacaoPadrao"_s);
    EXPECT_EQ(visao->Texto(u"edtOperacaoPadrao"_s), u"005"_s);

    visao->DefinirTexto(u"CodBanco"_s, u"1"_s);
    regras->CodigoChange(u"CodBanco"_s);
    sair(u"CodBanco"_s);
    // Bank 0001 has three rows with the agencies 1234, 1234 and 5678, and two entries result. The
    // 5678 belongs to branch 02, so the list is not limited to the logged-in branch, and 9999 of
    // the other bank stays out.
    EXPECT_EQ(visao->itens.value(u"MostraAgencia"_s), (QStringList{u"1234"_s, u"5678"_s}));
    EXPECT_EQ(visao->Indice(u"MostraAgencia"_s), 0);
    // The first agency is already selected, but the accounts of both are still offered; the
    // narrowing comes with the click on the agency list.
    EXPECT_EQ(visao->codigosDaLista(u"MostraConta"_s), (QStringList{u"111"_s, u"222"_s, u"333"_s}));
    // An agency chosen narrows the accounts and drops the account chosen.
    visao->DefinirTexto(u"MostraConta"_s, u"333"_s);
    visao->DefinirTexto(u"MostraAgencia"_s, u"1234"_s);
    // Account 333 belongs to 5678. Once 1234 is chosen it is no longer offered, and keeping it
    // would leave an agency and an account that do not match.
    regras->ListaClick(u"MostraAgencia"_s);
    EXPECT_EQ(visao->codigosDaLista(u"MostraConta"_s), (QStringList{u"111"_s, u"222"_s}));
    EXPECT_EQ(visao->Texto(u"MostraConta"_s), QString());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(RegrasCamposFaturamento, TiposDeDocumento)
{
    // The list offers NF and PD but not the registered FT, and the cases below expect the field to
    // refuse FT as well.
    EXPECT_EQ(visao->codigosDaLista(u"MostraTipoDocNf"_s), (QStringList{u"NF"_s, u"PD"_s}));
    // The invoice and order types are required, while the service invoice type may stay blank but
    // is checked once filled. Destino is where the focus goes: a blank is tolerated only on the
    // way into the field's own list, or nobody could reach that list to choose.
    const struct {
        const char* Campo;
        const char* Texto;
        const char* Destino;
        const char* Mensagem;
    } casos[] = {
        {"TipoDoctoNf", "", "BtSair", "Tipo de documento para Nf não pode ficar em branco."},
        // On the way into its list to choose one.
        {"TipoDoctoNf", "", "MostraTipoDocNf", nullptr},
        {"TipoDoctoNf", "XX", "BtSair", "Tipo de documento para Nf não encontrado."},
        {"TipoDoctoNf", "FT", "BtSair", "Tipo de documento para Nf não encontrado."},
        {"TipoDoctoPed", "", "BtSair", "Tipo de documento para pedido não pode ficar em branco."},
        {"TipoDoctoPed", "NF", "BtSair", nullptr},
        {"TipoDoctoNfServ", "", "BtSair", nullptr},
        {"TipoDoctoNfServ", "FT", "BtSair", "Tipo de documento para Nf não encontrado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " '" + c.Texto + "' -> " + c.Destino);
        dialogos.limpar();
        // Put back to "no tab", so that the check for the general tab below cannot pass on the tab
        // shown by an earlier case.
        visao->aba = -1;
        const QString campo = QString::fromLatin1(c.Campo);
        visao->DefinirTexto(campo, QString::fromLatin1(c.Texto));
        sair(campo, kEnter, QString::fromLatin1(c.Destino));
        if (!c.Mensagem) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            continue;
        }
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.Mensagem)));
        // A refusal has to make the field visible before focusing it, so the tab is checked along
        // with the focus. The refused text is cleared.
        EXPECT_EQ(visao->aba, catalogoFat::abaGerais);
        EXPECT_EQ(visao->foco, campo);
        EXPECT_EQ(visao->Texto(campo), QString());
    }
}

// Only analytic credit accounts are offered and accepted.
TEST_F(RegrasCamposFaturamento, ContaCaixaDaVendaAVista)
{
    // One of the three accounts passes: 1101002 is a debit account and 110100 is synthetic.
    EXPECT_EQ(visao->codigosDaLista(u"MostraContaCxa"_s), QStringList{u"1101001"_s});
    // The field holds the account with its dots; 11.01.001 must be compared as 1101001 to be
    // found.
    visao->DefinirTexto(u"CtaCxaVdVista"_s, u"11.01.001"_s);
    sair(u"CtaCxaVdVista"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // This account exists but is a debit one, so the message covers both "not registered" and
    // "invalid".
    visao->DefinirTexto(u"CtaCxaVdVista"_s, u"11.01.002"_s);
    sair(u"CtaCxaVdVista"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Conta caixa não cadastrada ou inválida."_s));
    EXPECT_EQ(visao->Texto(u"CtaCxaVdVista"_s), QString());
    EXPECT_EQ(visao->foco, u"CtaCxaVdVista"_s);
}

// The bank and carteira on "&Ok": each pair of blanks, with the slip
// printed after the invoice or not.
TEST_F(RegrasCamposFaturamento, BancoECarteiraNaGravacao)
{
    // The messages are put together from parts: this opening when the slip is to be printed after
    // the invoice, and the ending below, which is added because the rule runs for a save.
    const QString aposFaturar = u"Você escolheu para o sistema gerar boleto bancário após faturar NF!\r"_s;
    const QString naoSalvas = u"\r\nAs alterações não serão salvas."_s;
    // With the slip off, both fields may be blank, but one without the other is refused. With the
    // slip on, both are needed. Foco is the field to be filled in; the bank comes first when both
    // are missing.
    const struct {
        int Imprime;  // 0 "Sim", 1 "Não"
        const char* Banco;
        const char* Carteira;
        QString Mensagem;
        const char* Foco;
    } casos[] = {
        {1, "0001", "9", {}, nullptr},
        {1, "", "", {}, nullptr},
        {1, "0001", "", u"Carteira não pode ficar em branco."_s, "Carteira"},
        {1, "", "009", u"Banco não pode ficar em branco."_s, "CodBanco"},
        {0, "", "", aposFaturar + u"Você tem que escolher um banco e uma carteira para gerar o boleto."_s, "CodBanco"},
        {0, "0001", "", aposFaturar + u"Você tem que escolher uma carteira para gerar o boleto."_s, "Carteira"},
        {0, "", "009", aposFaturar + u"Você tem que escolher um banco para gerar o boleto."_s, "CodBanco"},
        {0, "0001", "7", u"Carteira inválida."_s, "Carteira"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.Imprime) + " '" + c.Banco + "' '" + c.Carteira + "'");
        dialogos.limpar();
        visao->aba = -1;
        visao->DefinirIndice(u"ImpBoletaAposFaturar"_s, c.Imprime);
        visao->DefinirTexto(u"CodBanco"_s, QString::fromLatin1(c.Banco));
        visao->DefinirTexto(u"Carteira"_s, QString::fromLatin1(c.Carteira));
        // true means that the check is made for the save, so Enter plays no part and the message
        // ends by saying that the changes are not saved.
        const bool aceita = regras->FValidaCarteira(true);
        if (c.Mensagem.isEmpty()) {
            EXPECT_TRUE(aceita);
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            continue;
        }
        EXPECT_FALSE(aceita);
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.Mensagem + naoSalvas));
        EXPECT_EQ(visao->foco, QString::fromLatin1(c.Foco));
        EXPECT_EQ(visao->aba, catalogoFat::abaGerais);
    }
    // Left over from the last case: the unknown carteira 7 was cleared, while the bank 0001 and
    // the slip option are still set.
    EXPECT_EQ(visao->Texto(u"Carteira"_s), QString());
    // A disabled carteira is not looked at.
    visao->Habilitar(u"Carteira"_s, false);
    // In this state an enabled carteira would be refused as missing, so the true comes from the
    // field being disabled.
    EXPECT_TRUE(regras->FValidaCarteira(true));
}

TEST_F(RegrasCamposFaturamento, ArquivosDeEtiquetaDeVolume)
{
    const QString maiusculo = banco.pasta().arquivo(u"venda.RAV"_s);
    const QString minusculo = banco.pasta().arquivo(u"venda.rav"_s);
    // Both files are written, so the upper-case name is refused for its extension and not for a
    // missing file. The third name checked has the right extension but no file behind it.
    banco.pasta().escrever(u"venda.RAV"_s, u"x"_s);
    banco.pasta().escrever(u"venda.rav"_s, u"x"_s);
    EXPECT_FALSE(TRegrasCamposFaturamento::FArquivoRaveValido(maiusculo));
    EXPECT_TRUE(TRegrasCamposFaturamento::FArquivoRaveValido(minusculo));
    EXPECT_FALSE(TRegrasCamposFaturamento::FArquivoRaveValido(banco.pasta().arquivo(u"outro.rav"_s)));

    // An old name is put in first, so that the empty text afterwards shows the refused choice
    // clearing the field and not merely leaving it alone.
    visao->DefinirTexto(u"EVenda"_s, u"antigo.rav"_s);
    visao->arquivoEscolhido = maiusculo;
    regras->BtVendaClick();
    // The filters record what the file picker was opened with; a single entry means that it was
    // opened once.
    EXPECT_EQ(visao->filtros, QStringList{u"Somente arquivos rave|*.rav"_s});
    EXPECT_EQ(visao->Texto(u"EVenda"_s), QString());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Arquivo rave inválido.\rInforme o arquivo do tipo rave(*.rav) para prosseguir."_s));
    visao->arquivoEscolhido = minusculo;
    // The second button fills its own field, EDevTrans, with a valid file. EVenda is still empty
    // from the refusal above, which sets up the check that follows.
    regras->BtDevTransClick();
    EXPECT_EQ(visao->Texto(u"EDevTrans"_s), minusculo);

    // "&Ok" with the box checked wants both files.
    TParametrosFaturamento motor(*visao, cn.get());
    // Instalar connects the field rules to the save engine; from here on the engine's
    // complementary check for "EtiquetaVolume" reaches them.
    regras->Instalar(motor);
    dialogos.limpar();
    // One valid file is not enough: EDevTrans has one and EVenda is empty, so the save is refused
    // until EVenda is filled below.
    EXPECT_FALSE(motor.ChecagemComplementar(u"EtiquetaVolume"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Arquivo rave etiqueta de volume da aba Notas Fiscais inválido.\r\n"
                                               u"Informe o arquivo do tipo rave(*.rav) para prosseguir.\r\n"
                                               u"As alterações não serão salvas."_s));
    visao->DefinirTexto(u"EVenda"_s, minusculo);
    EXPECT_TRUE(motor.ChecagemComplementar(u"EtiquetaVolume"_s));
}

// The path is checked in steps: the folder must exist, then a path that is not on the network
// needs a confirmation, and an accepted one is given a closing backslash.
TEST_F(RegrasCamposFaturamento, PastaDeVersoes)
{
    const QString pergunta =
        u"O caminho para armazenamento de versões informado não é um caminho de rede.\r"
        u"Caso as versões estejam em outra máquina, deverá ser informado um caminho de\r"
        u"rede para acesso a pasta. EX: \"\\\\SERVIDOR\\VERSOES\\\".\rDeseja gravar o caminho informado?"_s;
    // The folder is named without a closing separator, so the backslash found later must have been
    // added by the rule.
    const QString local = banco.pasta().caminho() + u"versoes"_s;
    ASSERT_TRUE(QDir().mkpath(local));

    // The blanks around the path are removed even though it is refused, so the user gets the
    // trimmed text back for correction.
    visao->DefinirTexto(u"edtCaminhoVersoes"_s, u" /nao/existe "_s);
    EXPECT_FALSE(regras->FValidaCaminhoVersoes(true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O caminho para armazenamento de versões não foi encontrado.\r\n"
                                               u"As alterações não serão salvas."_s));
    EXPECT_EQ(visao->aba, catalogoFat::abaOutros);
    EXPECT_EQ(visao->Texto(u"edtCaminhoVersoes"_s), u"/nao/existe"_s);

    dialogos.limpar();
    visao->aba = -1;
    visao->DefinirTexto(u"edtCaminhoVersoes"_s, local);
    // The folder exists now, so the question is what remains. Answering no refuses the save, shows
    // the tab and focuses the field, with no second message.
    dialogos.responder(false);
    EXPECT_FALSE(regras->FValidaCaminhoVersoes(true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta));
    EXPECT_EQ(visao->aba, catalogoFat::abaOutros);
    EXPECT_EQ(visao->foco, u"edtCaminhoVersoes"_s);

    dialogos.responder(true);
    EXPECT_TRUE(regras->FValidaCaminhoVersoes(true));
    // The backslash is added whatever separators the rest of the path uses.
    EXPECT_EQ(visao->Texto(u"edtCaminhoVersoes"_s), local + u"\\"_s);

    // A share mapped to this machine is a network path: no question.
    banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Caminhos]\n\\\\servidor\\versoes="_s + local + u"\n"_s);
    dialogos.limpar();
    // The share and its local folder are two spellings of one place, and both must pass without a
    // question. The local path comes second, so the text checked after the loop is that path with
    // its backslash.
    for (const QString& rede : {u"\\\\servidor\\versoes"_s, local}) {
        visao->DefinirTexto(u"edtCaminhoVersoes"_s, rede);
        EXPECT_TRUE(regras->FValidaCaminhoVersoes(false)) << rede.toStdString();
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao->Texto(u"edtCaminhoVersoes"_s), local + u"\\"_s);

    // "...": the folder picker with its title, the folder chosen replaces the text.
    visao->pastaEscolhida = u"/outra"_s;
    regras->btnCaminhoVersoesClick();
    // The fake keeps the folder picker's title in the same list as the file filters, so the last
    // entry is the one to look at.
    EXPECT_EQ(visao->filtros.last(), u"Selecione o caminho das novas versões."_s);
    // The chosen folder goes in as it is; the closing backslash is a matter for the validation,
    // not for the picker.
    EXPECT_EQ(visao->Texto(u"edtCaminhoVersoes"_s), u"/outra"_s);
}

// The folder is read from the first row and written into every row, or
// into a new row when there is none, inside the save's transaction.
TEST_F(RegrasCamposFaturamento, PastaDeVersoesLidaEGravada)
{
    // Without rows the load must leave the field empty, and the first save has to insert, as an
    // update would find nothing to change.
    banco.executar("DELETE FROM VERSOESCAB");
    regras->CarregaCaminhoVersoes();
    EXPECT_EQ(visao->Texto(u"edtCaminhoVersoes"_s), QString());
    visao->DefinirTexto(u"edtCaminhoVersoes"_s, u"\\\\srv\\v\\"_s);
    // The save is handed the connection of the running transaction, as it would be by the engine,
    // and does not open one of its own.
    cn->ExecutarEmTransacao([&] { regras->PGravaCaminhoVersoes(cn.get()); });
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM VERSOESCAB").toInt(), 1);

    // A second row with another path tells "every row" from "the first row". The count below is 2
    // only if both were updated and no third was inserted with the path.
    banco.executar("INSERT INTO VERSOESCAB (CAMINHOVERSOES) VALUES ('x')");
    visao->DefinirTexto(u"edtCaminhoVersoes"_s, u"\\\\srv\\novo\\"_s);
    cn->ExecutarEmTransacao([&] { regras->PGravaCaminhoVersoes(cn.get()); });
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM VERSOESCAB WHERE CAMINHOVERSOES = '\\\\srv\\novo\\'").toInt(), 2);
    regras->CarregaCaminhoVersoes();
    EXPECT_EQ(visao->Texto(u"edtCaminhoVersoes"_s), u"\\\\srv\\novo\\"_s);
}

// A switch that rows in use keep on is turned on again with its message;
// without rows it goes off and its options with it.
TEST_F(RegrasCamposFaturamento, ChavesQueLinhasEmUsoMantem)
{
    // Each switch comes with a row that keeps it on, an option that depends on it and the click
    // handler as a member pointer, so the same steps run for lots, grids and serial numbers.
    const struct {
        const char* Chave;
        const char* Linha;
        const char* Mensagem;
        const char* Opcao;
        void (TRegrasCamposFaturamento::*Clique)();
    } casos[] = {
        {"ControleLote", "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD) VALUES ('01', 'E', '000001')",
         "Você não pode tirar o controle de lote, pois foram encontradas movimentações que utilizam o mesmo!",
         "ConfLoteSaida", &TRegrasCamposFaturamento::ControleLoteClick},
        {"ControleGrade", "INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES ('000001', '01')",
         "Você não pode tirar o controle de grade, pois existem produtos relacionados com as grades existentes!",
         "ConfGradeEntNF", &TRegrasCamposFaturamento::ControleGradeClick},
        {"ControleSerie",
         "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, ULTIMOMOV) "
         "VALUES ('S1', '000001', '01', 'E', '1', '1', 1)",
         "Você não pode tirar o controle de série, pois foram encontradas movimentações que utilizam o mesmo!",
         "MostraTVenda", &TRegrasCamposFaturamento::ControleSerieClick},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        const QString chave = QString::fromLatin1(c.Chave);
        const QString opcao = QString::fromLatin1(c.Opcao);
        dialogos.limpar();
        // First without a row in use: the switch may go off, no message comes, and the dependent
        // option is disabled.
        visao->DefinirTexto(chave, u"N"_s);
        (regras.get()->*c.Clique)();
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_FALSE(visao->Habilitado(opcao));

        // Now the same click with a row in place. The switch goes back to "S", and the option
        // disabled a moment ago must be enabled again with it.
        banco.executar(QString::fromLatin1(c.Linha));
        visao->DefinirTexto(chave, u"N"_s);
        (regras.get()->*c.Clique)();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.Mensagem)));
        EXPECT_EQ(visao->Texto(chave), u"S"_s);
        EXPECT_TRUE(visao->Habilitado(opcao));
    }
}

// A serial number never moved does not hold the switch.
TEST_F(RegrasCamposFaturamento, SerieNuncaMovimentadaNaoSegura)
{
    // The row differs from the one that holds the switch in ULTIMOMOV, which is 0 here and 1
    // there. The rule therefore has to look at that column and not just for a row.
    banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                   "ULTIMOMOV) VALUES ('S1', '000001', '01', 'E', '1', '1', 0)");
    visao->DefinirTexto(u"ControleSerie"_s, u"N"_s);
    regras->ControleSerieClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao->Texto(u"ControleSerie"_s), u"N"_s);
}

TEST_F(RegrasCamposFaturamento, OrdemDePesquisaDoProduto)
{
    // Two of the three search fields claim the first place, a repetition that the rule must
    // refuse.
    visao->DefinirTexto(u"Codigo"_s, u"1"_s);
    visao->DefinirTexto(u"Referencia"_s, u"1"_s);
    // Left by Tab nothing is checked; the same field left by Enter just below brings the message.
    sair(u"Referencia"_s, kTab);
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    sair(u"Referencia"_s);
    EXPECT_THAT(dialogos.mensagens(), ElementsAre(DialogosRoteirizados::Mensagem(
                                          TipoMensagem::Alerta, u"Sequência já informada!"_s, u"Atenção"_s)));
    EXPECT_EQ(visao->foco, u"Referencia"_s);
    // Two empty fields are equal too.
    visao->DefinirTexto(u"Referencia"_s, {});
    // Referencia was just emptied and Fabricante was not filled yet. After 1, 2 and 3 are in
    // place, each of the three positions passes.
    EXPECT_FALSE(regras->FValidaOrdemPesquisa(3));
    visao->DefinirTexto(u"Referencia"_s, u"2"_s);
    visao->DefinirTexto(u"Fabricante"_s, u"3"_s);
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(regras->FValidaOrdemPesquisa(p));

    // The search order takes the digits 1 to 3, one for each field. The decimals accept 4 but not
    // 0, and the port refuses letters.
    EXPECT_TRUE(TRegrasCamposFaturamento::AceitaTecla(u"Codigo"_s, u'3'));
    EXPECT_FALSE(TRegrasCamposFaturamento::AceitaTecla(u"Codigo"_s, u'4'));
    EXPECT_TRUE(TRegrasCamposFaturamento::AceitaTecla(u"DecimaisVlrEnt"_s, u'4'));
    EXPECT_FALSE(TRegrasCamposFaturamento::AceitaTecla(u"DecimaisVlrEnt"_s, u'0'));
    EXPECT_FALSE(TRegrasCamposFaturamento::AceitaTecla(u"EdPortaComunicacao"_s, u'a'));
}

// The decimals refuse 0 however they are left.
TEST_F(RegrasCamposFaturamento, DecimaisRecusamZero)
{
    visao->DefinirTexto(u"DecimaisQtdeEnt"_s, u"0"_s);
    // Tab is used on purpose: most fields are not checked when left that way, but this one is, and
    // it is also cleared and focused again.
    sair(u"DecimaisQtdeEnt"_s, kTab);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe valor maior que zero."_s));
    EXPECT_EQ(visao->Texto(u"DecimaisQtdeEnt"_s), QString());
    EXPECT_EQ(visao->foco, u"DecimaisQtdeEnt"_s);
}

TEST_F(RegrasCamposFaturamento, PortaDoEmailNaGravacao)
{
    // A blank port is filled with 587 for an ordinary user, while ADMIN must supply one and is
    // refused. A port already given stays as it is for both users.
    const struct {
        const char* Usuario;
        const char* Porta;
        bool Aceita;
        const char* Fica;
    } casos[] = {
        {"JOAO", "", true, "587"},
        {"JOAO", "25", true, "25"},
        {"ADMIN", "25", true, "25"},
        {"ADMIN", "", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Usuario) + " '" + c.Porta + "'");
        dialogos.limpar();
        // The rule reads the user from the login values at the time of the check, so changing them
        // here is enough and the screen is not opened again.
        ValoresLogin().UsuarioLogado = QString::fromLatin1(c.Usuario);
        visao->DefinirTexto(u"EdPortaComunicacao"_s, QString::fromLatin1(c.Porta));
        EXPECT_EQ(regras->FValidaPortaEmail(true), c.Aceita);
        EXPECT_EQ(visao->Texto(u"EdPortaComunicacao"_s), QString::fromLatin1(c.Fica));
        if (c.Aceita)
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(u"Porta de comunicação de e-mail não pode ficar em branco.\r\n"
                                                       u"As alterações não serão salvas."_s));
    }
}

// Esc in a document-type or cash-account list clears its code; anywhere
// else it is the screen's.
TEST_F(RegrasCamposFaturamento, EscNasListas)
{
    // The focus after Esc differs from list to list: on to the next field for the two document
    // types, back to its own code for one cash account, and staying in the list for the other.
    const struct {
        const char* Lista;
        const char* Codigo;
        const char* Foco;
    } casos[] = {
        {"MostraTipoDocNf", "TipoDoctoNf", "TipoDoctoPed"},
        {"MostraTipoDocPed", "TipoDoctoPed", "CtaCxaVdVista"},
        {"MostraContaCxa", "CtaCxaVdVista", "CtaCxaVdVista"},
        {"MostraContaCxa2", "CtaCxaVdPre", "MostraContaCxa2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Lista);
        const QString codigo = QString::fromLatin1(c.Codigo);
        // The code and the list are both filled, so that clearing one and forgetting the other
        // would show. The same text serves the account lists, as nothing is looked up here.
        visao->DefinirTexto(codigo, u"NF"_s);
        visao->DefinirTexto(QString::fromLatin1(c.Lista), u"NF"_s);
        visao->Focar(QString::fromLatin1(c.Lista));
        regras->FormKeyDown(kEsc);
        EXPECT_TRUE(regras->TeclaEsc());
        EXPECT_EQ(visao->Texto(codigo), QString());
        EXPECT_EQ(visao->Texto(QString::fromLatin1(c.Lista)), QString());
        EXPECT_EQ(visao->foco, QString::fromLatin1(c.Foco));
    }
    // The bank list is not one of those cleared by Esc, so the answer is false and the key goes to
    // the screen.
    visao->Focar(u"MostraBanco"_s);
    EXPECT_FALSE(regras->TeclaEsc());
}

TEST_F(RegrasCamposFaturamento, SetaParaCimaEFechamentoDasListas)
{
    // True means that the rule took the key and moved to the previous control. A formula field and
    // an open list need the arrow for themselves, so they answer false, and the single -1 recorded
    // below belongs to this first call.
    EXPECT_TRUE(regras->SetaAcima());
    visao->Focar(u"FormulaPC"_s);
    EXPECT_FALSE(regras->SetaAcima());
    visao->Focar(u"CodBanco"_s);
    visao->abertas.insert(u"MostraImpress"_s);
    EXPECT_FALSE(regras->SetaAcima());
    EXPECT_EQ(visao->movimentos, QList<int>{-1});

    // A list closed by the mouse moves on; by Enter or Esc, or the
    // operation's list, it stays.
    visao->movimentos.clear();
    // Of the three closings, this one comes without a key and is the one that moves on. The second
    // happens with Enter down, and the third is the operation's list, which stays even without a
    // key.
    regras->ListaCloseUp(u"MostraBanco"_s);
    regras->FormKeyDown(kEnter);
    regras->ListaCloseUp(u"MostraBanco"_s);
    regras->FormKeyUp();
    regras->ListaCloseUp(u"cmbOperacaoPadrao"_s);
    EXPECT_EQ(visao->movimentos, QList<int>{1});
}

TEST_F(RegrasCamposFaturamento, LiberacaoDoDowngrade)
{
    const QString pergunta =
        u"Ao liberar o downgrade de versão, o sistema irá verificar se a versão disponível \r"
        u"no caminho de versões é anterior a atual e irá substituir a versão pela mais antiga. \r"
        u"Este processo ficará liberado por dois dias.\r"
        u"Confirma a liberação de downgrade de versão."_s;
    // The clock is fixed so that the stored day can be compared with a known date.
    relogio::fixar(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    LiberacaoFalsa liberacao;
    // The fake answers for the administrator's release while this object exists. It is declared
    // after the fake it points to and so goes out of scope before it.
    Registro<ILiberacaoAdministrador>::Substituicao registrada(&liberacao);
    const auto gravada = [this] {
        return banco.valor("SELECT CAMPODATE FROM PARADIV WHERE ID_DESCRICAO = 'DATADOWNGRADE'");
    };

    // Declining the question ends the matter before any release is asked for.
    dialogos.responder(false);
    regras->PLiberaDowngrade();
    EXPECT_THAT(liberacao.pedidos, IsEmpty());

    // Confirmed by the user but refused by the administrator: the request is made, yet no date is
    // stored.
    liberacao.libera = false;
    dialogos.responder(true);
    regras->PLiberaDowngrade();
    EXPECT_EQ(liberacao.pedidos, QStringList{u"DOWNGRADE+"_s});
    EXPECT_FALSE(gravada().isValid());

    liberacao.libera = true;
    dialogos.limpar();
    dialogos.responder(true);
    regras->PLiberaDowngrade();
    // The earlier messages were cleared, so this shows the full exchange of a granted release: the
    // question first, then the success message.
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta, u"Downgrade liberado com sucesso!"_s));
    // The stored date is the day of the release itself, not the end of the two days announced in
    // the question.
    EXPECT_EQ(gravada().toDateTime().date(), QDate(2026, 3, 9));
    relogio::fixar({});
}

// What the save and the load get: the manager's release only where the
// installation asks for it, the printers before the stored one is chosen,
// the stored bank's agencies, the lists on the codes loaded, the caption of
// the lot selection under the pre-sale.
TEST_F(RegrasCamposFaturamento, CargaEGravacaoDaTela)
{
    ImpressorasFalsas impressoras;
    // Registered before abrir and FormCreate run below, so the printer list is filled from the
    // fake's two printers.
    Registro<IImpressoraSistema>::Substituicao comImpressoras(&impressoras);
    LiberacaoFalsa liberacao;
    Registro<ILiberacaoParametro>::Substituicao registrada(&liberacao);
    // Bank and carteira share one column: the leading 001 of "001009" comes back on the screen as
    // bank 0001. The customer 00000124 is not registered, which the check on "&Ok" needs further
    // down, and agency 5678 is the second of its list.
    banco.executar("UPDATE PARAFAT SET USAPARAMPORFILIAL = 0, BANCOCARTBOLETANF = '001009', AGENCIA = '5678', "
                   "CONTA = '333', IMPRESSORABOLETA = 'Boletos', IMPBOLETAAPOSFATURAR = 'N', TIPODOCTONF = 'NF', "
                   "CLIENTEAV = '00000124'");
    banco.executar("UPDATE PARACAD SET TIPOVENDAPOSPG = '0007'");
    // UTILIZADAV set to 1 for the logged-in branch turns the pre-sale on, and with it the longer
    // caption expected for the lot selection.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                   "('01', 'UTILIZADAV', 'I', 1)");
    // The rows were changed after SetUp had opened the screen, so it is opened again to start from
    // them.
    abrir();
    TParametrosFaturamento motor(*visao, cn.get());
    // Connected before FormCreate, because the load needs the rules as well: they fill the
    // printers and agencies that the stored values are then chosen from.
    regras->Instalar(motor);
    motor.FormCreate();

    EXPECT_EQ(visao->itens.value(u"MostraImpress"_s), (QStringList{u"Laser"_s, u"Boletos"_s}));
    // A choice can be shown only if its entry is already in the list, so this fails if the
    // printers are filled after the stored name is set.
    EXPECT_EQ(visao->Texto(u"MostraImpress"_s), u"Boletos"_s);
    EXPECT_EQ(visao->itens.value(u"MostraAgencia"_s), (QStringList{u"1234"_s, u"5678"_s}));
    EXPECT_EQ(visao->Texto(u"MostraAgencia"_s), u"5678"_s);
    EXPECT_EQ(visao->Texto(u"MostraConta"_s), u"333"_s);
    EXPECT_EQ(visao->Texto(u"MostraBanco"_s), u"0001"_s);
    EXPECT_EQ(visao->Texto(u"MostraTipoDocNf"_s), u"NF"_s);
    EXPECT_EQ(visao->Texto(u"MostraTVenda"_s), u"0007"_s);
    EXPECT_EQ(visao->Texto(u"ConfLoteSaida"_s), u" Seleção de Lote na Emissão de NF e na Pré-venda de forma "_s);

    // The walk-in customer is checked on "&Ok" as shown.
    EXPECT_FALSE(motor.ValidaClienteAvulso(visao->Texto(u"ClienteAv"_s)));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cliente não cadastrado."_s));

    // The installation does not ask for a password yet, so the engine allows the change without
    // turning to the release fake.
    EXPECT_TRUE(motor.LiberaParametro());
    EXPECT_THAT(liberacao.pedidos, IsEmpty());
    banco.executar("UPDATE PARACAD SET SOLICITASENHAALCADAPARAMETROS = 'S'");
    // The parameters object is dropped so that the switch just stored is read; the next call then
    // asks for the release and returns its refusal.
    TParametrosBO::destruirInstancia();
    liberacao.libera = false;
    EXPECT_FALSE(motor.LiberaParametro());
    EXPECT_EQ(liberacao.pedidos, QStringList{u"FCdPaFa+"_s});
}

TEST_F(RegrasCamposFaturamento, BotoesAbremSuasTelas)
{
    regras->SpeedButton1Click();
    regras->SpeedButton4Click();
    regras->PConfiguraEnvioEmail();
    // The fake records the screens asked for in the order of the calls, so this checks both which
    // screen each button opens and that each opens just one.
    EXPECT_EQ(visao->telas, (QStringList{u"CadTipoDoc"_s, u"CadPContas"_s, u"fEnviarEmail"_s}));
    regras->BitBtn1Click();
    EXPECT_TRUE(visao->Visivel(u"PnlInfo"_s));
    regras->BitBtn2Click();
    EXPECT_FALSE(visao->Visivel(u"PnlInfo"_s));
}

}  // namespace teste_registers_settings_regras_campos_faturamento_test
