#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_teste.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_codigos_item_dig_em_nf_test {

namespace {

using vendaImpostos::ProdutoImpostos;

class CodigosDoItem : public TesteImpostosItem {};

// The CST typed is padded to three digits and must be registered; an empty
// or unknown one is refused with CT focused (and cleared when unknown).
TEST_F(CodigosDoItem, CSTDigitadoEPreenchidoEPrecisaEstarCadastrado)
{
    cst(QStringLiteral("000"));
    const struct {
        const char* digitado;
        bool aceito;
        const char* ficaEmCT;
        const char* aviso;
    } casos[] = {
        {"0", true, "000", nullptr},
        {"", false, "", "Código tributário não pode ficar em branco."},
        {"99", false, "", "Código tributário não cadastrado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        dialogos.limpar();
        visao.foco.clear();
        campo("CT", QLatin1String(c.digitado));
        campo("AliqIcm", QStringLiteral("18,00"));
        campo("BaseIcm", QStringLiteral("100,00"));
        EXPECT_EQ(impostos().CTExit2(), c.aceito);
        EXPECT_EQ(campo("CT"), QLatin1String(c.ficaEmCT));
        if (c.aviso) {
            EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta), QStringList{QString::fromUtf8(c.aviso)});
            EXPECT_EQ(visao.foco, QStringLiteral("CT"));
        } else {
            EXPECT_TRUE(dialogos.textos().isEmpty());
        }
    }
}

// A CST without ICMS (30, 40, 41, 60) refuses any rate or base, however
// small; a deferred one (51) never does.
TEST_F(CodigosDoItem, CSTSemTributacaoRecusaAliquotaOuBase)
{
    const struct {
        const char* cst;
        const char* aliquota;
        const char* base;
        bool aceito;
    } casos[] = {
        {"041", "0,00", "0,01", false},
        {"060", "18,00", "0,00", false},
        {"041", "0,00", "0,00", true},
        {"051", "18,00", "100,00", true},
        {"000", "18,00", "100,00", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cst) + " " + c.aliquota + " " + c.base);
        dialogos.limpar();
        campo("AliqIcm", QLatin1String(c.aliquota));
        campo("BaseIcm", QLatin1String(c.base));
        EXPECT_EQ(impostos().FValidaCSTSemTributacao(QLatin1String(c.cst)), c.aceito);
        EXPECT_EQ(dialogos.textos().isEmpty(), c.aceito);
    }
    EXPECT_EQ(visao.foco, QStringLiteral("AliqIcm"));
    dialogos.limpar();
    campo("AliqIcm", QStringLiteral("0,00"));
    campo("BaseIcm", QStringLiteral("0,01"));
    impostos().FValidaCSTSemTributacao(QStringLiteral("041"));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("O Código de Situação Tributária informado (041) não tem tributação, \rmas foram "
                                         "informado valores para alíquota e/ou base de ICMS.                \rAltere o "
                                         "CST ou remova a alíquota e base de ICMS.")});
}

// A CST 000 without rate or base asks whether to go on.
TEST_F(CodigosDoItem, CSTTributadoSemIcmsPerguntaSeContinua)
{
    cst(QStringLiteral("000"));
    campo("CT", QStringLiteral("000"));
    campo("AliqIcm", QStringLiteral("0,00"));
    campo("BaseIcm", QStringLiteral("100,00"));
    dialogos.responder(false);
    EXPECT_FALSE(impostos().CTExit2());
    dialogos.responder(true);
    EXPECT_TRUE(impostos().CTExit2());
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 2);
}

// Only the deferred situation (51) enables the deferral button; any other
// drops the item's deferral.
TEST_F(CodigosDoItem, DiferimentoSoComSituacao51)
{
    cst(QStringLiteral("051"));
    cst(QStringLiteral("020"));
    campo("AliqIcm", QStringLiteral("18,00"));
    campo("BaseIcm", QStringLiteral("100,00"));
    motor->ImpostosItem().DefinirPercDiferimentoItem(33);
    campo("CT", QStringLiteral("051"));
    ASSERT_TRUE(impostos().CTExit2());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnICMSDiferim")));
    EXPECT_EQ(motor->ImpostosItem().PercDiferimentoItem(), 33);
    campo("CT", QStringLiteral("020"));
    ASSERT_TRUE(impostos().CTExit2());
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnICMSDiferim")));
    EXPECT_EQ(motor->ImpostosItem().PercDiferimentoItem(), 0);
}

// The item CFOP must be one of the header's: a blank second pair offers
// only the two CFOPs of CFOPCabec.
TEST_F(CodigosDoItem, CFOPDoItemPrecisaSerDoCabecalho)
{
    const struct {
        const char* cabec2;
        const char* cfop;
        bool aceito;
    } casos[] = {
        {"    /    ", "5102", true},
        {"    /    ", "5405", true},
        {"    /    ", "6102", false},
        {"6102/    ", "6102", true},
        {"6102/6405", "6405", true},
        {"6102/6405", "5929", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cabec2) + " " + c.cfop);
        dialogos.limpar();
        campo("CFOPCabec2", QLatin1String(c.cabec2));
        campo("CFOPItens", QLatin1String(c.cfop));
        EXPECT_EQ(impostos().CFOPItensExit2(), c.aceito);
        if (!c.aceito) {
            EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta),
                      QStringList{QStringLiteral(
                          "CFOP inválido.\rInforme um CFOP que pertença aos CFOP´s do cabeçalho da nota.")});
            EXPECT_EQ(visao.foco, QStringLiteral("CFOPItens"));
        }
    }

    dialogos.limpar();
    campo("CFOPItens", QString());
    EXPECT_FALSE(impostos().CFOPItensExit2());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("CFOP não pode ficar em branco.")});
    // A locked field is not checked, unless the item's profile locks it.
    visao.Habilitar(QStringLiteral("CFOPItens"), false);
    EXPECT_TRUE(impostos().CFOPItensExit2());
    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    motor->VendaNF().ItemAtual()->SetBloquearAlteracaoItemNF(true);
    EXPECT_FALSE(impostos().CFOPItensExit2());
}

// The CFOP for a CST: the item's own when linked, else 5929 for a coupon,
// else the first linked header slot; nothing without links.
TEST_F(CodigosDoItem, CFOPDoCSTPelosVinculos)
{
    QString cfopCst;
    campo("CFOPItens", QStringLiteral("5405"));
    impostos().PRetornaCFOPCST(QStringLiteral("020"), cfopCst);
    EXPECT_EQ(cfopCst, QString());

    vinculo(QStringLiteral("020"), QStringLiteral("5102"));
    vinculo(QStringLiteral("020"), QStringLiteral("5405"));
    impostos().PRetornaCFOPCST(QStringLiteral("020"), cfopCst);
    EXPECT_EQ(cfopCst, QStringLiteral("5405"));

    campo("CFOPItens", QStringLiteral("6102"));
    impostos().PRetornaCFOPCST(QStringLiteral("020"), cfopCst);
    EXPECT_EQ(cfopCst, QStringLiteral("5102"));

    motor->Importacao().DefinirChaveCupomImportacao(QStringLiteral("NFCE123"));
    impostos().PRetornaCFOPCST(QStringLiteral("020"), cfopCst);
    EXPECT_EQ(cfopCst, QStringLiteral("5929"));
}

// Leaving CT proposes the CFOP of the CST; with no link the item CFOP stays.
TEST_F(CodigosDoItem, SaidaDoCSTPropoeOCFOP)
{
    cst(QStringLiteral("020"));
    cst(QStringLiteral("040"));
    vinculo(QStringLiteral("020"), QStringLiteral("5405"));
    campo("CFOPItens", QStringLiteral("5102"));
    campo("CT", QStringLiteral("040"));
    EXPECT_TRUE(impostos().CTExit2());
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5102"));
    campo("CT", QStringLiteral("20"));
    campo("AliqIcm", QStringLiteral("18,00"));
    EXPECT_TRUE(impostos().CTExit2());
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5405"));
}

// The proposal of the imports: without links the operation's first CFOP;
// the first linked slot; none linked asks to link the CST and goes on with
// the operation's second CFOP, and a refusal marks nothing.
TEST_F(CodigosDoItem, SugestaoDeCFOPDoItem)
{
    TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
    campo("CodProd", QStringLiteral("000001"));
    campo("CFOPItens", QString());
    impostos().PSugereCFOPItem(QStringLiteral("020"), QStringLiteral("5102/5405"), QStringLiteral("6102/6405"));
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5102"));

    vinculo(QStringLiteral("020"), QStringLiteral("6405"));
    impostos().PSugereCFOPItem(QStringLiteral("020"), QStringLiteral("5102/5405"), QStringLiteral("6102/6405"));
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("6405"));
    EXPECT_TRUE(dialogos.textos().isEmpty());

    vinculo(QStringLiteral("010"), QStringLiteral("5949"));
    dialogos.responder(false);
    impostos().PSugereCFOPItem(QStringLiteral("010"), QStringLiteral("5102/5405"), QStringLiteral("6102/    "));
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5405"));
    ASSERT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 1);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).first(),
              QStringLiteral("Os CFOPs do tipo de operação não estão vinculados ao CST 010 do produto 000001."
                             "\rDeseja vincular os cadastros?"));
    EXPECT_EQ(vinculos(), 2);

    // A Simples Nacional branch keeps the CFOP it has.
    motor->GravacaoCab().DefinirCRTSimplesNacional(true);
    impostos().PSugereCFOPItem(QStringLiteral("020"), QStringLiteral("5102/5405"), QStringLiteral("6102/6405"));
    EXPECT_EQ(campo("CFOPItens"), QStringLiteral("5405"));
}

// Every CFOP of the operation must be registered: the missing ones are
// named, blank slots are not tested.
TEST_F(CodigosDoItem, CFOPsDaOperacaoPrecisamEstarCadastrados)
{
    cfop(QStringLiteral("5102"));
    EXPECT_FALSE(impostos().ValidaCFOP());  // no order yet
    EXPECT_TRUE(dialogos.textos().isEmpty());

    campo("CodPedido", QStringLiteral("00000001"));
    EXPECT_FALSE(impostos().ValidaCFOP());
    const QString linha1 = QStringLiteral("por isso a emissão de nota não pode ser realizada.").leftJustified(82);
    const QString linha3 = QStringLiteral("Caso necessário, cadastre o CFOP em :").leftJustified(82);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("A Natureza de Operação (CFOP) \"5405\" não está(ão) cadastrada(s), \r") + linha1
                          + QStringLiteral("\r") + QString(82, QLatin1Char(' ')) + QStringLiteral("\r") + linha3
                          + QStringLiteral("\rCadastro -> Produtos -> Dados Tributários -> CFOP -> CFOP .")});

    cfop(QStringLiteral("5405"));
    EXPECT_TRUE(impostos().ValidaCFOP());
}

// The CSOSN is padded to four digits and must be registered.
TEST_F(CodigosDoItem, CSOSNDigitadoPrecisaEstarCadastrado)
{
    // The register comes with the codes of the law.
    campo("CodCsosn", QStringLiteral("101"));
    EXPECT_TRUE(impostos().FValidaCsosn());
    EXPECT_EQ(campo("CodCsosn"), QStringLiteral("0101"));

    campo("CodCsosn", QStringLiteral("999"));
    EXPECT_FALSE(impostos().FValidaCsosn());
    EXPECT_EQ(campo("CodCsosn"), QString());
    EXPECT_EQ(visao.foco, QStringLiteral("CodCsosn"));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Código de CSOSN não cadastrado.")});
}

TEST_F(CodigosDoItem, CodigosAceitamSoDigitosERetrocesso)
{
    for (int tecla : {int('0'), int('9'), 8})
        EXPECT_TRUE(TImpostosItemDigEmNf::CTKeyPress(tecla) && TImpostosItemDigEmNf::CodCsosnKeyPress(tecla)) << tecla;
    for (int tecla : {int('a'), int('.'), int(' '), 13})
        EXPECT_FALSE(TImpostosItemDigEmNf::CTKeyPress(tecla) || TImpostosItemDigEmNf::CodCsosnKeyPress(tecla)) << tecla;
}

// A registered relief and deferral dialog stands in for the tax dialogs.
class DiferimentoInformado : public IDialogosDigEmNf {
public:
    DiferimentoInformado() { anterior_ = Registro<IDialogosDigEmNf>::registrar(this); }
    ~DiferimentoInformado() override { Registro<IDialogosDigEmNf>::registrar(anterior_); }
    int InformaMotivoDesoneracao(const QString& CST, const QString& CodCliente) override
    {
        perguntas << CST + QLatin1Char('/') + CodCliente;
        return motivo;
    }
    bool InformaPercentualDiferimento(double& Percentual, bool Editavel) override
    {
        editavel = Editavel;
        if (Editavel)
            Percentual = 40;
        ++vezes;
        return true;
    }
    int vezes = 0;
    bool editavel = false;
    int motivo = -5;
    QStringList perguntas;

private:
    IDialogosDigEmNf* anterior_;
};

// Leaving a deferred CST with Enter takes the product's default deferral,
// or asks for it; any other key leaves the field unchecked.
TEST_F(CodigosDoItem, SaidaDeCSTDiferidoComEnterPedeODiferimento)
{
    cst(QStringLiteral("051"));
    campo("AliqIcm", QStringLiteral("18,00"));
    campo("BaseIcm", QStringLiteral("100,00"));
    campo("CT", QStringLiteral("051"));
    motor->Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    DiferimentoInformado dialogo;

    motor->Quadro().DefinirUltimaTecla(9);
    impostos().CTExit();
    EXPECT_EQ(dialogo.vezes, 0);

    motor->Quadro().DefinirUltimaTecla(13);
    impostos().CTExit();
    EXPECT_EQ(dialogo.vezes, 1);
    EXPECT_TRUE(dialogo.editavel);
    EXPECT_EQ(motor->ImpostosItem().PercDiferimentoItem(), 40);

    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    auto produto = std::make_shared<TProduto>();
    produto->SetPercPadraoDiferimento(33.33);
    motor->VendaNF().ItemAtual()->SetProduto(produto);
    impostos().CTExit();
    EXPECT_EQ(dialogo.vezes, 1);
    EXPECT_DOUBLE_EQ(motor->ImpostosItem().PercDiferimentoItem(), 33.33);
}

}  // namespace

namespace {

// A checked relief box asks for the reason once, in an editing mode; no
// reason unchecks the box.
TEST_F(CodigosDoItem, IcmsDesoneradoPedeOMotivo)
{
    cst(QStringLiteral("040"));
    campo("CT", QStringLiteral("40"));
    campo("chkIcmsDesonerado", QStringLiteral("S"));
    motor->Quadro().DefinirUltimaTecla(13);
    DiferimentoInformado dialogo;

    motor->Quadro().DefinirOpcaoItem(QStringLiteral("C"));
    impostos().CTExit();
    EXPECT_TRUE(dialogo.perguntas.isEmpty());

    motor->Quadro().DefinirOpcaoItem(QStringLiteral("A"));
    impostos().CTExit();
    EXPECT_EQ(dialogo.perguntas, QStringList{QStringLiteral("040/00000001")});
    EXPECT_EQ(campo("chkIcmsDesonerado"), QStringLiteral("N"));
    EXPECT_EQ(motor->ImpostosItem().MotivoDesoneracaoItem(), 0);

    campo("chkIcmsDesonerado", QStringLiteral("S"));
    dialogo.motivo = 9;
    impostos().CTExit();
    EXPECT_EQ(motor->ImpostosItem().MotivoDesoneracaoItem(), 9);
    impostos().CTExit();
    EXPECT_EQ(dialogo.perguntas.size(), 2);  // a reason is kept
}

// Leaving the item CFOP with Enter asks to link it to the CST when they are
// not; a Simples Nacional branch first accepts a link of the CSOSN.
TEST_F(CodigosDoItem, SaidaDoCFOPConfereOVinculoComOCST)
{
    TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
    campo("CT", QStringLiteral("000"));
    campo("CFOPItens", QStringLiteral("5102"));
    motor->Quadro().DefinirUltimaTecla(9);
    impostos().CFOPItensExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());

    motor->Quadro().DefinirUltimaTecla(13);
    dialogos.responder(false);
    impostos().CFOPItensExit();
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 1);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta).size(), 1);  // how to link them

    // Simples Nacional with NF-e: refused links leave the field open.
    gravarCenario();
    banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S'"));
    motor->GravacaoCab().DefinirEmiteNFe(true);
    dialogos.limpar();
    visao.Habilitar(QStringLiteral("CFOPItens"), false);
    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    motor->VendaNF().ItemAtual()->SetBloquearAlteracaoItemNF(true);
    dialogos.responder(false);
    impostos().CFOPItensExit();
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta).last(),
              QStringLiteral("CFOP não vinculado ao CSOSN ou ao CST do produto."));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("CFOPItens")));

    dialogos.limpar();
    banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2', CODREGTRIBUT = '1'"));
    TParametrosBO::destruirInstancia();
    campo("CodCsosn", QStringLiteral("0102"));
    banco.executar(QStringLiteral("INSERT INTO CSOSN_CFOP (CSOSN, CFOP) VALUES ('0102', '5102')"));
    impostos().CFOPItensExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A blank CSOSN is refused only where the branch issues NF-e under Simples
// Nacional and the item is no service.
TEST_F(CodigosDoItem, CSOSNEmBrancoSoNoSimplesComNFe)
{
    campo("CodCsosn", QStringLiteral(" "));
    EXPECT_TRUE(impostos().FValidaCsosn());
    banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S'"));
    banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2'"));
    TParametrosBO::destruirInstancia();
    campo("AliqISS", QStringLiteral("5,00"));
    EXPECT_TRUE(impostos().FValidaCsosn());
    campo("AliqISS", QStringLiteral("0,00"));
    EXPECT_FALSE(impostos().FValidaCsosn());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O campo CSOSN não pode ficar em branco.")});
    EXPECT_EQ(visao.foco, QStringLiteral("CodCsosn"));
}

// The CFOP of an imported item: the product's own when linked to the CST,
// else the first header CFOP linked to it, else none and the link question.
TEST_F(CodigosDoItem, CFOPDeItemImportado)
{
    TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
    ProdutoImpostos p;
    p.produto = {{QStringLiteral("CFOPDENTROUF"), QStringLiteral("'5405'")},
                 {QStringLiteral("CFOPFORAUF"), QStringLiteral("'6405'")}};
    vendaImpostos::gravarProduto(banco, p);
    campo("CT", QStringLiteral("060"));
    const QString cab1 = QStringLiteral("5102/5405");
    const QString cab2 = QStringLiteral("6102/    ");
    QString cfopItem = QStringLiteral("X");

    dialogos.responder(false);
    impostos().PRetornaCFOPImportacao(QStringLiteral("000001"), cab1, cfopItem, cab2);
    EXPECT_EQ(cfopItem, QString());
    ASSERT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 1);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).first(),
              QStringLiteral("Os CFOPs do tipo de operação não estão vinculados ao CST 060 do produto 000001."
                             "\rDeseja vincular os cadastros?"));

    vinculo(QStringLiteral("060"), QStringLiteral("6102"));
    impostos().PRetornaCFOPImportacao(QStringLiteral("000001"), cab1, cfopItem, cab2);
    EXPECT_EQ(cfopItem, QStringLiteral("6102"));

    vinculo(QStringLiteral("060"), QStringLiteral("5405"));
    impostos().PRetornaCFOPImportacao(QStringLiteral("000001"), cab1, cfopItem, cab2);
    EXPECT_EQ(cfopItem, QStringLiteral("5405"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_codigos_item_dig_em_nf_test
