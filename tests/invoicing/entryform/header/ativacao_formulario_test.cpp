#include "gravacao_cabecalho_fixture.h"

#include "core/db/database.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/engine/formulario_fatura.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_ativacao_formulario_test {

namespace {

// The certificate services of a branch that issues NF-e: no notice due,
// no NF-e pending, the certificate tool where Caminho says.
class DialogosCertificadoFalsos : public IDialogosDigEmNf {
public:
    void VerificaValidadeCertificado() override { ++avisos; }
    bool ExibeNotasPendentes() override { return pendentes; }
    QString CaminhoCertutil() override { return caminho; }
    void AtualizaCadeiaCertificado() override { ++atualizacoes; }
    int avisos = 0, atualizacoes = 0;
    bool pendentes = false;
    QString caminho;
};

class AtivacaoFormulario : public GravacaoCabecalhoTeste {
protected:
    void SetUp() override
    {
        GravacaoCabecalhoTeste::SetUp();
        Registro<IDialogosDigEmNf>::registrar(&certificado);
        visao.textos[QStringLiteral("CodPedido")] = QStringLiteral("123");
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        GravacaoCabecalhoTeste::TearDown();
    }
    bool chegouAoFim() const { return visao.textos.value(QStringLiteral("CodPedido")) == QLatin1String("00000123"); }

    DialogosCertificadoFalsos certificado;
};

// What ends an activation early: the calculator's return, the measures
// dialog, a header or item being typed with nothing to import. The
// parameter-driven enabling still runs; the order number is left as typed.
TEST_F(AtivacaoFormulario, GuardasDaAtivacao)
{
    struct Caso {
        const char* nome;
        bool calculadora, medidas;
        const char* opcaoCab;
        const char* importacao;
    };
    const Caso casos[] = {
        {"calculadora", true, false, "", ""},
        {"medidas", false, true, "", ""},
        {"cabecalho em inclusao", false, false, "I", ""},
    };
    // The engine keeps the calculator's answer for later activations: the
    // flag it reads lives as long as the test.
    bool calculadora = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        calculadora = c.calculadora;
        motor->GravacaoCab().DefinirRetornoDaCalculadora([&calculadora] { return std::exchange(calculadora, false); });
        motor->GravacaoCab().DefinirIgnorarAtivacao(c.medidas);
        motor->Quadro().DefinirOpcaoCab(QString::fromLatin1(c.opcaoCab));
        motor->GravacaoCab().DefinirFormAtivado(false);
        gravacao().FormActivate();
        EXPECT_FALSE(chegouAoFim());
        EXPECT_FALSE(motor->GravacaoCab().IgnorarAtivacao());
        EXPECT_TRUE(motor->GravacaoCab().FormAtivado());
        EXPECT_FALSE(motor->GravacaoCab().CadeiaCertificadoAtualizada());
    }
    // The next activation of an idle form runs through.
    motor->Quadro().DefinirOpcaoCab({});
    gravacao().FormActivate();
    EXPECT_TRUE(chegouAoFim());
    EXPECT_TRUE(motor->GravacaoCab().CadeiaCertificadoAtualizada());
    EXPECT_FALSE(visao.Visivel(QStringLiteral("btnStatusNfe")));
    EXPECT_EQ(certificado.avisos, 0);
}

// An issuing form left open is closed by every activation, first of all:
// also by one that finds the form closing and does nothing else.
TEST_F(AtivacaoFormulario, FechaOFormularioDeFaturamentoAberto)
{
    int fechamentos = 0;
    Registro<TFechaFormularioFatura>::Substituicao fecha([&fechamentos] { ++fechamentos; });
    motor->Quadro().DefinirFormFechando(true);
    gravacao().FormActivate();
    EXPECT_EQ(fechamentos, 1);
    EXPECT_FALSE(motor->GravacaoCab().FormAtivado());
    motor->Quadro().DefinirFormFechando(false);
    gravacao().FormActivate();
    EXPECT_EQ(fechamentos, 2);
    EXPECT_TRUE(chegouAoFim());
}

// Header discounts: one of value and percentage excludes the other; an
// operation of kind "C" allows neither.
TEST_F(AtivacaoFormulario, DescontosDoCabecalho)
{
    banco.executar("UPDATE PARAFAT SET DESCONTOCAB = 'S'");
    banco.executar("UPDATE CDOPERC SET ICMSBASEREDUZIDA = 'N'");
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("5,00");
    visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("0,00");
    for (const char* tipo : {"2", "C"}) {
        SCOPED_TRACE(tipo);
        banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '%1'").arg(QLatin1String(tipo)));
        TParametrosBO::destruirInstancia();
        motor->CdOperc() = *TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("007"));
        gravacao().FormActivate();
        EXPECT_EQ(visao.Habilitado(QStringLiteral("DescontoVlr")), QLatin1String(tipo) == QLatin1String("2"));
        EXPECT_FALSE(visao.Habilitado(QStringLiteral("DescontoPerc")));
    }
}

// An NF-e branch: the certificate notice at every full activation, the
// pending-invoice button as the list answers, the chain brought up to date
// once per form; a machine without the certificate tool is recorded.
TEST_F(AtivacaoFormulario, CertificadoDeQuemEmiteNFe)
{
    // The audit rows go to the main window's database.
    TDatabase bde;
    bde.DatabaseName = QStringLiteral("DbMovanta");
    bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
    bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
    Registro<TDatabase>::registrar(&bde);
    motor->GravacaoCab().DefinirEmiteNFe(true);
    certificado.pendentes = true;
    banco.executar("DELETE FROM MOVLOG");
    gravacao().FormActivate();
    gravacao().FormActivate();
    EXPECT_EQ(certificado.avisos, 2);
    EXPECT_TRUE(visao.Visivel(QStringLiteral("btnStatusNfe")));
    EXPECT_EQ(certificado.atualizacoes, 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'INTEGRADOR_WEB' AND OBSERVACAO STARTING WITH "
                          "'Falha ao localizar arquivo certutil.exe na maquina - '")
                  .toInt(),
              1);

    motor->GravacaoCab().DefinirCadeiaCertificadoAtualizada(false);
    certificado.caminho = QStringLiteral("C:\\WINDOWS\\certutil.exe");
    gravacao().FormActivate();
    EXPECT_EQ(certificado.atualizacoes, 1);
    Registro<TDatabase>::registrar(nullptr);
}

}  // namespace

namespace {

// Only the certificate notice is there: the pending-invoice list cannot be
// asked, and the activation neither fails nor shows anything for it.
class SoCertificado : public IDialogosDigEmNf {
public:
    void VerificaValidadeCertificado() override {}
    QString CaminhoCertutil() override { return QStringLiteral("certutil"); }
    void AtualizaCadeiaCertificado() override {}
};

TEST_F(AtivacaoFormulario, SemListaDePendentesOBotaoFicaOculto)
{
    SoCertificado so;
    Registro<IDialogosDigEmNf>::registrar(&so);
    motor->GravacaoCab().DefinirEmiteNFe(true);
    visao.Mostrar(QStringLiteral("btnStatusNfe"), true);
    EXPECT_NO_THROW(gravacao().FormActivate());
    EXPECT_FALSE(visao.Visivel(QStringLiteral("btnStatusNfe")));
    EXPECT_THAT(dialogos.textos(), ::testing::Not(::testing::Contains(QStringLiteral("Rotina não implementada!"))));
    Registro<IDialogosDigEmNf>::registrar(&certificado);
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_ativacao_formulario_test
